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
// announced, which clears the rate shown. Only a stream started again at
// the pace of the one before (the same camera with the same settings, a
// StreamPace equal to the last one given) keeps the rate measured before,
// until its own frames give one, and only where that pace sets the rate
// (StreamPace::IsSteady). The camera's settings may change while it streams
// without a new stream being started (a GenICam node, the camera's own
// automatic exposure): the pace is checked again where the stream stops and
// after such writes (CheckPace), so that a rate measured at another pace is
// never kept. Each window has a lock of its
// own: the camera's data callback runs on a thread of the camera SDK, which
// is a new one with every capture (and tests feed from their own), so the
// feeders are not one thread.

#include "deviceprofile_export.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>

#include <QByteArray>

#include <array>
#include <atomic>

class DeviceCore;

// What sets the pace of a camera's frames: the camera itself, its exposure
// time, its frame-rate setting and the rate it reports, its resolution,
// binning, region, bit depth, trigger mode and automatic exposure. Two
// streams of the same steady pace run at the same rate. A pace made without
// a camera is unknown and the same as none.
struct DEVICEPROFILE_EXPORT StreamPace
{
    // The pace `camera` is set to now (its getters are read; GUI thread).
    static StreamPace Of(DeviceCore* camera);
    bool SameAs(const StreamPace& other) const;
    // Whether the settings alone give the rate of frames at this pace: a
    // camera, no automatic exposure (the camera changes its exposure itself,
    // at any time) and no trigger mode (the frames come at the trigger's
    // rate, which no setting holds).
    bool IsSteady() const;

    const DeviceCore* camera = nullptr;
    QByteArray name;
    double exposure = 0.0;
    double frameRate = 0.0;
    double reportedRate = 0.0;
    int resolution = 0;
    std::array<int, 3> binning{};
    std::array<int, 5> roi{};
    int bitDepth = 0;
    int trigger = 0;
    int autoExposure = 0; // 0 off; continuous or once otherwise
};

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
    // The rate measured on the stream's own frames (0: none yet).
    float GetFps() const { return fps.load(std::memory_order_relaxed); }
    // The camera's frame rate as every user of it takes it (the sizes and
    // play rate of a capture, the frames of an integration, the automatic
    // acquisition buffer): the rate measured on the stream's frames; until
    // they give one, the rate the current camera is expected to run at
    // (ExpectedFps), except in a trigger mode, where the frames come at the
    // trigger's rate: there only the measured rate. 0 when none is known.
    // Any thread.
    double GetCameraFps() const;
    // The rate `camera` runs at by its settings: the lowest of its frame-rate
    // setting (where it has one switched on), the most frames a second it
    // reports, and the most its exposure time lets through, at most
    // kMostExpectedFps; 0 when none is known (no camera, no rate reported
    // and no exposure).
    static double ExpectedFps(DeviceCore* camera);
    // The frame rate `camera` is set to run at (0: none, or switched off). A
    // GenICam camera that reports its current rate as its frame rate holds
    // its setting in its maximum.
    static double FrameRateSetting(DeviceCore* camera);
    static constexpr double kMostExpectedFps = 1000.0;
    // Any thread: the camera's stream starts again (called before its first
    // frame can arrive), or its frames come at another pace from now on; the
    // measurement starts a new window. At `pace`, the pace of the stream
    // before (the live view stopped and started again with nothing changed),
    // where that pace is steady, the rate measured before is kept and
    // announced until the new frames give one; at any other pace (or an
    // unknown one) the rate is 0 until then, and 0 is announced.
    void StartNewStream(const StreamPace& pace = StreamPace());
    // The camera's settings may have changed without StartNewStream: `now`
    // is its pace read after the change, or where its stream has stopped
    // (no frame is counted after that). Where `now` differs from the pace of
    // the stream measured, the frames came or come at another pace:
    // StartNewStream(now), so that the rate measured is not kept for a
    // stream at either pace. Nothing changes otherwise. Any thread.
    void CheckPace(const StreamPace& now);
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
    QMutex fpsWindowMutex; // guards fpsWindow and streamPace
    FrameRateWindow fpsWindow;
    StreamPace streamPace; // the pace of the stream measured now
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
