#pragma once
// Turns the operating system's suspend and resume into
// signalOperatingSystemSleep(true) before the system sleeps and
// signalOperatingSystemSleep(false) after it woke up. On Linux the news
// comes from logind's PrepareForSleep(bool) on the system bus; while the
// program runs it holds a "delay" sleep inhibitor, released right after the
// signal's receivers (the coordinator stops the preview, directly) have
// returned, and taken again on resume. Without a system bus or logind one
// log line says so and nothing else happens. The native event filter sees
// the window system's events and consumes none.
//
// GUI thread only: the D-Bus signal is delivered on the GUI thread and the
// coordinator's slot runs directly inside the emit.

#include "vistrandshell_export.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class VISTRANDSHELL_EXPORT HLEventFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Watches logind on `bus` (the system bus by default).
    explicit HLEventFilter(const QDBusConnection& bus = QDBusConnection::systemBus());
    ~HLEventFilter() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // Whether logind answered and PrepareForSleep is watched.
    bool IsWatching() const { return watching; }
    // Whether the delay inhibitor is held now.
    bool HoldsInhibitor() const { return inhibitor.isValid(); }

signals:
    void signalOperatingSystemSleep(bool value);

private slots:
    void slotPrepareForSleep(bool sleeping);

private:
    void TakeInhibitor();

    QDBusConnection bus;
    QDBusUnixFileDescriptor inhibitor;
    bool watching = false;
};
