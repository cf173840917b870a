// The save thread of the capture: rings, the write loop, the writers of
// images, averaged results and videos, and the tear-down.
#include "FrameSaveManager.h"

#include "CalibrationManager.h"
#include "CameraLogManager.h"
#include "CommonKit.h"
#include "DecoderCallbackRaw.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "GaugeDesk.h"
#include "ImageSaveManager.h"
#include "ScaleGraphics.h"
#include "MeasureConfigManager.h"
#include "VideoMend.h"
#include "VideoRate.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "ShotPipelineLog.h"
#include "ShotStore.h"
#include "SignalHub.h"
#include "SpectrumSaveManager.h"
#include "WaveDesk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <chrono>
#include <new>

#include <pthread.h>
#include <sched.h>

namespace {

// Blocks of the acquisition ring brought into memory at set-up.
constexpr int kWarmBlocks = 4;
// Write-ring blocks ahead of the next hand-over the writer keeps resident.
constexpr int kPopulateAhead = 8;
// ... and the idle-time populator: this many blocks, within this memory.
constexpr qint64 kPopulatedAheadBytes = qint64(256) << 20;

// Cuts a raw sequence back to its whole blocks (a write that failed halfway
// leaves a partial block at the end).
void TrimToWholeBlocks(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    HVCAM_FRAME record;
    if (file.read(reinterpret_cast<char*>(&record), sizeof record) != qint64(sizeof record))
        return;
    const qint64 block = qint64(record.headerSize) + record.imageSize;
    if (record.headerSize != hvimg::kRecordSize || record.imageSize == 0)
        return;
    const qint64 whole = file.size() / block * block;
    if (whole != file.size())
        file.resize(whole);
}

} // namespace

bool FrameSaveManager::Init()
{
    Uninit();
    const auto s = Settings();
    const int n = std::max(2, GetBufListSize());
    SHOT_LOG("Init bufList size: %d", n);
    ShotStore* store = ShotStore::GetInstance();
    const HVCAM_FRAME tmpl = store->CurrentFrame();
    const qint64 check = std::min<qint64>(INT_MAX, qint64(tmpl.imageSize) * 5);
    if (!CommonKit::IsSystemMemoryEnough(int(check), 0.3)) {
        SettingsHub::GetInstance()->ShowMessageBox(tr("Image Saving"), tr("There is not enough memory to save image!"));
        return false;
    }
    const qint64 size = store->GetSaveFrameSize();
    rawDecoder->AllocUnpackBuffer(size);
    rawDecoder->SetEnabled(true);
    const bool swap = FileSaveManager::GetInstance()->IsNeedSwapRedBlueChannel();
    SHOT_LOG("IsNeedSwapRedBlueChannel: %d", int(swap));
    rawDecoder->SetSwapRedBlue(swap ? 1 : 0);
    const int channels = store->GetSaveFrameChannel();


    QMutexLocker lock(&mutex);
    blockSize = size;
    blockTemplate = tmpl;
    blockChannels = channels;
    // Both rings live in one reservation; its pages are committed as frames
    // arrive (or were while the live view ran, when the rings were kept
    // ready for this capture), so a deep write ring does not hold up the start.
    // A capture to disk by frame count has the rings the live view keeps
    // ready for it; any other capture (or a frame without pixels) its
    // acquisition ring alone.
    RingLayout layout = IsDiskNormalCapture() ? NextCaptureLayout(*s, tmpl, size) : RingLayout{};
    if (layout.blocks == 0)
        layout = CaptureRings(size, tmpl.imageSize, n, IsDiskNormalCapture());
    const int writeNodes = layout.blocks - n;
    const qint64 frameBytes = layout.frameBytes;
    // The capture takes over the rings kept ready for it; the thread that
    // brought their blocks into memory is asked to end (the capture's own
    // populator goes on, and the hand-over meets no lock of a thread of the
    // lowest priority), and is joined later. Rings of another layout are
    // made anew, once that thread has ended.
    const bool kept = arena.IsReserved() && layout == prepared;
    preparing = false;
    if (!kept) {
        lock.unlock();
        StopPreparer();
        lock.relock();
        prepared = RingLayout{};
        if (arena.Reserve(size, n + writeNodes)) {
            touchedBlocks = 0;
            prepared = layout;
        }
    }
    if (!arena.IsReserved() || !InitCircularBufList(acquireBufList, arena, 0, n) ||
        (writeNodes > 0 && !InitCircularBufList(writeBufList, arena, n, writeNodes))) {
        ReleaseCircularBufNodes(acquireBufList);
        ReleaseCircularBufNodes(writeBufList);
        ReleaseRings(lock);
        lock.unlock();
        SettingsHub::GetInstance()->ShowMessageBox(tr("Image Saving"), tr("There is not enough memory to save image!"));
        return false;
    }
    recordWritten.assign(size_t(arena.Count()), false);
    takenAt.assign(size_t(arena.Count()), 0);
    takenTick.assign(size_t(arena.Count()), 0);
    acquireCursor = saveCursor = acquireBufList.first();
    if (writeNodes > 0)
        writeCursor = saveCursor = writeBufList.first();
    const size_t samples = size_t(channels) * tmpl.height * tmpl.width;
    if (s->average)
        averageBuffer.assign(samples, 0.0);
    if (s->integral)
        integralBuffer.assign(samples, 0);
    // The blocks the first hand-overs copy into are brought into memory now,
    // before frames arrive, so that the camera's first frames do not wait
    // for page faults. Only the acquisition ring's: the save thread brings
    // the write ring's first blocks in as soon as frames are taken
    // (PopulateAhead), while the first frames are copied, instead of the
    // start waiting for them (fresh memory costs about 3 ms per MB on a
    // virtual machine).
    populateBytes = frameBytes;
    for (int i = 0; i < std::min(int(acquireBufList.size()), kWarmBlocks); ++i) {
        unsigned char* block = acquireBufList[i]->data;
        if (!IsResident(block)) {
            if (!arena.Populate(block, frameBytes))
                std::memset(block + hvimg::kRecordSize, 0, size_t(frameBytes - hvimg::kRecordSize));
            MarkResident(block);
        }
        PrepareBlockRecord(block);
    }
    acquireNodeCount = acquireBufList.size();
    SHOT_LOG("Success");
    return true;
}

