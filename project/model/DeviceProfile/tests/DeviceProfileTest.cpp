// The settings hub: axis width, level resets, signals and persistence.
#include "ProfileFixture.h"

#include <QSignalSpy>

namespace {

class DeviceProfileTest : public ProfileTest
{
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        // An automatic left level blocks level resets, so the tests start with both sides off and
        // switch it on only where that is the point.
        camera->SetAutoLevel(false, false);
    }
    DeviceProfile* hub = DeviceProfile::GetInstance();
};

TEST_F(DeviceProfileTest, AxisWidthZeroIsStoredAsEight)
{
    // Zero is the one value replaced; 12 below passes through unchanged.
    hub->SetAxisShowBit(0);
    EXPECT_EQ(8, hub->GetAxisShowBit());
    hub->SetAxisShowBit(12);
    EXPECT_EQ(12, hub->GetAxisShowBit());
    EXPECT_EQ(DeviceProfile::GetInstance(), hub);
}

TEST_F(DeviceProfileTest, SetDefaultLevelResetsEveryChannelAndRefreshesLevelsThenExposure)
{
    camera->SetLeftLevel(300, 0);
    ASSERT_EQ(300, camera->GetLeftLevel());
    QList<QString> order;
    // Both lambdas append to one local list, which records the order of the signals; two separate
    // spies would show only their counts.
    QObject::connect(hub, &DeviceProfile::signalUpdateLevelsChart, [&] { order << "levels"; });
    QObject::connect(hub, &DeviceProfile::signalUpdateExposureUI, [&] { order << "exposure"; });
    hub->SetDefaultLevel();
    EXPECT_EQ(QList<QString>({"levels", "exposure"}), order);
    EXPECT_EQ(0, camera->GetLeftLevel());
    EXPECT_EQ(65535, camera->GetRightLevel());
    EXPECT_EQ(camera->GetBitOfDepth(), hub->GetAxisShowBit());
    // The lambdas hold a reference to the local list and the hub outlives this test, so they must
    // be disconnected before returning. The null arguments remove all connections of the hub's
    // signals, not just these two.
    QObject::disconnect(hub, nullptr, nullptr, nullptr);
}

TEST_F(DeviceProfileTest, DepthChangedDoesNothingWhileTheAutomaticLeftLevelIsOn)
{
    camera->SetAutoLevel(true, false);
    camera->SetLeftLevel(300, 0);
    // Serves as a marker: if DepthChanged took over the camera's depth, the 5 would be gone.
    hub->SetAxisShowBit(5);
    QSignalSpy depth(hub, &DeviceProfile::signalDepthChanged);
    hub->DepthChanged();
    EXPECT_EQ(0, depth.count());
    EXPECT_EQ(5, hub->GetAxisShowBit());
    EXPECT_EQ(300, camera->GetLeftLevel());

    // SetDefaultLevel still takes the axis width and signals, but writes no level.
    QSignalSpy levels(hub, &DeviceProfile::signalUpdateLevelsChart);
    hub->SetDefaultLevel();
    EXPECT_EQ(1, levels.count());
    EXPECT_EQ(camera->GetBitOfDepth(), hub->GetAxisShowBit());
    EXPECT_EQ(300, camera->GetLeftLevel());

    // The counter-check: with the automatic level off, the same call sends its signal and brings
    // the left level from 300 back to 0.
    camera->SetAutoLevel(false, false);
    hub->DepthChanged();
    EXPECT_EQ(1, depth.count());
    EXPECT_EQ(0, camera->GetLeftLevel());
}

TEST_F(DeviceProfileTest, RelaySignalsCarryTheirOwnNames)
{
    // All three are watched at once, so a relay that sent a neighbour's signal would leave one
    // count at 0 and another at 2.
    QSignalSpy acquire(hub, &DeviceProfile::signalUpdateAcquireUI);
    QSignalSpy trigger(hub, &DeviceProfile::signalUpdateTriggerUI);
    QSignalSpy preview(hub, &DeviceProfile::signalPreviewStateChanged);
    hub->UpdateAcquireUI();
    hub->UpdateTriggerUI();
    hub->NotifyPreviewStateChanged();
    EXPECT_EQ(1, acquire.count());
    EXPECT_EQ(1, trigger.count());
    EXPECT_EQ(1, preview.count());
}

TEST_F(DeviceProfileTest, IniRoundTripKeepsTheAxisWidthWhenTheGroupIsMissing)
{
    hub->SetAxisShowBit(12);
    hub->SaveConfig(iniPath);
    EXPECT_EQ(12, IniValue("DeviceProfile/histogramAxisShowBit").toInt());
    // Moves the width away from the saved 12, so that the 12 seen after loading can only come from
    // the file.
    hub->SetAxisShowBit(16);
    hub->LoadConfig(iniPath);
    EXPECT_EQ(12, hub->GetAxisShowBit());
    // Without the group the current width stays; it is neither zeroed nor reset to the camera's
    // depth.
    hub->LoadConfig(sdk.dir.filePath("empty.ini"));
    EXPECT_EQ(12, hub->GetAxisShowBit());
    hub->SetDefault();
    EXPECT_EQ(camera->GetBitOfDepth(), hub->GetAxisShowBit());
}

TEST_F(DeviceProfileTest, OperationsWithoutACameraDoNothing)
{
    TestCamera::MakeCurrent(nullptr);
    hub->SetAxisShowBit(12);
    hub->SetDefaultLevel();
    hub->DepthChanged();
    hub->SetDefaultAdjust();
    hub->UpdateZoneShapes();
    // With a camera, SetDefaultLevel would replace the 12 by the camera's depth. The other calls
    // only have to return without one.
    EXPECT_EQ(12, hub->GetAxisShowBit());
}

} // namespace
