// The coordinator's view managers: scenes, the current manager, overlays,
// mouse presses, F-keys and the compare image.
#include "Coordinator.h"

#include "CameraManager.h"
#include "CameraUpdateThread.h"
#include "CoordinatorLog.h"

#include "BoxShapes.h"
#include "CalculateROIManager.h"
#include "DeviceCore.h"
#include "FormatBridge.h"
#include "FrameSaveManager.h"
#include "GaugeDesk.h"
#include "HardwareManager.h"
#include "HistogramCalculateManager.h"
#include "IntensityManager.h"
#include "LiveView.h"
#include "LogLine.h"
#include "MediaCodecs.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "ShotPipeline.h"
#include "SpectrumUIManager.h"
#include "WaveDesk.h"

#include <QGraphicsScene>
#include <QMouseEvent>

#include <opencv2/core.hpp>

// --- Scenes ----------------------------------------------------------------------------

void Coordinator::SetCameraGraphicsScene(QGraphicsScene* scene)
{
    // Set before the region connections below, because the slots they lead to add and remove their
    // items in cameraScene. Call this setter once: the connections are not unique, so a second
    // call would make each region signal arrive twice.
    cameraScene = scene;
    cameraSheetWriter = new SheetWriter(scene);
    // Makes the camera writer current at once. SetImageGraphicsScene does the same with its own
    // store, so the setter called later decides what sheetWriter points at until a view is chosen.
    sheetWriter = cameraSheetWriter;
    cameraSheetWriter->GetGaugeDesk()->AddMeasureToolItem();
    // A measurement begun on one camera's image and not finished is not
    // finished on the next camera's.
    connect(this, &Coordinator::signalSwitchCamera, cameraSheetWriter,
            [desk = cameraSheetWriter->GetGaugeDesk()] { desk->AbandonGraphicsDraw(); });
    FrameSaveManager::GetInstance()->SetViewManager(cameraSheetWriter);
    connect(LiveView::GetInstance(), &LiveView::signalPreviewImage, cameraSheetWriter,
            &SheetWriter::slotSetViewPicture);
    connect(cameraSheetWriter, &SheetWriter::signalFinishLineProfileGraphics, this,
            &Coordinator::slotFinishLineProfileGraphics);
    connect(cameraSheetWriter, &SheetWriter::signalSetLineProfileState, this, &Coordinator::slotSetLineProfileState);
    connect(cameraSheetWriter, &SheetWriter::signalROIAnalysisIndexChange, this,
            &Coordinator::slotROIAnalysisIndexChange);
    connect(cameraSheetWriter, &SheetWriter::signalExportAllROIAnalysisInfo, this,
            &Coordinator::slotExportAllROIAnalysisInfo);
    connect(CalculateROIManager::GetExposureTimeROI(), &CalculateROIManager::signalUpdateRegionItem, this,
            &Coordinator::slotUpdateAreaExposureItem);
    connect(CalculateROIManager::GetWhiteBalanceROI(), &CalculateROIManager::signalUpdateRegionItem, this,
            &Coordinator::slotUpdateAreaWhiteBalanceItem);
    connect(CalculateROIManager::GetFocusROI(), &CalculateROIManager::signalUpdateRegionItem, this,
            &Coordinator::slotUpdateAreaFocusItem);
}

