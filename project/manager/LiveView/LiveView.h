#pragma once
// The live-preview engine. One thread per process waits for every camera
// frame, runs the per-frame analysis in a fixed order, hands the frame to
// capture and live processing, and emits an 8-bit copy at most every 41 ms.
// It owns the frame record (registered with the frame store as the current
// frame) and the capture buffer attached to the camera. Camera settings that
// need the stream stopped are changed through its setters: stop (joining
// the thread), change, restart when it had been running.
//
// Threads: the lifecycle and the setters may be called from the GUI thread
// and from worker threads (presets, camera update thread); one recursive
// mutex serialises them, and the preview thread never takes it. It is never
// held while an event loop of the GUI thread runs (a dialog, a message box):
// a worker waiting for it would wait for the user's answer. The running
// and frozen flags are atomics. Every signal of the preview thread is
// emitted plainly: receivers on the GUI thread get it queued, so stopping
// never waits for the GUI thread. StopPreview waits for the thread at most
// kStopWaitMs; a thread that does not end by then keeps its buffers and the
// capture of its camera (the camera the start set them up on, even when
// another has been chosen since: the next stop or start after the thread has
// ended releases them there) and the stop reports false; a start refuses
// until the thread has ended.
#include "HvImage.h"
#include "LiveViewPipeline.h"
#include "liveview_export.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRecursiveMutex>
#include <QThread>

#include <atomic>
#include <memory>

class DeviceCore;

class LIVEVIEW_EXPORT LiveView : public QThread
{
    Q_OBJECT
public:
    static constexpr int kStopWaitMs = 10000;
    static constexpr int kWaitTimeoutMs = 1000;
    // The pause after a wait that failed: a camera that fails its waits at
    // once (unplugged, lost) is asked again at this pace until the program
    // has noticed and stops the preview.
    static constexpr int kFailedWaitPauseMs = 10;
    static constexpr qint64 kDisplayIntervalMs = 40;
    static constexpr qint64 kPixelInfoIntervalMs = 1000;

    static LiveView* GetInstance();
    ~LiveView() override;

    bool StartPreview();
    bool StopPreview();
    void RestorePreview();
    // Stops the preview when FrameSave or SpectrunDataSave started it for
    // their save, and reports the stop as StartPreview reports a start
    // (DeviceProfile::signalPreviewStateChanged); nothing otherwise.
    void RestoreStopPreview();
    bool IsPreviewRunning() const { return running.load(); }
    bool IsRestartMarked() const { return restartMark.load(); }

    void FrameSave(bool video, bool delayCapture);
    void SpectrunDataSave();
    void SetFreeze();
    bool IsFrozen() const { return frozen.load(); }
    // A camera was opened (true): the views drop the picture they show (a
    // null signalPreviewImage), which is the camera's before.
    void SetNewCamera(bool on);
    unsigned char* GetDrawBuf() { return drawBuf.get(); }
    // The preview thread's own record: read it only while the preview is
    // stopped. Other threads take GetStartFrame(), the record as the last
    // start set it up (the geometry changes only across a restart).
    HVCAM_FRAME& GetFrameRecord() { return frame; }
    HVCAM_FRAME GetStartFrame();

    // Setters that need the stream stopped.
    void SetAnyBin(int horizontal, int vertical);
    void SetBinModeIndex(int index);
    void SetBinning(int index);
    void SetExtendDynamicRange(bool on);
    void SetSquare(bool on);
    void SetManualOperationIndex(int index);
    void SetMultiROIFastEnable(bool on);
    void SetPresetSizeIndex(int index);
    void CloseROI();
    void SetShutter(int mode);
    void SetTimeStampValue(bool on);
    void SetResolution(int index);
    void SetROIAttr(void* roi, bool takeEffect);
    void SetGain(int gain);
    void SetGainMode(int mode);

