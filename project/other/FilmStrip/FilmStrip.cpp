/*
 * Keeps a horizontal row of image tiles and turns mouse, key and menu input on them into signals.
 * Tiles enter through the private AddThumbnail, into which the public overloads and slots lead,
 * and leave through RemoveTile; both keep the tile list, the selection, the current tile and the
 * layout in step. Clicks reach the same three click methods either from mousePressEvent or from a
 * tile's own signal. NotifySelection compares the selected files with the list last sent and stays
 * silent when nothing changed.
 */
#include "FilmStrip.h"

#include "FilmStripLog.h"

#include "CommonKit.h"
#include "FilmStripMenu.h"
#include "FormatBridge.h"
#include "MetaViewer.h"
#include "NoticeBox.h"
#include "PrismDocHeaderInfoDialog.h"
#include "StringEditDialog.h"
#include "ThumbnailFrame.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

FilmStrip* FilmStrip::GetInstance()
{
    // Made on first use, on the GUI thread; the camera update thread reads it later.
    static FilmStrip* const instance = new FilmStrip(nullptr);
    // Nothing here deletes the object: at exit only the static pointer goes away, so the
    // destructor runs only if something else owns the strip.
    return instance;
}

FilmStrip::FilmStrip(QWidget* parent)
    : QScrollArea(parent)
{
    verticalScrollBar()->setObjectName("FilmStripSrollBar");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The contents widget follows the viewport's size, which gives the expanding spacer below room
    // to fill.
    setWidgetResizable(true);
    m_contents = new QWidget(this);
    m_contents->setObjectName("ThumbnailScrollAreaWidgetContents");
    m_contents->setGeometry(0, 0, width(), 150);
    m_rowLayout = new QHBoxLayout(m_contents);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    // The spacer stays the last item because tiles are inserted at index 0; it takes the free
    // width and so keeps a short row at the left.
    m_rowLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setWidget(m_contents);
    m_menu = new FilmStripMenu(this);
    auto* closeAll = new QShortcut(QKeySequence(Qt::Key_F9), this);
    // F9 works while the keyboard focus is on another widget of the same window.
    closeAll->setContext(Qt::WindowShortcut);
    connect(closeAll, &QShortcut::activated, this, &FilmStrip::slotCloseAll);
}

FilmStrip::~FilmStrip() = default;

void FilmStrip::ShowWarning(const QString& text)
{
    NoticeBox::about(this, tr("Warning"), text);
}

// Builds one tile inside its own background frame and shows it at the left end. An empty path
// means an image held only in memory; such a tile becomes the sole selection and the current tile
// at once, while a tile with a file is just added.
ThumbnailFrame* FilmStrip::AddThumbnail(const QImage& image, const QString& path, int count, int kind)
{
    m_thumbnailSize = CommonKit::GetActualSize(160);
    // The longer side gets the tile size: with a size of 160, a 4000x2000 image becomes 160x80 and
    // a 2000x4000 one 80x160. A square image takes the second branch, with the same result either
    // way.
    const QImage scaled = image.width() > image.height()
        ? image.scaledToWidth(m_thumbnailSize, Qt::SmoothTransformation)
        : image.scaledToHeight(m_thumbnailSize, Qt::SmoothTransformation);
    auto* background = new QFrame();
    background->setObjectName("HVThumbnailBackgroundFrame");
    auto* tile = new ThumbnailFrame(path, QPixmap::fromImage(scaled), kind, count, background);
    if (path.isEmpty()) {
        // The old selection must go before the new tile is appended, so that the new tile is the
        // first entry and thus the Shift anchor. SetCurrent also paints it as selected.
        ClearSelection();
        m_selection.append(tile);
        SetCurrent(tile);
    }
    connect(tile, &ThumbnailFrame::signalThumbnailClicked, this, &FilmStrip::slotThumbnailClicked);
    connect(tile, &ThumbnailFrame::signalSelectButtonChecked, this, &FilmStrip::slotSelectButtonChecked);
    // The list grows at its end while the row grows at its start, so list order is the reverse of
    // what is seen from left to right.
    m_tiles.append(tile);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(tile);
    // The name field was created without a parent; adding it to this layout makes the background
    // frame its parent, so the frame holds the whole column.
    column->addWidget(tile->GetNameField());
    m_rowLayout->insertWidget(0, background);
    emit signalUpdateIconRender(path);
    // A tile without a file replaces the selection but adds no path, so listeners get an empty
    // list if files were selected before.
    NotifySelection();
    return tile;
}

