// Hand-overs of camera frames to the capture (acquisition and SDK callback
// threads) and the timers that decide which frames are taken.
#include "FrameSaveManager.h"

#include "BinningManager.h"
#include "DecoderCallbackRaw.h"
#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "FpsCalculateManager.h"
#include "HLCam.h"
#include "PixelFormatCodes.h"
#include "ProfileEnvironment.h"
#include "ShotPipelineLog.h"

#include <algorithm>
#include <cstring>

// ---- timers ------------------------------------------------------------------

void FrameSaveManager::InitTimes()
{
    QMutexLocker lock(&mutex);
    const auto s = Settings();
    delayMs = FileSaveManager::GetTimeInMs(s->file.delayTime);
    totalMs = FileSaveManager::GetTimeInMs(s->file.totalTime);
    intervalMs = FileSaveManager::GetTimeInMs(s->file.intervalTime);
    const qint64 now = Now();
    const bool record = IsNormalRecord() || IsDelayRecord();
    const bool delayMode = IsDelayCapture() || IsDelayRecord();
    delayTimer = delayMs > 0 ? now : -1;
    intervalTimer = delayMode && intervalMs > 0 ? now : -1;
    totalTimer = record || !IsTotalFrameChecked() ? now : -1;
    progressTimer.start();
}

void FrameSaveManager::DeleteTimes()
{
    QMutexLocker lock(&mutex);
    delayTimer = totalTimer = intervalTimer = -1;
}

bool FrameSaveManager::IsDelayFinish()
{
    if (delayTimer < 0)
        return true;
    const qint64 elapsed = Now() - delayTimer;
    emit signalUpdateDelayTime(int(std::min<qint64>(elapsed / 1000, delayMs / 1000)));
    if (elapsed < delayMs)
        return false;
    // The total time and the interval start when the delay is over.
    delayTimer = -1;
    if (totalTimer >= 0)
        totalTimer = Now();
    if (intervalTimer >= 0)
        intervalTimer = Now();
    emit signalUpdateDelayTime(-1);
    return true;
}

bool FrameSaveManager::UpdateTotalTime()
{
    if (totalTimer < 0)
        return true;
    const auto s = Settings();
    const qint64 elapsed = Now() - totalTimer;
    const bool freeRunning = (IsNormalRecord() && !s->file.autoStopFlag) || s->totalFrameChecked;
    const qint64 seconds = elapsed / 1000;
    emit signalUpdateTotalTime(int(freeRunning ? seconds : std::min<qint64>(seconds, totalMs / 1000)));
    if (freeRunning || elapsed < totalMs)
        return true;
    obtaining = false;
    frameSemaphore.release();
    totalTimer = -1;
    emit signalUpdateTotalTime(-1);
    return false;
}

// ---- accepting frames (under the mutex) ----------------------------------------

bool FrameSaveManager::BeforeObtain()
{
    if (!obtaining || acquireBufList.isEmpty())
        return false;
    if (!IsDelayFinish())
        return false;
    if (!UpdateTotalTime())
        return false;
    if (intervalTimer >= 0 && Now() - intervalTimer >= intervalMs)
        intervalWaiting = false;
    else if (intervalWaiting)
        return false;
    if (IsDiskNormalCapture())
        return true; // a full write ring is counted at the hand-over
    // A save that has taken its frame count takes no more (its end follows).
    if (IsAutoStop() && IsTotalFrameChecked() && obtainedCount >= GetTotalFrame())
        return false;
    // Never overwrite a held frame that is not written yet (the ring keeps
    // one block spare): a save without a memory ring has two blocks and
    // holds one frame at a time, a record to disk a few.
    const bool room = obtainedCount - HandledCount() < acquireBufList.size() - 1;
    // A time-lapse takes the next frame it has room for in place of one that
    // came while it was writing: only a save without an interval skips it.
    if (!room && intervalTimer < 0)
        ++skippedCount;
    return room;
}

void FrameSaveManager::CountIfMemoryFull()
{
    const qint64 until = memoryFullUntil.load();
    if (until >= 0 && steadyClock.elapsed() < until)
        ++skippedCount;
}

