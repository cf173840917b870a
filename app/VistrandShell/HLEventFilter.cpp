/*
 * Follows logind over D-Bus and passes its sleep notice on as a Qt signal. The constructor goes
 * through its checks in order and leaves at the first that fails, with watching still false; only
 * a successful subscription leads to the first inhibitor. From then on slotPrepareForSleep
 * alternates between releasing the inhibitor and taking it again.
 */
#include "HLEventFilter.h"

#include "ShellLog.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
constexpr int kInhibitTimeoutMs = 2000;

} // namespace

HLEventFilter::HLEventFilter(const QDBusConnection& connection) : bus(connection)
{
    if (!bus.isConnected()) {
        qCInfo(lcShell, "No system bus (%s): suspend and resume are not followed",
               qPrintable(bus.lastError().message()));
        return;
    }
    QDBusConnectionInterface* names = bus.interface();
    if (!names || !names->isServiceRegistered(kLogindService).value()) {
        qCInfo(lcShell, "logind is not on the system bus: suspend and resume are not followed");
        return;
    }
    // Subscribed before the inhibitor is taken, so the program never delays sleep without also
    // hearing about it.
    watching = bus.connect(kLogindService, kLogindPath, kLogindManager, QStringLiteral("PrepareForSleep"), this,
                           SLOT(slotPrepareForSleep(bool)));
    if (!watching) {
        qCInfo(lcShell, "PrepareForSleep cannot be watched: %s", qPrintable(bus.lastError().message()));
        return;
    }
    TakeInhibitor();
}

HLEventFilter::~HLEventFilter()
{
    // Mirrors the arguments of the connect call in the constructor; they must match for the
    // subscription to be removed.
    if (watching)
        bus.disconnect(kLogindService, kLogindPath, kLogindManager, QStringLiteral("PrepareForSleep"), this,
                       SLOT(slotPrepareForSleep(bool)));
}

bool HLEventFilter::nativeEventFilter(const QByteArray&, void*, long*)
{
    return false;
}

// Failure is not fatal: watching stays true and the sleep signals are still emitted, only without
// the delay.
void HLEventFilter::TakeInhibitor()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager,
                                                       QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Vistrand")
         << QStringLiteral("The camera preview stops before the system sleeps") << QStringLiteral("delay");
    // Blocks the calling thread for at most 2000 ms while waiting for the answer.
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, kInhibitTimeoutMs);
    if (!reply.isValid()) {
        qCInfo(lcShell, "No sleep inhibitor: %s", qPrintable(reply.error().message()));
        return;
    }
    // The lock lasts as long as this descriptor is open, so it has to be kept in a member.
    inhibitor = reply.value();
}

void HLEventFilter::slotPrepareForSleep(bool sleeping)
{
    if (sleeping) {
        qCDebug(lcShell, "PrepareForSleep(true) received.");
        emit signalOperatingSystemSleep(true);
        // The receivers have returned: the preview has stopped, the system
        // may go on.
        inhibitor = QDBusUnixFileDescriptor();
    } else {
        qCDebug(lcShell, "PrepareForSleep(false) received.");
        emit signalOperatingSystemSleep(false);
        // A lock still held is kept; one that could not be taken earlier gets another try here.
        if (!inhibitor.isValid())
            TakeInhibitor();
    }
}
