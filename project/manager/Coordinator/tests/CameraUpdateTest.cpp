// The camera update thread on simulated cameras: open, switch, reconnect,
// no camera, the ROI request and the GigE connection check.
#include "Soon.h"
#include "CoordinatorFixture.h"

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "CameraManager.h"
#include "CameraNameManager.h"
#include "PresetVault.h"
#include "ROIManager.h"
#include "UseAreaManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <functional>

namespace {

// The open camera's unnamed preset file.
QString UnnamedPresetFile()
{
    return QDir(PresetVault::GetInstance()->GetConfigPath()).filePath(PresetVault::GetCameraConfigFileName(QString()));
}

TEST_F(CoordinatorTest, InitialOpenOpensCameraZeroStartsThePreviewAndRunsTheTail)
{
    OpenInitially();
    ASSERT_TRUE(DeviceCore::GetInstance());
    EXPECT_EQ(2, DeviceCore::GetCameraCount());
    EXPECT_EQ(DeviceCore::GetInstance(), DeviceCore::GetInstance(0));
    EXPECT_EQ(0, coordinator->GetCameraIndex());
    EXPECT_EQ(2, coordinator->GetCameraNameList().size());
    EXPECT_EQ(coordinator->GetCameraNameList().value(0), thread->GetCameraName());
    EXPECT_EQ(QStringList({"running", "initUI", "cameraList", "idle"}), recorder.events);
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
    EXPECT_TRUE(CameraManager::GetInstance()->isRunning());
    // A USB camera gets no connection check.
    EXPECT_FALSE(thread->IsConnectTimerActive());
}

TEST_F(CoordinatorTest, TheUnnamedPresetIsSavedOnCloseAndLoadedOnOpen)
{
    OpenInitially();
    const QString file = UnnamedPresetFile();
    coordinator->CloseCameraList();
    ASSERT_FALSE(DeviceCore::GetInstance());
    ASSERT_TRUE(QFileInfo::exists(file)) << qPrintable(file);
    EXPECT_FALSE(LiveView::GetInstance()->IsPreviewRunning());
    EXPECT_FALSE(CameraManager::GetInstance()->isRunning());

    // The region of automatic exposure is part of the preset: a width put
    // into the file comes back with the next open.
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup("CalculateROIManager4");
        ASSERT_TRUE(ini.contains("roi.nWidth")) << qPrintable(ini.allKeys().join(","));
        ini.setValue("roi.nWidth", 88);
    }
    coordinator->InitCameraListAndOpen();
    WaitForRuns(2);
    ASSERT_TRUE(DeviceCore::GetInstance());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
    EXPECT_EQ(88, CalculateROIManager::GetExposureTimeROI()->GetRecord().nWidth);
}