void FrameSaveManager::AfterObtain()
{
    if (intervalTimer >= 0) {
        intervalTimer = Now();
        intervalWaiting = true;
    }
    if (IsAutoStop() && IsRAMSave()) {
        // The ring keeps one node spare; every frame it holds is written.
        const int limit = IsTimeAutoStop() ? acquireBufList.size() - 1 : GetTotalFrame();
        if (obtainedCount < limit)
            return; // frames only accumulate until the ring is full
        obtaining = false;
        // A capture by time whose memory is full before its time: the
        // frames until its time is up are skipped (a time-lapse's interval
        // leaves most of them out by design).
        if (IsTimeAutoStop() && totalTimer >= 0 && intervalTimer < 0) {
            const qint64 left = totalTimer + totalMs - Now();
            if (left > 0)
                memoryFullUntil = steadyClock.elapsed() + left;
        }
    }
    frameSemaphore.release();
}

void FrameSaveManager::CommitObtained(bool wasResident, const char* lostLine)
{
    // The moment the frame was taken names its files, also when they are
    // written later (a RAM capture, a time-lapse held in memory).
    const int taken = arena.IndexOf(acquireCursor->data);
    if (taken >= 0 && size_t(taken) < takenAt.size()) {
        takenAt[size_t(taken)] = ProfileEnvironment::Now().toMSecsSinceEpoch();
        takenTick[size_t(taken)] = Now();
    }
    // The copy has made the block resident; it paid for the pages itself
    // unless the block was known to be in memory before.
    MarkResident(acquireCursor->data);
    if (!wasResident)
        ++coldHandOvers;
    if (IsDiskNormalCapture()) {
        if (writeCursor->busy) {
            SHOT_LOG(lostLine, obtainedCount.load());
            ++droppedCount;
        } else {
            writeCursor->busy = true;
            std::swap(acquireCursor->data, writeCursor->data);
            writeCursor = writeCursor->next;
            if (++obtainedCount >= GetTotalFrame())
                obtaining = false;
            QueueBlocksAhead();
        }
    } else {
        ++obtainedCount;
    }
    acquireCursor = acquireCursor->next;
    if (writeBufList.isEmpty())
        QueueBlocksAhead(); // a capture to memory's next blocks
    AfterObtain();
}

bool FrameSaveManager::CheckRecordFits(const HVCAM_FRAME& frame)
{
    const char* problem = nullptr;
    if (frame.headerSize != hvimg::kRecordSize)
        problem = "the frame record is not 1024 bytes";
    else if (!frame.buffer || frame.imageSize == 0)
        problem = "the frame has no pixels";
    else if (qint64(frame.headerSize) + frame.imageSize > blockSize)
        problem = "the frame is larger than a capture block";
    if (!problem)
        return true;
    // Once per capture in the warning log; every refusal is counted.
    if (refusedRecords++ == 0)
        SHOT_WARN("frame refused: %s (record %u bytes, image %u bytes, block %lld bytes)", problem,
                  unsigned(frame.headerSize), unsigned(frame.imageSize), blockSize);
    return false;
}

unsigned char* FrameSaveManager::ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int size)
{
    Q_UNUSED(size);
    // While no capture takes frames (the tear-down included) a hand-over
    // is refused without waiting for the lock.
    if (!obtaining) {
        CountIfMemoryFull();
        return nullptr;
    }
    QMutexLocker lock(&mutex);
    if (!BeforeObtain() || !CheckRecordFits(frame))
        return nullptr;
    obtainIdle = false;
    unsigned char* block = acquireCursor->data;
    const bool resident = IsResident(block);
    PrepareBlockRecord(block); // the copy below replaces it whole
    std::memcpy(block, frame.buffer, size_t(frame.headerSize) + frame.imageSize);
    RecordAt(block)->buffer = block;
    SetImageHeader(reinterpret_cast<HVIMG*>(block), hvrHeader);
    CommitObtained(resident, "ObtainRAWData lost: %d ");
    obtainIdle = true;
    return buffer;
}

void FrameSaveManager::GetCallbackFrame()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    HLCAM_RAWIMG_HEADER header{};
    if (!camera->GetRAWData(&header))
        return;
    FpsCalculateManager::GetInstance()->UpdateFps();
    FrameCountCalculateManager::GetInstance()->UpdateFrameCount();
    BinningManager* binning = BinningManager::GetInstance();
    if (binning->GetAnyBinHorizontal() == 1 && binning->GetAnyBinVertical() == 1 &&
        !FileSaveManager::GetInstance()->IsSaveAdjustedImageChecked())
        ObtainRAWData(header);
}