void FilmStrip::AddThumbnail(const QString& path, const QImage& image)
{
    AddThumbnail(image, path, 0, ThumbnailFrame::PlainImage);
}

// Returns a new image that the caller must delete, or null after the user has been told why.
QImage* FilmStrip::LoadQImage(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ShowWarning(tr("File does not exist."));
        return nullptr;
    }
    // A spectrum's own picture is one row of values, a hairline at tile
    // size: its tile draws the curve, as the file view's tile does.
    const QString suffix = QFileInfo(path).suffix();
    // The video test comes first, then the spectrum test, which ignores case: both a.spe and a.SPE
    // go to GetSpeImage. Everything else is read as an ordinary image, at index 0.
    QImage* image = CommonKit::IsVideoFormat(suffix)                      ? FormatBridge::GetVideoFrame(path)
                    : suffix.compare(QLatin1String("spe"), Qt::CaseInsensitive) == 0 ? FormatBridge::GetSpeImage(path, 0)
                                                                                     : FormatBridge::ReadQImage(path, 0);
    if (!image) {
        // One file that cannot be decoded is reported; the open images stay.
        ShowWarning(tr("Image open failed.") + "\n" + QDir::toNativeSeparators(path));
    }
    return image;
}

void FilmStrip::AddThumbnail(const QString& path, int count)
{
    // The tile keeps its own scaled pixmap, so the full image can be freed when this method ends.
    std::unique_ptr<QImage> image(LoadQImage(path));
    if (!image)
        return;
    // The video test wins over the count: a video with count 5 is still a Video tile, another file
    // with count 5 is a ContinuousCapture tile, and with count 0 it is a PlainImage.
    int kind = ThumbnailFrame::PlainImage;
    if (CommonKit::IsVideoFormat(QFileInfo(path).suffix()))
        kind = ThumbnailFrame::Video;
    else if (count > 0)
        kind = ThumbnailFrame::ContinuousCapture;
    AddThumbnail(*image, path, count, kind);
}

void FilmStrip::AddThumbnailAndSetCurrent(const QImage& image)
{
    slotAddThumbnail(image);
}

void FilmStrip::slotAddThumbnail(QImage image)
{
    AddThumbnail(image, QString(), 0, ThumbnailFrame::PlainImage);
}

void FilmStrip::slotAddToFilmStrip(QString path)
{
    AddThumbnail(path, 0);
}

void FilmStrip::slotAddToFilmStripAndOpen(QString path)
{
    // AddThumbnail returns nothing here, so a longer list is the sign that the file was loaded;
    // the new tile is then the last one. It is treated as a plain click, which for a video only
    // selects it.
    const int before = m_tiles.size();
    AddThumbnail(path, 0);
    if (m_tiles.size() > before)
        ThumbnailClickedWhenNoKeyPressed(m_tiles.last());
}

// Moves the current mark to this tile, which must not be null. m_selection is left alone, so a
// tile can look selected here without being in that list.
void FilmStrip::SetCurrent(ThumbnailFrame* tile)
{
    // Clearing first also works when the tile is already current: its marks are removed and then
    // set again.
    ClearCurrent();
    m_current = tile;
    tile->SetCurrentState(true);
    tile->SetSelectedState(true);
}

void FilmStrip::ClearCurrent()
{
    if (!m_current)
        return;
    m_current->SetCurrentState(false);
    m_current->SetSelectedState(false);
    m_current = nullptr;
}

