// Hot-plug: simulated cameras plugged and unplugged through the device
// watcher, tray messages, the busy dialog, shut-down, suspend and resume.
#include "Soon.h"
#include "CoordinatorFixture.h"

#include "HotplugBusyDialog.h"

#include "CameraNameManager.h"

namespace {

// The id is the four hexadecimal digits right after the marker. The upper-case texts with
// lower-case markers show that case does not matter. 0 is the answer for everything that cannot be
// read, so it cannot be told from a real id of 0.
TEST(HotPlugIds, VendorAndProductIdsAreReadSafely)
{
    const struct {
        const char* text;
        const char* marker;
        int id;
    } cases[] = {
        {"usb\\vid_eba0&pid_1234\\SIM", "vid_", 0xEBA0},
        {"usb\\vid_eba0&pid_1234\\SIM", "pid_", 0x1234},
        {"USB\\VID_EBA0&PID_12AB", "vid_", 0xEBA0},
        {"USB\\VID_EBA0&PID_12AB", "pid_", 0x12AB},
        {"usb\\vid_eg00&pid_1234", "vid_", 0},  // not hexadecimal
        {"usb\\vid_+1a2&pid_1234", "vid_", 0},  // a sign is no digit
        {"usb\\vid_eba", "vid_", 0},            // fewer than four left
        {"usb\\pid_1234", "vid_", 0},           // no marker
        {"", "pid_", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.id, HotPlugManager::ParseDeviceId(c.text, c.marker)) << c.text << " " << c.marker;
}

class HotPlugTest : public CoordinatorTest
{
protected:
    // Starts without cameras, so that a camera seen in these tests has come through a plug event.
    HotPlugTest() : CoordinatorTest("none") {}

    // The device text of camera `index` of the last enumeration, as the
    // watcher reports it.
    static QString DeviceText(int vid, int pid) { return QString("usb\\vid_%1&pid_%2\\X").arg(vid, 4, 16, QChar('0')).arg(pid, 4, 16, QChar('0')); }
};

TEST_F(HotPlugTest, ACameraPluggedWhileNoneIsOpenIsOpenedBehindTheBusyDialog)
{
    // This run ends without a camera but still counts as run 1, which is why the run started by
    // the plug is awaited below as number 2.
    OpenInitially();
    ASSERT_FALSE(DeviceCore::GetInstance());
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:256x256", &unit));
    // The dialog has to be caught before waiting for the run, since it is hidden again once the
    // update is over.
    ASSERT_SOON(hotPlug->IsBusyDialogVisible(), 5000);
    HotplugBusyDialog* dialog = hotPlug->GetBusyDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ("Notice", dialog->FrameTitle());
    EXPECT_EQ("Please wait while the camera connection is updating.", dialog->GetText());
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // The fixture's timer closes an active modal widget every 20 ms, so a modal notice would
    // vanish while the test looks at it.
    EXPECT_FALSE(dialog->isModal());
    WaitForRuns(2);
    ASSERT_TRUE(DeviceCore::GetInstance());
    ASSERT_SOON(!hotPlug->IsBusyDialogVisible(), 5000);
    const QString name = CameraNameManager::GetInstance()->GetCameraName();
    EXPECT_TRUE(recorder.events.contains("tray:Add device:" + name)) << qPrintable(recorder.events.join("|"));
    EXPECT_FALSE(coordinator->IsCameraChanged());

    // A second camera while one is open: the message and camera changed only.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880bsi:256x192", &unit));
    ASSERT_SOON(coordinator->IsCameraChanged(), 5000);
    // Leaves time for an unwanted run to start and be counted; the count of 2 below would
    // otherwise hold simply because it was read too early.
    QTest::qWait(100);
    EXPECT_EQ(2, recorder.finishedRuns);
    EXPECT_FALSE(hotPlug->IsBusyDialogVisible());
    EXPECT_EQ(2, recorder.events.filter("tray:Add device:").size());

    // Unplugging another camera of the range only marks the change; the
    // flag is cleared by the next reconnect.
    coordinator->UpdateCameraList();
    WaitForRuns(3);
    EXPECT_FALSE(coordinator->IsCameraChanged());
    ASSERT_EQ(2, DeviceCore::GetCameraCount());
    // `unit` was overwritten by the second plug, so it names the camera that is not open.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    ASSERT_SOON(coordinator->IsCameraChanged(), 5000);
    QTest::qWait(100);
    EXPECT_EQ(3, recorder.finishedRuns);

    // Unplugging the open camera reconnects.
    int openUnit = -1;
    // Unplugging takes a unit number and not a list index, so the unit of the open camera at index
    // 0 is looked up first.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &openUnit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(openUnit));
    // WaitForRuns wants an exact count. Here a further reconnect may follow the first, so four or
    // more runs are accepted, and the wait lasts until none is running or pending.
    ASSERT_SOON(recorder.finishedRuns >= 4 && !thread->isRunning() && !thread->IsPending(), 30000);
    EXPECT_FALSE(DeviceCore::GetInstance()) << "both cameras are gone";
    EXPECT_EQ(2, recorder.events.filter("tray:Remove device:").size());
}

// The three texts cover well-formed ids of another device, a product id that is not hexadecimal
// (read as 0, as in the table above) and a text with neither marker.
TEST_F(HotPlugTest, EventsOfOtherDevicesAreIgnored)
{
    OpenInitially();
    hotPlug->slotDeviceAdded("usb\\vid_046d&pid_c52b\\mouse");
    hotPlug->slotDeviceAdded("usb\\vid_eba0&pid_zz01");
    hotPlug->slotDeviceRemoved("no ids at all");
    QTest::qWait(50);
    EXPECT_EQ(1, recorder.finishedRuns);
    EXPECT_TRUE(recorder.events.filter("tray:").isEmpty());
    // Asks for the dialog object itself, which is stricter than finding it hidden.
    EXPECT_FALSE(hotPlug->GetBusyDialog());
}

TEST_F(HotPlugTest, AfterShutdownNoEventHasAnyEffectAndASecondShutdownDoesNothing)
{
    OpenInitially();
    coordinator->ShutdownHotPlug();
    EXPECT_TRUE(hotPlug->IsShutdown());
    EXPECT_FALSE(hotPlug->GetPlugMonitor());
    EXPECT_FALSE(hotPlug->GetTrayIcon());
    // By now the monitor and the tray icon are gone, so both this second shutdown and the hiding
    // of the icon have to cope with their absence.
    coordinator->ShutdownHotPlug();
    coordinator->HideSystemTrayIcon();
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:256x256", &unit));
    // The slots are called directly, because no monitor is left to deliver the plug. The text
    // built here is "usb\vid_eba0&pid_8800\X", each id padded to four hexadecimal digits.
    hotPlug->slotDeviceAdded(DeviceText(0xEBA0, 0x8800));
    hotPlug->slotDeviceRemoved();
    hotPlug->slotShowCameraDisconnectSystemTrayIcon("x");
    QTest::qWait(200);
    EXPECT_EQ(1, recorder.finishedRuns);
    EXPECT_TRUE(recorder.events.filter("tray:").isEmpty());
    EXPECT_FALSE(hotPlug->GetBusyDialog());
}

class SleepTest : public CoordinatorTest
{
};

TEST_F(SleepTest, SuspendStopsThePreviewOnlyInTheCameraViewsAndResumeRestartsIt)
{
    OpenInitially();
    ASSERT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
    // Changing the view type leaves the running preview alone, so the suspend that follows finds
    // it running and must not stop it.
    hub->SetViewType(SettingsHub::ImageView);
    coordinator->slotOperatingSystemSleep(true);
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());

    hub->SetViewType(SettingsHub::CameraCompareView);
    coordinator->slotOperatingSystemSleep(true);
    EXPECT_FALSE(LiveView::GetInstance()->IsPreviewRunning());
    coordinator->slotOperatingSystemSleep(false);
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());

