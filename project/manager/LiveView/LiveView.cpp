#include "LiveView.h"

#include "FrameRecordLayout.h"

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "CameraLogManager.h"
#include "CoverConfigManager.h"
#include "DarkFieldCorrectManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "DisplayModeUIManager.h"
#include "DyeManager.h"
#include "ExposureControlManager.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "HistogramCalculateManager.h"
#include "ImageCalculateManager.h"
#include "IntensityManager.h"
#include "PixelInfoManager.h"
#include "ROIManager.h"
#include "ResolutionManager.h"
#include "ShotPipeline.h"
#include "ShotStore.h"
#include "SignalHub.h"
#include "SpectrumUIManager.h"
#include "TriggerManager.h"
#include "WaveDesk.h"

#include "LiveViewLog.h"

#include <QMutexLocker>

#include <climits>
#include <cstring>
#include <new>

namespace {

using liveview::kHistogramPointer;
using liveview::kRawFormat;
using liveview::kUsualFormat;
constexpr int kCapabilityFlatField = 15;

_tagHLCAM_FRAME* Sdk(HVCAM_FRAME& frame)
{
    // The camera's frame record is the first part of ours.
    return reinterpret_cast<_tagHLCAM_FRAME*>(&frame);
}

// Whether `camera` is still open: the current camera or a listed one. A
// camera closed since has ended its capture with its handle, and its object
// may have been deleted: it is only compared here, never called.
bool StillOpen(const DeviceCore* camera)
{
    if (!camera)
        return false;
    if (camera == DeviceCore::GetInstance())
        return true;
    for (int index = 0; const DeviceCore* listed = DeviceCore::GetInstance(index); ++index)
        if (listed == camera)
            return true;
    return false;
}

} // namespace

LiveView* LiveView::GetInstance()
{
    static LiveView* instance = new LiveView();
    return instance;
}

LiveView::LiveView() : pipeline(LiveViewPipeline::DefaultPipeline())
{
    // Everything the preview thread touches exists before it first runs.
    ROIManager::GetInstance();
    CalculateROIManager::GetExposureTimeROI();
    CalculateROIManager::GetWhiteBalanceROI();
    CalculateROIManager::GetFocusROI();
    PixelInfoManager::GetInstance();
    FrameSaveManager::GetInstance();
    // Live processing is a thread object: it belongs to the thread that
    // makes it, and its finish handler and overlay slot run in that
    // thread's event loop. Made here, on the GUI thread, and never by the
    // preview thread's first frame.
    ShotPipeline::GetInstance();
    CoverConfigManager::GetInstance();
    HistogramCalculateManager::GetInstance();
    DarkFieldCorrectManager::GetInstance();
    IntensityManager::GetInstance();
    ShotStore::GetInstance()->PublishFrame(frame);
    connect(this, &LiveView::signalNotify, this, &LiveView::slotNotify);
}

LiveView::~LiveView()
{
    StopPreview();
    ShotStore::GetInstance()->RegisterFrame(nullptr);
}

bool LiveView::SetPipeline(LiveViewPipeline* newPipeline)
{
    LiveViewPipeline* next = newPipeline ? newPipeline : LiveViewPipeline::DefaultPipeline();
    QMutexLocker lock(&lifecycleMutex);
    if (next == pipeline.load())
        return true;
    if (!running && !isRunning() && !releasePending) {
        pipeline = next;
        return true;
    }
    // The preview thread uses the target through a whole frame, and the
    // camera's data callback through each call: the preview is stopped for
    // the change (the thread joined, the capture stopped), so that the old
    // target is out of use when this returns (its owner may destroy it
    // then). A stop that gives up waiting for the thread leaves the old
    // target in place.
    const bool wasRunning = running;
    const bool marked = restartMark;
    if (!StopPreview()) {
        // Stopped as by any stop that gave up: a running preview keeps the
        // mark that stop set, a stopped one its own.
        if (!wasRunning)
            restartMark = marked;
        return false;
    }
    pipeline = next;
    if (wasRunning)
        StartPreview();
    restartMark = marked;
    return true;
}

