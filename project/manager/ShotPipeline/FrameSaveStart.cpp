// Starting, stopping and finishing a capture (GUI thread), and its progress.
#include "FrameSaveManager.h"

#include "CameraLogManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FilmStrip.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "ImageSaveManager.h"
#include "NoticeBox.h"
#include "SettingsHub.h"
#include "ShotPipelineLog.h"
#include "ShotStore.h"
#include "SignalHub.h"
#include "SpectrumSaveManager.h"
#include "WaveDesk.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>


void FrameSaveManager::FrameSave(bool video, bool delay)
{
    if (isRunning()) {
        StopSaving();
        return;
    }
    // A spectrum save asked for is this start's alone: refused, it leaves
    // the next capture writing images.
    bool started = false;
    const auto refused = qScopeGuard([&] {
        if (!started)
            saveAsPrismDoc = false;
    });
    if (savePending.load())
        return; // the previous save has not finished yet
    saveAsVideo = video;
    delayCapture = delay;
    FileSaveManager* files = FileSaveManager::GetInstance();
    const QString path = files->GetSavePath();
    const int freeMB = diskFreeSpace ? diskFreeSpace(path) : CommonKit::GetDiskFreeSpaceMB(path);
    if (freeMB < 1024) {
        SHOT_LOG("GetDiskFreeSpaceMB: %d MB", freeMB);
        emit DeviceProfile::GetInstance()->signalUpdateAcquireUI();
        NoticeBox::fade(QApplication::activeWindow(), tr("Disk space not enough."), 2.0);
        return;
    }
    if (files->IsHvrFormatChecked())
        ShotStore::GetInstance()->SetHvrHeader(hvrHeader);
    if (saveAsPrismDoc)
        spectrumSaver->GatherSpectrumMetadata();
    // The count asked for, lowered to what its frames take now: their blocks
    // in a capture to memory, their files on the save disk.
    const int asked = files->GetAskedTotalFrame();
    const SaveKind kind = saveAsPrismDoc ? SaveKind::Spectrum : video ? SaveKind::Video : SaveKind::Images;
    const FrameFootprint footprint = GetFrameFootprint(kind);
    files->SetTotalFrame(asked, IsRAMSave() ? footprint.memory : 0, footprint.disk);
    emit DeviceProfile::GetInstance()->signalUpdateAcquireUI();
    // From here on the capture reads these settings only.
    std::atomic_store(&runSettings, std::shared_ptr<const CaptureSettings>(
                                        std::make_shared<const CaptureSettings>(CaptureSettings::Current())));
    started = StartSave(true);
    if (!started) {
        std::atomic_store(&runSettings, std::shared_ptr<const CaptureSettings>());
        return;
    }
    // A save that ends with its frame count takes fewer frames than asked
    // for: said as it starts, with the reason.
    const int taken = files->GetTotalFrame();
    if (IsTotalFrameChecked() && IsAutoStop() && taken < asked) {
        const QString text = files->GetTotalFrameCap() == FileSaveManager::FrameCap::Memory
                                 ? tr("Only %1 of the %2 frames asked for are taken: no more fit into the free memory.")
                                 : tr("Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.");
        const QString told = text.arg(taken).arg(asked);
        SHOT_WARN("%s", qPrintable(told));
        CameraLogManager::GetInstance()->AddStringLog(told);
        NoticeBox::fade(QApplication::activeWindow(), told, 5.0);
    }
}

void FrameSaveManager::FrameSaveAsPrismDoc(bool on)
{
    // A running save is stopped as it is: it goes on writing what it began
    // with until it ends.
    if (!isRunning())
        saveAsPrismDoc = on;
    FrameSave(false, false);
}

