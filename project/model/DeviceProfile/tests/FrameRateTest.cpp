// Frame-rate windows on a given clock and the frame counter.
#include "FedFrameRate.h"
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

// Until the first window closes, the rate is that of the frames counted so
// far, once they span 100 ms (one interval of a slow stream is enough); a
// closed window's rate is kept from then on.
TEST(FrameRateWindow, TheFirstWindowGivesTheRateOfItsFramesSoFar)
{
    const struct {
        qint64 step;
        qint64 at;
        float estimate;
    } rows[] = {{10, 0, 0}, {10, 10, 0}, {10, 90, 0}, {10, 100, 100}, {10, 500, 100}, {10, 1000, 100},
                {10, 1010, 0}, {10, 1500, 0}, {40, 80, 0}, {40, 120, 25}, {250, 250, 4}, {250, 500, 4}};
    for (const auto& row : rows) {
        FrameRateWindow window;
        float rate = 0;
        for (qint64 t = 0; t <= row.at; t += row.step)
            window.Update(t, rate);
        EXPECT_FLOAT_EQ(row.estimate, window.FirstWindowEstimate(row.at)) << "frames every " << row.step
                                                                          << " ms up to " << row.at << " ms";
    }
}

// The stream's first second: the camera rate is the rate so far, without an
// announcement; the first closed window is announced and kept.
TEST(FpsCalculateManager, TheStreamsFirstSecondGivesTheRateOfItsFramesSoFar)
{
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    QSignalSpy updates(fps, &FpsCalculateManager::signalUpdateFps);
    fed.Frames(0, 300, 10);
    EXPECT_FLOAT_EQ(100.0f, fps->GetFps());
    EXPECT_EQ(0, updates.count());
    fed.Frames(320, 1020, 20);
    ASSERT_EQ(1, updates.count());
    const float closed = updates.at(0).at(0).toFloat();
    EXPECT_NEAR(64.7f, closed, 0.1f); // 66 intervals in 1020 ms
    fed.Frames(1030, 1500, 10);
    EXPECT_FLOAT_EQ(closed, fps->GetFps()) << "the closed window's rate stays until the next closes";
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

// The live view stopped for ten seconds and started again (the file view
// looked at, another camera, a new exposure): the new stream is measured
// from its own frames. The window open at the stop is not closed by the new
// stream's first frame with a rate that counts the pause, and until the new
// frames give a rate, there is none (0), not the one measured before the
// stop.
TEST(FpsCalculateManager, ANewStreamAfterAPauseIsMeasuredFromItsOwnFrames)
{
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    ASSERT_FLOAT_EQ(10.0f, fed.Stream(100, 1500)); // 10 frames per second; a window closes at 1100
    fps->StartNewStream();
    QSignalSpy updates(fps, &FpsCalculateManager::signalUpdateFps);
    fed.Frames(11500, 11540, 40); // 25 frames per second, two frames in
    EXPECT_EQ(0.0f, fps->GetFps()) << "not measured yet: not the rate before the stop";
    fed.Frames(11580, 11900, 40);
    EXPECT_FLOAT_EQ(25.0f, fps->GetFps());
    EXPECT_EQ(0, updates.count()) << "no window counting the pause";
    fed.Frames(11940, 12540, 40);
    ASSERT_EQ(1, updates.count());
    EXPECT_FLOAT_EQ(25.0f, updates.at(0).at(0).toFloat());
}

// The data callback of one capture and the next, and a second stream, feed
// the windows from different threads while the GUI reads the rates and
// starts new streams.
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
    for (int i = 0; i < 2000; ++i) {
        seen = std::max(seen, fps->GetFps() + fps->GetActualFps());
        if (i % 100 == 0)
            fps->StartNewStream();
    }
    for (std::thread& feeder : feeders)
        feeder.join();
    EXPECT_GE(seen, 0.0f);
    EXPECT_GE(fps->GetFps(), 0.0f);
}

// A camera switched to, or a new exposure, from a fast stream to a slow one
// and back: from the new stream's start on, its rate is never the stream
// before's (a capture started then was sized, and its video played, by the
// other camera's rate): 0, announced at the start so that the shown rate is
// cleared, until the new frames give their own, which they do once they span
// 100 ms: a slow stream with its first interval, a fast one within its first
// 100 ms.
TEST(FpsCalculateManager, ANewStreamIsNeverGivenTheRateOfTheStreamBefore)
{
    const struct
    {
        qint64 before; // ms between frames of the stream before
        qint64 after;  // and of the new one
        qint64 ratedAt; // ms after the new stream's first frame
    } rows[] = {
        {10, 500, 500},   // 100 fps to 2 fps: its first interval
        {500, 10, 100},   // and back: its frames of 100 ms
        {10, 2000, 2000}, // to half a frame a second
        {40, 60, 120},    // 25 to 16.7 fps: two intervals
    };
    FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
    qint64 now = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "frames every " << row.before << " ms, then every " << row.after << " ms");
        fps->StartNewStream();
        for (const qint64 end = now + 2500; now <= end; now += row.before) {
            fps->SetFixedTime(now);
            fps->UpdateFps();
        }
        ASSERT_NEAR(1000.0 / double(row.before), fps->GetFps(), 0.01 * 1000.0 / double(row.before));
        QSignalSpy updates(fps, &FpsCalculateManager::signalUpdateFps);
        fps->StartNewStream();
        ASSERT_EQ(1, updates.count());
        EXPECT_EQ(0.0f, updates.at(0).at(0).toFloat()) << "the shown rate cleared";
        EXPECT_EQ(0.0f, fps->GetFps()) << "before the new stream's first frame";
        const qint64 first = now + 300; // the new camera's first frame
        for (qint64 offset = 0; offset <= row.ratedAt + 3 * row.after; offset += row.after) {
            fps->SetFixedTime(first + offset);
            fps->UpdateFps();
            if (offset < row.ratedAt)
                EXPECT_EQ(0.0f, fps->GetFps()) << offset << " ms into the new stream";
            else
                EXPECT_NEAR(1000.0 / double(row.after), fps->GetFps(), 0.01 * 1000.0 / double(row.after))
                    << offset << " ms into the new stream";
        }
        now = first + row.ratedAt + 3 * row.after + 5000;
    }
    fps->StartNewStream();
    fps->SetFixedTime(-1);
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
