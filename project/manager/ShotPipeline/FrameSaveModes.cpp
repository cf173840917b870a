// The capture engine's mode predicates, frames per result and ring sizes.
#include "FrameSaveManager.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "ImageProcessManager.h"
#include "ShotStore.h"

#include <algorithm>
#include <climits>

namespace {

FileSaveManager* Settings()
{
    return FileSaveManager::GetInstance();
}

// The measured frame rate; a rate not measured yet counts as 1 frame/s.
double FrameRate()
{
    const float fps = FpsCalculateManager::GetInstance()->GetFps();
    return fps > 0.0f ? double(fps) : 1.0;
}

} // namespace

bool FrameSaveManager::IsImageProcess() const
{
    ImageProcessManager* processing = ImageProcessManager::GetInstance();
    return IsNormalCapture() && (processing->IsImageAverage() || processing->IsImageIntegral());
}

bool FrameSaveManager::IsRAMSave() const
{
    return Settings()->IsRamSave() && !IsImageProcess();
}

bool FrameSaveManager::IsDiskNormalCapture() const
{
    return IsNormalCapture() && !Settings()->IsRamSave() && Settings()->IsTotalFrameChecked() && !IsImageProcess();
}

bool FrameSaveManager::IsTotalFrameChecked() const
{
    return IsImageProcess() || Settings()->IsTotalFrameChecked();
}

bool FrameSaveManager::IsAutoStop() const
{
    return IsNormalRecord() ? Settings()->IsAutoStop() : true;
}

bool FrameSaveManager::IsTimeAutoStop() const
{
    const bool byCount = Settings()->IsTotalFrameChecked();
    if (IsNormalRecord())
        return !byCount && Settings()->IsAutoStop();
    return !byCount;
}

int FrameSaveManager::GetProcessFrames() const
{
    ImageProcessManager* processing = ImageProcessManager::GetInstance();
    int frames = 1;
    if (processing->IsImageAverage())
        frames = std::max(1, processing->GetImageAverageNumber());
    if (!processing->IsImageIntegral())
        return frames;
    if (!processing->IsTimeIntegral())
        return std::max(1, processing->GetImageIntegralNumber());
    // Integration by time: the frames the integration time holds at the
    // measured rate (ms x frames/s / 1000), at least those of the exposure.
    DeviceCore* camera = DeviceCore::GetInstance();
    double exposure = camera ? camera->GetExposureTime() : 0.0;
    if (exposure <= 0.0)
        exposure = 1.0;
    const double time = processing->GetIntegralTime();
    if (exposure < 30.0)
        frames = std::max(1, int(std::min(double(INT_MAX), time * FrameRate() / 1000.0)));
    return std::max(frames, int(std::min(double(INT_MAX), time / exposure)));
}

int FrameSaveManager::GetTotalFrame() const
{
    const qint64 total = qint64(Settings()->totalFrame) * GetProcessFrames();
    return int(std::min<qint64>(INT_MAX, total));
}

int FrameSaveManager::GetProgressBarMaxValue() const
{
    if (IsNormalRecord() && !Settings()->IsAutoStop())
        return 100;
    if (!IsImageProcess())
        return Settings()->GetProgressBarMaxValue();
    return GetTotalFrame();
}

int FrameSaveManager::GetBufListSize() const
{
    FileSaveManager* settings = Settings();
    if (IsImageProcess() || !settings->IsRamSave())
        return 2;
    if (settings->IsTotalFrameChecked())
        return int(std::min<qint64>(INT_MAX, qint64(GetTotalFrame()) + 1));
    const double frames = (double(settings->GetTotalTimeInMs()) * FrameRate() / 1000.0 + 1.0) * 1.1;
    const qint64 frameSize = ShotStore::GetInstance()->GetSaveFrameSize();
    const int fit = settings->GetMaxFrames(int(std::min<qint64>(INT_MAX, frameSize)));
    return std::max(1, std::min(fit, int(std::min(double(INT_MAX), frames))));
}