// Removes the highlight and the list entries together; the current tile stays current.
void FilmStrip::ClearSelection()
{
    for (ThumbnailFrame* tile : qAsConst(m_selection))
        tile->SetSelectedState(false);
    m_selection.clear();
}

// Drops the tiles whose images exist only in memory, apart from the one being shown.
void FilmStrip::CloseNonExistThumbnail()
{
    // Runs backwards because RemoveTile takes the entry out of m_tiles; only positions already
    // visited move.
    for (int i = m_tiles.size() - 1; i >= 0; --i) {
        ThumbnailFrame* tile = m_tiles[i];
        if (tile->GetPath().isEmpty() && tile != m_current)
            RemoveTile(tile, false);
    }
}

// Marks the tiles as no longer opened but keeps them in the strip.
void FilmStrip::CloseOpenedImages()
{
    for (int i = m_tiles.size() - 1; i >= 0; --i)
        m_tiles[i]->SetImageOpenedState(false);
    emit signalCloseAllOpenedImage();
}

void FilmStrip::CloseThumbnail(QObject* object)
{
    // The cast gives null for an object of another class, and the list test ignores a tile that is
    // not in this strip. The cast reads the object, so the pointer must still be valid.
    auto* tile = qobject_cast<ThumbnailFrame*>(object);
    if (tile && m_tiles.contains(tile))
        RemoveTile(tile, false);
}

void FilmStrip::ConnectWithImgStackedWidget(QWidget* w)
{
    // Connecting by signature lets any widget with these signals be passed without its header. The
    // names are checked only at run time: after a spelling change the code still compiles, and Qt
    // merely logs a failed connect.
    connect(w, SIGNAL(sglAddThumbnail(QImage)), this, SLOT(slotAddThumbnail(QImage)));
    connect(w, SIGNAL(signalSetCurrentImageThumbnail(int)), this, SLOT(slotSetCurrentImageThumbnail(int)));
    connect(w, SIGNAL(sglSetCompareMenuState(bool,bool)), this, SLOT(slotSetCompareMenuState(bool,bool)));
    connect(w, SIGNAL(sglAddToFilmStrip(QString)), this, SLOT(slotAddToFilmStrip(QString)));
    connect(w, SIGNAL(signalSetImageClosedState(int)), this, SLOT(slotSetImageClosedState(int)));
    connect(w, SIGNAL(signalRemoveThumbnail(int)), this, SLOT(slotRemoveThumbnail(int)));
}

QObject* FilmStrip::GetCurrentThumbnail()
{
    return m_current;
}

void FilmStrip::GetImageThumbnailMap(QMap<QString, QObject*>& map)
{
    // Entries already in the map stay unless their key comes up again. Tiles without a file share
    // the empty key, so the newest of them, visited last, is the one kept.
    for (ThumbnailFrame* tile : qAsConst(m_tiles)) {
        if (tile->GetKind() == ThumbnailFrame::PlainImage)
            map.insert(tile->GetPath(), tile);
    }
}

QMenu* FilmStrip::GetMenu()
{
    return m_menu;
}

void FilmStrip::SetCompareSubMenuChecked(bool checked)
{
    // The state must be set before UpdateCompareActions, which reads it back from the menu entry.
    m_menu->SetCompareState(true, checked);
    m_menu->UpdateCompareActions();
}

void FilmStrip::slotSetCompareMenuState(bool enabled, bool checked)
{
    m_menu->SetCompareState(enabled, checked);
    m_menu->UpdateCompareActions();
}

