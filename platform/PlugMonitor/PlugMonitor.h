#pragma once
// Stand-in for the maker's device watcher: reports cameras plugged in and
// out as device texts that carry "vid_XXXX" and "pid_XXXX". Its source here
// is the simulated camera SDK's device events, the only cameras on this
// machine; a udev netlink monitor would be the Linux source for real USB
// cameras once a real SDK is attached. Nothing on Linux reports device
// sleep and wake-up, so deviceSleep and deviceWakeup are never emitted.
//
// Threads: the signals are emitted on the thread that plugged or unplugged
// the camera; receivers connect queued. stop() returns only after an event
// being reported has been emitted, so nothing is emitted after it.
#include "plugmonitor_export.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class PLUGMONITOR_EXPORT PlugMonitor : public QObject
{
    Q_OBJECT
public:
    PlugMonitor();
    ~PlugMonitor() override;

    // Registers an object that receives the events (it connects itself).
    void appendEventReceiver(QObject* receiver);
    QList<QObject*> eventReceivers() const;
    // Begins and ends watching. Only one watcher reports at a time: starting
    // a second one takes the events over.
    void start();
    void stop();
    bool isRunning() const { return running.load(); }

signals:
    void deviceAdded(QString device);
    void deviceRemoved(QString device);
    void deviceSleep(QString device);
    void deviceWakeup(QString device);

private:
    static void OnDeviceEvent(int event, const char* device, void* context);

    QList<QPointer<QObject>> receivers;
    std::atomic<bool> running{false};
};
