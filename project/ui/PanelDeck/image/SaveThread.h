#pragma once
// The histogram pane's export thread: each start runs one export. run()
// emits signalSave() (connected directly, so the receiver writes the file on
// this thread) when a save was requested, then clears the request. The
// request is set on the GUI thread before start() and read by run() after
// it: start() orders the two.

#include <QThread>

#include <atomic>

class SaveThread : public QThread
{
    Q_OBJECT
public:
    SaveThread() = default;
    ~SaveThread() override;

    void SetSaveRequest(bool request) { saveRequest = request; }

signals:
    void signalSave();

protected:
    void run() override;

private:
    std::atomic<bool> saveRequest{false};
};