void LiveView::slotNotify(int message, void* param)
{
    GlobalNotifyObserver(message, param);
}

void LiveView::OnCallbackBuffer(void* /*context*/)
{
    GetInstance()->GetPipeline()->GetCallbackFrame();
}

bool LiveView::StartPreview()
{
    QMutexLocker lock(&lifecycleMutex);
    if (running)
        return true;
    if (isRunning()) {
        // A stop gave up waiting for this thread: nothing starts before it
        // has ended.
        qCWarning(lcLiveView, "Preview thread of the last stop still running");
        return false;
    }
    qCInfo(lcLiveView, "LiveView::StartPreview");
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return false;
    if (releasePending) {
        // What a stop that gave up waiting left, on the camera it was left
        // on, once the thread is joined.
        wait();
        Uninit();
    }
    if (!FileSaveManager::GetInstance()->IsImageMetadataVisible())
        camera->SetTimeStampEnable(true);
    if (!Init()) {
        ReportStartFailure();
        return false;
    }
    if (!camera->SetGetDataCallBack(reinterpret_cast<void*>(&LiveView::OnCallbackBuffer), this))
        qCWarning(lcLiveView, "Failed to callback bufdata!");
    // The stream that starts now is measured from its own first frame, not
    // from where the window stood when the last one stopped; the rate of the
    // last one stays only where it ran at this pace.
    FpsCalculateManager::GetInstance()->StartNewStream(StreamPace::Of(camera));
    if (!camera->StartCapture(TriggerManager::GetInstance()->GetTriggerMode())) {
        qCWarning(lcLiveView, "Failed to start capture!");
        // Nothing runs on these buffers: give them back at once.
        Uninit();
        ReportStartFailure();
        return false;
    }
    CalculateROIManager::GetWhiteBalanceROI()->SetCenter(frame.width, frame.height);
    FrameCountCalculateManager::GetInstance()->ResetFrameCount();
    running = true;
    pixelInfoTimer.start();
    if (!displayTimer.isValid())
        displayTimer.start();
    shownImages = 0;
    start(QThread::InheritPriority);
    pipeline.load()->KeepCaptureReady(true);
    emit DeviceProfile::GetInstance()->signalPreviewStateChanged();
    qCInfo(lcLiveView, "Begin waitting thread!");
    return true;
}

void LiveView::ReportStartFailure()
{
    // The views were told to wait for this start's first image (a new frame
    // size): none comes, and they show what they hold again.
    emit signalSetUpdatesEnabled(true);
    CameraLogManager::GetInstance()->AddStringLog(tr("The camera could not start its capture: no live image."));
}

void LiveView::SetNewCamera(bool on)
{
    newCamera = on;
    // What the views show is the camera's before: it goes, so that a
    // camera whose frames do not come shows nothing rather than another
    // camera's last picture under its name.
    if (on)
        emit signalPreviewImage(QImage());
}

