// Trigger kinds and mode maps per camera model, limits, the software trigger
// switch, the enable rules and persistence.
#include "ProfileFixture.h"

#include <QSignalSpy>

namespace {

// Checks TriggerManager against simulated SDK cameras whose product id, firmware number and image
// mode decide which trigger kinds are offered. GetTriggerKindList returns the texts and also
// builds the map from list index to trigger mode that SetTriggerIndex and GetTriggerIndex rely on,
// so it has to run before an index is used. LoadConfig empties that map again. The manager is
// shared between tests and keeps one trigger record, which SetUp resets and which is passed on to
// the camera and the ini file.
class TriggerManagerTest : public ProfileTest
{
protected:
    // Two cameras are simulated; the second one, index 1, is opened by the kind list test as the
    // CameraLink camera.
    TriggerManagerTest() : ProfileTest("orvek880:256x256,pw7362mcl:256x256") {}
    void SetUp() override
    {
        ProfileTest::SetUp();
        trigger = TriggerManager::GetInstance();
        trigger->SetDefault();
    }
    // Starts from the current record, so only the two modes change and delay, frames and edge keep
    // their values. It bypasses the index map, so a mode can be stored even if the current model
    // does not list it.
    void StoreModes(int mode, int exposureMode)
    {
        HLCAM_TRIGGER_ATTR record = trigger->GetTrigger();
        record.nTgrMode = mode;
        record.nExpMode = exposureMode;
        trigger->StoreTrigger(record);
    }
    TriggerManager* trigger = nullptr;
};

// Entry i of kinds and entry i of modes describe the same list position. The test loops over modes
// and indexes kinds with the same number, so both must have equal length.
struct KindCase
{
    const char* name;
    int pid;
    int bcd;
    int cameraIndex; // 1: the CameraLink camera
    QStringList kinds;
    QList<int> modes;
};

TEST_F(TriggerManagerTest, KindListAndModeMapFollowTheCameraModel)
{
    auto cameraLink = sdk.Open(1);
    ASSERT_TRUE(cameraLink);
    // List index and mode differ where a kind is inserted or left out. In the "Orvek 73 V2 new"
    // row, index 2 is mode 17 and index 3 is mode 2, while in the "plain camera" row index 2 is
    // mode 4.
    const QList<KindCase> cases = {
        {"plain camera", 0x1234, 0x1000, 0, {"Internal", "Standard", "Software Trigger"}, {0, 1, 4}},
        {"Orvek 520 BSI V2 (synchronization)",
         0xE408,
         0x1000,
         0,
         {"Internal", "Standard", "Synchronization", "Software Trigger"},
         {0, 1, 2, 4}},
        {"Orvek 73 V2, older firmware",
         0xE40F,
         0x1000,
         0,
         {"Internal", "Standard", "Synchronization", "Global", "Software Trigger"},
         {0, 1, 2, 3, 4}},
        {"Orvek 73 V2 new",
         0xE40F,
         0x2000,
         0,
         {"Internal", "Standard(Overlap)", "Standard(Non-Overlap)", "Synchronization", "Global",
          "Software Trigger"},
         {0, 1, 17, 2, 3, 4}},
        {"Orvek 521 D new",
         0xE005,
         0x2000,
         0,
         {"Internal", "Standard(Overlap)", "Standard(Non-Overlap)", "Software Trigger"},
         {0, 1, 17, 4}},
        {"Orvek 880 over CameraLink",
         0xE40E,
         0x1000,
         1,
         {"Internal", "Standard", "CC1", "Software Trigger"},
         {0, 1, 2, 4}},
        {"Orvek 880 over USB", 0xE40E, 0x1000, 0, {"Internal", "Standard", "Software Trigger"}, {0, 1, 4}},
    };
    for (const KindCase& c : cases) {
        TestCamera* cam = c.cameraIndex == 1 ? cameraLink.get() : camera.get();
        cam->pid = c.pid;
        cam->bcd = c.bcd;
        TestCamera::MakeCurrent(cam);
        // This call also rebuilds the map for the camera just made current; without it the index
        // loop below would use the previous model's modes.
        EXPECT_EQ(c.kinds, trigger->GetTriggerKindList()) << c.name;
        for (int index = 0; index < c.modes.size(); ++index) {
            trigger->SetTriggerIndex(index);
            EXPECT_EQ(c.modes[index], trigger->GetTriggerMode()) << c.name << " index " << index;
            EXPECT_EQ(index, trigger->GetTriggerIndex()) << c.name;
            EXPECT_EQ(c.kinds[index], trigger->GetTriggerModeString()) << c.name;
        }
    }
    // The fixture's camera becomes current again before cameraLink is destroyed at the end of the
    // test, which would otherwise leave a dead camera as the current one.
    TestCamera::MakeCurrent(camera.get());
}

TEST_F(TriggerManagerTest, Orvek520BSIV3OffersSynchronizationOnlyOutsideImageMode4)
{
    camera->pid = 0xE419;
    camera->bcd = 0x2000;
    // The list depends on the image mode at the time of the call, so it has to be fetched again
    // after the mode changes.
    camera->imageMode = 4;
    EXPECT_FALSE(trigger->GetTriggerKindList().contains("Synchronization"));
    camera->imageMode = 1;
    EXPECT_EQ(QStringList({"Internal", "Standard(Overlap)", "Standard(Non-Overlap)", "Synchronization",
                           "Software Trigger"}),
              trigger->GetTriggerKindList());
}

TEST_F(TriggerManagerTest, SetTriggerIndexWritesTheCameraEmitsAndSaves)
{
    // Called for its side effect, the index map. The spy is created afterwards, so it counts only
    // signals from SetTriggerIndex.
    trigger->GetTriggerKindList();
    QSignalSpy spy(trigger, &TriggerManager::signalTriggerModeChanged);
    trigger->SetTriggerIndex(1);
    EXPECT_EQ(1, spy.count());
    // The record is read back from the camera rather than from the manager, which proves that the
    // single call reached the device as well as the ini file.
    HLCAM_TRIGGER_ATTR onCamera{};
    ASSERT_TRUE(camera->GetTrigger(&onCamera));
    EXPECT_EQ(1, onCamera.nTgrMode);
    EXPECT_EQ(1, IniValue("TriggerManager/trigger.nTgrMode").toInt());
}

TEST_F(TriggerManagerTest, FramesAreLimitedToOneTo65535)
{
    trigger->SetFrames(0);
    EXPECT_EQ(1, trigger->GetFrames());
    // The value is held at the limit and does not wrap; keeping the low 16 bits of 70000 would
    // give 4464.
    trigger->SetFrames(70000);
    EXPECT_EQ(65535, trigger->GetFrames());
    EXPECT_EQ(65535, trigger->GetTriggerFrameNumber());
}

TEST_F(TriggerManagerTest, SoftwareTriggerRemembersTheModeToReturnTo)
{
    trigger->GetTriggerKindList();
    trigger->SetTriggerIndex(1);
    trigger->SetSoftwareTriggerChecked(true);
    EXPECT_EQ(4, trigger->GetTriggerMode());
    EXPECT_EQ(1, trigger->GetAcquireBufferFrames());
    // A repeated check must not overwrite the remembered mode. If it stored the current mode 4,
    // unchecking would return to 4 instead of 1.
    trigger->SetSoftwareTriggerChecked(true);
    trigger->SetSoftwareTriggerChecked(false);
    EXPECT_EQ(1, trigger->GetTriggerMode());
    EXPECT_EQ(1, trigger->GetAcquireBufferFrames());
}

TEST_F(TriggerManagerTest, LoadConfigEmptiesTheModeMapUntilTheKindListIsBuilt)
{
    trigger->GetTriggerKindList();
    trigger->SetTriggerIndex(1);
    // The mode 1 survives the load, but with an empty map it has no index, so 0 is reported, and
    // choosing index 2 falls back to mode 0. Once the kind list is built again, the same index
    // gives mode 4.
    trigger->LoadConfig(iniPath);
    EXPECT_EQ(1, trigger->GetTriggerMode());
    EXPECT_EQ(0, trigger->GetTriggerIndex());
    trigger->SetTriggerIndex(2);
    EXPECT_EQ(0, trigger->GetTriggerMode());
    trigger->GetTriggerKindList();
    trigger->SetTriggerIndex(2);
    EXPECT_EQ(4, trigger->GetTriggerMode());
}

TEST_F(TriggerManagerTest, EnableRulesFollowModeExposureModeAndTheCC1Flag)
{
    // In mode 1 with exposure mode 1 the delay is unavailable while the edge can still be chosen;
    // mode 17 with exposure mode 0 allows the delay.
    StoreModes(1, 1);
    EXPECT_FALSE(trigger->GetDelayTimeEnable());
    EXPECT_TRUE(trigger->GetEdgeModeEnable());
    StoreModes(17, 0);
    EXPECT_TRUE(trigger->GetDelayTimeEnable());
    EXPECT_TRUE(trigger->IsCommandExposureTimeValid());
    trigger->StoreTriggerMode(2);
    EXPECT_FALSE(trigger->GetDelayTimeEnable()); // no CC1 on this camera
    EXPECT_FALSE(trigger->GetExposureModeEnable());
    trigger->StoreTriggerMode(3);
    EXPECT_TRUE(trigger->GetExposureModeEnable());
    // The mode is still 3, so the product id alone turns the exposure mode choice off.
    camera->pid = 0xE425; // Pemba 14
    EXPECT_FALSE(trigger->GetExposureModeEnable());
    trigger->StoreTriggerMode(0);
    EXPECT_FALSE(trigger->GetEdgeModeEnable());
}

TEST_F(TriggerManagerTest, SignalFilterOnlyOutsideFreeRunAndSoftwareTrigger)
{
    // Without capability 71 the mode rule could not be observed, so the test ends here if it is
    // absent.
    ASSERT_TRUE(camera->IsSupportCapa(71));
    for (int mode : {0, 4}) {
        trigger->StoreTriggerMode(mode);
        EXPECT_FALSE(trigger->IsSupportTriggerSignalFilter()) << mode;
    }
    trigger->StoreTriggerMode(1);
    EXPECT_TRUE(trigger->IsSupportTriggerSignalFilter());
    trigger->SetTriggerSignalFilter(2);
    EXPECT_EQ(2, trigger->GetTriggerSignalFilter());

    auto colour = std::unique_ptr<TestCamera>();
    SimSdk other("vantor8:256x192");
    colour = other.Open(0);
    TestCamera::MakeCurrent(colour.get());
    // The value 2 was set on the other camera; with this camera current the getter returns 0.
    EXPECT_EQ(0, trigger->GetTriggerSignalFilter());
    // Switching back comes before colour is destroyed, so the current camera stays a living
    // object.
    TestCamera::MakeCurrent(camera.get());
}

TEST_F(TriggerManagerTest, TriggerStartModeIsComputedOnlyOnItsModels)
{
    StoreModes(1, 0);
    // The answer depends on earlier calls: it is false before the Orvek 520 BSI V3 computes it,
    // and the true result is then kept for a model that does not compute it.
    EXPECT_FALSE(trigger->IsSupportTriggerStartMode());
    camera->pid = 0xE419; // Orvek 520 BSI V3
    EXPECT_TRUE(trigger->IsSupportTriggerStartMode());
    camera->pid = 0x1234;
    EXPECT_TRUE(trigger->IsSupportTriggerStartMode()); // the stored result
}

TEST_F(TriggerManagerTest, IniRoundTripAndInitTriggerReappliesTheRecord)
{
    trigger->SetDelayTime(250);
    trigger->SetEdgeMode(0);
    trigger->SetExposureMode(1);
    trigger->SetFrames(7);
    trigger->GetTriggerKindList();
    trigger->SetTriggerIndex(1);
    // The non-default values set above have to be replaced in memory and in the file, so the file
    // edited below starts from known defaults.
    trigger->SetDefault();
    EXPECT_EQ(0, trigger->GetTriggerMode());
    EXPECT_EQ(0, IniValue("TriggerManager/trigger.nTgrMode").toInt());

    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setValue("TriggerManager/trigger.nTgrMode", 1);
    settings.setValue("TriggerManager/trigger.nDelayTm", 250);
    settings.setValue("TriggerManager/trigger.nFrames", 7);
    // Writes the edited keys to disk before LoadConfig reads the file.
    settings.sync();
    trigger->LoadConfig(iniPath);
    EXPECT_EQ(1, trigger->GetTriggerMode());
    EXPECT_EQ(250, trigger->GetDelayTime());
    EXPECT_EQ(7, trigger->GetFrames());
    EXPECT_EQ(1, trigger->GetEdgeMode()); // absent key: the default
    // Applies the loaded record to the camera; reading it back shows mode 1 and delay 250 from the
    // file.
    trigger->InitTrigger();
    HLCAM_TRIGGER_ATTR onCamera{};
    ASSERT_TRUE(camera->GetTrigger(&onCamera));
    EXPECT_EQ(1, onCamera.nTgrMode);
    EXPECT_EQ(250, onCamera.nDelayTm);
    trigger->SetDefault();
}

} // namespace
