#include "FpsCalculateManager.h"

#include "ProfileLog.h"

bool FrameRateWindow::Update(qint64 nowMs, float& rate)
{
    if (frameCounter < 0)
        windowStartMs = nowMs;
    ++frameCounter;
    const qint64 elapsed = nowMs - windowStartMs;
    if (elapsed <= 1000)
        return false;
    rate = static_cast<float>(frameCounter * 1000.0 / static_cast<double>(elapsed));
    frameCounter = 0;
    windowStartMs = nowMs;
    closedOnce = true;
    return true;
}

float FrameRateWindow::FirstWindowEstimate(qint64 nowMs) const
{
    const qint64 elapsed = nowMs - windowStartMs;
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
    if (closed)
        emit signalUpdateFps(rate);
}

void FpsCalculateManager::StartNewStream()
{
    {
        QMutexLocker lock(&fpsWindowMutex);
        fpsWindow.Restart();
        fps.store(0.0f, std::memory_order_relaxed);
    }
    emit signalUpdateFps(0.0f);
}

void FpsCalculateManager::UpdateActualFps()
{
    float rate = 0;
    bool closed = false;
    {
        QMutexLocker lock(&actualWindowMutex);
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
