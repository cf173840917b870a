#pragma once
// The camera status poll: once a second it re-reads what the camera changes
// by itself (temperatures, bit depth, automatic exposure and gain, focus,
// white balance, frame count) and announces it by signals, delivered queued
// to the panes. It also carries the live toolbar's mirror and rotate command.
//
// Threads: one process-wide object living on the GUI thread; run() is the
// poll. The running, AE-once and bit-depth fields are atomics: the GUI
// thread and the camera update thread write them while the poll reads.
#include "coordinator_export.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class COORDINATOR_EXPORT CameraManager : public QThread
{
    Q_OBJECT
public:
    static CameraManager* GetInstance();
    ~CameraManager() override;

    // Sets running and starts the poll.
    void Start();
    // Clears running, quits and waits without a time limit (at most one
    // round and one second).
    void Stop();
    bool IsPolling() const { return polling.load(); }

    // A one-shot automatic exposure was started: the poll reports its end
    // once the camera's automatic exposure reads 0 again.
    void StartAEOnce() { ++aeOnceAsked; }
    bool IsAEOncePending() const { return aeOnceAsked.load() != aeOnceAnswered.load(); }
    void SetLastBitDepth(int depth) { lastBitDepth = depth; }
    int GetLastBitDepth() const { return lastBitDepth.load(); }

    // One round of the poll (the loop body), on the calling thread.
    void PollOnce();
    // The text of an auto-focus status value: 1 "Focusing", 2 "Focus
    // completed", 3 "Defocus", anything else empty.
    static QString FocusStatusText(int status);
    // Pause between rounds in milliseconds (1000).
    void SetRoundPauseMs(int ms) { roundPauseMs = ms; }
    // Called by a round, on its thread, after it read the camera's automatic
    // exposure for a pending one-shot and before it stores its answer (a
    // test starts a one-shot there). Set while the poll does not run; null:
    // none.
    void SetOneShotReadHook(std::function<void()> hook) { oneShotReadHook = std::move(hook); }

signals:
    void signalUpdateRotateDegree(int value);
    void signalUpdateAutoFocusStatus(QString text);
    void signalUpdateFocusPosition(int value);
    void signalUpdateWhiteBalance();
    void signalUpdateExposureTime();
    void signalUpdateGlobalGain();
    void signalUpdateAEOnce();
    void signalUpdateFrameCount(int value);

public slots:
    // 0 rotate right by 90 degrees, 1 and 2 mirror (the axes as the user sees
    // them); GUI thread.
    void slotSetMirrorRotate(int type);

protected:
    void run() override;

private:
    CameraManager();

    std::atomic<bool> polling{false};
    // One-shot requests so far, and the count of them that the last report
    // of a settled camera answered.
    std::atomic<unsigned> aeOnceAsked{0};
    std::atomic<unsigned> aeOnceAnswered{0};
    std::atomic<int> lastBitDepth{0};
    std::atomic<int> roundPauseMs{1000};
    std::function<void()> oneShotReadHook;
};
