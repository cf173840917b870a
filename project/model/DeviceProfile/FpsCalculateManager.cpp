/*
 * Turns frame arrival times into frame rates and gives an expected rate while none has been
 * measured. A window counts arrivals and yields a rate when it closes; the manager holds one
 * window per event stream, each under its own mutex, and publishes the results as atomics that can
 * be read without the lock. StreamPace is a snapshot of camera settings, and comparing two of them
 * decides whether a measured rate outlives a restart of the stream. StartNewStream has to run
 * before the first frame of the new stream, or the pause before it is counted as frame time.
 */
#include "FpsCalculateManager.h"

#include "DeviceCore.h"
#include "ProfileLog.h"
#include "TriggerManager.h"

#include <algorithm>
#include <cmath>

StreamPace StreamPace::Of(DeviceCore* camera)
{
    StreamPace pace;
    // The default pace has a null camera, so SameAs and IsSteady both return false for it and no
    // rate is kept on its account.
    if (!camera)
        return pace;
    pace.camera = camera;
    pace.name = QByteArray(camera->GetCameraName());
    pace.exposure = camera->GetExposureTime();
    pace.frameRate = FpsCalculateManager::FrameRateSetting(camera);
    pace.reportedRate = camera->IsSupportMaxFrameRate() ? camera->GetMaxFrameRate() : 0.0;
    pace.resolution = camera->GetResolution();
    pace.binning = {camera->GetBinning(), camera->GetBinningHorizontal(), camera->GetBinningVertical()};
    _tagHLCAM_ROI_ATTR roi{};
    // When the region can't be read, the five zeros stay, so two failed reads still compare equal.
    if (camera->GetROI(&roi))
        pace.roi = {roi.bEnable, roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight};
    pace.bitDepth = camera->GetBitOfDepth();
    pace.trigger = TriggerManager::GetInstance()->GetTriggerMode();
    pace.autoExposure = camera->GetAutoExposure();
    return pace;
}

bool StreamPace::SameAs(const StreamPace& other) const
{
    // Only this side's camera needs the null test, because equality then covers the other. The
    // name is compared as well as the pointer, so one DeviceCore object reporting another camera
    // name counts as another pace.
    return camera && camera == other.camera && name == other.name && exposure == other.exposure &&
           frameRate == other.frameRate && reportedRate == other.reportedRate && resolution == other.resolution &&
           binning == other.binning && roi == other.roi && bitDepth == other.bitDepth && trigger == other.trigger &&
           autoExposure == other.autoExposure;
}

bool StreamPace::IsSteady() const
{
    return camera && autoExposure == 0 && trigger == 0;
}

bool FrameRateWindow::Update(qint64 nowMs, float& rate)
{
    // The first frame lifts the counter from -1 to 0 and so only marks the start. With frames
    // every 100 ms from 0, the frame at 1000 doesn't close the window yet; the one at 1100 does,
    // with 11 x 1000 / 1100 = 10.
    if (frameCounter < 0)
        windowStartMs = nowMs;
    ++frameCounter;
    const qint64 elapsed = nowMs - windowStartMs;
    if (elapsed <= 1000)
        return false;
    rate = static_cast<float>(frameCounter * 1000.0 / static_cast<double>(elapsed));
    // Back to 0 and not -1: the closing frame is also the start of the next window, so no interval
    // between frames is lost.
    frameCounter = 0;
    windowStartMs = nowMs;
    closedOnce = true;
    return true;
}

float FrameRateWindow::FirstWindowEstimate(qint64 nowMs) const
{
    const qint64 elapsed = nowMs - windowStartMs;
    // The counter is below 1 both before timing starts and after the first frame alone. Frames at
    // 0, 40, 80 and 120 ms give 3 x 1000 / 120 = 25.
    if (closedOnce || frameCounter < 1 || elapsed < 100)
        return 0.0f;
    return static_cast<float>(frameCounter * 1000.0 / static_cast<double>(elapsed));
}

void FrameRateWindow::Restart()
{
    windowStartMs = 0;
    frameCounter = -1;
    closedOnce = false;
}

FpsCalculateManager* FpsCalculateManager::GetInstance()
{
    // Made once even when the preview and the callback thread ask first
    // at the same time.
    static FpsCalculateManager* const instance = new FpsCalculateManager();
    return instance;
}

FpsCalculateManager::FpsCalculateManager()
{
    clock.start();
}

