#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>

#include "iconrender_export.h"

class IconRenderControl;
class IconRenderMenu;
class IconRenderViewContents;
class QGridLayout;
class QImage;
class ThumbnailLoadThread;

// The thumbnail grid of the file browser: shows the current folder as tiles
// fed by a loader thread, keeps the selection, answers keys and the context
// menu, hands images to the thumbnail strip by path, and polls the folder for
// changes every 500 ms while started. GUI thread only.
class ICONRENDER_EXPORT IconRenderView : public QScrollArea
{
    Q_OBJECT

public:
    IconRenderView(const QString& path, QWidget* parent);
    ~IconRenderView() override;

    void LoadFolder(const QString& path);
    void SetIconSize(int index);
    void StartFolderChecked(const QString& path);
    void StopFolderChecked();
    void GetSelectedImagePaths(QStringList& list);

    // State for the pane and for tests.
    QString GetCurrentPath() const { return m_curPath; }
    const QList<IconRenderControl*>& GetTiles() const { return m_tiles; }
    const QList<IconRenderControl*>& GetSelection() const { return m_selection; }
    const QStringList& GetCopyList() const { return m_copyList; }
    int GetColumns() const { return m_columns; }
    IconRenderMenu* GetMenu() const { return m_menu; }
    IconRenderViewContents* GetContents() const { return m_contents; }
    ThumbnailLoadThread* GetLoader() const { return m_loader; }

signals:
    void sglSetCurrentDirectory(QString path);
    void sglAddToFilmStrip(QString path);
    void sglAddToFilmStripAndOpen(QString path);

public slots:
    void slotDoubleClickThumbnail(QObject* object, QString path);
    void slotShowMenu(QPoint pt);
    void slotThumbnailClicked(QObject* object, QPoint pt);
    void slotResizeAll();
    void slotSelectAll();
    void slotDeselectAll();
    void slotSelectArea(QRect rect);
    void slotOpen();
    void slotImport();
    void slotNewFolder();
    void slotCopy();
    void slotPaste();
    void slotDelete();
    void slotRename();
    void slotSetIconSmall();
    void slotSetIconMedium();
    void slotSetIconLarge();
    void slotAddThumbnail(QString path, QImage* image, int type);
    void slotRemoveAllThumbnails();
    void slotUpdateIconRender(QString path);
    void slotFolderChecked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int ComputeColumns(int width) const;
    int TileWidthForColumns() const;
    void LayoutTiles();
    void LevelRow(int row);
    void RetireLoader();
    void DeselectAllTiles();
    void RemoveTile(IconRenderControl* tile);
    QString GetUniquePath(const QString& path);
    void DeleteFolder(const QString& path);
    void ReportFailure(const QString& text, const QStringList& names);

    QList<IconRenderControl*> m_tiles;       // every tile, in layout order
    QList<IconRenderControl*> m_selection;   // selected tiles, in selecting order; the first is the anchor
    IconRenderControl* m_openedFolderTile = nullptr; // last double-clicked folder; hidden, kept until the next
    IconRenderViewContents* m_contents = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    int m_columns = 1;
    IconRenderMenu* m_menu = nullptr;
    ThumbnailLoadThread* m_loader = nullptr; // loader of the current folder, child of the grid
    quint64 m_loaderGeneration = 0;          // entries from other generations are dropped
    bool m_closing = false;
    QString m_curPath;
    QStringList m_copyList;
    QTimer m_pollTimer;
    int m_expectedCount = 0;
};