// Builds the main picture store and makes it current through SetCurrentPictureStore, which uses
// updateThread without a check, so that object must exist before this call.
void Coordinator::SetImageGraphicsScene(QGraphicsScene* scene)
{
    imageScene = scene;
    mainPictureStore = new PictureStore(scene);
    SetCurrentPictureStore(mainPictureStore);
    mainPictureStore->GetGaugeDesk()->AddMeasureToolItem();
    // These slots are shared with the camera writer. They compare sender() with cameraSheetWriter
    // to decide which side to update.
    connect(mainPictureStore, &SheetWriter::signalFinishLineProfileGraphics, this,
            &Coordinator::slotFinishLineProfileGraphics);
    connect(mainPictureStore, &SheetWriter::signalROIAnalysisIndexChange, this,
            &Coordinator::slotROIAnalysisIndexChange);
    connect(mainPictureStore, &SheetWriter::signalExportAllROIAnalysisInfo, this,
            &Coordinator::slotExportAllROIAnalysisInfo);
    connect(ShotPipeline::GetInstance(), &ShotPipeline::signalUpdateStitchArea, this,
            &Coordinator::slotUpdateStitchArea);
    connect(ShotPipeline::GetInstance(), &ShotPipeline::signalFinishFrameProcess, this,
            &Coordinator::slotFinishFrameProcess);
}

// Builds the store of the second image view but does not make it current. That happens in
// slotSetGraphicsScene once the compare scene is chosen.
void Coordinator::SetImageGraphicsSceneEx(QGraphicsScene* scene)
{
    compareScene = scene;
    comparePictureStore = new PictureStore(scene);
    comparePictureStore->GetGaugeDesk()->AddMeasureToolItem();
    connect(comparePictureStore, &SheetWriter::signalFinishLineProfileGraphics, this,
            &Coordinator::slotFinishLineProfileGraphics);
}

// --- The current manager ---------------------------------------------------------------

void Coordinator::SetCurrentPictureStore(PictureStore* store)
{
    // Image stores are switched here so that pictureStore, sheetWriter and the update thread's
    // store stay the same object. When the camera view is chosen later, only sheetWriter moves
    // away; pictureStore keeps naming the last image store.
    pictureStore = store;
    sheetWriter = store;
    updateThread->SetPictureStore(store);
}

// Leaves the compare store behind by returning to the main one. This also makes the image side
// current, even if sheetWriter pointed at the camera before the call. Without a main store nothing
// changes.
void Coordinator::QuitCompare()
{
    if (mainPictureStore)
        SetCurrentPictureStore(mainPictureStore);
}

// Makes the manager that belongs to the given scene current, then rebuilds the panels for it. A
// null scene, an unknown scene or one whose manager has not been built leaves the current manager
// as it is.
void Coordinator::slotSetGraphicsScene(QGraphicsScene* scene)
{
    SheetWriter* const before = sheetWriter;
    if (!scene)
        return;
    // Only sheetWriter changes for the camera. pictureStore is left alone so that
    // UpdateSheetWriter can go back to the image store used last.
    if (scene == cameraScene && cameraSheetWriter)
        sheetWriter = cameraSheetWriter;
    else if (scene == imageScene && mainPictureStore)
        SetCurrentPictureStore(mainPictureStore);
    else if (scene == compareScene && comparePictureStore)
        SetCurrentPictureStore(comparePictureStore);
    else
        return;
    // Choosing the scene that is already current costs no panel update. With the main store
    // current, choosing imageScene assigns the same pointer again, sheetWriter equals before, and
    // the slot ends here.
    if (sheetWriter == before)
        return;
    SettingsHub* hub = SettingsHub::GetInstance();
    if (sheetWriter == cameraSheetWriter)
        hub->UpdateCameraPanelDeck();
    else
        hub->UpdateImagePanelDeck();
    hub->UpdateMeasurePanelDeck();
}

// Picks the current manager from the hub's view type rather than from a scene. Both camera view
// types lead to the camera writer and both image view types to the image store used last. The
// measure panels are refreshed in every case, even when the manager stays the same or the view
// type is another one.
void Coordinator::UpdateSheetWriter()
{
    SettingsHub* hub = SettingsHub::GetInstance();
    switch (hub->GetViewType()) {
    case SettingsHub::CameraView:
    case SettingsHub::CameraCompareView:
        if (cameraSheetWriter)
            sheetWriter = cameraSheetWriter;
        break;
    case SettingsHub::ImageView:
    case SettingsHub::ImageCompareView:
        if (pictureStore)
            sheetWriter = pictureStore;
        hub->UpdateImagePanelDeck();
        break;
    default:
        break;
    }
    hub->UpdateMeasurePanelDeck();
}