    // Bits by which 16-bit samples move up before their high byte is shown:
    // 16 - depth for cameras of 9 to 15 bits, else 2 x the histogram's draw
    // shift (0: the plain conversion).
    static int DisplayShift(int bitDepth, int drawShift) { return bitDepth > 8 && bitDepth != 16 ? 16 - bitDepth : 2 * drawShift; }
    // Display multiplier for integrated frames shown in real time.
    static double GetMulti();
    // The camera's data callback: feeds the capture pipeline.
    static void OnCallbackBuffer(void* context);

    // The hand-over target; null restores the frame pipeline's singletons.
    // A running preview is stopped for the change and started again: the
    // old target is out of use when this returns true. False when the stop
    // gave up waiting for the preview thread: the old target stays in place
    // and may still be in use (the preview stays stopped). A capture start
    // waiting for the user's answer (its save dialog) goes on with the
    // target it began with: change it with no capture start open.
    bool SetPipeline(LiveViewPipeline* pipeline);
    LiveViewPipeline* GetPipeline() const { return pipeline.load(); }
    // Frame waits since construction (tests and diagnostics).
    int GetWaitCount() const { return waitCount.load(); }
    int GetShownImageCount() const { return shownImages.load(); }

signals:
    // An 8-bit copy of a frame; a null image when there is nothing to show.
    void signalPreviewImage(QImage image);
    void signalSetUpdatesEnabled(bool value);
    void signalImageSizeChanged();
    void signalUpdateFrozenUI(bool value);
    void signalUpdateROIUI();
    void signalNotify(int message, void* param);

public slots:
    void slotPreview(bool value);
    void slotManualROI(int x, int y, int width, int height, bool takeEffectFlag);
    void slotNotify(int message, void* param);

protected:
    void run() override;

private:
    LiveView();
    bool Init();
    // A start that failed on the camera: said in the camera log, and the
    // views that waited for its first image show again.
    void ReportStartFailure();
    void InitDrawBuf(int size);
    bool Uninit();
    void ReleaseCaptureBuffer();
    // Before a capture starts: starts a stopped preview and remembers that
    // it did (nothing while a save runs); returns the hand-over target that
    // the capture is started (or stopped) on. Takes the lifecycle lock for
    // that only.
    LiveViewPipeline* StartForSave();
    // Restarts when the restart mark is set, and clears it.
    void RestartWhenMarked();
    void UsualFormatFrameProcess();
    void RawFormatFrameProcess();
    void Drawing();
    void ConvertFrameToDrawBuf(unsigned char* pixels);
    // A non-null buffer handed back becomes the capture buffer.
    void TakeBuffer(unsigned char* buffer);

    QRecursiveMutex lifecycleMutex;
    std::atomic<bool> running{false};
    std::atomic<bool> restartMark{false};
    std::atomic<bool> startedForSave{false};
    std::atomic<bool> frozen{false};
    std::atomic<int> shownImages{0};
    std::atomic<int> waitCount{0};
    HVCAM_FRAME frame{};
    HVCAM_FRAME startFrame{}; // guarded by lifecycleMutex
    unsigned char* captureBuf = nullptr;
    int captureBufSize = 0;
    std::unique_ptr<unsigned char[]> drawBuf;
    int drawBufSize = 0;
    HVCAM_FRAME drawFrame{};
    QElapsedTimer pixelInfoTimer;
    QElapsedTimer displayTimer;
    bool newCamera = true;
    bool timeoutLogged = false;
    // The camera the last start set the capture up on (buffers attached,
    // capture and data callback started): the preview thread waits on it and
    // the release stops it, whichever camera is current by then. Written
    // only while the thread is not running.
    DeviceCore* captureCamera = nullptr; // guarded by lifecycleMutex
    // A stop gave up waiting for the thread: the next stop or start, once
    // the thread has ended, gives the buffers back and stops the capture.
    bool releasePending = false; // guarded by lifecycleMutex
    std::atomic<LiveViewPipeline*> pipeline;
};