// The program ends (the main widget's close) while the update thread still
// works on a request: the close comes after it, so that afterwards no
// camera is open, the update thread, the preview and the poll have stopped,
// and no reconnect asked for meanwhile opens the list again.
TEST_F(CoordinatorTest, AClosingWhileTheUpdateThreadOpensACameraLeavesNoCameraOpenAndNothingRunning)
{
    const struct
    {
        const char* request;
        bool openFirst;
        std::function<void()> ask;
    } cases[] = {
        {"the initial open", false, [&] { coordinator->InitCameraListAndOpen(); }},
        {"a camera switch", true, [&] { coordinator->SwitchCamera(1); }},
        {"a reconnect with another one pending", true,
         [&] {
             coordinator->UpdateCameraList();
             coordinator->UpdateCameraList();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        if (c.openFirst) {
            const int runs = recorder.finishedRuns;
            coordinator->InitCameraListAndOpen();
            ASSERT_NO_FATAL_FAILURE(WaitForRuns(runs + 1));
            ASSERT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
        }
        c.ask();
        coordinator->CloseCameraList();
        EXPECT_FALSE(thread->isRunning());
        // What the close left queued (the end of the run, a pending
        // reconnect) runs now.
        QTest::qWait(300);
        EXPECT_FALSE(thread->isRunning());
        EXPECT_FALSE(DeviceCore::GetInstance());
        EXPECT_FALSE(LiveView::GetInstance()->isRunning());
        EXPECT_FALSE(CameraManager::GetInstance()->isRunning());
        ASSERT_SOON(!thread->isRunning(), 30000);
        coordinator->CloseCameraList();
    }
}

TEST_F(CoordinatorTest, ImageViewOpensTheCameraWithoutPreview)
{
    hub->SetViewType(SettingsHub::ImageView);
    OpenInitially();
    ASSERT_TRUE(DeviceCore::GetInstance());
    EXPECT_FALSE(LiveView::GetInstance()->IsPreviewRunning());
}

TEST_F(CoordinatorTest, SwitchingSavesThePresetStopsAndOpensTheOtherCamera)
{
    OpenInitially();
    const QString firstName = thread->GetCameraName();
    const QString file = UnnamedPresetFile();
    QFile::remove(file);
    int switches = 0;
    QObject::connect(coordinator, &Coordinator::signalSwitchCamera, [&] { ++switches; });
    coordinator->SwitchCamera(1);
    WaitForRuns(2);
    EXPECT_EQ(1, switches);
    EXPECT_TRUE(QFileInfo::exists(file)) << "the first camera's unnamed preset is saved";
    EXPECT_EQ(1, coordinator->GetCameraIndex());
    EXPECT_EQ(DeviceCore::GetInstance(1), DeviceCore::GetInstance());
    EXPECT_NE(firstName, thread->GetCameraName());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
    EXPECT_EQ(2, DeviceCore::GetCameraCount()) << "the list stays open";
    EXPECT_EQ(2, recorder.Count("cameraList"));

    // Switching to the current camera runs the whole sequence again.
    coordinator->SwitchCamera(1);
    WaitForRuns(3);
    EXPECT_EQ(DeviceCore::GetInstance(1), DeviceCore::GetInstance());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
}

TEST_F(CoordinatorTest, TwoReconnectRequestsWhileRunningGiveExactlyOneMore)
{
    OpenInitially();
    coordinator->UpdateCameraList();
    ASSERT_TRUE(thread->isRunning() || recorder.finishedRuns == 2);
    coordinator->UpdateCameraList();
    coordinator->UpdateCameraList();
    EXPECT_TRUE(thread->IsPending() || !thread->isRunning());
    WaitForRuns(3);
    // Nothing further follows.
    QTest::qWait(300);
    EXPECT_EQ(3, recorder.finishedRuns);
    EXPECT_FALSE(thread->IsPending());
    EXPECT_EQ(2, recorder.Count("changed:0"));
    ASSERT_TRUE(DeviceCore::GetInstance());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
}

TEST_F(CoordinatorTest, WhenTheOpenCameraIsGoneTheOldIndexOrZeroOpens)
{
    OpenInitially();
    coordinator->SwitchCamera(1);
    WaitForRuns(2);
    const QString name = thread->GetCameraName();

    // The open camera leaves, another one comes: index 1 now holds the new one.
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(1, &unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    int plugged = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:256x256", &plugged));
    coordinator->UpdateCameraList();
    WaitForRuns(3);
    ASSERT_EQ(2, DeviceCore::GetCameraCount());
    EXPECT_EQ(1, coordinator->GetCameraIndex());
    EXPECT_NE(name, thread->GetCameraName());
    EXPECT_EQ(DeviceCore::GetInstance(1), DeviceCore::GetInstance());

    // The list gets shorter than the old index: camera 0 opens.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCameras("vantor8:256x192"));
    coordinator->UpdateCameraList();
    WaitForRuns(4);
    ASSERT_EQ(1, DeviceCore::GetCameraCount());
    EXPECT_EQ(0, coordinator->GetCameraIndex());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
}

TEST_F(CoordinatorTest, TheCameraThatWasOpenIsFoundAgainAfterOthersMovedInFront)
{
    OpenInitially();
    coordinator->SwitchCamera(1);
    WaitForRuns(2);
    const QString name = thread->GetCameraName();
    // Camera 0 leaves, two others come: the open camera (unit 1) is now at
    // index 0 of [vantor8, orvek880, orvek880].
    int zeroUnit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &zeroUnit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(zeroUnit));
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:256x256", &unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:256x256", &unit));
    coordinator->UpdateCameraList();
    WaitForRuns(3);
    ASSERT_EQ(3, DeviceCore::GetCameraCount());
    EXPECT_EQ(name, thread->GetCameraName());
    EXPECT_EQ(0, coordinator->GetCameraIndex());
}