bool FrameSaveManager::StartSave(bool startThread)
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    const bool record = IsNormalRecord() || IsDelayRecord();
    int expected = 1;
    if (!record)
        expected = IsTotalFrameChecked() ? GetTotalFrame() : 2;
    files->UpdateActualSavePath(expected);
    const int closes = cameraCloses;
    if (!files->UpdateDialogSaveFilePath(saveAsVideo))
        return false;
    if (cameraCloses != closes) {
        // The camera went while the dialog was open, and the camera list
        // was opened again meanwhile (it may still be opening): the capture
        // asked for is not started on whatever camera is there now.
        const QString text = tr("The camera was disconnected; the capture has not started.");
        SHOT_WARN("%s", qPrintable(text));
        CameraLogManager::GetInstance()->AddStringLog(text);
        SettingsHub::GetInstance()->ShowMessageBox(tr("Image Saving"), text);
        return false;
    }
    // The Save As dialog chooses the format of the file it names: a capture
    // whose settings were taken before it takes them as the dialog left them.
    if (files->IsUseDialog() && std::atomic_load(&runSettings))
        std::atomic_store(&runSettings,
                          std::shared_ptr<const CaptureSettings>(
                              std::make_shared<const CaptureSettings>(CaptureSettings::Current())));
    files->nameList.clear();
    if (record) {
        const QString path = files->GetFileSavePath(false, QString()) +
                             FileSaveManager::GetVideoSuffix(Settings()->file.videoFormat);
        files->nameList.append(path);
        const int mode = (IsRAMSave() || IsDelayRecord() || (IsAutoStop() && !IsTimeAutoStop())) ? 2 : 1;
        DeviceCore* camera = DeviceCore::GetInstance();
        if (!camera || !camera->SetAppendRecordMode(mode)) {
            files->nameList.clear();
            NoticeBox::about(QApplication::activeWindow(), tr("Record"),
                             camera && DeviceCore::LastFileCallRefusedByCamera()
                                 ? tr("Record failed. The camera does not offer recording.")
                                 : tr("Record failed. Set append record mode error."));
            return false;
        }
        videoFrameAppended = false;
        videoBefore = FileState::Of(path);
        {
            QMutexLocker lock(&recorderMutex);
            recorderEnded = false;
            recorderEndOk = true;
        }
        playFpsChosen = files->IsPlayFpsChecked();
        playFps = GetPlayFps(); // not truncated: a camera below 1 fps plays at its rate, not 0
        QByteArray local = QFile::encodeName(path);
        if (!camera->StartRecord(playFps, int(files->GetEncoder()), local.data())) {
            files->nameList.clear();
            NoticeBox::about(QApplication::activeWindow(), tr("Record"),
                             DeviceCore::LastFileCallRefusedByCamera()
                                 ? tr("Record failed. The camera does not offer recording.")
                                 : tr("Record failed. Create file error, the frame size is too large."));
            return false;
        }
        recordCamera = camera;
        SHOT_LOG("StartRecord succeedFlag: %d", 1);
    }
    return startThread ? StartSaving() : true;
}

bool FrameSaveManager::StartSaving()
{
    if (isRunning())
        return true;
    // Singletons the save thread reaches are made here, on the GUI thread.
    DeviceProfile::GetInstance();
    CameraLogManager::GetInstance();
    WaveDesk::GetInstance();
    if (!std::atomic_load(&runSettings))
        std::atomic_store(&runSettings, std::shared_ptr<const CaptureSettings>(
                                            std::make_shared<const CaptureSettings>(CaptureSettings::Current())));
    while (frameSemaphore.tryAcquire()) {
    }
    savePending = true;
    cameraClosed = false;
    diskShort = false;
    noMemory = false;
    {
        QMutexLocker lock(&mutex);
        stopRequested = false;
    }
    obtainedCount = 0;
    savedCount = 0;
    failedCount = 0;
    droppedCount = 0;
    skippedCount = 0;
    skippedBeforeWrite = droppedBeforeWrite = 0;
    skippedReported = false;
    memoryFullUntil = -1;
    videoFrames = 0;
    coldHandOvers = 0;
    accumulatedCount = 0;
    refusedRecords = 0;
    obtainIdle = true;
    intervalWaiting = false;
    if (!IsNormalRecord() && !IsDelayRecord())
        FileSaveManager::GetInstance()->nameList.clear();
    delete numberTimer;
    numberTimer = new QTimer(this);
    connect(numberTimer, &QTimer::timeout, this, &FrameSaveManager::slotUpdateNumber);
    numberTimer->start(300);
    start();
    emit signalSaveThreadRunningChanged(true);
    SHOT_WARN("[FrameSaveManager::StartSaving]: Start save!");
    return true;
}

void FrameSaveManager::StopSaving()
{
    if (!isRunning())
        return;
    // Observers are widgets: the notification is posted on the GUI thread
    // whichever thread stops the save.
    emit signalNotify(NotifyId::SavingStopping, nullptr);
    SHOT_LOG("stop saving");
    {
        QMutexLocker lock(&mutex);
        stopRequested = true;
        memoryFullUntil = -1; // frames after a stop are not the capture's
        // A plain RAM save still writes the frames it holds.
        if (!IsRAMSave())
            running = false;
        obtaining = false;
    }
    frameSemaphore.release();
}

void FrameSaveManager::StopForClosedCamera()
{
    ++cameraCloses;
    if (!isRunning())
        return;
    SHOT_WARN("the camera is closed: the capture stops");
    cameraClosed = true;
    // A record ends here, before the camera goes and ends it unasked: its
    // tear-down learns how the file was closed.
    if (IsNormalRecord() || IsDelayRecord())
        EndRecorder();
    StopSaving();
}

double FrameSaveManager::GetPlayFps()
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    if (files->IsPlayFpsChecked())
        return files->GetPlayFps();
    const double fps = FpsCalculateManager::GetInstance()->GetCameraFps();
    SHOT_LOG("fps: %lf", fps);
    return fps > 0.0 ? fps : 25.0;
}

