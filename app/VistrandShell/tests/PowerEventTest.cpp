// Suspend and resume through logind, with python3-dbusmock's logind
// template on a private bus of the test: the delay inhibitor held while the
// program runs, PrepareForSleep(true) stopping the live preview and letting
// the inhibitor go, PrepareForSleep(false) starting the preview again and
// taking a new inhibitor. Without a bus the filter only logs. Skips with a
// message when dbus-daemon or python3-dbusmock are missing.
#include "HLEventFilter.h"
#include "LiveView.h"
#include "SettingsHub.h"
#include "ShellTestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kService = "org.freedesktop.login1";
const QString kPath = "/org/freedesktop/login1";
const QString kManager = "org.freedesktop.login1.Manager";

// A private bus with logind mocked on it, for one test.
class MockLogind
{
public:
    // Gives true only once the mocked service name is registered on the private bus. On false,
    // `why` holds the reason, which SetUp() turns into the skip message.
    bool Start(QString* why)
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
            *why = "dbus-daemon is missing (package dbus)";
            return false;
        }
        // A missing interpreter ends here too: the wait returns false when the process could not
        // start, so it counts as a missing mock.
        QProcess probe;
        probe.start("/usr/bin/python3", {"-c", "import dbusmock"});
        if (!probe.waitForFinished(20000) || probe.exitCode() != 0) {
            *why = "python3-dbusmock is missing";
            return false;
        }
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!daemon.waitForReadyRead(20000)) {
            *why = "dbus-daemon did not start";
            return false;
        }
        // With --print-address the daemon writes its address as a line on standard output. The
        // trim takes off the line end, which would otherwise become part of the address.
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The logind template lives on the system bus. Pointing that variable at the private
        // daemon, in the environment of the mock alone, keeps it off the machine's real bus.
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
        mock.setProcessEnvironment(environment);
        mock.setProcessChannelMode(QProcess::ForwardedChannels);
        mock.start("/usr/bin/python3", {"-m", "dbusmock", "--template", "logind"});
        bus = QDBusConnection::connectToBus(address, "mock-logind");
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            // A connection to the daemon does not mean that the Python process has claimed its
            // name yet, so the name is polled every 50 ms for up to 30 s. isConnected() stands
            // first because interface() is of use only on a live connection.
            if (bus.isConnected() && bus.interface()->isServiceRegistered(kService).value())
                return true;
            QTest::qWait(50);
        }
        *why = "the mocked logind did not come up";
        return false;
    }
    ~MockLogind()
    {
        QDBusConnection::disconnectFromBus("mock-logind");
        // The mock goes before the daemon, so its bus still exists while it ends. Each gets 5 s to
        // react to SIGTERM before it is killed.
        for (QProcess* process : {&mock, &daemon}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }
    void EmitPrepareForSleep(bool sleeping)
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Mock", "EmitSignal");
        // EmitSignal takes the interface, the signal name, the D-Bus signature and a list of
        // arguments. Here "b" announces one boolean, and the list holds just `sleeping`.
        call << kManager << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
             << QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(sleeping))});
        // Blocks until the mock has answered. The signal itself reaches the filter through the
        // event loop, so callers still wait for it with a spy.
        const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
        EXPECT_NE(QDBusMessage::ErrorMessage, reply.type()) << reply.errorMessage().toStdString();
    }
    // The inhibitors logind holds now, as "what/mode".
    QStringList Inhibitors()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, "ListInhibitors");
        const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
        QStringList out;
        // A failed call gives one "error" entry and not an empty list, because the tests read an
        // empty list as a released inhibitor.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {"error"};
        const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint user = 0, pid = 0;
            list.beginStructure();
            // All six fields have to be read in this order to match the structure on the bus,
            // though just two are used: "sleep" and "delay" become "sleep/delay".
            list >> what >> who >> why >> mode >> user >> pid;
            list.endStructure();
            out << what + "/" + mode;
        }
        list.endArray();
        return out;
    }

    QProcess daemon;
    QProcess mock;
    QString address;
    // QDBusConnection has no default constructor, so the member is built unconnected and Start()
    // assigns the real connection.
    QDBusConnection bus{QString()};
};

