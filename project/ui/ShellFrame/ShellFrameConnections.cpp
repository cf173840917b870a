// The thumbnail grid page of the centre stack and the wiring between the
// file browser, the thumbnail strip, the image managers, the views and the
// coordinator.
#include "ShellFrame.h"

#include "CameraStackedWidget.h"
#include "CameraUI.h"
#include "CenterStackedWidget.h"
#include "Coordinator.h"
#include "DrawViewBase.h"
#include "FileSystemView.h"
#include "FilmStrip.h"
#include "FilmStripMenu.h"
#include "GPUDrawFrame.h"
#include "GaugeDesk.h"
#include "IconRender.h"
#include "ImageStackedWidget.h"
#include "ImageUI.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "PictureStoreManagers.h"
#include "PixelModel.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "UseAreaManager.h"

#include <QMouseEvent>
#include <QShortcut>

// Needs centerStack, which InitMainUI makes just before; the parameter is not used. Must run only
// once: most of the connections are not unique, so a second run would make slots fire twice and
// add another grid.
QStackedWidget* ShellFrame::GetCenterStackedWidget(QWidget*)
{
    iconRender = new IconRender(nullptr);
    // The grid was made without a parent; adding it makes the stack its owner, and the guarded
    // pointer notices when the stack deletes it.
    centerStack->addWidget(iconRender);

    SettingsHub* hub = SettingsHub::GetInstance();
    FilmStrip* strip = FilmStrip::GetInstance();
    Coordinator* coordinator = Coordinator::GetInstance();
    iconRender->ConnectWithFilmStrip(strip);
    connect(hub, &SettingsHub::signalSetMergeButtonVisible, iconRender, &IconRender::slotSetMergeButtonVisible);
    connect(hub, &SettingsHub::signalSetSelectButtonVisible, strip, &FilmStrip::slotSetSelectButtonVisible);
    // The same signal is connected again further down, to the image managers' selections. Qt calls
    // slots in the order of connection, so the merge slot runs before those.
    connect(iconRender, &IconRender::signalMergeImages, PictureStore::GetAdvancedProcessManager(),
            &AdvancedProcessManager::slotMergeImages);
    fileSystemView->BindingConnectionsWithWidget(iconRender);
    connect(strip, &FilmStrip::sglShowIconRender, iconRender, &IconRender::slotOpenFileDirectory);
    connect(strip, &FilmStrip::signalSetFileView, hub, &SettingsHub::slotSetFileView);
    connect(strip, &FilmStrip::signalCompare, coordinator, &Coordinator::slotSetCompareView);
    connect(strip, &FilmStrip::signalSwitchToPreviousView, hub, &SettingsHub::slotFileViewReturn);
    connect(strip, &FilmStrip::signalRename, coordinator, &Coordinator::slotRename);
    connect(strip, &FilmStrip::signalCloseAllOpenedImage, coordinator, &Coordinator::slotCloseAllImage);
    // The signal has more than one overload, so the one carrying a QObject has to be picked by
    // type for the connection to compile.
    connect(strip, QOverload<QObject*>::of(&FilmStrip::signalCloseImage), coordinator,
            &Coordinator::slotCloseImage);
    connect(strip, &FilmStrip::signalSetImageChecked, coordinator, &Coordinator::slotSetImageChecked);
    connect(strip, &FilmStrip::signalSetAllImageChecked, coordinator, &Coordinator::slotSetAllImageChecked);
    connect(strip->GetStripMenu(), &FilmStripMenu::signalSaveCompare, coordinator, &Coordinator::slotSaveCompare);
    connect(strip, &FilmStrip::signalOpenImage, coordinator, &Coordinator::slotOpenImage);

    ImageStackedWidget* stillStack = imageUI->GetImageStackedWidget();
    CameraStackedWidget* liveStack = cameraUI->GetCameraStackedWidget();
    // F8 saves through the image manager current now (the main one).
    auto* saveAs = new QShortcut(QKeySequence(Qt::Key_F8), stillStack);
    // The key works wherever the focus is in the window that holds the still stack, not only while
    // the stack itself has it.
    saveAs->setContext(Qt::WindowShortcut);
    if (PictureStore* store = coordinator->GetPictureStore())
        connect(saveAs, &QShortcut::activated, store, &PictureStore::slotSaveImageAs);
    // A new image copy (a merge's result, a colour composite) gets its tile,
    // which becomes the tile of the image: the image panes work on it, and a
    // click on the tile shows it again.
    if (PictureStore* store = coordinator->GetPictureStore())
        connect(store, &PictureStore::sglAddThumbnail, strip, [store, strip](QImage image) {
            // The order matters: the tile is added first, so that the strip's current thumbnail
            // read in the next line is the new one and not the tile of an earlier image. The strip
            // is the connection's context, so the lambda no longer runs once the strip is gone.
            strip->slotAddThumbnail(image);
            store->GetCurrentPixelModel()->SetThumbnail(strip->GetCurrentThumbnail());
        });
    connect(hub, &SettingsHub::signalAddToFilmStrip, strip, &FilmStrip::slotAddToFilmStrip);

    // The frames and their views are used without a check, so the centre pages of both hosts have
    // to be made before this step.
    DrawViewBase* liveView = liveStack->GetDrawFrame()->GetDrawView();
    DrawViewBase* stillView = stillStack->GetDrawFrame()->GetDrawView();
    DrawViewBase* secondView = stillStack->GetCompareDrawFrame()->GetDrawView();
    connect(liveView, &DrawViewBase::signalGraphicsViewPressed, coordinator, &Coordinator::slotSetGraphicsScene);
    connect(stillView, &DrawViewBase::signalGraphicsViewPressed, coordinator, &Coordinator::slotSetGraphicsScene);
    // Each still view has its own manager: the normal one feeds the main store and the second
    // compare image feeds the Ex store. The live view goes to this object, whose slots pass the
    // mouse on to the camera's tools.
    ConnectStillViewMouseEvent(stillView, coordinator->GetPictureStoreMain());
    ConnectStillViewMouseEvent(secondView, coordinator->GetPictureStoreEx());
    ConnectImageViewMouseEvent(liveView, this);
    PictureStore* main = coordinator->GetPictureStoreMain();
    // Results of merging and of colour synthesis both go to the main store, whichever still view
    // was used last.
    connect(PictureStore::GetAdvancedProcessManager(), &AdvancedProcessManager::signalNewImageCopy, main,
            &PictureStore::slotNewImageCopy);
    connect(PictureStore::GetFluorescenceSynthesisManager(), &FluorescenceSynthesisManager::signalNewImageCopy,
            main, &PictureStore::slotNewImageCopy);
    // The images chosen for the multi-image mode: the strip's selection, or
    // the file view's merge list.
    for (PictureStore* store : {main, coordinator->GetPictureStoreEx()}) {
        // A missing manager is skipped, so the other still gets its selection.
        if (!store)
            continue;
        connect(strip, &FilmStrip::signalSelectionChanged, store, &PictureStore::SetMultiImageSelection);
        // The store is the connection's context, so the lambda goes away with the store it
        // captured.
        connect(iconRender, &IconRender::signalMergeImages, store,
                [store](QList<QString> paths) { store->SetMultiImageSelection(paths); });
    }
    // The right tabs do not exist yet at this point; slotUpdateUseArea checks for that.
    connect(UseAreaManager::GetInstance(), &UseAreaManager::signalUpdateUseArea, this,
            &ShellFrame::slotUpdateUseArea);
    return centerStack;
}

