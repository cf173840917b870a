// Frame-rate windows on a given clock and the frame counter.
#include "FpsCalculateManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Feeds frames at the given times; returns the rates of closed windows.
std::vector<float> Rates(const std::vector<qint64>& times)
{
    FrameRateWindow window;
    std::vector<float> rates;
    for (qint64 t : times) {
        float rate = 0;
        if (window.Update(t, rate))
            rates.push_back(rate);
    }
    return rates;
}

std::vector<qint64> Every(qint64 step, qint64 last)
{
    std::vector<qint64> times;
    for (qint64 t = 0; t <= last; t += step)
        times.push_back(t);
    return times;
}

TEST(FrameRateWindow, WindowClosesOnlyAfterMoreThanOneSecond)
{
    EXPECT_TRUE(Rates(Every(100, 1000)).empty());
    const std::vector<float> rates = Rates(Every(100, 1100));
    ASSERT_EQ(1u, rates.size());
    EXPECT_FLOAT_EQ(10.0f, rates[0]);

    const std::vector<float> fast = Rates(Every(10, 1010));
    ASSERT_EQ(1u, fast.size());
    EXPECT_FLOAT_EQ(100.0f, fast[0]);
}

TEST(FrameRateWindow, PauseEndsInOneLongWindowAndSingleFrameGivesNothing)
{
    EXPECT_TRUE(Rates({5}).empty());
    const std::vector<float> rates = Rates({0, 10000});
    ASSERT_EQ(1u, rates.size());
    EXPECT_NEAR(0.1f, rates[0], 1e-6f);
}

TEST(FpsCalculateManager, FirstFrameGivesNoRate)
{
    FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
    QSignalSpy updates(fps, &FpsCalculateManager::signalUpdateFps);
    fps->UpdateFps();
    EXPECT_EQ(0, updates.count());
    EXPECT_EQ(0.0f, fps->GetFps());
    EXPECT_EQ(0.0f, fps->GetActualFps());
}

// The data callback of one capture and the next, and a second stream, feed
// the windows from different threads while the GUI reads the rates.
TEST(FpsCalculateManager, WindowsFedFromSeveralThreadsAtOnce)
{
    FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
    std::vector<std::thread> feeders;
    for (int t = 0; t < 3; ++t)
        feeders.emplace_back([fps, t] {
            for (int i = 0; i < 2000; ++i) {
                if (t == 2)
                    fps->UpdateActualFps();
                else
                    fps->UpdateFps();
            }
        });
    float seen = 0;
    for (int i = 0; i < 2000; ++i)
        seen = std::max(seen, fps->GetFps() + fps->GetActualFps());
    for (std::thread& feeder : feeders)
        feeder.join();
    EXPECT_GE(seen, 0.0f);
    EXPECT_GE(fps->GetFps(), 0.0f);
}

TEST(FrameCountCalculateManager, CountsFramesFromAnotherThreadSinceTheLastReset)
{
    FrameCountCalculateManager* count = FrameCountCalculateManager::GetInstance();
    count->ResetFrameCount();
    std::thread frames([count] {
        for (int i = 0; i < 3; ++i)
            count->UpdateFrameCount();
    });
    frames.join();
    EXPECT_EQ(3, count->GetFrameCount());
    count->ResetFrameCount();
    EXPECT_EQ(0, count->GetFrameCount());
}

} // namespace