GaugeDesk* Coordinator::GetGaugeDesk() const
{
    // Null as long as no manager is current, so callers such as CameraShortcut test the result
    // before using it.
    return sheetWriter ? sheetWriter->GetGaugeDesk() : nullptr;
}

GaugeDesk* Coordinator::GetCameraGaugeDesk() const
{
    return cameraSheetWriter ? cameraSheetWriter->GetGaugeDesk() : nullptr;
}

bool Coordinator::IsCameraView() const
{
    // The first test keeps two null pointers from comparing equal, which would report a camera
    // view before any scene is set.
    return sheetWriter && sheetWriter == cameraSheetWriter;
}

// Answers for the manager passed in, which need not be the current one: the camera writer is
// judged by the open device, a picture store by its own image.
bool Coordinator::IsColorImage(SheetWriter* manager) const
{
    if (manager && manager == cameraSheetWriter) {
        DeviceCore* camera = DeviceCore::GetInstance();
        return camera && camera->IsColorCamera();
    }
    // An image view's manager answers for its own image.
    if (auto* store = qobject_cast<PictureStore*>(manager))
        return store->IsSupportRedGain();
    // Reached for a null manager or one that is not a picture store; the image store used last
    // answers instead, and without one the result is false.
    return pictureStore && pictureStore->IsSupportRedGain();
}

bool Coordinator::IsImageEnabled() const
{
    if (!pictureStore)
        return false;
    // An image opened from a file has its tile. The compare document also
    // shows images of no tile (counting's copy of the still): while it
    // holds one, an image is open there too.
    return pictureStore->GetCurrentPixelModel()->GetThumbnail() ||
           (pictureStore == comparePictureStore && !pictureStore->IsNonImage());
}

bool Coordinator::IsMeasureEnabled() const
{
    // The camera view can be measured while a device is open. The image views need an open image
    // instead, whether or not a camera is there.
    if (IsCameraView())
        return DeviceCore::GetInstance() != nullptr;
    return IsImageEnabled();
}

// --- Mouse and keys -----------------------------------------------------------------------

bool Coordinator::IsDrawViewCanMove() const
{
    // Tells whether a drag may move the view. It may not while something else has a claim on the
    // mouse: a selected graphic, a measurement in progress, the line profile or a pressed item.
    if (!sheetWriter)
        return false;
    GaugeDesk* desk = sheetWriter->GetGaugeDesk();
    if ((desk && desk->IsGraphicsSelected()) || GaugeDesk::IsMeasuring() || sheetWriter->IsLineProfileChecked())
        return false;
    if (sheetWriter->GetItemIsPressed())
        return false;
    // Image views are done here. The remaining checks concern the device and the three camera
    // regions, which lie in the camera scene only.
    if (sheetWriter != cameraSheetWriter)
        return true;
    if (!DeviceCore::GetInstance())
        return false;
    return !CalculateROIManager::GetExposureTimeROI()->IsROIChecked() &&
           !CalculateROIManager::GetFocusROI()->IsROIChecked() &&
           !CalculateROIManager::GetWhiteBalanceROI()->IsROIChecked();
}