// Takes a tile out of the lists and the layout and schedules its deletion. withSignal asks the
// receivers of signalCloseImage to close the image too; callers pass false when they want the tile
// removed without that request.
void FilmStrip::RemoveTile(ThumbnailFrame* tile, bool withSignal)
{
    // Sent while the tile is still in the lists, so a directly connected receiver finds the
    // strip's state complete.
    if (withSignal && tile->GetKind() == ThumbnailFrame::PlainImage)
        emit signalCloseImage(static_cast<QObject*>(tile));
    m_selection.removeAll(tile);
    // Must happen while the tile is alive, since ClearCurrent restyles it; otherwise m_current
    // would point to a deleted object.
    if (tile == m_current)
        ClearCurrent();
    m_tiles.removeAll(tile);
    // The parent is the background frame made in AddThumbnail, so deleting it also deletes the
    // tile.
    QWidget* background = tile->parentWidget();
    m_rowLayout->removeWidget(background);
    // Deletion waits for the event loop, and without this the removed tile would stay on screen
    // until then.
    background->hide();
    // Deferred: the tile may be the sender of the signal being handled.
    background->deleteLater();
    NotifySelection();
}

// A plain click makes this tile the whole selection. A PlainImage tile also becomes current and is
// opened, while a video or a capture sequence waits for a double click.
void FilmStrip::ThumbnailClickedWhenNoKeyPressed(ThumbnailFrame* tile)
{
    ClearSelection();
    m_selection.append(tile);
    tile->SetSelectedState(true);
    if (tile->GetKind() != ThumbnailFrame::PlainImage)
        return;
    // An in-memory tile that is already current needs neither the file test nor new marks; it goes
    // straight to the signal.
    if (!(tile == m_current && tile->GetPath().isEmpty())) {
        if (!tile->GetPath().isEmpty() && !QFileInfo::exists(tile->GetPath())) {
            ShowWarning(tr("File does not exist."));
            // slotClose works on m_selection, which holds just this tile by now. The tile is
            // deleted later, so the caller's pointer stays usable until control returns to the
            // event loop.
            slotClose();
            return;
        }
        SetCurrent(tile);
    }
    // On both ways to this line m_current is the clicked tile.
    emit signalOpenImage(m_current->GetPath(), m_current);
}

// Toggles one tile and leaves the others as they are. In select mode the check button has the last
// word: a checked tile is not taken out and an unchecked one is not added. So checking an
// unselected tile adds it, and unchecking a selected one removes it.
void FilmStrip::ThumbnailClickedWhenCtrlKeyPressed(ThumbnailFrame* tile)
{
    const bool selectMode = ThumbnailFrame::GetSelectButtonMode();
    const bool checked = tile->IsChecked();
    if (m_selection.contains(tile)) {
        if (selectMode && checked)
            return;
        tile->SetSelectedState(false);
        m_selection.removeAll(tile);
    } else if (!selectMode || checked) {
        tile->SetSelectedState(true);
        m_selection.append(tile);
    }
}

// Selects the range between the anchor, which is the first selected tile, and the clicked one.
// With no selection the clicked tile becomes the anchor.
void FilmStrip::ThumbnailClickedWhenShiftKeyPressed(ThumbnailFrame* tile)
{
    if (m_selection.isEmpty()) {
        m_selection.append(tile);
        tile->SetSelectedState(true);
        return;
    }
    ThumbnailFrame* anchor = m_selection.first();
    for (int i = m_selection.size() - 1; i >= 1; --i)
        m_selection[i]->SetSelectedState(false);
    m_selection = {anchor};
    // Both tiles must be in m_tiles, as a result of -1 would later be used as an index. With the
    // anchor at 2, a click on 5 gives the order 2, 3, 4, 5 and a click on 0 gives 2, 1, 0. A click
    // on the anchor runs neither loop body and leaves it alone selected.
    const int a = m_tiles.indexOf(anchor);
    const int c = m_tiles.indexOf(tile);
    if (a < c) {
        for (int i = a + 1; i <= c; ++i) {
            m_tiles[i]->SetSelectedState(true);
            m_selection.append(m_tiles[i]);
        }
    } else {
        for (int i = a - 1; i >= c; --i) {
            m_tiles[i]->SetSelectedState(true);
            m_selection.append(m_tiles[i]);
        }
    }
    // The anchor may have lost its highlight when another tile became current, because
    // ClearCurrent removes it without touching m_selection.
    anchor->SetSelectedState(true);
}

