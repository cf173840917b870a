#pragma once

#include <QFrame>

#include "iconrender_export.h"

class QTextEdit;
class QVBoxLayout;
class QImage;

// One tile of the thumbnail grid: a picture (folder symbol, thumbnail, or
// video frame with a play badge) above the wrapped file name. The tile's key
// is its tool tip, the entry's full path.
class ICONRENDER_EXPORT IconRenderControl : public QFrame
{
    Q_OBJECT

public:
    // `image` is copied into the picture; the caller keeps ownership.
    IconRenderControl(const QString& path, QImage* image, int type, QWidget* parent);
    ~IconRenderControl() override;

    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    void SetPath(const QString& path);
    QString GetPath() const;
    int GetType() const { return m_type; }
    int GetTextHeight() const;
    int GetImageAreaHeight() const;
    void SetTextHeight(int height);
    void UpdateImageSize();
    QWidget* GetPicture() const { return m_picture; }

    // The process-wide tile width setting shared by all grids and tiles.
    static int GetTileWidth();
    static void SetTileWidth(int width);

    // Style sheets of the three looks.
    static const char* PlainStyle();
    static const char* HoverStyle();
    static const char* SelectedStyle();

public slots:
    void slotTextEditVerticalScrollBarRangeChanged(int min, int max);

signals:
    void sglDoubleClickThumbnail(QObject* object, QString path);
    void sglShowMenu(QPoint pt);
    void sglThumbnailClicked(QObject* object, QPoint pt);
    void sglResizeAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ApplyIconStyle();
    void OnPress(Qt::MouseButton button, const QPoint& posInTile);
    void OnHover();

    QVBoxLayout* m_layout = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QWidget* m_picture = nullptr;
    QWidget* m_videoBadge = nullptr;
    int m_type = 1;
    bool m_selected = false;
};
