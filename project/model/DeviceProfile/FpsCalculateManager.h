#pragma once
// Frame rate of the camera stream, measured from the arrival of frames.
//
// FrameRateWindow is the measurement itself, on milliseconds handed in by
// the caller: the first frame starts timing and is not counted; every later
// frame is counted, and the first frame more than 1000 ms after the window
// started closes it with (frames x 1000 / elapsed) and starts the next.
//
// FpsCalculateManager is the process-wide singleton the frame pipeline
// feeds once per received frame (on the frame thread); it announces every
// closed window with signalUpdateFps, which reaches GUI receivers queued.
// The rates are atomics: the GUI and the pipeline read them from other
// threads and see the last closed window. Until the first window closes,
// the camera rate is the rate of the frames counted so far, once they span
// 100 ms (a first interval of 100 ms or more gives it alone; 0 before): a
// capture started in the stream's first second sizes its buffers and its
// video's play rate by it. Every new stream of the camera (the live view
// started again after a stop: another camera, a trigger, a preset) and
// every change of its pace within a stream (a new exposure time or frame
// rate) starts a new window the same way, so that the pause between two
// streams is never measured and no stream is given another's rate: the
// rate is 0 (not measured yet) until the new frames give one, and 0 is
// announced, which clears the rate shown. Each window has a lock of its
// own: the camera's data callback runs on a thread of the camera SDK, which
// is a new one with every capture (and tests feed from their own), so the
// feeders are not one thread.

#include "deviceprofile_export.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>

#include <atomic>

class DEVICEPROFILE_EXPORT FrameRateWindow
{
public:
    // Counts one frame arriving at `nowMs`; returns true and sets `rate`
    // when the frame closes a window.
    bool Update(qint64 nowMs, float& rate);
    // Until a window has closed: the rate of the frames counted so far at
    // `nowMs`, once they span 100 ms or more (one interval or more); 0
    // otherwise, and always once a window has closed.
    float FirstWindowEstimate(qint64 nowMs) const;
    // A new stream: its next frame starts timing, and its first window is
    // estimated as the first one of all.
    void Restart();

private:
    qint64 windowStartMs = 0;
    int frameCounter = -1; // -1: timing has not started
    bool closedOnce = false;
};

class DEVICEPROFILE_EXPORT FpsCalculateManager : public QObject
{
    Q_OBJECT

public:
    static FpsCalculateManager* GetInstance();

    // Frame thread: one call per frame received from the camera.
    void UpdateFps();
    float GetFps() const { return fps.load(std::memory_order_relaxed); }
    // Any thread: the camera's stream starts again (called before its first
    // frame can arrive), or its frames come at another pace from now on; the
    // measurement starts a new window, the rate is 0 until the new frames
    // give one, and 0 is announced.
    void StartNewStream();
    // The same measurement on a second event stream.
    void UpdateActualFps();
    float GetActualFps() const;
    // Tests: the windows read `nowMs` as the time from now on instead of the
    // manager's clock (a negative value returns to the clock).
    void SetFixedTime(qint64 nowMs) { fixedTimeMs.store(nowMs, std::memory_order_relaxed); }

signals:
    // The rate of a closed window; 0 when a new measurement starts (no rate
    // yet).
    void signalUpdateFps(float fps);

private:
    FpsCalculateManager();
    qint64 NowMs() const;

    // Monotonic time base of both windows; started at creation.
    QElapsedTimer clock;
    std::atomic<qint64> fixedTimeMs{-1};
    QMutex fpsWindowMutex; // guards fpsWindow
    FrameRateWindow fpsWindow;
    std::atomic<float> fps{0.0f};
    QMutex actualWindowMutex; // guards actualWindow
    FrameRateWindow actualWindow;
    std::atomic<float> actualFps{0.0f};
};

// Frames received since capture last started. Fed by the frame thread, read
// by the coordinator's poll thread (an atomic counter).
class DEVICEPROFILE_EXPORT FrameCountCalculateManager
{
public:
    static FrameCountCalculateManager* GetInstance();

    void UpdateFrameCount() { frameCount.fetch_add(1, std::memory_order_relaxed); }
    void ResetFrameCount() { frameCount.store(0, std::memory_order_relaxed); }
    int GetFrameCount() const { return frameCount.load(std::memory_order_relaxed); }

private:
    FrameCountCalculateManager() = default;

    std::atomic<int> frameCount{0};
};
