#include "Coordinator.h"

#include "CameraManager.h"
#include "CameraUpdateThread.h"
#include "CoordinatorLog.h"
#include "HotPlugManager.h"
#include "ImageAdmission.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "FormatBridge.h"
#include "FrameSaveManager.h"
#include "GaugeDesk.h"
#include "IntensityManager.h"
#include "LiveView.h"
#include "LogLine.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "PresetVault.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "ShotPipeline.h"
#include "SignalHub.h"

#include "CameraNameManager.h"

#include <QDir>
#include <QGraphicsScene>

#include <utility>

Coordinator* Coordinator::GetInstance()
{
    static Coordinator* const instance = new Coordinator();
    return instance;
}

Coordinator::Coordinator()
{
    LiveView* live = LiveView::GetInstance();
    // Loading and resetting parameter groups (and saving them on GenICam
    // cameras) change the frame geometry: the groups stop the live preview
    // first and restart it afterwards when it had been running.
    PresetVault::PreviewControl preview;
    preview.stop = [live] { return live->StopPreview(); };
    preview.restore = [live] { live->RestorePreview(); };
    PresetVault::GetInstance()->SetPreviewControl(preview);
    updateThread = new CameraUpdateThread();
    hotPlugManager = new HotPlugManager(updateThread);
    CameraManager::GetInstance();
    connect(hotPlugManager, &HotPlugManager::signalUpdateCameraListAndOpen, updateThread,
            &CameraUpdateThread::slotUpdateCameraListAndOpen);
    connect(updateThread, &CameraUpdateThread::signalSetCameraChanged, hotPlugManager,
            &HotPlugManager::slotSetCameraChanged);
    connect(updateThread, &CameraUpdateThread::signalThreadRunning, hotPlugManager,
            &HotPlugManager::slotCameraUpdateRunning);
    connect(updateThread, &CameraUpdateThread::signalShowCameraDisconnectSystemTrayIcon, hotPlugManager,
            &HotPlugManager::slotShowCameraDisconnectSystemTrayIcon);
    // The image panes were refreshed when the view switched, before the
    // image arrived: once it is in the document they are refreshed again, so
    // that they can work on it (and see its size and depth).
    connect(updateThread, &QThread::finished, this, [this] {
        EndStillOpen();
        if (updateThread->GetMode() == CameraUpdateThread::ModeOpenImage)
            UpdateSheetWriter();
        ++runsEnded;
        RunWaitingImageRequests();
        RunAfterImageChecks();
    });
    // Counted on the thread itself as it starts: with isRunning() (true from
    // the request on) a run counts from its request until its end has been
    // handled above, after everything it handed to this thread.
    connect(
        updateThread, &QThread::started, this, [this] { ++runsStarted; }, Qt::DirectConnection);
    connect(this, &Coordinator::signalNotify, this, &Coordinator::slotNotify);
    // A use area chosen during a capture or live processing applies once it
    // has ended. The capture's signal comes after its thread was joined;
    // the processing's finished() is its thread's last act, which may not
    // be over yet when this runs.
    connect(
        FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
        [this](bool running) {
            if (!running)
                FollowUseAreaOnceIdle();
        },
        Qt::QueuedConnection);
    connect(
        ShotPipeline::GetInstance(), &QThread::finished, this,
        [this] {
            if (!useAreaWaiting)
                return;
            ShotPipeline::GetInstance()->wait(200);
            FollowUseAreaOnceIdle();
        },
        Qt::QueuedConnection);
    connect(IntensityManager::GetInstance(), &IntensityManager::SignalClearROIItems, this,
            &Coordinator::slotClearROIItems);
}

Coordinator::~Coordinator()
{
    wait();
    delete updateThread;
    delete hotPlugManager;
}

// --- Camera control ----------------------------------------------------------------

void Coordinator::InitCameraListAndOpen()
{
    updateThread->InitCameraListAndOpen();
}

void Coordinator::UpdateCameraList()
{
    updateThread->slotUpdateCameraListAndOpen();
}

