// Live processing: start and stop, the zero-copy hand-over, the worker loop,
// the focus-merging and stitching steps and the display image.
#include "ShotPipeline.h"

#include "BatchPixels.h"
#include "BufferNode.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FilmStrip.h"
#include "FormatBridge.h"
#include "FrameBuffers.h"
#include "FrameSaveManager.h"
#include "ImageStitchManager.h"
#include "PanoJoin.h"
#include "SettingsHub.h"
#include "ShotPipelineLog.h"
#include "ShotStore.h"

#include <QBrush>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Capability numbers that SetCameraParameter and RestoreCameraParameter pass to GetCapaValue and
// SetCapaValue.
constexpr int kCapaAutoFocus = 33;
constexpr int kCapaFlatField = 15;

} // namespace

// The function-local static makes the first call safe from several threads at once, and every
// caller gets the same object.
ShotPipeline* ShotPipeline::GetInstance()
{
    static ShotPipeline* instance = new ShotPipeline(); // never destroyed
    return instance;
}

// Both signals are emitted on the worker thread, while this object belongs to the thread that
// created it. The default connection type therefore queues the slots to that thread, which keeps
// the graphics items and the clean-up off the worker.
ShotPipeline::ShotPipeline()
{
    connect(this, &QThread::finished, this, &ShotPipeline::slotFrameProcessFinish);
    connect(this, &ShotPipeline::signalUpdateStitchNavigationGraphics, this,
            &ShotPipeline::slotUpdateStitchNavigationGraphics);
}

ShotPipeline::~ShotPipeline()
{
    running = false;
    accepting = false;
    frameSemaphore.release();
}

// Works as a toggle: a call while the worker runs stops it, whatever `type` says, and returns 1.
// Otherwise each step may refuse with 0, and the worker starts only after the memory check, the
// save path, the buffers and the camera settings have all succeeded.
int ShotPipeline::StartProcess(int type)
{
    if (FrameSaveManager::GetInstance()->isRunning())
        return 0;
    if (isRunning()) {
        StopProcess();
        SettingsHub::GetInstance()->SetCameraView();
        return 1;
    }
    // Stored before the checks, because ProcessCheck, IsMemoryEnough and SetCameraParameter all
    // branch on the type.
    processType = type;
    if (!ProcessCheck())
        return 0;
    if (!FileSaveManager::GetInstance()->UpdateDialogSaveFilePath(false))
        return 0;
    if (!Init())
        return 0;
    // By now settings may already have been changed and buffers allocated, so a failure has to
    // undo both.
    if (!SetCameraParameter()) {
        RestoreCameraParameter();
        Uninit();
        return 0;
    }
    // StopProcess releases a permit that carries no frame. One left over from the previous run
    // would make the new worker process a buffer nobody handed over.
    while (frameSemaphore.tryAcquire()) {
    }
    processedFrames = 0;
    // Set before start(), since run() leaves its loop at once when it finds `running` false. A
    // frame handed over before the thread is up waits in the semaphore.
    running = true;
    accepting = true;
    ready = true;
    saveRequest = false;
    memoryWarningArmed = true;
    SettingsHub::GetInstance()->SetCameraCompareView();
    start(QThread::InheritPriority);
    SettingsHub::GetInstance()->UpdateCameraPanelDeck();
    SHOT_WARN("[ShotPipeline::StartProcess]: Start process");
    return 1;
}

// Demands free memory for several frames: more than 12 frame sizes for stitching, more than 6
// otherwise. A 20,000,000-byte frame needs over 240,000,000 bytes for stitching and over
// 120,000,000 for focus merging; exactly that amount is refused.
bool ShotPipeline::IsMemoryEnough()
{
    qint64 available = 0;
    if (availableMemory) {
        available = availableMemory();
    } else {
        qint64 total = 0;
        CommonKit::GetSystemMemorySize(total, available);
    }
    const qint64 imageSize = qint64(ShotStore::GetInstance()->CurrentFrame().imageSize);
    const qint64 factor = IsStitchProcess() ? 12 : 6;
    // imageSize is at most 2^32, so the product fits 64 bits.
    return available > factor * imageSize;
}

