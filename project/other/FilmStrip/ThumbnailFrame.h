#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QTextEdit>
#include <QString>

#include <memory>

#include "filmstrip_export.h"

class QLabel;
class QPushButton;
class QTextEdit;

// One tile of the thumbnail strip: the thumbnail on a white square, badges for
// continuous captures, videos and multi-frame raw files, and a checkable
// select button for plain images. Its parent is the strip's background frame;
// the strip places the name field below the tile. GUI thread only.
class FILMSTRIP_EXPORT ThumbnailFrame : public QFrame
{
    Q_OBJECT

public:
    enum Kind { PlainImage = 0, ContinuousCapture = 1, Video = 2 };

    ThumbnailFrame(const QString& path, const QPixmap& pixmap, int kind, int count, QWidget* parent);
    ~ThumbnailFrame() override;

    void SetPixmap(const QPixmap& pixmap);
    void SetImageOpenedState(bool state);
    void SetCurrentState(bool current);
    void SetSelectedState(bool selected);
    void SetChecked(bool checked);
    static void SetSelectButtonMode(bool on);
    static bool GetSelectButtonMode();
    void SetSelectButtonVisible(bool visible);
    bool HasFile() const;
    // Renames the file to baseName + "." + old suffix in the same folder.
    // False (nothing changes) when the name is not a plain file name or the
    // rename failed.
    bool Rename(const QString& baseName);

    int GetKind() const { return m_kind; }
    int GetCount() const { return m_count; }
    QString GetPath() const { return m_path; }
    bool IsOpened() const { return m_opened; }
    int GetImageNumber() const { return m_imageNumber; }
    QPushButton* GetSelectButton() const { return m_selectButton; }
    QWidget* GetSelectButtonHolder() const { return m_selectHolder; }
    QTextEdit* GetNameField() const { return m_nameField.data(); }
    QLabel* GetPictureLabel() const { return m_label; }
    bool IsChecked() const;

signals:
    void signalThumbnailClicked(ThumbnailFrame* tile);
    void signalSelectButtonChecked(ThumbnailFrame* tile, bool checked);

public slots:
    void slotSetThumbnailChecked(bool checked);
    void slotTextEditVerticalScrollBarRangeChanged(int min, int max);

private:
    void BuildDecoration();
    QPushButton* MakeBadge(const QString& text, const char* name);
    void NextImageNumber();

    QPointer<QTextEdit> m_nameField;           // owned; the strip puts it into the background frame
    std::unique_ptr<QPixmap> m_storedPixmap;   // copy of the construction pixmap
    QPushButton* m_selectButton = nullptr;
    QWidget* m_selectHolder = nullptr;
    QLabel* m_label = nullptr;
    int m_kind = PlainImage;
    int m_count = 0;
    QString m_path;
    int m_tileSize = 160;
    bool m_opened = false;
    int m_imageNumber = -1;
};
