// The capture engine's mode predicates, frames per result, ring sizes and
// what a frame takes in memory and on the disk. While a capture runs they
// read the settings taken when it started.
#include "FrameSaveManager.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "ImageProcessManager.h"
#include "ImageSaveManager.h"
#include "ShotStore.h"
#include "SpectrumSaveManager.h"

#include <algorithm>
#include <climits>

// Gathers the user's choices from several singletons into one CaptureSettings value and derives
// from it how a capture behaves. Settings() hands out the running capture's snapshot or, when
// there is none, a fresh one. The predicates build on each other: IsImageProcess is decided first,
// and both IsRAMSave and IsDiskNormalCapture exclude it. GetProcessFrames turns results into
// camera frames for GetTotalFrame, which in turn feeds the progress range and the memory ring's
// size.
CaptureSettings CaptureSettings::Current()
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    ImageProcessManager* processing = ImageProcessManager::GetInstance();
    CaptureSettings s;
    // The format answers first: they settle an empty or impossible choice.
    s.tif = files->IsTifFormatChecked();
    s.hvr = files->IsHvrFormatChecked();
    s.saveFormat = files->GetSaveFormat();
    s.swapRedBlue = files->IsNeedSwapRedBlueChannel();
    s.file = files->GetSettingsSnapshot();
    s.totalFrameChecked = files->IsTotalFrameChecked();
    s.progressMax = files->GetProgressBarMaxValue();
    s.average = processing->IsImageAverage();
    s.integral = processing->IsImageIntegral();
    s.timeIntegral = s.integral && processing->IsTimeIntegral();
    s.averageNumber = processing->GetImageAverageNumber();
    s.integralNumber = processing->GetImageIntegralNumber();
    s.integralTime = processing->GetIntegralTime();
    const double fps = FpsCalculateManager::GetInstance()->GetCameraFps();
    // A rate not measured yet counts as 1, so that sizes derived from time do not collapse to
    // zero: 5000 ms then still stands for 5 frames.
    s.frameRate = fps > 0.0 ? fps : 1.0;
    if (s.timeIntegral) {
        DeviceCore* camera = DeviceCore::GetInstance();
        s.exposure = camera ? camera->GetExposureTime() : 0.0;
    }
    s.frameSize = ShotStore::GetInstance()->GetSaveFrameSize();
    return s;
}

// The atomic load gives the caller its own reference, so a snapshot stays alive while it is used.
// Without a run every call builds a new one, and two calls may differ.
std::shared_ptr<const CaptureSettings> FrameSaveManager::Settings() const
{
    std::shared_ptr<const CaptureSettings> run = std::atomic_load(&runSettings);
    return run ? run : std::make_shared<const CaptureSettings>(CaptureSettings::Current());
}

bool FrameSaveManager::IsImageProcess() const
{
    const auto s = Settings();
    return IsNormalCapture() && (s->average || s->integral);
}

bool FrameSaveManager::IsRAMSave() const
{
    return Settings()->file.ramSaveFlag && !IsImageProcess();
}

bool FrameSaveManager::IsDiskNormalCapture() const
{
    const auto s = Settings();
    return IsNormalCapture() && !s->file.ramSaveFlag && s->totalFrameChecked && !IsImageProcess();
}

// Averaging and integration end by count even when a time is chosen, so InitTimes starts no total
// timer for such a normal capture.
bool FrameSaveManager::IsTotalFrameChecked() const
{
    return IsImageProcess() || Settings()->totalFrameChecked;
}

bool FrameSaveManager::IsAutoStop() const
{
    return IsNormalRecord() ? Settings()->file.autoStopFlag : true;
}

bool FrameSaveManager::IsTimeAutoStop() const
{
    const auto s = Settings();
    if (IsNormalRecord())
        return !s->totalFrameChecked && s->file.autoStopFlag;
    return !s->totalFrameChecked;
}