void Coordinator::FollowUseArea()
{
    const QString folder = PresetVault::GetInstance()->GetConfigPath();
    if (!DeviceCore::GetInstance() || folder.isEmpty() ||
        QDir::cleanPath(folder) == QDir::cleanPath(PresetVault::GetCameraConfigPath())) {
        useAreaWaiting = false;
        return;
    }
    if (!IsCameraChangeAllowed()) {
        useAreaWaiting = true;
        return;
    }
    useAreaWaiting = false;
    VISTRAND_CDEBUG(lcCoordinator, "[Coordinator::FollowUseArea] %s -> %s", qUtf8Printable(folder),
                    qUtf8Printable(PresetVault::GetCameraConfigPath()));
    updateThread->slotUpdateCameraListAndOpen();
}

void Coordinator::FollowUseAreaOnceIdle()
{
    if (useAreaWaiting)
        FollowUseArea();
}

bool Coordinator::IsCameraChangeAllowed()
{
    return !FrameSaveManager::GetInstance()->isRunning() && !ShotPipeline::GetInstance()->isRunning();
}

void Coordinator::SwitchCamera(int index)
{
    if (!IsCameraChangeAllowed()) {
        VISTRAND_CDEBUG(lcCoordinator,
                        "[Coordinator::SwitchCamera] %d refused: a capture or live processing runs", index);
        return;
    }
    emit signalSwitchCamera();
    updateThread->SwitchCamera(index);
}

void Coordinator::SetROI()
{
    updateThread->SetROI();
}

void Coordinator::CloseCameraList()
{
    updateThread->CloseCameraList();
}

int Coordinator::GetCameraIndex() const
{
    return updateThread->GetCameraIndex();
}

QStringList Coordinator::GetCameraNameList() const
{
    return CameraNameManager::GetInstance()->GetCameraNamePortList();
}

QObject* Coordinator::GetCameraUpdateThread() const
{
    return updateThread;
}

QObject* Coordinator::GetHotPlugManager() const
{
    return hotPlugManager;
}

QObject* Coordinator::GetCameraManager() const
{
    return CameraManager::GetInstance();
}

bool Coordinator::IsCameraChanged() const
{
    return hotPlugManager->IsCameraChanged();
}

void Coordinator::StartAEOnce()
{
    CameraManager::GetInstance()->StartAEOnce();
}

void Coordinator::ShutdownHotPlug()
{
    disconnect(hotPlugManager, &HotPlugManager::signalUpdateCameraListAndOpen, updateThread,
               &CameraUpdateThread::slotUpdateCameraListAndOpen);
    disconnect(updateThread, &CameraUpdateThread::signalSetCameraChanged, hotPlugManager,
               &HotPlugManager::slotSetCameraChanged);
    disconnect(updateThread, &CameraUpdateThread::signalThreadRunning, hotPlugManager,
               &HotPlugManager::slotCameraUpdateRunning);
    disconnect(updateThread, &CameraUpdateThread::signalShowCameraDisconnectSystemTrayIcon, hotPlugManager,
               &HotPlugManager::slotShowCameraDisconnectSystemTrayIcon);
    hotPlugManager->Shutdown();
}

void Coordinator::HideSystemTrayIcon()
{
    hotPlugManager->HideSystemTrayIcon();
}

void Coordinator::SetWidget(QWidget* widget)
{
    FrameSaveManager::SetWidget(widget);
}

void Coordinator::Notify(int message)
{
    emit signalNotify(message);
}

void Coordinator::slotNotify(int message)
{
    GlobalNotifyObserver(message, nullptr);
}

void Coordinator::slotOperatingSystemSleep(bool value)
{
    hotPlugManager->HandleSleep(value);
}

// --- Still images ---------------------------------------------------------------------

bool Coordinator::CheckImageSizeBeforeOpen(const QString& path)
{
    qint64 pixels = 0;
    qint64 bytes = 0;
    if (!FormatBridge::GetImageSizeInfo(path, pixels, bytes))
        return true;
    const ImageAdmission::Verdict verdict = ImageAdmission::CheckFile(
        path, pixels, bytes, CommonKit::IsSupportLargeImageOpen(), &CommonKit::GetSystemMemorySize);
    if (verdict == ImageAdmission::TooLarge) {
        SettingsHub::GetInstance()->ShowMessageBox(tr("Warning"), tr("Image is too large to open."));
        return false;
    }
    if (verdict == ImageAdmission::InsufficientMemory) {
        SettingsHub::GetInstance()->ShowMessageBox(tr("Warning"), tr("Insufficient memory to open image."));
        return false;
    }
    return true;
}