// Handles a press by a fixed order of claims, and the first match takes it alone. A region under
// the mouse becomes checked; a press while the camera writer reports a hover unchecks all three;
// otherwise a checked region moves to the press point. Only when none of these apply do the line
// profile and the gauge desk see the event.
void Coordinator::MousePressEvent(QMouseEvent* event, const QPointF& scenePos)
{
    CalculateROIManager* exposure = CalculateROIManager::GetExposureTimeROI();
    CalculateROIManager* whiteBalance = CalculateROIManager::GetWhiteBalanceROI();
    CalculateROIManager* focus = CalculateROIManager::GetFocusROI();
    if (exposure->IsMouseHover()) {
        exposure->SetChecked(true);
        whiteBalance->SetChecked(false);
        focus->SetChecked(false);
    } else if (whiteBalance->IsMouseHover()) {
        whiteBalance->SetChecked(true);
    } else if (focus->IsMouseHover()) {
        focus->SetChecked(true);
    } else if (cameraSheetWriter && cameraSheetWriter->IsMouseHover()) {
        exposure->SetChecked(false);
        whiteBalance->SetChecked(false);
        focus->SetChecked(false);
    } else if (exposure->IsChecked()) {
        // Example: with the exposure region checked and nothing hovered, a press at (100, 50)
        // moves that region to (100, 50) and starts no measurement. Should several regions be
        // checked, exposure goes before white balance and white balance before focus.
        exposure->MoveTo(scenePos);
    } else if (whiteBalance->IsChecked()) {
        whiteBalance->MoveTo(scenePos);
    } else if (focus->IsChecked()) {
        focus->MoveTo(scenePos);
    } else if (sheetWriter) {
        // Both receive the same event, the line profile first, so a press handled by the one still
        // reaches the other.
        sheetWriter->LineProfileMousePressEvent(event);
        if (GaugeDesk* desk = sheetWriter->GetGaugeDesk())
            desk->mousePressEvent(event);
    }
}

void Coordinator::CameraShortcut(int key)
{
    // End is handled before the device test because it finishes a drawing on the current manager's
    // desk, which may be an image view with no camera open.
    if (key == Qt::Key_End) {
        if (GaugeDesk* desk = GetGaugeDesk())
            desk->KeyFinishGraphicsDraw();
        return;
    }
    // The function keys below act on the camera, so without an open device they do nothing.
    if (!DeviceCore::GetInstance())
        return;
    switch (key) {
    case Qt::Key_F2:
        HardwareManager::GetInstance()->SetLed();
        break;
    case Qt::Key_F3:
        HardwareManager::GetInstance()->SetPI();
        break;
    case Qt::Key_F7:
        LiveView::GetInstance()->SetFreeze();
        break;
    case Qt::Key_F10:
        LiveView::GetInstance()->FrameSave(false, false);
        break;
    case Qt::Key_F11:
        LiveView::GetInstance()->FrameSave(true, false);
        break;
    default:
        break;
    }
}

// --- Line profile, ROI analysis, regions, stitching ------------------------------------------

void Coordinator::slotFinishLineProfileGraphics()
{
    // The null test matters: sender() is null when the slot is called outside a signal, and would
    // otherwise match a camera writer that was never set. Such a call goes on to the image store
    // below.
    if (cameraSheetWriter && sender() == cameraSheetWriter) {
        const QLineF line = cameraSheetWriter->GetLineProfileLine();
        HistogramCalculateManager::GetInstance()->SetLineProfileParameter(
            cameraSheetWriter->IsLineProfileChecked(), cameraSheetWriter->GetLineProfileGraphicsType(), line.p1(),
            line.p2());
        return;
    }
    if (pictureStore)
        pictureStore->UpdateLineProfileData();
}

void Coordinator::slotSetLineProfileState(bool value)
{
    HistogramCalculateManager::GetInstance()->SetLineProfileState(value);
}

void Coordinator::slotROIAnalysisIndexChange()
{
    if (cameraSheetWriter && sender() == cameraSheetWriter) {
        // The values are filled in by reference and passed on as they come back. They start as -1
        // and an empty rectangle; UpdateROIAnalysisFlag likewise counts only an index of 0 or more
        // as a selection.
        int index = -1;
        QRectF rect;
        int value = 0;
        cameraSheetWriter->GetSelectedItemInfo(index, rect, value);
        IntensityManager::GetInstance()->SetRoiRect(index, &rect, value);
        return;
    }
    if (pictureStore)
        pictureStore->SetROIAnalysisInfo(0, 0);
}