void FrameSaveManager::ObtainRAWData(HLCAM_RAWIMG_HEADER& header)
{
    if (!obtaining) {
        CountIfMemoryFull();
        return;
    }
    QMutexLocker lock(&mutex);
    if (!BeforeObtain())
        return;
    if (!writeBufList.isEmpty() && writeCursor->busy) {
        ++droppedCount; // the write ring is full
        return;
    }
    if (!header.pData || header.nWidth == 0 || header.nHeight == 0)
        return;
    // The geometry of the pixels as they will be in the block: packed
    // samples become 16-bit, a reconstructed Bayer frame has three channels.
    int channels = std::max<int>(1, header.nChannels);
    int elementBytes = std::max<int>(1, header.nElemBytes);
    const bool decode = rawDecoder->NeedsDecoding(header.nPixelFormat);
    const pixelformat::Packing packing = pixelformat::PackingOf(header.nPixelFormat);
    if (decode) {
        const bool bayer = rawDecoder->IsEnabled() && pixelformat::BayerPhaseOf(header.nPixelFormat) != 0;
        channels = bayer ? 3 : 1;
        elementBytes = (bayer && packing == pixelformat::Packing::None && header.nElemBytes == 1) ? 1 : 2;
    }
    const quint64 widthStep = quint64(elementBytes) * header.nWidth * channels;
    const quint64 imageSize = widthStep * header.nHeight;
    const quint64 room = quint64(std::max<qint64>(0, blockSize - hvimg::kRecordSize));
    // A frame larger than the block, or one whose data do not hold its image,
    // is refused.
    if (imageSize > room || imageSize > 0xFFFFFFFFull || (!decode && header.nDataLength < imageSize) ||
        (!decode && header.nDataLength > room)) {
        if (refusedRecords++ == 0)
            SHOT_WARN("raw frame refused: %u data bytes, image %llu bytes, block %lld bytes", header.nDataLength,
                      static_cast<unsigned long long>(imageSize), blockSize);
        return;
    }
    obtainIdle = false;
    unsigned char* block = acquireCursor->data;
    const bool resident = IsResident(block);
    PrepareBlockRecord(block);
    const bool pixels = decode ? rawDecoder->DecodeRawFrame(block, blockSize, header)
                               : (std::memcpy(block + hvimg::kRecordSize, header.pData, header.nDataLength), true);
    if (!pixels) {
        obtainIdle = true;
        return;
    }
    HVIMG* image = reinterpret_cast<HVIMG*>(block);
    HVCAM_FRAME& record = image->frame;
    record.headerSize = hvimg::kRecordSize;
    record.width = header.nWidth;
    record.height = header.nHeight;
    record.depth = header.nDepth;
    record.channels = quint8(channels);
    record.elementBytes = quint8(elementBytes);
    record.frameIndex = header.nFrameIndex;
    record.widthStep = quint32(widthStep);
    record.imageSize = quint32(imageSize);
    record.buffer = block;
    image->timeStamp = header.dTimeStamp;
    image->interval = header.dInterval;
    image->exposure = header.dExposure;
    SetImageHeader(image, hvrHeader);

    DeviceCore* camera = DeviceCore::GetInstance();
    if (camera && camera->IsFirstLineErrorCamera() && record.height > 2) {
        const size_t row = size_t(record.width) * record.elementBytes;
        unsigned char* first = block + hvimg::kRecordSize;
        std::memcpy(first, first + 2 * row, std::min<size_t>(88, row));
    }
    FrameFlip(block);
    CommitObtained(resident, "ObtainRAWData lost: %d");
    obtainIdle = true;
}

void FrameSaveManager::FrameFlip(unsigned char* block)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || camera->IsSupportGenicamCamera() || camera->IsVantor23BW())
        return;
    if (camera->IsHasVerticalFlip() == camera->GetVerticalMirror())
        return;
    HVCAM_FRAME record;
    std::memcpy(&record, block, sizeof record);
    record.buffer = block;
    FormatBridge::FlipVertically(&record);
}