void Coordinator::OpenImage(const QString& path, QObject* thumbnail)
{
    // A tile whose image is open (its file read before, or a picture made
    // here, which has no file) is shown again from its model below, without
    // reading its file into a second image.
    const bool opened = thumbnail && ((mainPictureStore && mainPictureStore->HasPixelModel(thumbnail)) ||
                                      (comparePictureStore && comparePictureStore->HasPixelModel(thumbnail)));
    if (ShotPipeline::GetInstance()->isRunning() || (!opened && (path.isEmpty() || !CheckImageSizeBeforeOpen(path))))
        return;
    if (!mainPictureStore)
        return;
    // While the update thread runs the request would be lost: it waits (the
    // latest of a tile replacing an earlier one) and is carried out once the
    // thread is free, before the current model is put aside and given the
    // thumbnail. A run whose end is not handled yet counts as running: the
    // requests waiting for it go first.
    if (IsUpdateRunPending()) {
        int checked = -1;
        for (int i = waitingImageRequests.size() - 1; i >= 0; --i) {
            const WaitingImageRequest& earlier = waitingImageRequests[i];
            if (earlier.kind == WaitingImageRequest::Open && earlier.withThumbnail == bool(thumbnail) &&
                earlier.thumbnail == thumbnail &&
                earlier.path == path) {
                checked = earlier.checked;
                waitingImageRequests.removeAt(i);
            }
        }
        WaitingImageRequest request;
        request.path = path;
        request.thumbnail = thumbnail;
        request.withThumbnail = thumbnail != nullptr;
        request.checked = checked;
        waitingImageRequests.append(request);
        return;
    }
    SettingsHub* hub = SettingsHub::GetInstance();
    hub->SetImageOpenView();
    PictureStore* const previousStore = pictureStore;
    if (hub->GetViewType() == SettingsHub::ImageCompareView && comparePictureStore) {
        const bool compareEmpty = comparePictureStore->IsNonImage();
        const bool mainEmpty = mainPictureStore->IsNonImage();
        if (compareEmpty && !mainEmpty)
            SetCurrentPictureStore(comparePictureStore);
        else if (!compareEmpty && mainEmpty)
            SetCurrentPictureStore(mainPictureStore);
    }
    if (pictureStore->IsThumbnailOpened(thumbnail))
        return;
    ObjectTally::GetInstance()->SetAutoCountStep(0);
    if (pictureStore->HasPixelModel(thumbnail)) {
        pictureStore->NewPixelModel(path, thumbnail, nullptr);
        emit signalUpdateImageCompareFrame();
        UpdateSheetWriter();
        return;
    }
    if (path.isEmpty())
        return; // a picture of the other manager: no file to read here
    PixelModel* const previous = pictureStore->GetCurrentPixelModel();
    pictureStore->SavePreviousImage();
    PixelModel* const model = pictureStore->GetCurrentPixelModel();
    model->SetThumbnail(thumbnail);
    openingStill = {pictureStore, model, previous, previousStore};
    updateThread->OpenImage(path);
    emit signalUpdateImageCompareFrame();
}

void Coordinator::EndStillOpen()
{
    // The tile was given its model before the read: a read that failed
    // ("Image opening failed.") left it an empty one, which a later click
    // showed as the tile's image and Select All passed over, without
    // reading the file again.
    const OpeningStill still = std::exchange(openingStill, OpeningStill());
    if (!still.store || !still.model || !still.store->DropFailedOpen(still.model, still.previous))
        return;
    if (still.previousStore && still.store == pictureStore)
        SetCurrentPictureStore(still.previousStore);
}

void Coordinator::slotOpenImage(QString path, QObject* thumbnail)
{
    OpenImage(path, thumbnail);
}

void Coordinator::slotRename(QObject* thumbnail, QString path)
{
    if (pictureStore)
        pictureStore->SetFilePath(thumbnail, path);
}

void Coordinator::slotCloseAllImage()
{
    // Stills waiting to be opened go with their tiles; a Select All waiting
    // has nothing left to check.
    waitingImageRequests.clear();
    if (mainPictureStore)
        mainPictureStore->CloseAllImage();
    if (comparePictureStore)
        comparePictureStore->CloseImage();
}