// The signals and slots are named as text because both ends are known only as QObject. Qt looks
// them up at run time, so a changed name or parameter type still compiles and shows up only as a
// warning and a dead mouse.
void ShellFrame::ConnectImageViewMouseEvent(QObject* view, QObject* receiver)
{
    if (!view || !receiver)
        return;
    connect(view, SIGNAL(signalMouseMoveEvent(QMouseEvent*)), receiver, SLOT(slotMouseMoveEvent(QMouseEvent*)));
    connect(view, SIGNAL(signalMousePressEvent(QMouseEvent*, QPointF)), receiver,
            SLOT(slotMousePressEvent(QMouseEvent*, QPointF)));
    connect(view, SIGNAL(signalMouseReleaseEvent(QMouseEvent*)), receiver,
            SLOT(slotMouseReleaseEvent(QMouseEvent*)));
    connect(view, SIGNAL(signalMouseDoubleClickEvent(QMouseEvent*)), receiver,
            SLOT(slotMouseDoubleClickEvent(QMouseEvent*)));
}

namespace {

// Automatic counting while it runs on the scene that `view` shows (the
// compare view's second image once counting started), else null.
ObjectTally* CountingOn(const QGraphicsView* view)
{
    // The scene must be set as well as equal: without that test a view without a scene would match
    // a tally without one, null against null. Asked anew for each event, because counting may
    // start, stop or change scene after the connections are made.
    ObjectTally* tally = ObjectTally::GetInstance();
    return tally->IsAutoCountStart() && tally->GetGraphicsScene() && tally->GetGraphicsScene() == view->scene()
               ? tally
               : nullptr;
}

} // namespace