qint64 FpsCalculateManager::NowMs() const
{
    const qint64 fixed = fixedTimeMs.load(std::memory_order_relaxed);
    return fixed >= 0 ? fixed : clock.elapsed();
}

void FpsCalculateManager::UpdateFps()
{
    float rate = 0;
    bool closed = false;
    {
        QMutexLocker lock(&fpsWindowMutex);
        const qint64 now = NowMs();
        closed = fpsWindow.Update(now, rate);
        if (!closed)
            rate = fpsWindow.FirstWindowEstimate(now);
        // Stored under the lock: a new stream started meanwhile keeps its 0,
        // not this one's rate. An estimate is not announced: the shown rate
        // is that of whole windows.
        if (closed || rate > 0.0f)
            fps.store(rate, std::memory_order_relaxed);
    }
    // Emitted after the lock is released, since a directly connected slot that calls
    // StartNewStream or CheckPace would otherwise block on the same mutex.
    if (closed)
        emit signalUpdateFps(rate);
}

void FpsCalculateManager::StartNewStream(const StreamPace& pace)
{
    float kept = 0.0f;
    {
        QMutexLocker lock(&fpsWindowMutex);
        fpsWindow.Restart();
        // Must be compared before streamPace is overwritten below. What is kept may also be an
        // estimate or 0, whichever fps holds now.
        if (pace.IsSteady() && pace.SameAs(streamPace))
            kept = fps.load(std::memory_order_relaxed);
        streamPace = pace;
        fps.store(kept, std::memory_order_relaxed);
    }
    emit signalUpdateFps(kept);
}

void FpsCalculateManager::CheckPace(const StreamPace& now)
{
    {
        QMutexLocker lock(&fpsWindowMutex);
        // The lock ends with this block because StartNewStream takes the same non-recursive mutex.
        // A pace without a camera never matches, so it restarts the measurement.
        if (now.SameAs(streamPace))
            return;
    }
    StartNewStream(now);
}

double FpsCalculateManager::GetCameraFps() const
{
    const float measured = GetFps();
    if (measured > 0.0f)
        return double(measured);
    if (!TriggerManager::GetInstance()->IsStreamMode())
        return 0.0;
    return ExpectedFps(DeviceCore::GetInstance());
}

double FpsCalculateManager::FrameRateSetting(DeviceCore* camera)
{
    if (!camera || !camera->IsSupportFrameRate())
        return 0.0;
    if (camera->IsSupportFrameRateMode() && !camera->GetFrameRateMode())
        return 0.0;
    if (camera->IsSupport("CurrentFrameRate", HLXML_DEVICE_CAMERA))
        return camera->GetMaxFrameRate();
    return camera->GetFrameRate();
}

double FpsCalculateManager::ExpectedFps(DeviceCore* camera)
{
    if (!camera)
        return 0.0;
    double rate = 0.0;
    // Lowers rate to the smallest usable limit; zero, negative and non-finite limits are ignored,
    // and the first usable one replaces the 0. A setting of 60, a reported 45 and an exposure of
    // 40 ms (1000 / 40 = 25) lead through 60 and 45 to 25.
    const auto bound = [&rate](double most) {
        if (std::isfinite(most) && most > 0.0)
            rate = rate > 0.0 ? std::min(rate, most) : most;
    };
    bound(FrameRateSetting(camera));
    if (camera->IsSupportMaxFrameRate())
        bound(camera->GetMaxFrameRate());
    const double exposure = camera->GetExposureTime(); // ms
    if (exposure > 0.0)
        bound(1000.0 / exposure);
    return std::min(rate, kMostExpectedFps);
}

void FpsCalculateManager::UpdateActualFps()
{
    float rate = 0;
    bool closed = false;
    {
        QMutexLocker lock(&actualWindowMutex);
        // No estimate is taken here, so actualFps stays 0 until a whole window has closed.
        closed = actualWindow.Update(NowMs(), rate);
    }
    if (closed) {
        actualFps.store(rate, std::memory_order_relaxed);
        emit signalUpdateFps(rate);
    }
}

float FpsCalculateManager::GetActualFps() const
{
    const float rate = actualFps.load(std::memory_order_relaxed);
    PROFILE_DEBUG("FpsCalculateManager::UpdateActualFps:%f", static_cast<double>(rate));
    return rate;
}

FrameCountCalculateManager* FrameCountCalculateManager::GetInstance()
{
    // Made once even when several threads ask first at the same time.
    static FrameCountCalculateManager* const instance = new FrameCountCalculateManager();
    return instance;
}
