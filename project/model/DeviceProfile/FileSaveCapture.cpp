// Time-lapse timing, frame counts with their memory and disk limits, buffer
// settings and the image options of the file saving settings.
#include "FileSaveManager.h"

#include "DeviceCore.h"
#include "ProfileEnvironment.h"
#include "TriggerManager.h"

#include <algorithm>
#include <cmath>

namespace {
// The longest time of a capture, delay or interval, in minutes.
constexpr int kLongestMinutes = 120;
// Space that stays free on the save disk, in MB.
constexpr int kDiskReserveMB = 500;

// Frames of `bytes` that fit into `megabytes`.
double FramesIn(double megabytes, double bytes)
{
    // 100 MB with frames of 8388608 bytes gives 12.5; rounding is left to the caller. The size
    // must not be 0, which the callers check.
    return megabytes / bytes * 1024 * 1024;
}

// The limits are applied before the cast, because converting an out-of-range double to int is
// undefined. 1e12 gives INT32_MAX, and NaN gives INT32_MIN since it does not compare greater than
// 0.
int TruncToInt(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int>(std::max<double>(INT32_MIN, std::min<double>(INT32_MAX, std::trunc(value))));
}
} // namespace

// 2 min 3 s 4 ms gives 123004. The sum is formed in 64 bits, so it cannot overflow before the
// final narrowing.
int FileSaveManager::GetTimeInMs(const TIME_MIN_S_MS& time)
{
    // 32-bit signed arithmetic, wrapping like the counters it feeds.
    const qint64 ms = (qint64(time.minute) * 60 + time.second) * 1000 + time.millisecond;
    return static_cast<int>(static_cast<quint32>(ms));
}

// A total below 1 ms is raised to 1 ms, so a capture never has zero length. At 120 minutes the
// smaller parts are dropped: 120 min 30 s becomes 120 min. SaveConfig() runs with the lock still
// held, so no other locked setter can slip in between the change and the call.
void FileSaveManager::SetTotalTime(const TIME_MIN_S_MS& time)
{
    QMutexLocker lock(&mutex);
    totalTime = GetTimeInMs(time) < 1 ? TIME_MIN_S_MS{0, 0, 1} : time;
    if (time.minute == kLongestMinutes) {
        totalTime.second = 0;
        totalTime.millisecond = 0;
    }
    SaveConfig();
}

// Unlike the total time, a delay of zero is kept.
void FileSaveManager::SetDelayTime(const TIME_MIN_S_MS& time)
{
    QMutexLocker lock(&mutex);
    delayTime = time;
    if (time.minute == kLongestMinutes) {
        delayTime.second = 0;
        delayTime.millisecond = 0;
    }
    SaveConfig();
}

void FileSaveManager::SetIntervalTime(const TIME_MIN_S_MS& time)
{
    QMutexLocker lock(&mutex);
    intervalTime = time;
    if (time.minute == kLongestMinutes) {
        intervalTime.second = 0;
        intervalTime.millisecond = 0;
    }
    SaveConfig();
}

// Uses one frame size for both the memory and the disk limit.
void FileSaveManager::SetTotalFrame(int count, int bytesPerFrame)
{
    SetTotalFrame(count, qint64(bytesPerFrame), qint64(bytesPerFrame));
}

// Keeps the requested count and lowers the effective one to what fits, recording the tighter
// limit. For 1000 frames of 8388608 bytes, 4000 MB of free memory allows 450 when saving to RAM;
// 3000 MB of free disk less the reserve allows 312, so the result is 312 with FrameCap::Disk.
void FileSaveManager::SetTotalFrame(int count, qint64 memoryBytes, qint64 diskBytes)
{
    QMutexLocker lock(&mutex);
    askedTotalFrame = count;
    totalFrameCap = FrameCap::None;
    totalFrame = count;
    const auto cap = [this](double frames, FrameCap why) {
        // Never below 1, even when the free disk space is less than the reserve and the frame
        // count turns negative.
        const int fit = std::max(1, TruncToInt(frames));
        // Strictly less, so a limit equal to the current count does not change the recorded
        // reason.
        if (fit < totalFrame) {
            totalFrame = fit;
            totalFrameCap = why;
        }
    };
    // Memory counts only while saving to RAM. The flag is read at this moment, and
    // SetRamSaveChecked() does not itself recompute the count.
    if (memoryBytes > 0 && ramSaveFlag)
        cap(FramesIn(ProfileEnvironment::GetSystemFreeMemoryMB() * 0.9, double(memoryBytes)), FrameCap::Memory);
    if (diskBytes > 0)
        cap(FramesIn(double(ProfileEnvironment::GetDiskFreeSpaceMB(savePath)) - kDiskReserveMB, double(diskBytes)),
            FrameCap::Disk);
    // Catches a request of 0 or less, which the caps leave alone; the recorded reason then stays
    // None.
    if (totalFrame < 1)
        totalFrame = 1;
    SaveConfig();
}

int FileSaveManager::GetAskedTotalFrame() const
{
    QMutexLocker lock(&mutex);
    // A negative value means that no request is on record, so the effective count stands in for
    // it.
    return askedTotalFrame >= 0 ? askedTotalFrame : totalFrame;
}

FileSaveManager::FrameCap FileSaveManager::GetTotalFrameCap() const
{
    QMutexLocker lock(&mutex);
    return askedTotalFrame >= 0 ? totalFrameCap : FrameCap::None;
}