bool LiveView::Init()
{
    if (isRunning())
        return false;
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return false;
    captureCamera = camera;
    frame.buffer = nullptr;
    frame.format = kUsualFormat;
    frame.reservedCount = 1;
    if (!camera->AllocBuffer(Sdk(frame))) {
        Uninit();
        qCWarning(lcLiveView, "Failed to alloc buffer!");
        return false;
    }
    DyeManager::GetInstance()->SetElemBytes(frame.elementBytes);

    // The capture buffer holds the record, a three-channel frame (pseudo
    // colour grows mono frames in place) and the camera's histograms.
    const qint64 size = ShotStore::GetInstance()->GetMaxTotalSize();
    const qint64 needed = qint64(frame.headerSize) +
                          qint64(frame.width) * frame.height * 3 * (frame.elementBytes == 1 ? 1 : 2) +
                          HLCAM_HISTOGRAM_BYTES;
    if (size < needed || size > INT_MAX || frame.headerSize < sizeof(HVCAM_FRAME)) {
        qCWarning(lcLiveView, "Capture buffer of %lld bytes cannot hold a frame of %lld bytes", size, needed);
        Uninit();
        return false;
    }
    ReleaseCaptureBuffer();
    captureBuf = new (std::nothrow) unsigned char[size_t(size)]();
    if (!captureBuf) {
        Uninit();
        qCWarning(lcLiveView, "Failed to alloc buffer!");
        return false;
    }
    captureBufSize = int(size);
    HVCAM_FRAME head = frame;
    head.reservedCount = 1;
    head.buffer = captureBuf + frame.headerSize;
    head.buffer2 = captureBuf + frame.headerSize + frame.imageSize; // the histograms
    std::memcpy(captureBuf, &head, sizeof head);
    if (!camera->AttachBuffer(captureBuf, captureBufSize)) {
        Uninit();
        qCWarning(lcLiveView, "Failed to alloc buffer!");
        return false;
    }
    frame.buffer = captureBuf;
    startFrame = frame;
    ShotStore::GetInstance()->PublishFrame(frame);
    qCInfo(lcLiveView, "w: %d h: %d imageSize: %d maxSize: %d", frame.width, frame.height, int(frame.imageSize),
           captureBufSize);
    InitDrawBuf(frame.width * frame.height * 3);
    return true;
}

void LiveView::InitDrawBuf(int size)
{
    if (size == drawBufSize && drawBuf)
        return;
    const HVCAM_FRAME current = ShotStore::GetInstance()->CurrentFrame();
    const HVCAM_FRAME* live = &current;
    emit signalSetUpdatesEnabled(false);
    drawBuf.reset(new unsigned char[size_t(size) + 1024]());
    drawBufSize = size;
    drawFrame = HVCAM_FRAME{};
    drawFrame.width = live->width;
    drawFrame.height = live->height;
    drawFrame.channels = live->channels;
    drawFrame.elementBytes = 1;
    drawFrame.headerSize = live->headerSize;
    drawFrame.widthStep = uint32_t(live->channels) * live->width;
    drawFrame.buffer = drawBuf.get();

    SpectrumUIManager::GetInstance()->SetFrameSize(live->width, live->height);
    emit signalImageSizeChanged();
    DeviceProfile::GetInstance()->SetFlatFieldCorrectEnabled(false);
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetCapaValue(kCapabilityFlatField, 0);
    ImageCalculateManager::GetInstance()->StopSubtractBackground();
    HistogramCalculateManager::GetInstance()->SetLineProfileState(false);
    if (!newCamera) {
        CalculateROIManager::GetWhiteBalanceROI()->SetROIChecked(false);
        if (CalculateROIManager::GetExposureTimeROI()->IsROIChecked())
            ExposureControlManager::GetInstance()->SetExposureMode(1);
        ROIManager::GetInstance()->SetManualROIChecked(false);
    }
    newCamera = false;
    CoverConfigManager::GetInstance()->ResetCover();
    DisplayModeUIManager::GetInstance()->SetNewArea(0, live->width, 0, live->height);
    IntensityManager::GetInstance()->ResetROIAnalysis();
}

HVCAM_FRAME LiveView::GetStartFrame()
{
    QMutexLocker lock(&lifecycleMutex);
    return startFrame;
}

