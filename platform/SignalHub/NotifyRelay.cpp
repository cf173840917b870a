/*
 * Delivers directly on the relay's own thread, and elsewhere goes through the relay thread's event
 * loop.
 */
#include "NotifyRelay.h"

#include "SignalHub.h"

#include <QThread>

NotifyRelay::NotifyRelay(QObject* parent) : QObject(parent) {}

void NotifyRelay::Post(int id, void* param)
{
    // A blocking queued call to the own thread would deadlock, so this case is handled first.
    if (QThread::currentThread() == thread()) {
        slotNotify(id, param);
        return;
    }
    const Qt::ConnectionType type = param ? Qt::BlockingQueuedConnection : Qt::QueuedConnection;
    QMetaObject::invokeMethod(this, "slotNotify", type, Q_ARG(int, id), Q_ARG(void*, param));
}

void NotifyRelay::slotNotify(int id, void* param)
{
    GlobalNotifyObserver(id, param);
}
