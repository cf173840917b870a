/*
 * Passes the SDK's device events on as Qt signals, with one process-wide pointer naming the
 * watcher that receives them. start() puts itself there and marks the watcher before it as
 * stopped; the callback drops events whose watcher is not running.
 */
#include "PlugMonitor.h"

#include "HLCam.h"

namespace {
// The watcher the SDK reports to.
std::atomic<PlugMonitor*> reporting{nullptr};
} // namespace

PlugMonitor::PlugMonitor() : QObject(nullptr) {}

PlugMonitor::~PlugMonitor()
{
    stop();
}

void PlugMonitor::appendEventReceiver(QObject* receiver)
{
    if (receiver && !receivers.contains(receiver))
        receivers.append(receiver);
}

QList<QObject*> PlugMonitor::eventReceivers() const
{
    QList<QObject*> list;
    // A destroyed receiver leaves a null QPointer behind, which is skipped here.
    for (const QPointer<QObject>& receiver : receivers)
        if (receiver)
            list.append(receiver.data());
    return list;
}

void PlugMonitor::start()
{
    if (running.exchange(true))
        return;
    PlugMonitor* previous = reporting.exchange(this);
    if (previous && previous != this)
        previous->running = false;
    HLCAM_Sim_SetDeviceEventCallback(&PlugMonitor::OnDeviceEvent, this);
}

void PlugMonitor::stop()
{
    running = false;
    PlugMonitor* self = this;
    // A watcher that was replaced must leave the callback alone, as it now belongs to its
    // successor.
    if (!reporting.compare_exchange_strong(self, nullptr))
        return;
    // Returns after a callback in progress has finished.
    HLCAM_Sim_SetDeviceEventCallback(nullptr, nullptr);
}

void PlugMonitor::OnDeviceEvent(int event, const char* device, void* context)
{
    auto* monitor = static_cast<PlugMonitor*>(context);
    if (!monitor || !device || !monitor->running.load())
        return;
    const QString text = QString::fromLatin1(device);
    if (event == HLCAM_SIM_EVENT_ARRIVAL)
        emit monitor->deviceAdded(text);
    else if (event == HLCAM_SIM_EVENT_REMOVAL)
        emit monitor->deviceRemoved(text);
}
