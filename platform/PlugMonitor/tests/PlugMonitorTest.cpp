// The device watcher over the simulated SDK's plug and unplug events.
#include "Soon.h"
#include "PlugMonitor.h"

#include "HLCam.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives each test an SDK started with one simulated camera and a settings folder of its own, and
// clears the environment variable afterwards so that it does not reach later tests.
class PlugMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("HLCAM_SIM_CAMERAS", "orvek880:256x256");
        // Kept in a named variable because the init record holds only a pointer into it.
        const QByteArray folder = dir.path().toLocal8Bit();
        HLCAM_INIT init{0, folder.constData()};
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    }
    void TearDown() override
    {
        HLCAM_Sim_SetCameras(nullptr);
        HLCAM_Api_Uninit();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }
    QTemporaryDir dir;
};

TEST_F(PlugMonitorTest, ReportsPlugAndUnplugOnlyWhileRunning)
{
    PlugMonitor monitor;
    EXPECT_EQ(nullptr, monitor.parent());
    QObject receiver;
    monitor.appendEventReceiver(&receiver);
    // Adding the same object again has no effect, so the list below holds it once.
    monitor.appendEventReceiver(&receiver);
    EXPECT_EQ(QList<QObject*>{&receiver}, monitor.eventReceivers());
    QSignalSpy added(&monitor, &PlugMonitor::deviceAdded);
    QSignalSpy removed(&monitor, &PlugMonitor::deviceRemoved);
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("vantor8", &unit));
    EXPECT_EQ(0, added.count()) << "not started";

    monitor.start();
    EXPECT_TRUE(monitor.isRunning());
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("ze990gige", &unit));
    // The signals are emitted on the thread that plugs or unplugs, here the test's own, so the
    // spies can be read at once without an event loop.
    ASSERT_EQ(1, removed.count());
    ASSERT_EQ(1, added.count());
    EXPECT_TRUE(removed.at(0).at(0).toString().contains("vid_eba0&pid_"));
    EXPECT_NE(removed.at(0).at(0).toString(), added.at(0).at(0).toString());

    monitor.stop();
    EXPECT_FALSE(monitor.isRunning());
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    // Still the one removal from before stop().
    EXPECT_EQ(1, removed.count());
}

// Starting the second watcher clears the first one's running flag. Stopping the first afterwards
// must not take the SDK callback away, or the second would miss the plug that follows.
TEST_F(PlugMonitorTest, ASecondWatcherTakesTheEventsOverAndTheFirstStopLeavesIt)
{
    PlugMonitor first;
    PlugMonitor second;
    QSignalSpy firstAdded(&first, &PlugMonitor::deviceAdded);
    QSignalSpy secondAdded(&second, &PlugMonitor::deviceAdded);
    first.start();
    second.start();
    EXPECT_FALSE(first.isRunning());
    first.stop();
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("vantor8", &unit));
    EXPECT_EQ(0, firstAdded.count());
    EXPECT_EQ(1, secondAdded.count());
}

TEST_F(PlugMonitorTest, TheSettingsFileIsWatchedForPluggedAndUnpluggedCameras)
{
    // Without the variable, the second Init takes its camera list from the settings file written
    // here.
    qunsetenv("HLCAM_SIM_CAMERAS");
    QFile ini(dir.filePath("hlcam-sim.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("cameras = orvek880:256x256\n");
    ini.close();
    const QByteArray folder = dir.path().toLocal8Bit();
    HLCAM_INIT init{0, folder.constData()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    ASSERT_EQ(1, init.nCameraCount);
    PlugMonitor monitor;
    // The watch thread of the SDK emits: counted by a receiver of this
    // thread, queued, as the program's receivers connect.
    QObject receiver;
    // Plain integers are enough: the queued lambdas run on the receiver's thread, which is this
    // one.
    int added = 0;
    int removed = 0;
    QObject::connect(&monitor, &PlugMonitor::deviceAdded, &receiver, [&added] { ++added; }, Qt::QueuedConnection);
    QObject::connect(&monitor, &PlugMonitor::deviceRemoved, &receiver, [&removed] { ++removed; },
                     Qt::QueuedConnection);
    monitor.start();

    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("cameras = orvek880:256x256, vantor8:256x192\n");
    ini.close();
    ASSERT_SOON(added == 1, 5000);
    // The camera listed before and after the change must not be reported as unplugged and plugged
    // again.
    EXPECT_EQ(0, removed);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("cameras = vantor8:256x192\n");
    ini.close();
    ASSERT_SOON(removed == 1, 5000);
    // Dropping orvek880 counts as one removal, while vantor8 stays and brings no second arrival.
    EXPECT_EQ(1, added);
    monitor.stop();
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    EXPECT_EQ(1, init.nCameraCount);
}

} // namespace