// Only a lack of memory refuses the start. A long exposure while stitching brings up advice, and
// the start goes on.
bool ShotPipeline::ProcessCheck()
{
    const QString title = IsStitchProcess() ? tr("Image Stitching(Live)") : tr("EDF(Live)");
    SettingsHub* hub = SettingsHub::GetInstance();
    if (!IsMemoryEnough()) {
        hub->ShowMessageBox(title, IsStitchProcess()
                                       ? tr("The memory resources is too high, can not to process image stitching!")
                                       : tr("The memory resources is too high, can not to process EDF!"));
        return false;
    }
    DeviceCore* camera = DeviceCore::GetInstance();
    if (IsStitchProcess() && camera && camera->GetExposureTime() > 50.0)
        hub->ShowMessageBox(title, tr("Please control the exposure time within 50MS and slowly move the stage!"));
    return true;
}

// Allocates the accumulation block and a ring of two nodes, each owning one spare buffer that a
// hand-over can exchange for a captured one. On failure nothing stays allocated.
bool ShotPipeline::Init()
{
    if (isRunning())
        return false;
    Uninit();
    accumulation = AllocFrameBuffer();
    if (!accumulation)
        return false;
    for (int i = 0; i < 2; ++i) {
        // The node's size field is an int, so a larger buffer size is capped at INT_MAX.
        auto* node = new HVCAM_BUFFER_NODE{i, int(std::min<qint64>(INT_MAX, FrameBufferSize())), false,
                                           AllocFrameBuffer(), nullptr, nullptr};
        // Appended before its data is checked, so that Uninit also deletes the node whose
        // allocation failed.
        ring.append(node);
        if (!node->data) {
            Uninit();
            return false;
        }
    }
    ring[0]->next = ring[0]->previous = ring[1];
    ring[1]->next = ring[1]->previous = ring[0];
    // Both cursors start on the same node and advance one node per frame, so the worker reads each
    // buffer from the node where the hand-over left it.
    handCursor = workCursor = ring[0];
    SHOT_LOG("[ShotPipeline::Init]:Success init!");
    return true;
}

// Refuses while the worker runs, because the worker uses these buffers without a lock. Init also
// calls it to clear what an earlier run left.
bool ShotPipeline::Uninit()
{
    if (isRunning())
        return false;
    // Waits for a hand-over in progress. A later one finds `accepting` false or a null cursor and
    // leaves the ring alone.
    QMutexLocker lock(&handOverMutex);
    accepting = false;
    for (HVCAM_BUFFER_NODE* node : ring) {
        node->next = node->previous = nullptr;
        FreeFrameBuffer(node->data);
        delete node;
    }
    ring.clear();
    handCursor = workCursor = nullptr;
    FreeFrameBuffer(accumulation);
    accumulation = nullptr;
    // The result points into the accumulation block or comes from the stitcher, so it must not
    // outlive either.
    result = nullptr;
    {
        // The lock order is handOverMutex first, then feedbackMutex. The overlay reads the
        // stitcher under the second one.
        QMutexLocker feedback(&feedbackMutex);
        stitcher.reset();
    }
    SHOT_LOG("[ShotPipeline::Uninit]:Succeed uninit!");
    return true;
}

// Turns off automatic adjustments that would change the picture between frames, and remembers the
// old values for RestoreCameraParameter. Without a camera there is nothing to set and the call
// succeeds.
bool ShotPipeline::SetCameraParameter()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return true;
    camera->SetCapaValue(kCapaAutoFocus, 0);
    if (IsStitchProcess()) {
        // All three are read before the first one is changed, so the saved values are the user's.
        // Zero means the function was off and needs no restoring.
        savedAutoExposure = camera->GetAutoExposure();
        savedAutoWhiteBalance = camera->GetAutoWhiteBalance() ? 1 : 0;
        savedGenICamWhiteBalance = camera->GetGenICamWhiteBalance();
        if (savedAutoExposure)
            camera->SetAutoExposure(0);
        if (savedAutoWhiteBalance)
            camera->SetAutoWhiteBalance(false);
        if (savedGenICamWhiteBalance)
            camera->SetGenICamWhiteBalance(0);
    } else if (IsEDFProcess()) {
        savedFlatField = camera->GetCapaValue(kCapaFlatField);
        if (savedFlatField)
            camera->SetCapaValue(kCapaFlatField, 0);
        const HVCAM_FRAME t = ShotStore::GetInstance()->CurrentFrame();
        const int layers = ImageStitchManager::GetInstance()->GetEDFPyramidLayer();
        if (!BatchPixels::InitEDF(t.height, t.width, t.channels, layers)) {
            // Every merge would be refused: say so instead of merging nothing.
            const int side = 1 << std::clamp(layers, 0, 5);
            SHOT_WARN("[ShotPipeline::SetCameraParameter]: EDF refused for %dx%d with %d layers", int(t.width),
                      int(t.height), layers);
            SettingsHub::GetInstance()->ShowMessageBox(
                tr("EDF(Live)"),
                tr("The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.")
                    .arg(t.width)
                    .arg(t.height)
                    .arg(layers)
                    .arg(side));
            return false;
        }
    }
    return true;
}