bool FrameSaveManager::Uninit()
{
    // Waits for a hand-over that is copying; later ones are refused
    // (`obtaining` is false).
    QMutexLocker lock(&mutex);
    if (!acquireBufList.isEmpty()) {
        SHOT_LOG("start ");
        // The rings of a capture to disk stay for the next one while the
        // live view runs; any other capture's memory is given back.
        const bool keep = ringsWanted && !writeBufList.isEmpty();
        ReleaseCircularBufNodes(acquireBufList);
        ReleaseCircularBufNodes(writeBufList);
        if (!keep)
            ReleaseRings(lock);
        std::vector<bool>().swap(recordWritten);
        std::vector<qint64>().swap(takenAt);
        std::vector<qint64>().swap(takenTick);
        std::vector<double>().swap(averageBuffer);
        std::vector<int>().swap(integralBuffer);
        totalTimer = -1;
        SHOT_LOG("Succeed");
        rawDecoder->FreeUnpackBuffer();
    }
    acquireCursor = saveCursor = writeCursor = nullptr;
    return true;
}

void FrameSaveManager::run()
{
    // The writer follows the settings the capture started with.
    imageSaver->PrepareSave(Settings());
    spectrumSaver->PrepareSave();
    failureShown = false;
    recordFailed = false;
    recordFailure.clear();
    InitTimes();
    if (!Init()) {
        noMemory = true;
        TearDown();
        return;
    }
    {
        QMutexLocker lock(&mutex);
        if (!stopRequested) {
            running = true;
            obtaining = true;
        }
    }
    if (IsDiskNormalCapture()) {
        PopulateAhead();
        if (populatorEnabled)
            StartPopulator();
    } else if (IsRAMSave() && populatorEnabled) {
        StartPopulator();
    }
    const bool record = IsNormalRecord() || IsDelayRecord();
    do {
        frameSemaphore.acquire();
        WaitForHandOver();
        if (HandledCount() == obtainedCount && !obtaining)
            break;
        bool end = false;
        if (record)
            end = SaveVideo();
        else if (IsImageProcess())
            end = SaveProcessImage();
        else
            end = SaveImage();
        if (end)
            break;
        if (IsNormalRecord() && !IsAutoStop())
            continue; // only a stop ends it
        if (Settings()->totalFrameChecked && HandledCount() >= GetTotalFrame())
            break;
    } while (running);
    WaitWhileMemoryFull();
    CountUnwritten();
    emit signalNotify(NotifyId::SavingStopping, nullptr);
    running = false;
    TearDown();
}

