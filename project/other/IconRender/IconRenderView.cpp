/*
 * Shows a folder as a grid of tiles and keeps them in step with the disk. LoadFolder starts a
 * loader thread, whose queued signals come back on the GUI thread and end in slotAddThumbnail,
 * where one entry becomes one tile. The position in m_tiles decides the cell: index / m_columns is
 * the row, index % m_columns the column. m_selection points into the same tiles, so a tile has to
 * leave both lists together, which RemoveTile does. While polling is on, slotFolderChecked
 * compares the number of entries with m_expectedCount and reloads on a difference.
 */
#include "IconRenderView.h"

#include "IconRenderLog.h"

#include "CommonKit.h"
#include "IconRenderControl.h"
#include "IconRenderMenu.h"
#include "IconRenderViewContents.h"
#include "ThumbnailLoadThread.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace {

// Absolute, cleaned form of a folder path, for comparisons.
QString Clean(const QString& path)
{
    // Makes spellings such as "/a//b/" and "/a/./b" compare equal. Links are not resolved, and the
    // comparison of the results is case-sensitive.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

IconRenderView::IconRenderView(const QString& path, QWidget* parent)
    : QScrollArea(parent)
    , m_curPath(path)
{
    // A queued connection stores its arguments, so the pointer type must be registered. Only the
    // pointer is stored, not the picture, which is why the receiving side has to free it.
    qRegisterMetaType<QImage*>("QImage*");
    verticalScrollBar()->setObjectName("HVFilmStripSrollBar");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);

    m_contents = new IconRenderViewContents(this);
    m_contents->setObjectName("ThumbnailScrollAreaWidgetContents");
    m_contents->resize(size());
    setWidget(m_contents);

    auto* outer = new QVBoxLayout(m_contents);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    m_gridLayout = new QGridLayout();
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    // The same 5 pixels are used in ComputeColumns and TileWidthForColumns; change all three
    // together.
    m_gridLayout->setSpacing(5);
    row->addLayout(m_gridLayout);
    // This spacer takes the spare width and the one below the row takes the spare height, which
    // keeps the tiles packed at the top left.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(row);
    outer->addItem(new QSpacerItem(40, 80, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_contents, &IconRenderViewContents::sglShowMenu, this, &IconRenderView::slotShowMenu);
    connect(m_contents, &IconRenderViewContents::sglSelectRect, this, &IconRenderView::slotSelectArea);

    m_menu = new IconRenderMenu(this);
    m_columns = ComputeColumns(width());
    connect(&m_pollTimer, &QTimer::timeout, this, &IconRenderView::slotFolderChecked);
}

IconRenderView::~IconRenderView()
{
    // Set before the queued calls are delivered below, so that they free their pictures instead of
    // making new tiles.
    m_closing = true;
    m_pollTimer.stop();
    // Every loader, current or retired, is asked to stop and joined; then the
    // thumbnails they posted are delivered and freed.
    const QList<ThumbnailLoadThread*> loaders = findChildren<ThumbnailLoadThread*>(QString(), Qt::FindDirectChildrenOnly);
    // All loaders are asked to stop before the first wait, so they wind down side by side and not
    // one after the other.
    for (ThumbnailLoadThread* loader : loaders) {
        loader->StopLoading();
        loader->requestInterruption();
    }
    for (ThumbnailLoadThread* loader : loaders)
        loader->wait();
    // Must follow the joins, when no loader can post any more. Calls left undelivered would be
    // discarded together with the pictures they carry.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_loader;
    m_loader = nullptr;
    if (m_openedFolderTile && !m_tiles.contains(m_openedFolderTile))
        delete m_openedFolderTile;
}

int IconRenderView::ComputeColumns(int width) const
{
    // With tiles 120 wide, a grid of 640 gives 640 / 125 = 5 columns. The minimum of 1 matters
    // because row and column calculations divide by m_columns.
    return qMax(1, width / (5 + IconRenderControl::GetTileWidth()));
}

int IconRenderView::TileWidthForColumns() const
{
    // Spreads the leftover width over the columns: 640 / 5 - 5 = 123 for tiles of 120. A grid
    // narrower than one tile still gets the full tile width.
    return qMax(IconRenderControl::GetTileWidth(), width() / m_columns - 5);
}

void IconRenderView::LoadFolder(const QString& path)
{
    m_curPath = path;
    if (m_loader) {
        // Only a running loader counts. Once it has finished, the same path is loaded anew, which
        // is how the poll refreshes the current folder.
        if (m_loader->isRunning() && Clean(m_loader->GetCurrentPath()) == Clean(path))
            return; // this folder is loading already
        RetireLoader();
    }
    ICONRENDER_LOG("path:%s tiles:%d", path.toLocal8Bit().constData(), int(m_tiles.size()));
    m_loader = new ThumbnailLoadThread(path, this);
    QStringList entries;
    ThumbnailLoadThread::GetPathList(m_curPath, entries);
    // Baseline for slotFolderChecked, taken from the same listing function that the poll uses.
    m_expectedCount = entries.size();
    // Entries of a replaced loader may still be queued; the generation tag
    // drops them (and frees their pictures).
    const quint64 generation = ++m_loaderGeneration;
    // The loader emits this before its first entry, and queued calls from one thread arrive in
    // order, so the old tiles stay visible until the new run begins and are gone before new ones
    // are added.
    connect(m_loader, &ThumbnailLoadThread::signalRemoveAllThumbnails, this, [this, generation] {
        if (generation == m_loaderGeneration && !m_closing)
            slotRemoveAllThumbnails();
    }, Qt::QueuedConnection);
    connect(m_loader, &ThumbnailLoadThread::signalAddThumbnail, this,
            [this, generation](QString entry, QImage* image, int type) {
                if (generation != m_loaderGeneration || m_closing) {
                    delete image;
                    return;
                }
                slotAddThumbnail(entry, image, type);
            }, Qt::QueuedConnection);
    // Started after both connections are made, so no signal is missed.
    m_loader->start();
}

void IconRenderView::RetireLoader()
{
    ThumbnailLoadThread* old = m_loader;
    m_loader = nullptr;
    // StopLoading alone does not hold for a thread that has been started but has not reached run()
    // yet, because run() sets m_loading to true again. The interruption request stays set.
    old->StopLoading();
    old->requestInterruption();
    old->quit();
    // The run ends at its next check; the loader frees itself then, without
    // blocking the GUI. The grid's destructor joins any that are still going.
    old->DeleteWhenFinished();
}

void IconRenderView::SetIconSize(int index)
{
    static const int kWidths[] = {80, 120, 150};
    // An index outside 0 to 2 keeps the present tile width; the columns and tiles are recalculated
    // all the same.
    if (index >= 0 && index <= 2)
        IconRenderControl::SetTileWidth(CommonKit::GetActualSize(kWidths[index]));
    // The column count comes first, since TileWidthForColumns divides by it.
    m_columns = ComputeColumns(width());
    const int tileWidth = TileWidthForColumns();
    for (IconRenderControl* tile : qAsConst(m_tiles)) {
        tile->setFixedWidth(tileWidth);
        tile->SetTextHeight(5);
        tile->UpdateImageSize();
    }
    LayoutTiles();
}

void IconRenderView::StartFolderChecked(const QString& /*path*/)
{
    // The path argument is ignored: each tick looks at m_curPath, so polling follows the grid from
    // folder to folder.
    m_pollTimer.start(500);
}

void IconRenderView::StopFolderChecked()
{
    m_pollTimer.stop();
}

void IconRenderView::GetSelectedImagePaths(QStringList& list)
{
    // Appends in selecting order without clearing the list first. Folders and videos are left out.
    for (IconRenderControl* tile : qAsConst(m_selection)) {
        const QFileInfo info(tile->GetPath());
        if (info.isDir() || CommonKit::IsVideoFormat(info.suffix()))
            continue;
        list << tile->GetPath();
    }
}

void IconRenderView::LayoutTiles()
{
    // All tiles leave the layout before they are placed again. With 4 columns, tile 9 goes to row
    // 2, column 1.
    for (IconRenderControl* tile : qAsConst(m_tiles))
        m_gridLayout->removeWidget(tile);
    for (int i = 0; i < m_tiles.size(); ++i)
        m_gridLayout->addWidget(m_tiles[i], i / m_columns, i % m_columns);
    // Rounds up: 9 tiles in 4 columns give 12 / 4 = 3 rows, and no tiles give 0.
    const int rows = (m_tiles.size() + m_columns - 1) / m_columns;
    for (int r = 0; r < rows; ++r)
        LevelRow(r);
}

void IconRenderView::LevelRow(int row)
{
    const int first = row * m_columns;
    // The last row may be short: for row 2 of 9 tiles in 4 columns, first is 8 and last is 9, not
    // 12.
    const int last = qMin(first + m_columns, m_tiles.size());
    if (first >= last)
        return;
    int h = 0;
    for (int i = first; i < last; ++i)
        h = qMax(h, m_tiles[i]->GetTextHeight());
    // The row takes its picture height from the first tile and its text height from the tallest
    // text, so one long name makes the whole row higher.
    const int picture = m_tiles[first]->GetImageAreaHeight();
    for (int i = first; i < last; ++i)
        m_tiles[i]->setFixedHeight(h + picture);
}

void IconRenderView::slotResizeAll()
{
    // A tile whose name grew changes only its own row.
    if (auto* tile = qobject_cast<IconRenderControl*>(sender())) {
        const int index = m_tiles.indexOf(tile);
        if (index >= 0) {
            LevelRow(index / m_columns);
            return;
        }
    }
    const int rows = (m_tiles.size() + m_columns - 1) / m_columns;
    for (int r = 0; r < rows; ++r)
        LevelRow(r);
}

void IconRenderView::slotAddThumbnail(QString path, QImage* image, int type)
{
    std::unique_ptr<QImage> owned(image); // the grid owns every picture handed in
    if (m_closing || Clean(QFileInfo(path).absolutePath()) != Clean(m_curPath))
        return; // an entry of a folder no longer shown
    // The picture is freed when this slot returns, so the tile must not keep the pointer. The tile
    // starts without a parent and gets one when the layout takes it in.
    auto* tile = new IconRenderControl(path, owned.get(), type, nullptr);
    tile->setFixedWidth(TileWidthForColumns());
    // Must be in the list before LevelRow runs, which finds its tiles by index.
    m_tiles.append(tile);
    connect(tile, &IconRenderControl::sglDoubleClickThumbnail, this, &IconRenderView::slotDoubleClickThumbnail);
    connect(tile, &IconRenderControl::sglShowMenu, this, &IconRenderView::slotShowMenu);
    connect(tile, &IconRenderControl::sglThumbnailClicked, this, &IconRenderView::slotThumbnailClicked);
    connect(tile, &IconRenderControl::sglResizeAll, this, &IconRenderView::slotResizeAll);
    const int i = m_tiles.size() - 1;
    m_gridLayout->addWidget(tile, i / m_columns, i % m_columns);
    LevelRow(i / m_columns);
}

void IconRenderView::RemoveTile(IconRenderControl* tile)
{
    // Both lists drop the pointer before the tile is deleted, otherwise a later click or layout
    // would use a freed tile.
    m_tiles.removeAll(tile);
    m_selection.removeAll(tile);
    m_gridLayout->removeWidget(tile);
    if (tile == m_openedFolderTile)
        return; // it sent the signal being handled; freed at the next folder double-click
    tile->hide();
    tile->deleteLater();
}

void IconRenderView::slotRemoveAllThumbnails()
{
    m_selection.clear();
    // Runs from the end because RemoveTile shortens m_tiles with each call.
    for (int i = m_tiles.size() - 1; i >= 0; --i)
        RemoveTile(m_tiles[i]);
}

void IconRenderView::slotUpdateIconRender(QString path)
{
    const QFileInfo info(path);
    if (Clean(info.absolutePath()) != Clean(m_curPath))
        return;
    // An entry that exists and has a tile needs nothing. A new one, or one that has vanished,
    // leads to a reload. Paths are compared as plain text here.
    if (info.exists()) {
        for (IconRenderControl* tile : qAsConst(m_tiles)) {
            if (tile->GetPath() == path)
                return;
        }
    }
    LoadFolder(info.absolutePath());
}

void IconRenderView::slotFolderChecked()
{
    if (m_curPath.isEmpty()) {
        ICONRENDER_POLL_LOG("curPath is empty");
        return;
    }
    QStringList entries;
    ThumbnailLoadThread::GetPathList(m_curPath, entries);
    const int n = entries.size();
    // A change shows as a different number, such as 12 against 11; an entry renamed in place does
    // not start a reload.
    if (n != m_expectedCount) {
        ICONRENDER_LOG("newList.count():%d oldSize:%d", n, m_expectedCount);
        LoadFolder(m_curPath);
    }
    m_expectedCount = n;
}

void IconRenderView::DeselectAllTiles()
{
    for (IconRenderControl* tile : qAsConst(m_selection))
        tile->SetSelected(false);
    m_selection.clear();
}

void IconRenderView::slotThumbnailClicked(QObject* object, QPoint /*pt*/)
{
    auto* tile = qobject_cast<IconRenderControl*>(object);
    // Selecting a tile that has left the grid would put a pointer into m_selection that RemoveTile
    // has already been through.
    if (!tile || !m_tiles.contains(tile))
        return;
    // The contents widget ignores mouse moves while its pressed flag is off, so an earlier rubber
    // band does not go on from this click.
    m_contents->ClearPressed();
    if (CommonKit::IsCtrlKeyPressed()) {
        if (m_selection.contains(tile)) {
            tile->SetSelected(false);
            m_selection.removeAll(tile);
        } else {
            tile->SetSelected(true);
            m_selection.append(tile);
        }
    } else if (CommonKit::IsShiftKeyPressed()) {
        if (m_selection.isEmpty()) {
            tile->SetSelected(true);
            m_selection.append(tile);
            return;
        }
        IconRenderControl* anchor = m_selection.first();
        // Keeps the anchor at index 0 and drops the rest, from the end so that the remaining
        // indexes stay valid. A further Shift click therefore starts from the same anchor.
        for (int i = m_selection.size() - 1; i >= 1; --i) {
            m_selection[i]->SetSelected(false);
            m_selection.removeAt(i);
        }
        const int from = m_tiles.indexOf(anchor);
        const int to = m_tiles.indexOf(tile);
        anchor->SetSelected(true);
        // Walks from the anchor towards the clicked tile in either direction: anchor 5 and click 2
        // give step -1 and add tiles 4, 3 and 2.
        const int step = to >= from ? 1 : -1;
        for (int i = from + step; from != to && i != to + step; i += step) {
            m_tiles[i]->SetSelected(true);
            m_selection.append(m_tiles[i]);
        }
    } else {
        DeselectAllTiles();
        m_selection.append(tile);
        tile->SetSelected(true);
    }
}

void IconRenderView::slotSelectArea(QRect rect)
{
    DeselectAllTiles();
    for (IconRenderControl* tile : qAsConst(m_tiles)) {
        // Touching the rectangle is enough. A press without movement sends a 0 x 0 rectangle,
        // which intersects nothing, so clicking the empty area clears the selection.
        if (!tile->isHidden() && tile->geometry().intersects(rect)) {
            tile->SetSelected(true);
            m_selection.append(tile);
        }
    }
}

void IconRenderView::slotSelectAll()
{
    DeselectAllTiles();
    for (IconRenderControl* tile : qAsConst(m_tiles)) {
        // Folders stay unselected, so a copy or delete after this takes files only.
        if (QFileInfo(tile->GetPath()).isDir())
            continue;
        tile->SetSelected(true);
        m_selection.append(tile);
    }
}

void IconRenderView::slotDeselectAll()
{
    DeselectAllTiles();
}

void IconRenderView::slotShowMenu(QPoint pt)
{
    // Run after the pressed tile's event handler has returned: while the menu
    // is open a folder reload may free that tile.
    QTimer::singleShot(0, this, [this, pt] {
        // The counts are read when the menu opens, not when it was asked for.
        m_menu->ShowMenu(pt, m_tiles.size(), m_selection.size(), m_copyList.size());
    });
}

void IconRenderView::slotDoubleClickThumbnail(QObject* object, QString path)
{
    auto* tile = qobject_cast<IconRenderControl*>(object);
    if (QFileInfo(path).isDir()) {
        // The previous folder tile can go now that its handler is over. The member is cleared
        // first, because RemoveTile does not free the tile it points to.
        if (m_openedFolderTile && m_openedFolderTile != tile) {
            IconRenderControl* old = m_openedFolderTile;
            m_openedFolderTile = nullptr;
            RemoveTile(old);
        }
        m_openedFolderTile = tile;
        if (tile)
            tile->hide();
        // m_curPath is set before the signal goes out, so a listener already sees the new folder.
        LoadFolder(path);
        emit sglSetCurrentDirectory(path);
        return;
    }
    ICONRENDER_LOG("file path:%s", path.toLocal8Bit().constData());
    if (CommonKit::IsVideoFormat(QFileInfo(path).suffix()))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    else // deferred: the strip may show a message while the tile's handler runs
        QTimer::singleShot(0, this, [this, path] { emit sglAddToFilmStripAndOpen(path); });
}

void IconRenderView::slotOpen()
{
    QStringList list;
    GetSelectedImagePaths(list);
    for (int i = 0; i < list.size(); ++i) {
        // Only the last image is opened: of three, two are added and the third is added and
        // opened. An empty selection emits nothing.
        if (i + 1 < list.size())
            emit sglAddToFilmStrip(list[i]);
        else
            emit sglAddToFilmStripAndOpen(list[i]);
    }
}

void IconRenderView::slotImport()
{
    QStringList list;
    GetSelectedImagePaths(list);
    for (const QString& path : qAsConst(list))
        emit sglAddToFilmStrip(path);
}

void IconRenderView::slotSetIconSmall()
{
    SetIconSize(0);
}

void IconRenderView::slotSetIconMedium()
{
    SetIconSize(1);
}

void IconRenderView::slotSetIconLarge()
{
    SetIconSize(2);
}

void IconRenderView::keyPressEvent(QKeyEvent* event)
{
    // Matches Ctrl alone; Ctrl+Shift+C, for example, does not copy.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_C: slotCopy(); return;
        case Qt::Key_V: slotPaste(); return;
        case Qt::Key_A: slotSelectAll(); return;
        case Qt::Key_D: slotDelete(); return;
        case Qt::Key_F: slotNewFolder(); return;
        case Qt::Key_M: slotRename(); return;
        default: break;
        }
    }
    // slotThumbnailClicked reads these shared flags to choose between toggling, range and single
    // selection.
    if (event->key() == Qt::Key_Control)
        CommonKit::SetCtrlKeyPressed(true);
    else if (event->key() == Qt::Key_Shift)
        CommonKit::SetShiftKeyPressed(true);
    // Every other key is swallowed: the scroll area's own key handling is off.
}

void IconRenderView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    const int columns = ComputeColumns(width());
    // Tiles move only when the column count changes, which spares a new layout for each pixel of a
    // drag.
    if (columns != m_columns) {
        m_columns = columns;
        LayoutTiles();
    }
}