// Sorts each mouse event of one still view between counting and the image manager. A null view or
// store leaves that pair unconnected.
void ShellFrame::ConnectStillViewMouseEvent(DrawViewBase* view, PictureStore* store)
{
    if (!view || !store)
        return;
    // Counting draws its region shapes, cut lines and objects and picks
    // objects with the mouse on its view; an event it takes goes no further
    // (a press that starts a rectangle must not also start a line profile).
    connect(view, &DrawViewBase::signalMousePressEvent, store, [view, store](QMouseEvent* event, QPointF point) {
        // The store gets the press in two cases: counting is not running on this view, or it runs
        // but returns false for the event. The || skips the tally call when there is no tally.
        ObjectTally* tally = CountingOn(view);
        if (!tally || !tally->mousePressEvent(event))
            store->slotMousePressEvent(event, point);
    });
    // Decided for each event on its own: if counting took the press but turns down a later move,
    // that move still reaches the store.
    connect(view, &DrawViewBase::signalMouseMoveEvent, store, [view, store](QMouseEvent* event) {
        ObjectTally* tally = CountingOn(view);
        if (!tally || !tally->mouseMoveEvent(event))
            store->slotMouseMoveEvent(event);
    });
    // If counting ends between press and release, CountingOn returns null and the release goes to
    // the store.
    connect(view, &DrawViewBase::signalMouseReleaseEvent, store, [view, store](QMouseEvent* event) {
        ObjectTally* tally = CountingOn(view);
        if (!tally || !tally->mouseReleaseEvent(event))
            store->slotMouseReleaseEvent(event);
    });
    connect(view, &DrawViewBase::signalMouseDoubleClickEvent, store, [view, store](QMouseEvent* event) {
        ObjectTally* tally = CountingOn(view);
        if (!tally || !tally->mouseDoubleClickEvent(event))
            store->slotMouseDoubleClickEvent(event);
    });
}

// Unlike on the still views, nothing is held back here: the line profile sees the move first and
// the gauge desk gets the same event after it. Both are looked up at each event and may be null.
void ShellFrame::slotMouseMoveEvent(QMouseEvent* event)
{
    Coordinator* coordinator = Coordinator::GetInstance();
    if (SheetWriter* writer = coordinator->GetCameraSheetWriter())
        writer->LineProfileMouseMoveEvent(event);
    if (GaugeDesk* desk = coordinator->GetCameraGaugeDesk())
        desk->mouseMoveEvent(event);
}

void ShellFrame::slotMousePressEvent(QMouseEvent* event, QPointF point)
{
    // The press goes through the coordinator together with its point, while moves, releases and
    // double clicks are handed to the camera's tools directly.
    Coordinator::GetInstance()->MousePressEvent(event, point);
}

void ShellFrame::slotMouseReleaseEvent(QMouseEvent* event)
{
    // Without a camera gauge desk the release is dropped; the line profile is not told of it here.
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetCameraGaugeDesk())
        desk->mouseReleaseEvent(event);
}

void ShellFrame::slotMouseDoubleClickEvent(QMouseEvent* event)
{
    // Looked up again instead of being kept from the press, so a desk that has changed in between
    // is not called through an old pointer.
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetCameraGaugeDesk())
        desk->mouseDoubleClickEvent(event);
}