void FrameSaveManager::TearDown()
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    if (!imageSaver->ReleaseSave()) {
        // The last frames were taken but the disk refused them at the end
        // (a full disk or a failed device found by the final sync): the
        // capture must not end as if everything were written.
        QString failed = imageSaver->GetFailedPath();
        if (failed.isEmpty() && !files->nameList.isEmpty())
            failed = files->nameList.last();
        ReportCloseFailure(failed);
    }
    // The spectrum file likewise. Its header is written at its close: one
    // the disk refused then is no file a reader opens, and is not handed to
    // the strip; its spectra stay on the disk, unless it holds none.
    if (!spectrumSaver->ReleasePrismDoc()) {
        const QString failed = spectrumSaver->GetFailedPath();
        files->nameList.removeAll(failed);
        for (const QString& incomplete : spectrumSaver->GetIncompleteFiles())
            QFile::remove(incomplete);
        ReportCloseFailure(failed);
    }
    WaveDesk::GetInstance()->CloseROIFile();
    if (IsNormalRecord() || IsDelayRecord()) {
        scaled.reset();
        scaledBytes = 0;
        const QString video = files->nameList.value(0);
        // The recorder's end reports a frame, the end or the close of the
        // file that failed (a full disk, a file-size limit, a device gone),
        // also where the camera went under the record and took the recorder
        // with it: its file was closed then. The recorder is the camera's
        // the record began on.
        if (!EndRecorder() && !recordFailed && !video.isEmpty()) {
            recordFailed = true;
            if (!failureShown)
                recordFailure = LogWriteFailure(video, DeviceCore::LastFileCallRefusedByCamera());
            failureShown = true;
        }
        {
            QMutexLocker lock(&recorderMutex);
            recordCamera = nullptr;
        }
        if (recordFailed) {
            EndFailedRecord(video, recordFailure);
        } else if (videoFrameAppended && IsNormalRecord() && !playFpsChosen && !video.isEmpty()) {
            // A record plays in the time it recorded, also where the frames
            // came slower than the camera's rate it was started with (the
            // time-lapse video and a play rate chosen play at that rate).
            KeepRecordedTime(video);
        }
        // A record without a frame leaves no file; an earlier file at a
        // Save As name that the recorder never reached stays as it was.
        if (!videoFrameAppended && !files->nameList.isEmpty()) {
            const QString empty = files->nameList.takeFirst();
            if (!videoBefore.exists || FileState::Of(empty) != videoBefore)
                QFile::remove(empty);
        }
    }
    saveAsPrismDoc = false;
    obtaining = false;
    WaitForHandOver();
    StopPopulator();
    Uninit();
    for (const QString& name : files->nameList) {
        if (name.endsWith(QLatin1String(".hvr")))
            TrimToWholeBlocks(name);
    }
    // The conversion's TIFF files are the capture's too: one the disk did not
    // take is reported as a file of the capture that could not be written,
    // a raw sequence that cannot be read back as one that cannot be read.
    QString unconverted;
    if (!ExtractHvrToTif(&unconverted))
        ReportCloseFailure(unconverted, files->nameList.contains(unconverted));
    DeleteTimes();
    SHOT_LOG("Finish to save file!");
}

void FrameSaveManager::PrepareBlockRecord(unsigned char* block)
{
    const int i = arena.IndexOf(block);
    if (i < 0 || recordWritten[size_t(i)])
        return;
    // A block of the acquisition ring carries the end of its pixels in its
    // record, one of the write ring does not.
    WriteBlockRecord(block, blockTemplate, blockChannels, i < acquireBufList.size());
    recordWritten[size_t(i)] = true;
}