// Puts back only what was on before, and releases the focus-merging set-up even without a camera.
// It branches on processType, so the type must still be the one SetCameraParameter saw.
void ShotPipeline::RestoreCameraParameter()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (IsStitchProcess()) {
        if (camera && savedAutoExposure)
            camera->SetAutoExposure(savedAutoExposure);
        if (camera && savedAutoWhiteBalance)
            camera->SetAutoWhiteBalance(true);
        if (camera && savedGenICamWhiteBalance)
            camera->SetGenICamWhiteBalance(savedGenICamWhiteBalance);
    } else if (IsEDFProcess()) {
        if (camera && savedFlatField)
            camera->SetCapaValue(kCapaFlatField, savedFlatField);
        BatchPixels::UninitEDF();
    }
}

// Exchanges the caller's filled buffer for the spare one in the ring, so no pixels are copied. The
// ring then owns `buffer` and Uninit releases it with FreeFrameBuffer, so it must come from the
// matching allocator.
unsigned char* ShotPipeline::ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size)
{
    // A cheap exit without the lock for frames that are not wanted. The test is repeated under the
    // lock because Uninit may have run in between.
    if (!accepting || !ready || !buffer)
        return nullptr;
    QMutexLocker lock(&handOverMutex);
    if (!accepting || !ready || !handCursor)
        return nullptr;
    unsigned char* taken = handCursor->data;
    DeviceCore* camera = DeviceCore::GetInstance();
    // The camera must capture into the new buffer before the worker gets the
    // old one; when it cannot, nothing changes hands.
    if (!camera || !camera->AttachBuffer(taken, size))
        return nullptr;
    frame.buffer = taken;
    handCursor->data = buffer;
    handCursor = handCursor->next;
    // Cleared before the permit is released. In the other order the worker could finish first and
    // set `ready`, and this line would then overwrite it, so no further frame would be accepted.
    ready = false;
    frameSemaphore.release();
    return taken;
}

// Only asks the worker to stop and returns without waiting. The worker still saves its result, and
// slotFrameProcessFinish then does the clean-up.
void ShotPipeline::StopProcess()
{
    if (!isRunning())
        return;
    running = false;
    accepting = false;
    // Wakes a worker that is blocked waiting for a frame. The flags are cleared first, so it sees
    // the stop when it wakes.
    frameSemaphore.release();
    SHOT_LOG("[ShotPipeline] ShotPipeline::StopProcess()");
}

// The request is served by the worker after the next frame it processes, and is ignored when
// nothing runs.
void ShotPipeline::SetStitchSaveChecked(bool on)
{
    if (isRunning())
        saveRequest = on;
}

// Gives the size of the current result: the panorama while stitching, else the merged frame.
// Before the first result it falls back to the camera frame.
QSize ShotPipeline::GetImageSize()
{
    const HVCAM_FRAME* current = result.load();
    if (!current) {
        return ShotStore::GetInstance()->CurrentFrameSize();
    }
    if (IsStitchProcess()) {
        QMutexLocker lock(&feedbackMutex);
        return panoramaSize;
    }
    return QSize(current->width, current->height);
}