bool LiveView::StopPreview()
{
    QMutexLocker lock(&lifecycleMutex);
    if (!running && !isRunning()) {
        qCInfo(lcLiveView, "Preview thread has been stopped!");
        restartMark = false;
        // A stop that gave up waiting for the thread left its buffers and
        // the camera's capture to this one, once the thread is joined.
        if (!releasePending)
            return true;
        wait();
        return Uninit();
    }
    qCInfo(lcLiveView, "LiveView::StopPreview");
    restartMark = true;
    running = false;
    pipeline.load()->KeepCaptureReady(false);
    if (isRunning()) {
        // The thread waits on the camera of its start (another may be
        // current by now, after a stop that gave up).
        if (StillOpen(captureCamera))
            captureCamera->WaitAbort();
        quit();
        if (!wait(kStopWaitMs)) {
            // Its buffers stay until it has ended (the next stop or start
            // frees them).
            qCWarning(lcLiveView, "Preview thread did not end within %d ms", kStopWaitMs);
            releasePending = true;
            return false;
        }
        pixelInfoTimer.invalidate();
        const bool released = Uninit();
        qCInfo(lcLiveView, "Finish StopPreview!");
        return released;
    }
    return Uninit();
}

bool LiveView::Uninit()
{
    if (isRunning())
        return false;
    // A thread that ended on its own (or is ending) is joined first: what it
    // read of the capture's camera and buffers is behind us then.
    wait();
    // The camera the capture was set up on, even when another is current
    // now: it writes into the capture buffer until it is stopped and the
    // buffer detached. One closed since has ended its capture and is left
    // alone.
    DeviceCore* camera = captureCamera;
    captureCamera = nullptr;
    if (StillOpen(camera)) {
        qCInfo(lcLiveView, "StopCapture in");
        camera->StopCapture();
        qCInfo(lcLiveView, "StopCapture end");
        // The pace the stream ended at: the camera may have changed it while
        // it ran (its own automatic exposure, a GenICam node), and a rate
        // measured then is not one to keep for a stream at the pace of the
        // start.
        FpsCalculateManager::GetInstance()->CheckPace(StreamPace::Of(camera));
        camera->SetGetDataCallBack(nullptr, nullptr);
        camera->DetachBuffer();
        camera->ReleaseBuffer();
        if (camera->GetCapaValue(kCapabilityFlatField) == 2)
            camera->SetCapaValue(kCapabilityFlatField, 3);
    } else if (camera) {
        // Closed while it streamed: its pace is unknown from now on.
        FpsCalculateManager::GetInstance()->CheckPace(StreamPace());
    }
    ReleaseCaptureBuffer();
    releasePending = false;
    DarkFieldCorrectManager::GetInstance()->Release();
    IntensityManager::GetInstance()->Release();
    WaveDesk::GetInstance()->Release();
    qCInfo(lcLiveView, "Succeed to destroy camera resource!");
    return true;
}

void LiveView::ReleaseCaptureBuffer()
{
    delete[] captureBuf;
    captureBuf = nullptr;
    captureBufSize = 0;
    frame.buffer = nullptr;
}

void LiveView::RestartWhenMarked()
{
    if (restartMark) {
        StartPreview();
        restartMark = false;
    }
}

void LiveView::RestorePreview()
{
    QMutexLocker lock(&lifecycleMutex);
    RestartWhenMarked();
}

void LiveView::RestoreStopPreview()
{
    QMutexLocker lock(&lifecycleMutex);
    if (!startedForSave)
        return;
    startedForSave = false;
    StopPreview();
    // Told as its start was: the live button shows the preview stopped.
    emit DeviceProfile::GetInstance()->signalPreviewStateChanged();
}

LiveViewPipeline* LiveView::StartForSave()
{
    QMutexLocker lock(&lifecycleMutex);
    LiveViewPipeline* target = pipeline.load();
    if (target->IsSaving())
        return target; // the call stops the running save
    const bool wasRunning = running || isRunning();
    startedForSave = !wasRunning;
    if (!wasRunning)
        StartPreview();
    return target;
}

// The capture's start runs without the lifecycle lock: it may ask the user
// (the save dialog, a message box that it could not start) in an event loop
// of its own, and a worker that stops the preview meanwhile (the camera list
// opened again for a camera that went) would wait for that answer, with the
// window it greyed for its run, for good.
void LiveView::FrameSave(bool video, bool delayCapture)
{
    StartForSave()->FrameSave(video, delayCapture);
}

