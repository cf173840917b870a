#pragma once

// The frame-rate manager fed with frames at times a test chooses instead of
// the clock's. Once the object goes the clock is the manager's own again and
// no rate is kept, so that no later case starts from a rate of this one.

#include "FpsCalculateManager.h"

class FedFrameRate
{
public:
    FedFrameRate() = default;
    FedFrameRate(const FedFrameRate&) = delete;
    FedFrameRate& operator=(const FedFrameRate&) = delete;
    ~FedFrameRate()
    {
        fps->SetFixedTime(-1);
        fps->StartNewStream();
    }

    // Frames of the stream running every `everyMs` from `fromMs` up to
    // `untilMs`. The clock stays at the last frame's time until RealClock().
    // Returns the time the next frame of that pace would come at.
    qint64 Frames(qint64 fromMs, qint64 untilMs, qint64 everyMs)
    {
        qint64 t = fromMs;
        for (; t <= untilMs; t += everyMs) {
            fps->SetFixedTime(t);
            fps->UpdateFps();
        }
        return t;
    }

    // A new stream at `pace` whose frames come every `everyMs` from 0 to
    // `untilMs`. Returns the rate measured.
    float Stream(qint64 everyMs, qint64 untilMs, const StreamPace& pace = StreamPace())
    {
        fps->StartNewStream(pace);
        Frames(0, untilMs, everyMs);
        return fps->GetFps();
    }

    // The manager's own clock for the frames that come next.
    void RealClock() { fps->SetFixedTime(-1); }

    FpsCalculateManager* const fps = FpsCalculateManager::GetInstance();
};