void Coordinator::slotExportAllROIAnalysisInfo(QVector<QRectF> rects)
{
    if (cameraSheetWriter && sender() == cameraSheetWriter) {
        // The analysis flag is down for the length of the export and raised again afterwards, so
        // the export has to stay between the two calls.
        IntensityManager::GetInstance()->SetROIAnalysisFlag(false);
        WaveDesk::GetInstance()->ExportROIAnalysisInfo(rects);
        IntensityManager::GetInstance()->SetROIAnalysisFlag(true);
        return;
    }
    if (pictureStore)
        pictureStore->ExportROIAnalysisInfo(rects);
}

void Coordinator::slotClearROIItems()
{
    if (cameraSheetWriter)
        cameraSheetWriter->ClearROIItems();
}

void Coordinator::UpdateROIAnalysisFlag()
{
    // The analysis runs only when the camera view is current and one of its regions is selected.
    // Index 0 in the camera view gives true; index -1, or any index while an image view is
    // current, gives false.
    if (cameraSheetWriter)
        IntensityManager::GetInstance()->SetROIAnalysisFlag(
            IsCameraView() && cameraSheetWriter->GetROIItems()->GetSelectedIndex() >= 0);
}

void Coordinator::slotUpdateAreaExposureItem(bool value)
{
    if (value)
        CalculateROIManager::GetExposureTimeROI()->AddRegionItem(cameraScene);
    else
        CalculateROIManager::GetExposureTimeROI()->RemoveRegionItem(cameraScene);
}

void Coordinator::slotUpdateAreaWhiteBalanceItem(bool value)
{
    CalculateROIManager* region = CalculateROIManager::GetWhiteBalanceROI();
    if (value)
        region->AddRegionItem(cameraScene);
    else
        region->RemoveRegionItem(cameraScene);
    // Asked for after the region was added or removed above, so that when switching on the
    // connection is made to the item now in use.
    QObject* item = region->GetRegionItem();
    // The item is known here only as a QObject, so its signal is looked up by signature at run
    // time. indexOfSignal gives -1 when the item has no such signal, and the connection is then
    // skipped.
    if (!item || item->metaObject()->indexOfSignal("signalOKButtonClicked()") < 0)
        return;
    // The unique connection keeps one press of the button from arriving twice when the region is
    // switched on repeatedly for the same item.
    if (value)
        connect(item, SIGNAL(signalOKButtonClicked()), this, SLOT(slotStopAreaWhiteBalance()), Qt::UniqueConnection);
    else
        disconnect(item, SIGNAL(signalOKButtonClicked()), this, SLOT(slotStopAreaWhiteBalance()));
}

// Works like the white balance slot but wired the other way round: the region item is the receiver
// and shows the autofocus status that CameraManager sends, so the lookup below is for a slot.
void Coordinator::slotUpdateAreaFocusItem(bool value)
{
    CalculateROIManager* region = CalculateROIManager::GetFocusROI();
    if (value)
        region->AddRegionItem(cameraScene);
    else
        region->RemoveRegionItem(cameraScene);
    QObject* item = region->GetRegionItem();
    if (!item || item->metaObject()->indexOfSlot("slotUpdateStatus(QString)") < 0)
        return;
    if (value)
        connect(CameraManager::GetInstance(), SIGNAL(signalUpdateAutoFocusStatus(QString)), item,
                SLOT(slotUpdateStatus(QString)), Qt::UniqueConnection);
    else
        disconnect(CameraManager::GetInstance(), SIGNAL(signalUpdateAutoFocusStatus(QString)), item,
                   SLOT(slotUpdateStatus(QString)));
}

void Coordinator::slotStopAreaWhiteBalance()
{
    // Passes the button press on as the coordinator's own signal, so that listeners need not know
    // the region item, which comes and goes.
    emit signalStopAreaWhiteBalance();
}