// The mocked logind, a simulated camera with its preview running and the
// program's filter connected to the coordinator as main() connects it.
class PowerEvents : public CoordinatedCameras
{
protected:
    void SetUp() override
    {
        QString why;
        // The skip leaves SetUp() here, but gtest still calls TearDown(), with no camera opened
        // and no filter made.
        if (!logind.Start(&why))
            GTEST_SKIP() << why.toStdString();
        Open("vantor8:256x192");
        // The coordinator acts on a suspend by the current view, so the camera view is set before
        // any sleep signal can arrive.
        SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);
        filter = std::make_unique<HLEventFilter>(logind.bus);
        QObject::connect(filter.get(), &HLEventFilter::signalOperatingSystemSleep, Coordinator::GetInstance(),
                         &Coordinator::slotOperatingSystemSleep);
        ASSERT_TRUE(live->IsPreviewRunning() || live->StartPreview());
    }
    void TearDown() override
    {
        // Open() sets `coordinator`, so it is null after a skip and there is no preview to stop.
        if (coordinator)
            live->StopPreview();
        // Destroying the filter also drops its connection to the coordinator, before the base
        // class closes the cameras.
        filter.reset();
        CoordinatedCameras::TearDown();
    }

    MockLogind logind;
    std::unique_ptr<HLEventFilter> filter;
    LiveView* live = LiveView::GetInstance();
};

TEST_F(PowerEvents, PrepareForSleepStopsThePreviewAndReleasesTheInhibitorResumeStartsItAgain)
{
    ASSERT_TRUE(filter->IsWatching());
    EXPECT_TRUE(filter->HoldsInhibitor());
    EXPECT_SOON(logind.Inhibitors() == QStringList{"sleep/delay"}, 10000);

    QSignalSpy sleeps(filter.get(), &HLEventFilter::signalOperatingSystemSleep);
    logind.EmitPrepareForSleep(true);
    ASSERT_SOON(sleeps.size() == 1, 10000);
    EXPECT_TRUE(sleeps.at(0).at(0).toBool());
    // Checked without waiting: the preview has to be stopped by the time the signal is counted.
    // The mock's own list below changes over the bus and is polled.
    EXPECT_FALSE(live->IsPreviewRunning()) << "stopped before the inhibitor went";
    EXPECT_FALSE(filter->HoldsInhibitor());
    EXPECT_SOON(logind.Inhibitors().isEmpty(), 10000);

    logind.EmitPrepareForSleep(false);
    // The spy keeps counting, so the resume is the second entry, index 1, and carries false.
    ASSERT_SOON(sleeps.size() == 2, 10000);
    EXPECT_FALSE(sleeps.at(1).at(0).toBool());
    EXPECT_SOON(live->IsPreviewRunning(), 10000);
    EXPECT_TRUE(filter->HoldsInhibitor());
    EXPECT_SOON(logind.Inhibitors() == QStringList{"sleep/delay"}, 10000);
}

TEST_F(PowerEvents, OutsideTheCameraViewSuspendLeavesThePreviewAlone)
{
    // Replaces the camera view that SetUp() chose. The preview keeps running from there, so only
    // the reaction to the suspend differs from the case above.
    SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageView);
    QSignalSpy sleeps(filter.get(), &HLEventFilter::signalOperatingSystemSleep);
    logind.EmitPrepareForSleep(true);
    ASSERT_SOON(sleeps.size() == 1, 10000);
    EXPECT_TRUE(live->IsPreviewRunning());
    EXPECT_SOON(logind.Inhibitors().isEmpty(), 10000) << "the inhibitor goes all the same";
}

TEST(PowerEventsWithoutBus, NoBusOrNoLogindMeansOneLogLineAndNothingWatched)
{
    // No socket exists at this path, so the connection object comes back unconnected. Its own name
    // keeps it apart from "mock-logind".
    const QDBusConnection none = QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "no-bus");
    HLEventFilter filter(none);
    EXPECT_FALSE(filter.IsWatching());
    EXPECT_FALSE(filter.HoldsInhibitor());
    long result = 0;
    // The message is null, so the filter has to answer without reading it. False lets Qt go on
    // handling the event.
    EXPECT_FALSE(filter.nativeEventFilter("xcb_generic_event_t", nullptr, &result)) << "never consumes";
    QDBusConnection::disconnectFromBus("no-bus");
}

} // namespace