// A use area chosen with the cameras open: they are opened again with the
// presets of that area, after the unnamed preset was saved into the area
// left, its settings file and the camera SDK's profile alike (the exposure
// is kept by the profile, the binning by the file); the camera open, the
// camera shown and the other camera find each area's own settings. (The
// files used to follow the area at once while the profiles stayed in the
// folder the camera list was opened with, so the next start in the area
// chosen found the settings file of the last settings and a profile of
// other ones.)
TEST_F(CoordinatorTest, EachUseAreaKeepsTheExposureAndTheBinningSetInIt)
{
    UseAreaManager* areas = UseAreaManager::GetInstance();
    ASSERT_EQ(0, areas->GetUseArea());
    OpenInitially();
    const QString general = PresetVault::GetInstance()->GetConfigPath();
    EXPECT_EQ(QDir::cleanPath(PresetVault::GetCameraConfigPath()).toStdString(), QDir::cleanPath(general).toStdString());
    DeviceCore::GetInstance()->SetExposureTime(25.0);
    BinningManager::GetInstance()->SetBinning(2);

    coordinator->FollowUseArea(); // the area unchanged: nothing
    QTest::qWait(300);
    EXPECT_EQ(1, recorder.finishedRuns);

    areas->SetUseArea(1);
    coordinator->FollowUseArea();
    WaitForRuns(2);
    const QString physics = PresetVault::GetInstance()->GetConfigPath();
    EXPECT_NE(general.toStdString(), physics.toStdString());
    EXPECT_EQ(QDir::cleanPath(PresetVault::GetCameraConfigPath()).toStdString(), QDir::cleanPath(physics).toStdString());
    ASSERT_TRUE(DeviceCore::GetInstance());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
    EXPECT_NE(25.0, DeviceCore::GetInstance()->GetExposureTime()) << "the physics area's own";
    EXPECT_EQ(1, DeviceCore::GetInstance()->GetBinning());
    DeviceCore::GetInstance()->SetExposureTime(40.0);
    // The other camera gets its own settings in this area too.
    coordinator->SwitchCamera(1);
    WaitForRuns(3);
    DeviceCore::GetInstance()->SetExposureTime(15.0);
    coordinator->SwitchCamera(0);
    WaitForRuns(4);
    EXPECT_NEAR(40.0, DeviceCore::GetInstance()->GetExposureTime(), 1e-3);

    areas->SetUseArea(0);
    coordinator->FollowUseArea();
    WaitForRuns(5);
    EXPECT_EQ(general.toStdString(), PresetVault::GetInstance()->GetConfigPath().toStdString());
    EXPECT_NEAR(25.0, DeviceCore::GetInstance()->GetExposureTime(), 1e-3);
    EXPECT_EQ(2, DeviceCore::GetInstance()->GetBinning());

    // The camera list closed in the general area and opened again in the
    // physics area, as the next start does.
    areas->SetUseArea(1);
    coordinator->CloseCameraList();
    coordinator->InitCameraListAndOpen();
    WaitForRuns(6);
    EXPECT_EQ(physics.toStdString(), PresetVault::GetInstance()->GetConfigPath().toStdString());
    EXPECT_NEAR(40.0, DeviceCore::GetInstance()->GetExposureTime(), 1e-3);
    EXPECT_EQ(1, DeviceCore::GetInstance()->GetBinning());
    coordinator->SwitchCamera(1);
    WaitForRuns(7);
    EXPECT_NEAR(15.0, DeviceCore::GetInstance()->GetExposureTime(), 1e-3);
    areas->SetUseArea(0);
}

// The use area changed while the cameras stay open (their reopening waits
// for a capture): a camera switch keeps the presets in the folder the
// camera SDK was started with, where the profiles of its presets are.
TEST_F(CoordinatorTest, ACameraSwitchKeepsThePresetsInTheFolderOfTheCameraListsOpening)
{
    OpenInitially();
    const QString opened = PresetVault::GetInstance()->GetConfigPath();
    UseAreaManager::GetInstance()->SetUseArea(1);
    coordinator->SwitchCamera(1);
    WaitForRuns(2);
    EXPECT_EQ(opened.toStdString(), PresetVault::GetInstance()->GetConfigPath().toStdString());
    UseAreaManager::GetInstance()->SetUseArea(0);
}