void Coordinator::slotUpdateStitchArea(bool addItemToSceneFlag)
{
    if (!imageScene)
        return;
    if (addItemToSceneFlag)
        ShotPipeline::GetInstance()->AddStitchNavigationGraphics(imageScene);
    // A null rectangle asks Qt to redraw the whole scene. This happens with the flag false as
    // well, when the graphics are already in place and only their content has moved on.
    imageScene->update(QRectF());
}

void Coordinator::slotFinishFrameProcess()
{
    // The signal also comes at the end of other kinds of processing, so the navigation graphics
    // are removed only when the pipeline's process type is stitching.
    if (imageScene && ShotPipeline::GetInstance()->GetProcessType() == ShotPipeline::kStitch)
        ShotPipeline::GetInstance()->RemoveStitchNavigationGraphics(imageScene);
}

// --- Compare view and compare image -----------------------------------------------------

void Coordinator::slotSetCompareView()
{
    // Fluorescence synthesis or a started automatic count on the main image is ended by going back
    // to process type 0 before the compare view opens.
    if (mainPictureStore &&
        (mainPictureStore->GetFluorescenceSynthesisState() || ObjectTally::GetInstance()->IsAutoCountStart()))
        mainPictureStore->SetProcessType(0);
    SpectrumUIManager::GetInstance()->SetDisplayModeGeneral();
    SettingsHub::GetInstance()->SetCompareView();
}

// Saves the two visible pictures side by side as one file. This half checks the view, asks for the
// path and takes the pictures; start() then hands them to run() on the coordinator's own thread.
void Coordinator::slotSaveCompare()
{
    SettingsHub* hub = SettingsHub::GetInstance();
    const int view = hub->GetViewType();
    if (view != SettingsHub::CameraCompareView && view != SettingsHub::ImageCompareView)
        return;
    // run() reads the pictures and the path without a lock, so they must not be replaced while an
    // earlier save is still being written.
    if (isRunning())
        return;
    const QString path = hub->GetImageFileDialogSavePath(tr("Compare"));
    if (path.isEmpty())
        return;
    // The pictures are taken here, on the GUI thread that owns the scenes;
    // the coordinator's thread only joins and writes them.
    SheetWriter* left = view == SettingsHub::CameraCompareView ? cameraSheetWriter : mainPictureStore;
    // The main store changes sides: it is the right picture beside the camera and the left one
    // beside the compare store.
    SheetWriter* right = view == SettingsHub::CameraCompareView ? static_cast<SheetWriter*>(mainPictureStore)
                                                                : comparePictureStore;
    // A side without a manager contributes a null QImage instead of stopping the save.
    compareLeft = left ? left->GetGraphicsViewImageSynchronous() : QImage();
    compareRight = right ? right->GetGraphicsViewImageSynchronous() : QImage();
    compareSavePath = path;
    // Comes last because the new thread reads all three members as soon as it runs.
    start();
}

void Coordinator::run()
{
    cv::Mat joined;
    FormatBridge::ConnectTwoImage(compareLeft, compareRight, joined);
    // An empty join counts as a failure and the writer is not called for it, so both cases end in
    // the same message below.
    compareWritten = !joined.empty() && mediacodecs::WriteImage(compareSavePath.toStdString(), joined);
    // Dropped before the result is looked at, so the pictures do not stay in memory until the next
    // save, whether or not this one worked.
    compareLeft = QImage();
    compareRight = QImage();
    if (!compareWritten) {
        VISTRAND_CWARNING(lcCoordinator, "the compare image could not be written to %s",
                          qUtf8Printable(compareSavePath));
        SettingsHub::GetInstance()->ShowMessageBox(tr("Warning"), tr("Image saving failed."));
        return;
    }
    // Reached only after a successful write, so the film strip gets no entry for a file that
    // failed.
    SettingsHub::GetInstance()->AddToFilmStrip(compareSavePath);
}