// With averaging and integration both on, integrating by number decides the count alone.
int FrameSaveManager::GetProcessFrames() const
{
    const auto s = Settings();
    int frames = 1;
    if (s->average)
        frames = std::max(1, s->averageNumber);
    if (!s->integral)
        return frames;
    if (!s->timeIntegral)
        return std::max(1, s->integralNumber);
    // Integration by time: the frames the integration time holds at the
    // camera's rate (ms x frames/s / 1000), at least those of the exposure.
    const double exposure = s->exposure > 0.0 ? s->exposure : 1.0;
    const double time = s->integralTime;
    // Example: 1000 ms at 25 frames/s with 10 ms exposure gives 25 by rate and 100 by exposure, so
    // 100 is returned. From 30 ms exposure on, the rate is not consulted.
    if (exposure < 30.0)
        frames = std::max(1, int(std::min(double(INT_MAX), time * s->frameRate / 1000.0)));
    // The limit is applied while the value is still a double, because converting one beyond int's
    // range is undefined.
    return std::max(frames, int(std::min(double(INT_MAX), time / exposure)));
}

// Counts camera frames, not files: 10 results of 8 frames each give 80. The product is formed in
// 64 bits and then capped.
int FrameSaveManager::GetTotalFrame() const
{
    const qint64 total = qint64(Settings()->file.totalFrame) * GetProcessFrames();
    return int(std::min<qint64>(INT_MAX, total));
}

int FrameSaveManager::GetProgressBarMaxValue() const
{
    const auto s = Settings();
    // A record without auto stop has no known end, so its range is a fixed 100.
    if (IsNormalRecord() && !s->file.autoStopFlag)
        return 100;
    if (!IsImageProcess())
        return s->progressMax;
    return GetTotalFrame();
}

int FrameSaveManager::GetBufListSize() const
{
    const auto s = Settings();
    if (IsImageProcess() || !s->file.ramSaveFlag)
        return IsNormalRecord() && !IsImageProcess() ? kDiskRecordBlocks : kDiskAcquireBlocks;
    // One block more than the frames, since BeforeObtain keeps one spare.
    if (s->totalFrameChecked)
        return int(std::min<qint64>(INT_MAX, qint64(GetTotalFrame()) + 1));
    // One extra frame and a tenth in reserve: 10000 ms at 30 frames/s gives 301 x 1.1, so 331
    // blocks, unless GetMaxFrames allows fewer.
    const double frames =
        (double(FileSaveManager::GetTimeInMs(s->file.totalTime)) * s->frameRate / 1000.0 + 1.0) * 1.1;
    const int fit = FileSaveManager::GetInstance()->GetMaxFrames(int(std::min<qint64>(INT_MAX, s->frameSize)));
    return std::max(1, std::min(fit, int(std::min(double(INT_MAX), frames))));
}

FrameSaveManager::FrameFootprint FrameSaveManager::GetFrameFootprint(SaveKind kind) const
{
    ShotStore* store = ShotStore::GetInstance();
    FrameFootprint footprint;
    footprint.memory = store->GetSaveFrameSize();
    const HVCAM_FRAME frame = store->GetSaveFrameRecord();
    switch (kind) {
    case SaveKind::Images:
        // Uses the settings as they are now, even while a capture runs on its snapshot.
        footprint.disk = ImageSaveManager::DiskBytesPerFrame(CaptureSettings::Current(), frame, IsSaveMeasure());
        break;
    case SaveKind::Video: {
        // The recorder takes 8-bit frames, grey or colour; a burnt-in scale
        // bar makes them colour. A compressing encoder writes less.
        const int channels = VideoScaleBar() ? 3 : std::max<int>(1, frame.channels);
        constexpr qint64 kVideoFrameOverhead = 64; // the frame's chunk and index entry
        // A grey 1920 x 1080 frame counts 2073664 bytes, or 6220864 with the scale bar. The
        // leading cast keeps the product in 64 bits.
        footprint.disk = qint64(frame.width) * frame.height * channels + kVideoFrameOverhead;
        break;
    }
    case SaveKind::Spectrum:
        footprint.disk = SpectrumSaveManager::DiskBytesPerFrame(frame);
        break;
    }
    return footprint;
}

int FrameSaveManager::SetTotalFrame(int count, SaveKind kind)
{
    const FrameFootprint footprint = GetFrameFootprint(kind);
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetTotalFrame(count, footprint.memory, footprint.disk);
    // Read back because the stored count may differ from the one requested; callers should go on
    // with this value.
    return files->GetTotalFrame();
}