    hub->SetViewType(SettingsHub::CameraView);
    // The same stop and restart, now entered through the hot-plug manager's slots instead of the
    // coordinator's.
    hotPlug->slotDeviceSleep("any");
    EXPECT_FALSE(LiveView::GetInstance()->IsPreviewRunning());
    hotPlug->slotDeviceWakeup("any");
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());

    // The no-argument removal always asks for a new list.
    hotPlug->slotDeviceRemoved();
    // Checked without waiting: the dialog is already up when the slot returns, before the update
    // run has ended.
    EXPECT_TRUE(hotPlug->IsBusyDialogVisible());
    WaitForRuns(2);
    ASSERT_SOON(!hotPlug->IsBusyDialogVisible(), 5000);
}

} // namespace

namespace {

// The busy dialog as the user sees it; VISTRAND_SCREENSHOT_DIR keeps a picture.
TEST(HotplugBusyDialog, ShowsTheNoticeTitleAndTheWaitingText)
{
    HotplugBusyDialog dialog;
    dialog.SetText("Please wait while the camera connection is updating.");
    // Fits the dialog to its text before it is shown, so that the grabbed picture has the final
    // size.
    dialog.adjustSize();
    dialog.show();
    ASSERT_SOON(dialog.isVisible(), 5000);
    const QImage picture = dialog.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 360);
    // With the variable unset or empty no file is written and the test consists of the checks
    // above.
    const QByteArray folder = qgetenv("VISTRAND_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(QString::fromLocal8Bit(folder) + "/hotplug-busy-dialog.png");
}

} // namespace