void Coordinator::slotCloseImage(QObject* thumbnail)
{
    for (int i = waitingImageRequests.size() - 1; i >= 0; --i)
        if (waitingImageRequests[i].withThumbnail && waitingImageRequests[i].thumbnail == thumbnail)
            waitingImageRequests.removeAt(i);
    if (mainPictureStore)
        mainPictureStore->CloseImage(thumbnail);
    if (pictureStore)
        pictureStore->CloseImage(thumbnail);
}

void Coordinator::slotSetImageChecked(QObject* thumbnail, bool checked)
{
    PixelModel::SetImageChecked(thumbnail, checked);
    // The tile's still may be waiting to be opened (the click that opens it
    // came while the update thread was busy): the check lands on it then.
    for (int i = waitingImageRequests.size() - 1; i >= 0; --i) {
        WaitingImageRequest& request = waitingImageRequests[i];
        if (!request.withThumbnail || request.thumbnail != thumbnail)
            continue;
        if (request.kind == WaitingImageRequest::Open)
            request.checked = checked ? 1 : 0;
        else if (request.kind == WaitingImageRequest::Check)
            waitingImageRequests.removeAt(i);
    }
    // A Select All or Deselect All asked before, waiting or running, lands
    // once the thread is free: this later choice is made again after it.
    if (IsUpdateRunPending()) {
        WaitingImageRequest request;
        request.kind = WaitingImageRequest::Check;
        request.thumbnail = thumbnail;
        request.withThumbnail = true;
        request.checked = checked ? 1 : 0;
        waitingImageRequests.append(request);
    }
}

void Coordinator::slotSetAllImageChecked(bool checked)
{
    // The checks still waiting (a Select All, a tile's), and those waiting
    // for their stills, follow the latest choice.
    for (int i = waitingImageRequests.size() - 1; i >= 0; --i) {
        if (waitingImageRequests[i].kind != WaitingImageRequest::Open)
            waitingImageRequests.removeAt(i);
        else if (waitingImageRequests[i].checked != -1)
            waitingImageRequests[i].checked = checked ? 1 : 0;
    }
    if (!checked)
        PixelModel::SetAllImageChecked(false);
    if (!IsUpdateRunPending()) {
        if (checked)
            updateThread->RebuildImageModels();
        return;
    }
    // A Select All running checks its images at its end: a Deselect All
    // asked meanwhile is made again after it.
    WaitingImageRequest request;
    request.kind = WaitingImageRequest::CheckAll;
    request.checked = checked ? 1 : 0;
    waitingImageRequests.append(request);
}

void Coordinator::RunWaitingImageRequests()
{
    while (!waitingImageRequests.isEmpty() && !IsUpdateRunPending()) {
        const WaitingImageRequest request = waitingImageRequests.takeFirst();
        if (request.kind == WaitingImageRequest::CheckAll) {
            if (request.checked == 1)
                updateThread->RebuildImageModels();
            else
                PixelModel::SetAllImageChecked(false);
            continue;
        }
        if (request.withThumbnail && !request.thumbnail)
            continue; // its tile was closed meanwhile
        if (request.kind == WaitingImageRequest::Open)
            OpenImage(request.path, request.thumbnail);
        if (request.checked != -1 && request.thumbnail)
            PixelModel::SetImageChecked(request.thumbnail, request.checked == 1);
    }
}

bool Coordinator::AreImageChecksPending() const
{
    return !waitingImageRequests.isEmpty() || IsUpdateRunPending();
}

bool Coordinator::IsUpdateRunPending() const
{
    return updateThread->isRunning() || runsStarted.load() != runsEnded;
}

void Coordinator::AfterPendingImageChecks(QObject* context, std::function<void()> then)
{
    if (!AreImageChecksPending()) {
        then();
        return;
    }
    afterImageChecks.append({QPointer<QObject>(context), std::move(then)});
}

void Coordinator::RunAfterImageChecks()
{
    if (AreImageChecksPending() || afterImageChecks.isEmpty())
        return;
    const auto waiting = std::move(afterImageChecks);
    afterImageChecks.clear();
    for (const auto& after : waiting)
        if (after.first)
            after.second();
}
