#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include "filmstrip_export.h"

class FilmStripMenu;
class QHBoxLayout;
class QMenu;
class ThumbnailFrame;

// The single strip of tiles showing every opened or captured image. It keeps
// the tiles (newest at the left), the selection and the current tile, and
// turns clicks, keys and its context menu into signals for the rest of the
// application. It opens and closes no image itself. GUI thread only.
class FILMSTRIP_EXPORT FilmStrip : public QScrollArea
{
    Q_OBJECT

public:
    static FilmStrip* GetInstance();
    ~FilmStrip() override;

    void AddThumbnail(const QString& path, const QImage& image);
    void AddThumbnail(const QString& path, int count);
    void AddThumbnailAndSetCurrent(const QImage& image);
    void CloseNonExistThumbnail();
    void CloseOpenedImages();
    void CloseThumbnail(QObject* tile);
    void ConnectWithImgStackedWidget(QWidget* w);
    QObject* GetCurrentThumbnail();
    void GetImageThumbnailMap(QMap<QString, QObject*>& map);
    QMenu* GetMenu();
    void SetCompareSubMenuChecked(bool checked);

    // State for tests and the main window.
    const QList<ThumbnailFrame*>& GetTiles() const { return m_tiles; }
    const QList<ThumbnailFrame*>& GetSelection() const { return m_selection; }
    FilmStripMenu* GetStripMenu() const { return m_menu; }
    QWidget* GetContents() const { return m_contents; }
    // Flags of the menu for the first selected tile, as a right click computes them.
    void GetMenuFlags(bool& isHvr, bool& isMultiFrameHvr, bool& hasFile, bool& isSpe);

    // Constructs a separate strip (tests); the application uses GetInstance().
    explicit FilmStrip(QWidget* parent = nullptr);

signals:
    void signalOpenImage(QString path, QObject* thumbnail);
    void signalSwitchToPreviousView();
    void signalSetFileView();
    void signalSetCurrentView(int view);
    void signalCloseImage(int index);
    void signalCloseImage(QObject* thumbnail);
    void signalCloseAllOpenedImage();
    void signalSetImageChecked(QObject* thumbnail, bool checked);
    void signalSetAllImageChecked(bool checked);
    void sglShowIconRender(QString path);
    void signalImageThumbnailClickjed(QString path, int id);
    void signalRename(QObject* thumbnail, QString path);
    void signalCompare();
    void signalUpdateIconRender(QString path);
    void signalExtractMPHvr(QString path);
    void signalExtractHvrToTif(QString path);
    // The files of the selected image tiles, in the order of selecting
    // (tiles without a file, videos and sequences left out); sent when it
    // changes.
    void signalSelectionChanged(QStringList paths);

public slots:
    void slotThumbnailClicked(ThumbnailFrame* tile);
    void slotAddThumbnail(QImage image);
    void slotAddToFilmStrip(QString path);
    void slotAddToFilmStripAndOpen(QString path);
    void slotSetCurrentImageThumbnail(int number);
    void slotSelectButtonChecked(ThumbnailFrame* tile, bool checked);
    void slotSelectAll();
    void slotDeselectAll();
    void slotRename();
    void slotClose();
    void slotCloseAll();
    void slotDelete();
    void slotCompare();
    void slotExtractMPHvr();
    void slotExtractTIF();
    void slotImageInfo();
    void slotSetSelectButtonVisible(bool visible);
    void slotSetCompareMenuState(bool enabled, bool checked);
    void slotSetImageClosedState(int index);
    void slotRemoveThumbnail(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ThumbnailFrame* AddThumbnail(const QImage& image, const QString& path, int count, int kind);
    QImage* LoadQImage(const QString& path);
    void ThumbnailClickedWhenNoKeyPressed(ThumbnailFrame* tile);
    void ThumbnailClickedWhenCtrlKeyPressed(ThumbnailFrame* tile);
    void ThumbnailClickedWhenShiftKeyPressed(ThumbnailFrame* tile);
    void SetCurrent(ThumbnailFrame* tile);
    void ClearCurrent();
    void ClearSelection();
    void RemoveTile(ThumbnailFrame* tile, bool withSignal);
    ThumbnailFrame* TileAt(const QPoint& posInViewport) const;
    void ShowWarning(const QString& text);
    // Sends signalSelectionChanged when the selected files changed.
    void NotifySelection();

    QWidget* m_contents = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    FilmStripMenu* m_menu = nullptr;
    QList<ThumbnailFrame*> m_tiles;       // every tile, oldest first
    QList<ThumbnailFrame*> m_selection;   // selected tiles, in selecting order; the first is the anchor
    ThumbnailFrame* m_current = nullptr;  // the tile shown in the main view
    int m_thumbnailSize = 160;
    QStringList m_selectedFiles;          // as last sent by signalSelectionChanged
};