ThumbnailFrame* FilmStrip::TileAt(const QPoint& posInViewport) const
{
    // Mapping to the contents widget takes the scroll position into account.
    const QPoint p = m_contents->mapFrom(viewport(), posInViewport);
    for (ThumbnailFrame* tile : m_tiles) {
        // The background frame is tested, so its margins and the file name count as part of the
        // tile.
        if (tile->parentWidget()->geometry().contains(p))
            return tile;
    }
    return nullptr;
}

void FilmStrip::GetMenuFlags(bool& isHvr, bool& isMultiFrameHvr, bool& hasFile, bool& isSpe)
{
    isHvr = isMultiFrameHvr = hasFile = isSpe = false;
    if (m_selection.isEmpty())
        return;
    ThumbnailFrame* first = m_selection.first();
    hasFile = first->HasFile();
    if (!hasFile)
        return;
    const QString suffix = QFileInfo(first->GetPath()).suffix();
    isHvr = suffix == QLatin1String("hvr");
    isSpe = suffix == QLatin1String("spe");
    // The file is asked for its frame count only when it is an hvr; other files count as one
    // frame.
    const int frames = isHvr ? FormatBridge::GetHvrImageCount(first->GetPath()) : 1;
    isMultiFrameHvr = isHvr && frames != 1;
}

void FilmStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        bool isHvr, isMulti, hasFile, isSpe;
        // The menu acts on the selection as it stands; a right click does not select the tile
        // under the pointer.
        GetMenuFlags(isHvr, isMulti, hasFile, isSpe);
        m_menu->Popup(QCursor::pos(), m_tiles.size(), m_selection.size(), isHvr, isMulti, hasFile, isSpe);
        return;
    }
    ThumbnailFrame* tile = TileAt(event->pos());
    // The modifiers are compared as a whole, so Ctrl and Shift held together count as a plain
    // click.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (tile) {
        if (mods == Qt::ControlModifier)
            ThumbnailClickedWhenCtrlKeyPressed(tile);
        else if (mods == Qt::ShiftModifier)
            ThumbnailClickedWhenShiftKeyPressed(tile);
        else
            ThumbnailClickedWhenNoKeyPressed(tile);
    } else if (mods != Qt::ControlModifier && mods != Qt::ShiftModifier) {
        // Goes through all tiles, not just the selected ones, because the current tile can be
        // highlighted without being in m_selection. It stays current.
        for (ThumbnailFrame* t : qAsConst(m_tiles))
            t->SetSelectedState(false);
        m_selection.clear();
    }
    NotifySelection();
}

// Handles the kinds that a single click only selects: a video opens in the system's default
// program, and a sequence shows its folder. A PlainImage does nothing here.
void FilmStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    ThumbnailFrame* tile = TileAt(event->pos());
    if (!tile)
        return;
    if (tile->GetKind() == ThumbnailFrame::Video) {
        if (QFileInfo::exists(tile->GetPath())) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(tile->GetPath()));
        } else {
            ShowWarning(tr("File does not exist."));
            slotClose();
        }
    } else if (tile->GetKind() == ThumbnailFrame::ContinuousCapture) {
        // Sends the folder, not the file: /shots/a.png gives /shots.
        emit sglShowIconRender(QFileInfo(tile->GetPath()).absolutePath());
        emit signalSetFileView();
    }
}

void FilmStrip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        // The list is rebuilt oldest first, so the oldest tile becomes the anchor for a later
        // Shift click.
        m_selection.clear();
        for (ThumbnailFrame* tile : qAsConst(m_tiles)) {
            tile->SetSelectedState(true);
            m_selection.append(tile);
        }
    } else if (event->key() == Qt::Key_Control) {
        // The tile's own signal carries no key state, so slotThumbnailClicked reads these flags
        // instead.
        CommonKit::SetCtrlKeyPressed(true);
    } else if (event->key() == Qt::Key_Shift) {
        CommonKit::SetShiftKeyPressed(true);
    }
    // Other keys do nothing (they do not scroll the strip).
    NotifySelection();
}