void LiveView::SpectrunDataSave()
{
    StartForSave()->FrameSaveAsPrismDoc(true);
}

void LiveView::SetFreeze()
{
    if (!isRunning())
        return;
    frozen = !frozen;
    emit signalUpdateFrozenUI(frozen);
}

void LiveView::slotPreview(bool value)
{
    qCInfo(lcLiveView, "LiveView::slotPreview");
    if (!value)
        StopPreview();
    else
        RestorePreview();
}

void LiveView::TakeBuffer(unsigned char* buffer)
{
    if (buffer)
        captureBuf = buffer;
}

void LiveView::run()
{
    DeviceCore* camera = captureCamera; // set by the start, before this thread
    FileSaveManager* saving = FileSaveManager::GetInstance();
    while (running && camera) {
        if (!saving->IsSaveAdjustedImageChecked() && !saving->IsKeepPreviewChecked()) {
            // Frames reach the capture pipeline through the data callback.
            msleep(10);
            continue;
        }
        frame.format = kUsualFormat;
        ++waitCount;
        if (camera->WaitForFrame(Sdk(frame), kWaitTimeoutMs)) {
            timeoutLogged = false;
            UsualFormatFrameProcess();
            if (!camera->IsColorCamera()) {
                frame.format = kRawFormat;
                camera->CopyFrame(Sdk(frame));
            }
            RawFormatFrameProcess();
            // Other threads read the record through the store's copy.
            ShotStore::GetInstance()->PublishFrame(frame);
        } else if (running) {
            if (!timeoutLogged)
                qCInfo(lcLiveView, "WaitForFrame timeout!");
            timeoutLogged = true;
            msleep(kFailedWaitPauseMs);
        }
    }
    qCInfo(lcLiveView, "Finish waitting thread!");
}

void LiveView::UsualFormatFrameProcess()
{
    HistogramCalculateManager::GetInstance()->CalcHistogramStatistics(frame);
    WaveDesk::GetInstance()->DoSpectralineAutoDetect(frame);
    DarkFieldCorrectManager::GetInstance()->DarkFieldCorrect(frame);
    DyeManager::GetInstance()->Dye(frame);
    IntensityManager::GetInstance()->DoImagePseudo(frame, captureBufSize);
    FileSaveManager* saving = FileSaveManager::GetInstance();
    if (saving->IsKeepPreviewChecked())
        Drawing();
    LiveViewPipeline* target = pipeline.load();
    if (saving->IsSaveAdjustedImageChecked())
        TakeBuffer(target->ObtainingToSave(frame, captureBuf, captureBufSize));
    TakeBuffer(target->ObtainingToProcess(frame, captureBuf, captureBufSize));
}

void LiveView::RawFormatFrameProcess()
{
    if (pixelInfoTimer.isValid() && pixelInfoTimer.elapsed() > kPixelInfoIntervalMs) {
        pixelInfoTimer.restart();
        PixelInfoManager::GetInstance()->UpdatePixelInfo(frame);
    }
    const QSize largest = ResolutionManager::GetInstance()->GetMaxFrameSize();
    IntensityManager* intensity = IntensityManager::GetInstance();
    intensity->InitSize(largest);
    intensity->ResetAnchorPoint(frame.width / 2, frame.height / 2, QRectF(0, 0, 1, 1));
    WaveDesk* spectra = WaveDesk::GetInstance();
    spectra->InitBuffer(largest);
    intensity->DoImageIntensityInfo(frame);
    spectra->DoFVB(frame);
    spectra->DoMultiTrackFVB(frame);
    HistogramCalculateManager::GetInstance()->CalculateLineProfileData(frame);
    if (!FileSaveManager::GetInstance()->IsSaveAdjustedImageChecked()) {
        if (BinningManager::GetInstance()->IsOriginBin())
            return;
        TakeBuffer(pipeline.load()->ObtainingToSave(frame, captureBuf, captureBufSize));
    }
}