// Takes one frame per permit, merges or stitches it, draws the result and reopens the hand-over.
// After the loop it saves the final result while the buffers still exist; they are released later
// by slotFrameProcessFinish.
void ShotPipeline::run()
{
    emit signalUpdateUI();
    FileSaveManager::GetInstance()->nameList.clear();
    while (running) {
        frameSemaphore.acquire();
        // The permit may come from StopProcess rather than from a hand-over, and then there is no
        // frame to read.
        if (!running)
            break;
        unsigned char* data = workCursor->data;
        HVCAM_FRAME* frame = RecordAt(data);
        // The record travels in front of its pixels, so the pointer is set again to the place
        // right after the header.
        frame->buffer = data + frame->headerSize;
        DeviceCore* camera = DeviceCore::GetInstance();
        const int depth = camera ? camera->GetBitOfDepth() : 0;
        // Samples of 10, 12 or 14 bits are stretched to the full 16-bit range. For 12 bits the
        // factor is 1 << 4 = 16, which takes 4095 to 65520. Depths of 8 and 16 bits are left as
        // they are.
        if (depth > 0 && depth % 8 != 0 && depth < 16) {
            // FrameScale takes the record with its buffer at the block.
            HVCAM_FRAME scaled = *frame;
            scaled.buffer = data;
            FormatBridge::FrameScale(&scaled, double(1 << (16 - depth)));
        }
        const int type = processType;
        if (type == kEdf) {
            HVCAM_FRAME* acc = RecordAt(accumulation);
            // The first frame has nothing to merge with, so it becomes the accumulation itself.
            // Its byte count is capped by the room in the block.
            if (processedFrames == 0) {
                const quint32 room = quint32(std::min<qint64>(UINT_MAX, FrameBufferSize() - frame->headerSize));
                const quint32 bytes = std::min(frame->imageSize, room);
                std::memcpy(accumulation + acc->headerSize, frame->buffer, bytes);
                // Stops short of the buffer pointer, which must refer to the accumulation block
                // and not to the frame's buffer.
                std::memcpy(acc, frame, offsetof(HVCAM_FRAME, buffer));
                acc->headerSize = hvimg::kRecordSize;
                acc->buffer = accumulation + acc->headerSize;
                SHOT_LOG("[ShotPipeline] EDF image size:%u src chn:%d dst chn:%d", bytes, int(frame->channels),
                         int(acc->channels));
                result = acc;
            } else {
                ImageEDF(frame, acc);
                result = acc;
            }
        } else if (type == kStitch) {
            // The result is set inside ImageStitch, and only when the stitcher returns an image.
            ImageStitch(frame);
        } else if (processedFrames > 0) {
            // Any other type has no work to do: the first frame passes through and the second ends
            // the loop.
            running = false;
        }
        if (result)
            Draw(result.load());
        // Saving here, between two frames, means the panorama does not change while it is written.
        // The background stays as it is because stitching goes on.
        if (saveRequest && type == kStitch) {
            SetHVRHeader();
            SaveStitchImage(false);
            // Cleared before the signal, so that an interface reading IsStitchSaveChecked finds
            // the request done.
            saveRequest = false;
            emit signalUpdateUI();
            SettingsHub::GetInstance()->ShowMessageBox(QString(), tr("Save Success."));
        }
        ++processedFrames;
        workCursor = workCursor->next;
        // Set last. Frames that arrive during a long merge are turned away instead of queued,
        // which keeps at most one in flight.
        ready = true;
    }
    // The loop can also end without StopProcess, so the hand-over is closed here as well.
    accepting = false;
    SetHVRHeader();
    if (processType == kStitch) {
        SaveStitchImage(true);
    } else {
        processedFrames = 0;
        SaveEDFImage();
    }
    // Cleared only after saving, which reads it. GetImageSize falls back to the camera frame size
    // from here on.
    result = nullptr;
    SHOT_LOG("[ShotPipeline::run]:Finish to process image data!");
}

// Relies on the set-up that BatchPixels::InitEDF made in SetCameraParameter.
bool ShotPipeline::ImageEDF(HVCAM_FRAME* frame, HVCAM_FRAME* acc)
{
    return BatchPixels::EDF(frame, acc);
}