void FrameSaveManager::slotFrameSaveFinish()
{
    // The thread has ended (finished() is its last act); joining it orders
    // everything it wrote before what follows.
    wait();
    // What the steps shown to the user need, taken first: the message boxes
    // below run an event loop, from which a new capture may start with a
    // fresh list of files, fresh counts and its own settings.
    FileSaveManager* files = FileSaveManager::GetInstance();
    const QStringList names = files->nameList;
    const int saved = savedCount;
    const int dropped = droppedCount;
    const int skipped = GetSkippedCount();
    const auto s = Settings();
    const bool closedCamera = cameraClosed.exchange(false);
    DeviceCore* camera = DeviceCore::GetInstance();
    const bool exposureTooLong = !closedCamera && names.isEmpty() && !s->totalFrameChecked && camera &&
                                 camera->GetExposureTime() > FileSaveManager::GetTimeInMs(s->file.totalTime);
    // The panel's last count is the number written, not that of the last
    // tick before the end.
    slotUpdateNumber();
    CameraLogManager* log = CameraLogManager::GetInstance();
    // A capture that ended on a file it could not write has said so
    // ("Could not write ..."); one whose camera went, that the free-space
    // floor stopped or that could not start says why: none finished.
    const QString closedText = tr("The camera was disconnected; the capture has stopped.");
    const QString tooLongText = tr("Save failed. Please set the total time to be greater than the exposure time.");
    bool finished = false;
    if (closedCamera)
        log->AddStringLog(closedText);
    else if (diskShort)
        log->AddStringLog(tr("Disk space not enough; the capture has stopped."));
    else if (noMemory)
        log->AddStringLog(tr("There is not enough memory to save image!"));
    else if (exposureTooLong)
        log->AddStringLog(tooLongText);
    else if (!failureShown)
        finished = true;
    if (finished)
        log->AddStringLog(tr("Acquisition finished."));
    if (failedCount > 0)
        log->AddStringLog(tr("Frames not written: %1").arg(failedCount.load()));
    if (dropped > 0)
        log->AddStringLog(tr("Frames dropped, the write buffer was full: %1").arg(dropped));
    if (skipped > dropped)
        log->AddStringLog(tr("Frames skipped, the save had no room for them: %1").arg(skipped - dropped));
    // "No lost frame." only of a capture that finished; the frames the camera
    // lost before a capture stopped are named in any case.
    const QString lost = imageSaver->LostFrameText();
    if (!lost.isEmpty() && (finished || imageSaver->GetLostFrameCount() > 0))
        log->AddStringLog(lost);
    if (numberTimer) {
        numberTimer->stop();
        delete numberTimer;
        numberTimer = nullptr;
    }
    std::atomic_store(&runSettings, std::shared_ptr<const CaptureSettings>());
    savePending = false; // a new capture may start from now on
    // The rings kept for the next capture are completed, or given back when
    // the live view no longer runs.
    if (ringsWanted)
        PrepareRings();
    else
        ReleaseKeptRings();
    // The save has finished in every respect its reports announce: their
    // receivers read it so whenever the reports reach them (queued ones
    // inside the message boxes below too).
    emit signalSaveThreadRunningChanged(false);
    GlobalNotifyObserver(NotifyId::SavingFinished, nullptr);
    // Frames the save had no room for are never passed over in silence; the
    // notice does not wait for an answer.
    if (skipped > 0)
        NoticeBox::fade(QApplication::activeWindow(),
                        tr("%1 frames skipped: the save could not keep up with the camera.").arg(skipped), 5.0);
    if (!names.isEmpty()) {
        SHOT_LOG("name list count: %s", qPrintable(names.first()));
        FilmStrip* strip = FilmStrip::GetInstance();
        if (saved == 1 || names.size() == 1)
            strip->AddThumbnail(names.first(), 0);
        else if (saved > 1)
            strip->AddThumbnail(names.first(), names.size());
    } else if (exposureTooLong) {
        NoticeBox::about(ui, tr("Tips"), tooLongText);
    }
    // Last: what the capture kept is in the strip already.
    if (closedCamera)
        SettingsHub::GetInstance()->ShowMessageBox(tr("Image Saving"), closedText);
}

void FrameSaveManager::slotDiskNotEnough()
{
    NoticeBox::fade(QApplication::activeWindow(), tr("Disk space not enough."), 2.0);
}

void FrameSaveManager::slotUpdateNumber()
{
    const bool ramFilling = IsAutoStop() && IsRAMSave() && obtaining;
    if (ramFilling && obtainedCount < acquireNodeCount)
        emit signalUpdateRAMSaveFrames(obtainedCount);
    else
        emit signalUpdateSaveNumber(savedCount);
    // A figure reported stays true to the end: frames refused once the
    // save had stopped are taken back from it.
    const int skipped = GetSkippedCount();
    if (skipped > 0 || skippedReported)
        emit signalUpdateDroppedNumber(skipped);
    skippedReported = skipped > 0 || skippedReported;
}

int FrameSaveManager::GetBusyWriteBufferFrames()
{
    QMutexLocker lock(&mutex);
    if (!isRunning() || writeBufList.isEmpty() || !writeCursor || !saveCursor)
        return 0;
    return BusyWriteFrames(writeBufList.size(), writeCursor->index, saveCursor->index, writeCursor->busy);
}