// Considers 90 % of the free memory only, whether or not RAM saving is on. The result may be 0,
// where SetTotalFrame() would still keep 1.
int FileSaveManager::GetMaxFrames(int bytesPerFrame)
{
    if (bytesPerFrame <= 0)
        return 0;
    return TruncToInt(FramesIn(ProfileEnvironment::GetSystemFreeMemoryMB() * 0.9, bytesPerFrame));
}

// Outside stream mode a capture is always counted in frames; the stored flag is ignored but not
// changed.
bool FileSaveManager::IsTotalFrameChecked()
{
    if (!TriggerManager::GetInstance()->IsStreamMode())
        return true;
    QMutexLocker lock(&mutex);
    return totalFrameFlag;
}

void FileSaveManager::SetTotalFrameChecked(bool on)
{
    QMutexLocker lock(&mutex);
    totalFrameFlag = on;
    SaveConfig();
}

int FileSaveManager::GetProgressBarMaxValue()
{
    // The trigger manager is asked before this manager's lock is taken.
    const bool stream = TriggerManager::GetInstance()->IsStreamMode();
    QMutexLocker lock(&mutex);
    // A timed stream counts in whole seconds, so 1500 ms gives 1; every other capture counts in
    // frames.
    if (stream && !totalFrameFlag)
        return GetTotalTimeInMs() / 1000;
    return totalFrame;
}

void FileSaveManager::SetFramesPerStack(int frames)
{
    QMutexLocker lock(&mutex);
    framesPerStack = frames;
    SaveConfig();
}

// Saving to RAM forces auto stop on. Switching it off again leaves auto stop as it is.
void FileSaveManager::SetRamSaveChecked(bool on)
{
    QMutexLocker lock(&mutex);
    ramSaveFlag = on;
    if (on)
        autoStopFlag = true;
    SaveConfig();
}

void FileSaveManager::SetAutoStopChecked(bool on)
{
    QMutexLocker lock(&mutex);
    // A request to switch auto stop off has no effect while saving to RAM, which keeps the rule
    // set in SetRamSaveChecked().
    autoStopFlag = ramSaveFlag ? true : on;
    SaveConfig();
}

void FileSaveManager::SetRAMBufferSetType(int type)
{
    QMutexLocker lock(&mutex);
    ramBufferSetType = type;
    SaveConfig();
}

void FileSaveManager::SetWriteBufferFrames(int frames)
{
    QMutexLocker lock(&mutex);
    writeBufferFrames = frames;
    SaveConfig();
}

void FileSaveManager::SetDepthConvert(bool on)
{
    QMutexLocker lock(&mutex);
    depthConvertFlag = on;
    SaveConfig();
}

void FileSaveManager::SetTimeStampChecked(bool on)
{
    QMutexLocker lock(&mutex);
    timeStampFlag = on;
    SaveConfig();
}

void FileSaveManager::SetConvertHvrToTifChecked(bool on)
{
    QMutexLocker lock(&mutex);
    convertHvrToTifFlag = on;
    SaveConfig();
}

void FileSaveManager::SetConvertHvrToPagedRasterChecked(bool on)
{
    QMutexLocker lock(&mutex);
    convertHvrToPagedRasterFlag = on;
    SaveConfig();
}

bool FileSaveManager::IsImageMetadataVisible()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    if (c->IsOrvek73V2New() || c->IsOrvek521DNew() || c->IsOrvek307DNew() || c->IsOrvek520BSIV3New())
        return true;
    return c->IsSupportCloseTimeStamp();
}

// A camera for which the option is hidden reports false, whatever its time stamp setting is.
bool FileSaveManager::IsImageMetadataChecked()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return IsImageMetadataVisible() && c && c->GetTimeStampEnable() != 0;
}

bool FileSaveManager::IsSaveAdjustedImageVisible()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    // Colour cameras outside GenICam do not show the option because IsSaveAdjustedImageChecked()
    // returns true for them. GenICam cameras lose it only with the custom pane and binning above
    // 1.
    if (!c->IsSupportGenicamCamera())
        return !c->IsColorCamera();
    return !(c->IsGenICamCustomUI() && c->GetBinning() > 1);
}

bool FileSaveManager::IsSaveAdjustedImageChecked()
{
    DeviceCore* c = DeviceCore::GetInstance();
    // The camera is asked before the lock is taken, so the lock covers only the read of the flag.
    if (c && c->IsColorCamera() && !c->IsSupportGenicamCamera())
        return true;
    QMutexLocker lock(&mutex); // the preview thread asks with every frame
    return saveAdjustedImageFlag;
}

bool FileSaveManager::IsKeepPreviewChecked() const
{
    QMutexLocker lock(&mutex);
    return keepPreviewFlag;
}

// Unlike the other setters here, this one does not call SaveConfig().
void FileSaveManager::SetKeepPreviewChecked(bool on)
{
    QMutexLocker lock(&mutex);
    keepPreviewFlag = on;
}

// False needs all of these: save format 2, at least two frames per stack, a camera that is not a
// colour one outside GenICam, and the adjusted-image flag off. Format 2 with one frame per stack
// therefore still swaps.
bool FileSaveManager::IsNeedSwapRedBlueChannel()
{
    QMutexLocker lock(&mutex);
    if (!(GetSaveFormat() == 2 && framesPerStack >= 2))
        return true;
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsColorCamera() && !c->IsSupportGenicamCamera())
        return true;
    return saveAdjustedImageFlag;
}