void FilmStrip::slotThumbnailClicked(ThumbnailFrame* tile)
{
    // A removed tile lives on until the event loop deletes it, and its signal must not bring it
    // back into the selection.
    if (!m_tiles.contains(tile))
        return;
    if (CommonKit::IsCtrlKeyPressed())
        ThumbnailClickedWhenCtrlKeyPressed(tile);
    else if (CommonKit::IsShiftKeyPressed())
        ThumbnailClickedWhenShiftKeyPressed(tile);
    else
        ThumbnailClickedWhenNoKeyPressed(tile);
    NotifySelection();
}

void FilmStrip::slotSelectButtonChecked(ThumbnailFrame* tile, bool checked)
{
    emit signalSetImageChecked(tile, checked);
}

void FilmStrip::slotSelectAll()
{
    // One signal covers all images. SetChecked does not fire the button's clicked signal, so no
    // signal per tile follows, and m_selection is unchanged.
    emit signalSetAllImageChecked(true);
    for (ThumbnailFrame* tile : qAsConst(m_tiles))
        tile->SetChecked(true);
}

void FilmStrip::slotDeselectAll()
{
    emit signalSetAllImageChecked(false);
    for (ThumbnailFrame* tile : qAsConst(m_tiles))
        tile->SetChecked(false);
    NotifySelection();
}

void FilmStrip::slotSetSelectButtonVisible(bool visible)
{
    // The shared mode is set even when the strip is empty, so tiles added later start with the
    // right visibility.
    ThumbnailFrame::SetSelectButtonMode(visible);
    for (ThumbnailFrame* tile : qAsConst(m_tiles)) {
        tile->SetSelectButtonVisible(visible);
        if (!visible)
            tile->SetChecked(false);
    }
}

void FilmStrip::slotClose()
{
    // Backwards, because RemoveTile shortens m_selection. Closing the files a, b and c sends the
    // lists a b, then a, then an empty one.
    for (int i = m_selection.size() - 1; i >= 0; --i) {
        ThumbnailFrame* tile = m_selection[i];
        // Done ahead of RemoveTile so that GetCurrentThumbnail already gives null when
        // signalCloseImage arrives.
        if (tile == m_current)
            ClearCurrent();
        RemoveTile(tile, true);
    }
    m_selection.clear();
    NotifySelection();
}

void FilmStrip::slotCloseAll()
{
    if (m_tiles.isEmpty())
        return;
    if (NoticeBox::information(this, tr("Warning"), tr("Are you sure to close all image?")) == 0)
        return;
    // With the selection emptied first, the NotifySelection calls in RemoveTile send at most one
    // empty list instead of one per tile.
    ClearCurrent();
    m_selection.clear();
    // No close signal per tile: the single signalCloseAllOpenedImage at the end covers them.
    for (int i = m_tiles.size() - 1; i >= 0; --i)
        RemoveTile(m_tiles[i], false);
    m_tiles.clear();
    emit signalCloseAllOpenedImage();
}

void FilmStrip::slotDelete()
{
    if (m_selection.isEmpty())
        return;
    if (NoticeBox::information(this, tr("Warning"), tr("Are you sure to delete?")) != 1)
        return;
    QList<ThumbnailFrame*> failed;
    QStringList failedNames;
    for (int i = m_selection.size() - 1; i >= 0; --i) {
        ThumbnailFrame* tile = m_selection[i];
        const QString path = tile->GetPath();
        // exists() follows a link and is false for one whose target is gone, hence the extra link
        // test below. A tile with no file on disk is simply closed.
        const QFileInfo info(path);
        // The file goes first: a file that stays keeps its tile and is reported.
        if (!path.isEmpty() && (info.exists() || info.isSymLink()) && !QFile::remove(path)) {
            // The loop runs backwards, so prepending keeps the selecting order: if a and c of a,
            // b, c fail, the selection ends as a, c.
            failed.prepend(tile);
            failedNames << info.fileName();
            continue;
        }
        if (tile == m_current)
            ClearCurrent();
        RemoveTile(tile, true);
        emit signalUpdateIconRender(path);
    }
    m_selection = failed;
    if (!failedNames.isEmpty())
        ShowWarning(tr("Delete Failed.") + "\n" + failedNames.join("\n"));
    NotifySelection();
}

