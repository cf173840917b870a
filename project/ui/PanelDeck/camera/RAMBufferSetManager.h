#pragma once
// The worker that gives the camera a new acquire-buffer size. Changing it
// needs the live preview stopped, so the worker stops the preview, writes
// the count through the trigger settings and restarts the preview, with the
// main window disabled meanwhile (through the settings hub's queued signal).
//
// Threads: Apply() and slotFinished() run on the GUI thread, run() on the
// worker's own. The count crosses as an atomic; the worker applies again
// while the count changed after its last apply, and a count that arrives
// after its last look starts another run when it has finished, so the
// camera always ends with the last count given. The destructor waits for a
// run under way.

#include "paneldeck_export.h"

#include <QThread>

#include <atomic>

class PANELDECK_EXPORT RAMBufferSetManager : public QThread
{
    Q_OBJECT
public:
    RAMBufferSetManager();
    ~RAMBufferSetManager() override;

    // GUI thread: `frames` is the count the camera gets; starts the worker
    // (at the calling thread's priority) unless it runs.
    void Apply(int frames);
    // The count last given and the count last written to the camera (-1:
    // none yet).
    int GetBufferFrames() const { return bufferFrames.load(); }
    int GetAppliedFrames() const { return appliedFrames.load(); }

signals:
    // The camera holds the last count given: the pane shows it.
    void signalUpdateUI();

public slots:
    void slotFinished();

protected:
    void run() override;

private:
    std::atomic<int> bufferFrames{2};
    std::atomic<int> appliedFrames{-1};
};
