#pragma once
// Carries notifications posted on worker threads to the thread of the relay
// (normally the GUI thread), where GlobalNotifyObserver() delivers them.

#include "signalhub_export.h"

#include <QObject>

class SIGNALHUB_EXPORT NotifyRelay : public QObject
{
    Q_OBJECT
public:
    explicit NotifyRelay(QObject* parent = nullptr);

    // Thread-safe. On the relay's own thread the notification is delivered at
    // once. From another thread a notification without data is queued and the
    // call returns at once; one with data waits until it has been delivered,
    // because the data usually live on the poster's stack.
    void Post(int id, void* param = nullptr);

private slots:
    void slotNotify(int id, void* param);
};