// Places one frame into the panorama and publishes the position, offset and size for the overlay.
// A frame that cannot be placed leaves the previous result standing.
bool ShotPipeline::ImageStitch(HVCAM_FRAME* frame)
{
    if (!frame)
        return false;
    if (!stitcher) {
        // The overlay tests this pointer on the GUI thread, so it is assigned under the lock.
        QMutexLocker lock(&feedbackMutex);
        stitcher = std::make_unique<PanoJoin>();
    }
    const float process = float(CommonKit::GetCurrentProcessMemoryGB());
    const float freeGB = float(CommonKit::GetSystemFreeMemoryMB()) / 1024.0f;
    const int load = int(CommonKit::GetSystemMemoryUsage());
    processMemoryGB = process;
    freeMemoryGB = freeGB;
    memoryLoad = load;
    SHOT_LOG("[ShotPipeline] vistrand memory:%f free memory: %f  usage %d%%", double(process), double(freeGB), load);
    // Warns once per run, since StartProcess arms it again, and stitching continues regardless. A
    // process of 9 GB with 8 GB free triggers it, and so does a load of 86; a load of exactly 85
    // does not.
    if ((process > freeGB || load > 85) && memoryWarningArmed) {
        memoryWarningArmed = false;
        const QString text = tr("The memory usage is too high.(Memory>Free Memory or Memory Usage>85%)") + "\n" +
                             tr("Continuing with image stitching may cause the software to exit abnormally.") +
                             "\n" + tr("Suggestion:") + "\n    " +
                             tr("1.Click the 'Save' button to save the stitched image.") + "\n    " +
                             tr("2.Close other running software to free up memory.");
        SettingsHub::GetInstance()->ShowMessageBox(QString(), text);
    }
    ImageStitchManager* settings = ImageStitchManager::GetInstance();
    // Runs without the lock, so the overlay is not held up by the slow step. Only the outcome is
    // copied under it.
    HVCAM_FRAME* placed = stitcher->Stitching(frame, settings->GetStitchMode(), settings->GetStitchScale(),
                                              settings->GetMatchFactor());
    QMutexLocker lock(&feedbackMutex);
    if (placed)
        result = placed;
    offsetValid = stitcher->IsOffsetPointValid();
    // While the offset is invalid, a change in it does not count, and the last pair is kept until
    // the position moves.
    if (stitcher->GetCurrentPosition() != currentPosition ||
        (offsetValid && stitcher->GetOffsetPosition() != offsetPosition)) {
        offsetPosition = stitcher->GetOffsetPosition();
        currentPosition = stitcher->GetCurrentPosition();
    }
    panoramaSize = QSize(stitcher->GetPanoramaWidth(), stitcher->GetPanoramaHeight());
    return true;
}

// Largest factor that fits the image into 800 x 600 with its proportions kept: 4000 x 2600 gives
// min(0.2, 0.23) = 0.2. It exceeds 1 for small images, and 0 marks an empty size.
float ShotPipeline::CalculateDisplayImageScaleFactor(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0.0f;
    return std::min(800.0f / float(width), 600.0f / float(height));
}

void ShotPipeline::Draw(HVCAM_FRAME* image)
{
    if (!image || image->width == 0 || image->height == 0)
        return; // an empty result draws nothing
    const bool stitching = IsStitchProcess() && stitcher;
    int w = image->width, h = image->height;
    // The panorama grows with each placed frame, so its size is asked from the stitcher instead of
    // the record.
    if (stitching) {
        w = stitcher->GetPanoramaWidth();
        h = stitcher->GetPanoramaHeight();
    }
    const float factor = CalculateDisplayImageScaleFactor(w, h);
    if (factor <= 0.0f)
        return;
    displayFactor = factor;
    const float s = std::min(factor, 1.0f);
    // Never enlarges, and rounds each side down to a multiple of 4. For 2448 x 2048 the factor is
    // 600 / 2048, giving 717 x 600 and then 716 x 600.
    const int newWidth = int(float(w) * s) & ~3;
    const int newHeight = int(float(h) * s) & ~3;
    SHOT_LOG("[ShotPipeline] w=%d, h=%d, newWidth=%d newHeight=%d - scale:%f chn:%d elemBytes:%d", w, h, newWidth,
             newHeight, double(s), int(image->channels), int(image->elementBytes));
    // A very flat image can round to nothing: 4000 x 10 at 0.2 has height 2, which becomes 0.
    if (newWidth <= 0 || newHeight <= 0)
        return;
    const cv::Mat matrix = stitching ? stitcher->ResizeDstImage(newWidth, newHeight)
                                     : FormatBridge::ResizeHVImg(image, newWidth, newHeight);
    QImage* picture = matrix.empty() ? nullptr : FormatBridge::ConvertCvToQImage(matrix, 16, QBrush(Qt::white));
    if (!picture)
        return;
    // Kept after the signal because slotFrameProcessFinish makes the film-strip thumbnail from it.
    // The signal carries a deep copy, so the receiver does not share pixels with the next Draw.
    displayImage.reset(picture);
    emit signalDraw(displayImage->copy());
    if (stitching)
        emit signalUpdateStitchNavigationGraphics();
}

// Keeps the last positive view scale for the overlay's line width and font size, and redraws the
// overlay only during live stitching.
void ShotPipeline::slotScaleFactorChanged(double value)
{
    if (value > 0.0)
        viewScale = value;
    if (isRunning() && IsStitchProcess())
        UpdateStitchNavigationGraphics();
}

void ShotPipeline::slotUpdateStitchNavigationGraphics()
{
    UpdateStitchNavigationGraphics();
}