void FilmStrip::slotRename()
{
    if (m_selection.size() != 1)
        return;
    QPointer<ThumbnailFrame> tile = m_selection.first(); // may be closed while the dialog runs
    const QString oldPath = tile->GetPath();
    StringEditDialog dialog(tr("Rename"), this);
    dialog.SetStringLabelName(tr("Name :"));
    // Only the name without its suffix is offered; ThumbnailFrame::Rename puts the suffix back.
    dialog.SetString(QFileInfo(oldPath).baseName());
    if (dialog.exec() != 1 || !tile)
        return;
    if (!tile->Rename(dialog.GetString())) {
        ShowWarning(tr("Rename Failed."));
        return;
    }
    // The tile already reports its new path here, which is why the old one was saved before the
    // dialog.
    emit signalRename(tile, tile->GetPath());
    emit signalUpdateIconRender(oldPath);
}

void FilmStrip::slotCompare()
{
    emit signalCompare();
}

void FilmStrip::slotExtractMPHvr()
{
    if (!m_selection.isEmpty())
        emit signalExtractMPHvr(m_selection.first()->GetPath());
}

void FilmStrip::slotExtractTIF()
{
    if (!m_selection.isEmpty())
        emit signalExtractHvrToTif(m_selection.first()->GetPath());
}

void FilmStrip::slotImageInfo()
{
    if (m_selection.isEmpty())
        return;
    const QString path = m_selection.first()->GetPath();
    // The end of the path picks the dialog; for other files nothing happens.
    if (path.endsWith("hvr")) {
        MetaViewer dialog(path, this);
        dialog.exec();
    } else if (path.endsWith("spe")) {
        PrismDocHeaderInfoDialog dialog(path, this);
        dialog.exec();
    }
}

void FilmStrip::slotSetCurrentImageThumbnail(int number)
{
    // The number is the one a tile received when it was last marked as opened. If no tile has it,
    // the current tile stays.
    for (ThumbnailFrame* tile : qAsConst(m_tiles)) {
        if (tile->GetKind() != ThumbnailFrame::PlainImage)
            continue;
        FILMSTRIP_LOG("slotSetCurrentImageThumbnail %d..%d", tile->GetImageNumber(), number);
        if (tile->GetImageNumber() == number) {
            SetCurrent(tile);
            return;
        }
    }
}

void FilmStrip::NotifySelection()
{
    // Built in selecting order, so the same files selected in another order count as a change.
    QStringList files;
    for (ThumbnailFrame* tile : qAsConst(m_selection))
        if (tile->GetKind() == ThumbnailFrame::PlainImage && !tile->GetPath().isEmpty())
            files << tile->GetPath();
    if (files == m_selectedFiles)
        return;
    // Stored before sending, so a receiver that leads back here with the same selection finds
    // nothing new and no loop starts.
    m_selectedFiles = files;
    emit signalSelectionChanged(files);
}

void FilmStrip::slotSetImageClosedState(int index)
{
    for (ThumbnailFrame* tile : qAsConst(m_tiles)) {
        FILMSTRIP_LOG("%d.....GetOpenedImageNumber", tile->GetImageNumber());
        if (tile->GetImageNumber() == index) {
            // The tile stays in the strip; only its opened mark and highlight go.
            tile->SetImageOpenedState(false);
            tile->SetSelectedState(false);
            return;
        }
    }
}

void FilmStrip::slotRemoveThumbnail(int index)
{
    for (ThumbnailFrame* tile : qAsConst(m_tiles)) {
        if (tile->GetImageNumber() == index) {
            // The loop must end here, since RemoveTile has just changed the list it walks through.
            RemoveTile(tile, false);
            return;
        }
    }
}