class NoCameraTest : public CoordinatorTest
{
protected:
    NoCameraTest() : CoordinatorTest("none") {}
};

TEST_F(NoCameraTest, OpenAndReconnectEndWithoutACameraAndStillRunTheTail)
{
    UseAreaManager::GetInstance()->SetColorCamera(true);
    thread->SetCameraIndex(1);
    coordinator->InitCameraListAndOpen();
    WaitForRuns(1);
    EXPECT_FALSE(DeviceCore::GetInstance());
    EXPECT_EQ(QStringList({"running", "initUI", "cameraList", "idle"}), recorder.events);
    EXPECT_TRUE(UseAreaManager::GetInstance()->IsSupportPhysics()) << "the colour-camera flag is cleared";
    coordinator->UpdateCameraList();
    WaitForRuns(2);
    EXPECT_FALSE(DeviceCore::GetInstance());
    EXPECT_EQ(0, coordinator->GetCameraIndex());
    EXPECT_EQ(2, recorder.Count("cameraList"));
    EXPECT_FALSE(CameraManager::GetInstance()->isRunning());
}

TEST_F(CoordinatorTest, SetROIIsDroppedWhileRunningAndInvertsTheEnableFlagWhenIdle)
{
    OpenInitially();
    HLCAM_ROI_ATTR before{};
    ASSERT_TRUE(DeviceCore::GetInstance()->GetROI(&before));
    const HLCAM_ROI_ATTR stored = ROIManager::GetInstance()->GetROIAttr();

    // While a reconnect runs the request is lost.
    coordinator->UpdateCameraList();
    if (thread->isRunning()) {
        coordinator->SetROI();
        EXPECT_EQ(CameraUpdateThread::ModeReconnect, thread->GetMode());
    }
    WaitForRuns(2);

    const int eventsBefore = recorder.events.size();
    coordinator->SetROI();
    ASSERT_SOON(!thread->isRunning(), 20000);
    QTest::qWait(50);
    EXPECT_EQ(eventsBefore, recorder.events.size()) << "no signalThreadRunning";
    HLCAM_ROI_ATTR after{};
    ASSERT_TRUE(DeviceCore::GetInstance()->GetROI(&after));
    EXPECT_EQ(stored.bEnable == 0 ? 1 : 0, after.bEnable ? 1 : 0);
}

class GigECameraTest : public CoordinatorTest
{
protected:
    GigECameraTest() : CoordinatorTest("ze990gige:320x256,orvek880:256x256") {}
};

TEST_F(GigECameraTest, AnUnpluggedGigECameraIsSeenShownAndReconnected)
{
    OpenInitially();
    ASSERT_TRUE(DeviceCore::GetInstance());
    ASSERT_SOON(thread->IsConnectTimerActive(), 5000);
    const QString name = thread->GetCameraName();
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    // Seen within a few ticks of the 100 ms check, or first by the hot-plug
    // watcher, which names the camera without its serial number and asks for
    // a reconnect of its own.
    const QString prefix = QStringLiteral("tray:Remove device:");
    const auto removals = [&] {
        QStringList found;
        for (const QString& event : recorder.events)
            if (event.startsWith(prefix))
                found << event.mid(prefix.size());
        return found;
    };
    ASSERT_SOON(!removals().isEmpty(), 2000) << recorder.events.join(" | ").toStdString();
    ASSERT_SOON(recorder.finishedRuns >= 2 && !thread->isRunning() && !thread->IsPending(), 30000);
    ASSERT_TRUE(DeviceCore::GetInstance());
    EXPECT_EQ(1, DeviceCore::GetCameraCount());
    EXPECT_NE(name, thread->GetCameraName());
    EXPECT_FALSE(thread->IsConnectTimerActive()) << "the USB camera now open gets no check";
    const QStringList shown = removals();
    EXPECT_LE(shown.size(), 2) << "the watcher and the check announce one loss";
    for (const QString& text : shown)
        EXPECT_TRUE(text == name || text == name.section(QStringLiteral(" #"), 0, 0)) << text.toStdString();
}

} // namespace