void FrameSaveManager::PopulateAhead()
{
    // The nodes ahead of the next hand-over hold the blocks its copies will
    // go to (the copy lands in an acquisition block that is then exchanged
    // for the write-ring node's). Blocks handed to the populator are brought
    // in here as well: it may not have run yet. Only the save thread releases
    // the arena: the blocks stay mapped while they are populated outside the
    // lock, and count as in memory once they are.
    unsigned char* blocks[kPopulateAhead];
    int count = 0;
    {
        QMutexLocker lock(&mutex);
        HVCAM_BUFFER_NODE* node = writeCursor;
        for (int i = 0; node && i < std::min(kPopulateAhead, int(writeBufList.size())); ++i, node = node->next) {
            if (IsResident(node->data))
                continue;
            // Noted as being brought in: not handed to the populator, nor
            // moved behind by RecycleWrittenBlock (one the populator is
            // bringing in is brought in here too: it may wait long for a
            // processor).
            if (!arena.Advance(node->data, Pages::Untouched, Pages::Loading))
                arena.Advance(node->data, Pages::Pending, Pages::Loading);
            blocks[count++] = node->data;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (arena.Populate(blocks[i], populateBytes))
            MarkResident(blocks[i]);
        else
            arena.Advance(blocks[i], Pages::Loading, Pages::Untouched); // it fills as it is written
    }
}

void FrameSaveManager::QueueBlocksAhead()
{
    // The populator ends once every block is in memory (at once when the
    // rings were made ready).
    if (!populatorRunning.load(std::memory_order_relaxed))
        return;
    // The hand-over copies into the write ring's next nodes (through an
    // acquisition block), or in a capture to memory into its ring's.
    HVCAM_BUFFER_NODE* node = writeBufList.isEmpty() ? acquireCursor : writeCursor;
    for (int i = 0; node && i < populateDepth && !node->busy; ++i, node = node->next) {
        if (IsResident(node->data))
            continue;
        const unsigned tail = queueTail.load(std::memory_order_relaxed);
        if (tail - queueHead.load(std::memory_order_acquire) >= kPopulateQueue)
            return; // the populator has enough to do
        // A block handed over before (or being brought in) is not handed
        // over again; none counts as in memory until it is.
        if (!arena.Advance(node->data, Pages::Untouched, Pages::Pending))
            continue;
        populateQueue[tail % kPopulateQueue].store(node->data, std::memory_order_relaxed);
        queueTail.store(tail + 1, std::memory_order_release);
    }
}

unsigned char* FrameSaveManager::TakeQueuedBlock()
{
    const unsigned head = queueHead.load(std::memory_order_relaxed);
    if (head == queueTail.load(std::memory_order_acquire))
        return nullptr;
    unsigned char* block = populateQueue[head % kPopulateQueue].load(std::memory_order_relaxed);
    queueHead.store(head + 1, std::memory_order_release);
    return block;
}

void FrameSaveManager::StartPopulator()
{
    // A thread of the lowest priority brings the blocks ahead of the
    // hand-over into memory while the processors have nothing else to do, so
    // that neither the acquisition loop's copy nor the writer waits for page
    // faults when the writer falls behind for a moment (a disk that stalls, a
    // file to create). It runs only on otherwise idle time; the writer's own
    // PopulateAhead remains for a machine that has none. Such a thread may
    // wait long for a processor on a busy machine, so it holds no lock: the
    // hand-over hands it the blocks (QueueBlocksAhead), it notes each one in
    // memory once it has brought it in, and it ends once every block of the
    // rings is in memory (only blocks in memory are counted, so a block
    // handed to it after an empty look at its queue keeps it running).
    const int depth = int(std::min<qint64>(
        kPopulatedAheadBlocks, std::max<qint64>(kPopulateAhead, kPopulatedAheadBytes / std::max<qint64>(1, blockSize))));
    {
        QMutexLocker lock(&mutex);
        populateDepth = std::min(depth, int((writeBufList.isEmpty() ? acquireBufList : writeBufList).size()));
        queueHead = 0;
        queueTail = 0;
        populating = true;
        populatorRunning = true;
        QueueBlocksAhead();
    }
    // A capture to memory has no writer that could bring blocks in while
    // the frames come: the blocks ahead are brought in by this thread or by
    // the camera's frame thread in its copy (at the camera's rate a frame
    // then waits for its pages; on a virtual machine a 2048 x 2048 frame
    // took 20 to 60 ms, and the camera delivered a third of its frames).
    // There the thread runs at the usual priority.
    const bool idleOnly = !writeBufList.isEmpty();
    populator = std::thread([this, idleOnly] {
        sched_param idle{};
        if (idleOnly)
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        while (populating.load()) {
            Step(CaptureStep::PopulatorLooks);
            if (unsigned char* block = TakeQueuedBlock()) {
                // Not when the hand-over or the writer has brought it in, or
                // the writer has moved it behind (RecycleWrittenBlock).
                if (!arena.Advance(block, Pages::Pending, Pages::Loading))
                    continue;
                Step(CaptureStep::PopulatorBringsIn);
                if (!arena.Populate(block, populateBytes)) {
                    // The system cannot: the blocks fill as they are written.
                    arena.Advance(block, Pages::Loading, Pages::Untouched);
                    break;
                }
                if (MarkResident(block))
                    Step(CaptureStep::PopulatorBroughtIn);
                continue;
            }
            Step(CaptureStep::PopulatorFoundNone);
            if (touchedBlocks.load() >= arena.Count())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        populatorRunning = false;
    });
}

void FrameSaveManager::StopPopulator()
{
    populating = false;
    if (populator.joinable())
        populator.join();
    populatorRunning = false;
    // Blocks handed to it (or to the writer's look-ahead, on this thread) and
    // not brought in are untouched again, for the next capture on these rings.
    arena.ForgetUnfinished();
}

bool FrameSaveManager::MarkResident(const unsigned char* block)
{
    if (!arena.MarkResident(block))
        return false;
    ++touchedBlocks;
    return true;
}

void FrameSaveManager::RecycleWrittenBlock(HVCAM_BUFFER_NODE* written)
{
    // The block just written is resident. It moves ahead of the hand-over,
    // into the first free node whose block the process has not touched yet,
    // so that a capture keeps cycling through the blocks already in memory
    // and reaches new ones only while the writer falls further behind: a
    // block touched for the first time costs a page fault per page in the
    // hand-over's copy (on a virtual machine each one can take tens of
    // microseconds, several milliseconds for a whole frame). The free nodes
    // run from the write cursor to the node just written. A block handed to
    // the populator and not taken up by it yet (on a busy machine it may not
    // run for long) is not brought in after all: it goes behind, where the
    // hand-over meets it last, and the capture does not grow further into
    // memory. One being brought in now passes for one in memory.
    HVCAM_BUFFER_NODE* target = writeCursor;
    for (int steps = 0; target != written && !target->busy && steps < writeBufList.size();
         ++steps, target = target->next) {
        const Pages pages = arena.StateOf(target->data);
        if (pages == Pages::Untouched || (pages == Pages::Pending &&
                                          arena.Advance(target->data, Pages::Pending, Pages::Untouched))) {
            std::swap(written->data, target->data);
            return;
        }
    }
}

void FrameSaveManager::WaitForHandOver()
{
    // A hand-over copies with the lock held and is idle again before it
    // lets go: taking the lock waits exactly as long as the copy, where
    // polling would add up to a poll's period to every frame the save
    // thread wakes for.
    while (!obtainIdle) {
        QMutexLocker wait(&mutex);
    }
}

bool FrameSaveManager::NextFrameWaiting()
{
    QMutexLocker lock(&mutex);
    return saveCursor && saveCursor->busy;
}

unsigned char* FrameSaveManager::SaveCursorBlock() const
{
    return saveCursor ? saveCursor->data : nullptr;
}

void FrameSaveManager::AdvanceSaveCursor()
{
    QMutexLocker lock(&mutex);
    if (saveCursor)
        saveCursor = saveCursor->next;
}

ScaleGraphics* FrameSaveManager::VideoScaleBar() const
{
    const MeasureConfigManager* measure = MeasureConfigManager::GetInstance();
    ScaleGraphics* bar = gaugeDesk ? gaugeDesk->GetScaleGraphics() : nullptr;
    return bar && measure->measureToolParameter.combineGraphicsFlag && measure->measureToolParameter.scaleVisible
               ? bar
               : nullptr;
}

bool FrameSaveManager::IsSaveMeasure() const
{
    return viewManager && gaugeDesk && MeasureConfigManager::GetInstance()->measureToolParameter.combineGraphicsFlag &&
           gaugeDesk->IsMeasureShowing();
}

bool FrameSaveManager::SaveImage()
{
    if (IsRAMSave()) {
        const int nodes = acquireBufList.size();
        const int obtained = obtainedCount;
        const int k = std::min(obtained - HandledCount(), nodes - 1);
        if (obtained < nodes - 1)
            emit signalSetTotalSaveNumber(obtained);
        const bool measure = IsSaveMeasure();
        for (int i = 0; i < k && running; ++i) {
            NoteSkippedBeforeWrite();
            const QStringList before = FileSaveManager::GetInstance()->nameList;
            const bool ok = SaveFile(SaveCursorBlock(), measure, false);
            AdvanceSaveCursor();
            if (!ok) {
                ++failedCount;
                EndOnWriteFailure(before);
                break;
            }
            ++savedCount;
        }
        return true; // a RAM capture is written in one pass
    }
    if (IsDiskNormalCapture()) {
        const bool measure = IsSaveMeasure();
        for (;;) {
            HVCAM_BUFFER_NODE* node = nullptr;
            unsigned char* block = nullptr;
            {
                QMutexLocker lock(&mutex);
                if (saveCursor && saveCursor->busy) {
                    node = saveCursor;
                    block = node->data;
                }
            }
            if (!node)
                break;
            NoteSkippedBeforeWrite();
            Step(CaptureStep::WriterWrites);
            const QStringList before = FileSaveManager::GetInstance()->nameList;
            const bool ok = SaveFile(block, measure, false);
            {
                QMutexLocker lock(&mutex);
                node->busy = false; // the node returns to the hand-over side
                saveCursor = node->next;
                RecycleWrittenBlock(node);
            }
            if (!ok) {
                ++failedCount;
                EndOnWriteFailure(before);
                return true;
            }
            ++savedCount;
            // A stop ends the capture once the frames the ring holds are
            // written (no more are taken).
            if (HandledCount() >= GetTotalFrame())
                return true;
            // Writing comes first: a writer that is behind leaves the blocks
            // ahead to the populator and to the hand-over, since each block
            // it brought in would delay the frames waiting for it and grow
            // the ring further into memory not yet touched.
            if (!NextFrameWaiting())
                PopulateAhead();
        }
    } else if (HandledCount() < obtainedCount) {
        NoteSkippedBeforeWrite();
        Step(CaptureStep::WriterWrites);
        const QStringList before = FileSaveManager::GetInstance()->nameList;
        const bool ok = SaveFile(SaveCursorBlock(), IsSaveMeasure(), false);
        AdvanceSaveCursor();
        if (!ok) {
            ++failedCount;
            EndOnWriteFailure(before);
            return true;
        }
        ++savedCount;
    }
    return HandledCount() == obtainedCount && !obtaining;
}

bool FrameSaveManager::SaveProcessImage()
{
    if (HandledCount() >= obtainedCount)
        return !obtaining;
    const auto s = Settings();
    unsigned char* block = SaveCursorBlock();
    HVCAM_FRAME* record = reinterpret_cast<HVCAM_FRAME*>(block);
    record->buffer = block;
    ++savedCount;
    const int perResult = GetProcessFrames();
    if (s->average && !averageBuffer.empty())
        FormatBridge::ImageAverage(record, record, averageBuffer.data(), perResult);
    if (s->integral && !integralBuffer.empty()) {
        DeviceCore* camera = DeviceCore::GetInstance();
        int bits = camera ? camera->GetBitOfDepth() : 0;
        if (bits <= 0)
            bits = 8;
        FormatBridge::ImageIntegral(record, record, integralBuffer.data(), int((1LL << std::min(bits, 30)) - 1));
    }
    AdvanceSaveCursor();
    if (++accumulatedCount < perResult)
        return false; // wait for the next frame of this result
    NoteSkippedBeforeWrite();
    if (!CheckDisk())
        return true;
    const QStringList before = FileSaveManager::GetInstance()->nameList;
    const bool ok = SaveFile(block, false, false);
    const int frames = accumulatedCount;
    accumulatedCount = 0;
    std::fill(averageBuffer.begin(), averageBuffer.end(), 0.0);
    std::fill(integralBuffer.begin(), integralBuffer.end(), 0);
    if (!ok) {
        // The frames of a result that could not be written are not saved.
        savedCount -= frames;
        failedCount += frames;
        EndOnWriteFailure(before);
        return true;
    }
    return HandledCount() >= GetTotalFrame();
}

bool FrameSaveManager::SaveVideo()
{
    // Writes the frames held now; once the record takes no more (its time or
    // count is up, or it was stopped) it ends after every frame it took,
    // also those taken while it wrote.
    for (;;) {
        if (!SaveHeldVideoFrames())
            return true;
        if (obtaining)
            return false;
        WaitForHandOver();
        if (HandledCount() >= obtainedCount)
            return true;
    }
}

bool FrameSaveManager::SaveHeldVideoFrames()
{
    DeviceCore* const camera = recordCamera;
    const bool ram = IsRAMSave();
    const int nodes = acquireBufList.size();
    const int obtained = obtainedCount;
    const int pending = obtained - HandledCount();
    const int k = std::min(pending, nodes - 1);
    if (ram && obtained < nodes - 1)
        emit signalSetTotalSaveNumber(obtained);
    for (int i = 0; i < k; ++i) {
        NoteSkippedBeforeWrite();
        Step(CaptureStep::WriterWrites);
        if (!CheckDisk())
            return false;
        unsigned char* block = SaveCursorBlock();
        HVCAM_FRAME frame;
        std::memcpy(&frame, block, sizeof frame);
        frame.buffer = block;
        // The scale bar burnt in, when the measurement settings ask for it,
        // into a buffer kept from frame to frame (fresh memory for each
        // frame held the writer up by a few frames' time).
        if (ScaleGraphics* bar = VideoScaleBar()) {
            const qint64 size = std::max<qint64>(ShotStore::GetInstance()->GetMaxTotalSize(),
                                                 qint64(frame.headerSize) + qint64(frame.width) * frame.height * 3);
            if (size > scaledBytes) {
                scaled.reset(new (std::nothrow) unsigned char[size_t(size)]);
                scaledBytes = scaled ? size : 0;
            }
            if (scaled)
                FormatBridge::GetFrameWithScaleInfo(&frame, bar->GetScaleLineDrawRect(), bar->GetTextDrawRect(),
                                                    bar->GetScaleLineDrawRect(), bar->GetText(), scaled.get(),
                                                    bar->GetTextPen(), bar->GetScalePen(), bar->GetTextFont(),
                                                    CalibrationManager::GetInstance()->IsHorizontalScaleGraphics());
        }
        const bool ok = camera && camera->AppendRecordFrame(reinterpret_cast<_tagHLCAM_FRAME*>(&frame));
        const qint64 taken = TakenTick(block);
        AdvanceSaveCursor();
        if (!ok && (cameraClosed || (camera && !camera->IsCameraConnected()))) {
            // The recorder is the camera's and went with it (its cable out,
            // often noticed here first): the video keeps the frames it took;
            // those still held are not written. No write failed.
            failedCount += obtainedCount - HandledCount();
            cameraClosed = true;
            StopSaving();
            return false;
        }
        if (!ok) {
            ++failedCount;
            recordFailed = true;
            EndOnWriteFailure(FileSaveManager::GetInstance()->nameList,
                              camera && DeviceCore::LastFileCallRefusedByCamera());
            return false;
        }
        if (videoFrames++ == 0)
            firstVideoTick = taken;
        lastVideoTick = taken;
        videoFrameAppended = true;
        ++savedCount;
    }
    return true;
}

bool FrameSaveManager::SaveFile(unsigned char* block, bool withMeasure, bool standalone)
{
    if (standalone)
        imageSaver->PrepareSave();
    bool ok = false;
    if (saveAsPrismDoc) {
        ok = spectrumSaver->SaveSpectrum(block);
    } else {
        if (block && SettingsHub::GetInstance()->GetExportDuringAcquireFlag()) {
            HVCAM_FRAME frame;
            std::memcpy(&frame, block, sizeof frame);
            frame.buffer = block;
            WaveDesk::GetInstance()->ExportROIAnalysisInfo(
                viewManager ? viewManager->GetROIRectVector() : QVector<QRectF>(), frame, QString());
        }
        ok = imageSaver->SaveFile(block, withMeasure, TakenAt(block));
    }
    if (standalone) {
        if (!imageSaver->ReleaseSave())
            ok = false;
        if (!spectrumSaver->ReleasePrismDoc())
            ok = false;
    }
    return ok;
}

qint64 FrameSaveManager::TakenTick(const unsigned char* block)
{
    QMutexLocker lock(&mutex);
    const int at = arena.IndexOf(block);
    return at >= 0 && size_t(at) < takenTick.size() ? takenTick[size_t(at)] : 0;
}

void FrameSaveManager::WaitWhileMemoryFull()
{
    for (;;) {
        const qint64 left = memoryFullUntil.load() - steadyClock.elapsed();
        {
            QMutexLocker lock(&mutex);
            if (left <= 0 || stopRequested)
                break;
        }
        // A stop wakes it.
        frameSemaphore.tryAcquire(1, int(std::min<qint64>(left, 100)));
    }
    memoryFullUntil = -1;
}

void FrameSaveManager::KeepRecordedTime(const QString& video)
{
    const qint64 span = lastVideoTick - firstVideoTick;
    if (videoFrames < 2 || span <= 0)
        return; // one frame, or no time between the frames: nothing to measure
    // The mean interval of its frames: a video whose frames came at the
    // camera's rate keeps it, however few they are.
    const double recorded = double(videoFrames - 1) * 1000.0 / double(span);
    SHOT_LOG("record: %d frames in %lld ms, %.3f fps; started at %.3f fps", videoFrames, span, recorded, playFps);
    if (std::abs(recorded - playFps) <= 0.05 * playFps)
        return;
    if (!mediacodecs::SetVideoFrameRate(QFile::encodeName(video).toStdString(), recorded)) {
        const QString text = tr("The video \"%1\" plays at %2 frames a second; its frames came at %3.")
                                 .arg(QFileInfo(video).fileName())
                                 .arg(playFps, 0, 'f', 2)
                                 .arg(recorded, 0, 'f', 2);
        SHOT_WARN("%s", qPrintable(text));
        CameraLogManager::GetInstance()->AddStringLog(text);
    }
}

QDateTime FrameSaveManager::TakenAt(const unsigned char* block)
{
    QMutexLocker lock(&mutex);
    const int at = arena.IndexOf(block);
    if (at < 0 || size_t(at) >= takenAt.size() || takenAt[size_t(at)] == 0)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(takenAt[size_t(at)]);
}

bool FrameSaveManager::CheckDisk()
{
    const QString path = FileSaveManager::GetInstance()->GetSavePath();
    const int freeMB = diskFreeSpace ? diskFreeSpace(path) : CommonKit::GetDiskFreeSpaceMB(path);
    if (freeMB >= 1024)
        return true;
    // The capture stops here, before anything else: no frame is taken from
    // now on, and those refused since the write it stops before began are
    // not the save's to count.
    StopSaving();
    ForgetSkippedSinceWrite();
    diskShort = true;
    SHOT_LOG("GetDiskFreeSpaceMB: %d MB", freeMB);
    emit DeviceProfile::GetInstance()->signalUpdateAcquireUI();
    emit signalDiskNotEnough();
    return false;
}

void FrameSaveManager::NoteSkippedBeforeWrite()
{
    skippedBeforeWrite = skippedCount.load();
    droppedBeforeWrite = droppedCount.load();
}

void FrameSaveManager::ForgetSkippedSinceWrite()
{
    // After the stop nothing adds to them any more.
    skippedCount -= std::max(0, skippedCount.load() - skippedBeforeWrite);
    droppedCount -= std::max(0, droppedCount.load() - droppedBeforeWrite);
}

void FrameSaveManager::CountUnwritten()
{
    {
        QMutexLocker lock(&mutex);
        obtaining = false; // no frame is taken from here on
    }
    // The frames of a result not completed (a stop, a failure before its
    // last frame, or the free-space floor before its file) are not written.
    if (accumulatedCount > 0) {
        savedCount -= accumulatedCount;
        failedCount += accumulatedCount;
        accumulatedCount = 0;
    }
    // Nor are those the capture still held when a failure, the floor or
    // its camera's loss ended it.
    const int held = obtainedCount - HandledCount();
    if (held > 0)
        failedCount += held;
}

QString FrameSaveManager::LogWriteFailure(const QString& failed, bool refusedByCamera)
{
    const QString name = QFileInfo(failed).fileName();
    const QString text = refusedByCamera
                             ? tr("The camera does not offer saving \"%1\"; the capture has stopped.").arg(name)
                             : tr("Could not write \"%1\"; the capture has stopped.").arg(name);
    SHOT_WARN("%s", qPrintable(text));
    CameraLogManager::GetInstance()->AddStringLog(text);
    return text;
}

void FrameSaveManager::EndOnWriteFailure(const QStringList& listedBefore, bool refusedByCamera)
{
    // The capture stops at once: no frame is taken from now on, and those
    // refused since the failed write began are not the save's to count.
    running = false;
    StopSaving();
    ForgetSkippedSinceWrite();
    FileSaveManager* files = FileSaveManager::GetInstance();
    // The frame was written as images or as a spectrum: the writer that
    // failed names the file (both are cleared when a capture starts).
    QString failed = imageSaver->GetFailedPath();
    if (!failed.isEmpty())
        refusedByCamera = imageSaver->FailedByCamera();
    if (failed.isEmpty())
        failed = spectrumSaver->GetFailedPath();
    if (failed.isEmpty() && !files->nameList.isEmpty())
        failed = files->nameList.first();
    // The message names the first file that failed. Files that hold no
    // whole frame are removed (a full disk fails every format after the
    // first): single images not completed, a stack or raw sequence that
    // failed in its first frame, a spectrum's table or TIFF; a raw sequence
    // keeps its whole blocks (trimmed in the tear-down), a stack its whole
    // pages, an SPE file its whole spectra.
    for (const QString& incomplete : imageSaver->GetIncompleteFiles() + spectrumSaver->GetIncompleteFiles()) {
        if (!listedBefore.contains(incomplete) && !files->nameList.contains(incomplete) &&
            QFileInfo::exists(incomplete))
            QFile::remove(incomplete);
    }
    QString text = LogWriteFailure(failed, refusedByCamera);
    // A raw sequence or a stack keeps the whole frames it took before (the
    // other failed files of the frame likewise): said as a record's video
    // says it.
    for (const auto& kept : imageSaver->GetKeptFrames()) {
        const QString what = tr("Frames kept in \"%1\": %2").arg(QFileInfo(kept.first).fileName()).arg(kept.second);
        SHOT_WARN("%s", qPrintable(what));
        CameraLogManager::GetInstance()->AddStringLog(what);
        text += QLatin1Char('\n') + what;
    }
    failureShown = true; // the message, or the notice of a full disk
    if (CheckDisk()) {
        // A record's message waits for its video to be kept or removed.
        if (recordFailed)
            recordFailure = text;
        else
            SettingsHub::GetInstance()->ShowMessageBox(tr("Image Saving"), text);
    }
}

bool FrameSaveManager::EndRecorder()
{
    QMutexLocker lock(&recorderMutex);
    if (!recorderEnded) {
        recorderEnded = true;
        recorderEndOk = !recordCamera || recordCamera->StopRecord();
    }
    return recorderEndOk;
}

void FrameSaveManager::EndFailedRecord(const QString& video, const QString& message)
{
    if (video.isEmpty())
        return;
    FileSaveManager* files = FileSaveManager::GetInstance();
    const QString name = QFileInfo(video).fileName();
    // An AVI or ASF file is cut after its last whole frame, with its counts
    // (and an AVI's index) set to what it holds; an MP4 or MOV file without
    // its end plays nowhere. Never retimed: its frames' times end where its
    // writing did.
    const int kept = videoFrameAppended ? mediacodecs::KeepWholeVideoFrames(QFile::encodeName(video).toStdString()) : 0;
    // The frames the video keeps are the record's written ones; every other
    // frame it took is not written (those appended after the last whole one
    // too).
    const int taken = obtainedCount;
    savedCount = std::max(0, kept);
    failedCount = taken - savedCount;
    QString what;
    if (kept > 0) {
        what = tr("Frames kept in \"%1\": %2").arg(name).arg(kept);
    } else {
        files->nameList.removeAll(video);
        // An earlier file at a Save As name that the recorder never reached
        // stays as it was.
        if ((!videoBefore.exists || FileState::Of(video) != videoBefore) &&
            (QFile::remove(video) || !QFileInfo::exists(video)))
            what = tr("The incomplete video \"%1\" was removed.").arg(name);
    }
    if (!what.isEmpty()) {
        SHOT_WARN("%s", qPrintable(what));
        CameraLogManager::GetInstance()->AddStringLog(what);
    }
    if (!message.isEmpty())
        SettingsHub::GetInstance()->ShowMessageBox(
            tr("Image Saving"),
            what.isEmpty() ? message
                           : message + QLatin1Char('\n') + tr("Frames taken: %1").arg(taken) + QLatin1Char('\n') + what);
}

void FrameSaveManager::ReportCloseFailure(const QString& failed, bool unreadable)
{
    // Logged in any case; shown unless the capture has ended with a
    // failure's message already (a full disk refuses the close of the files
    // still open after the frame that failed).
    QString text;
    if (unreadable) {
        text = tr("The image %1 cannot be read.").arg(QDir::toNativeSeparators(QDir::cleanPath(failed)));
        SHOT_WARN("%s", qPrintable(text));
        CameraLogManager::GetInstance()->AddStringLog(text);
    } else {
        text = LogWriteFailure(failed);
    }
    if (!failureShown)
        SettingsHub::GetInstance()->ShowMessageBox(tr("Image Saving"), text);
    failureShown = true;
}
