// Hardware option lists and the LED / PI toggles.
#include "FakeCamera.h"
#include "HardwareManager.h"

#include <QSignalSpy>

namespace {

using HardwareManagerTest = FakeCameraTest;

// Checks the option lists offered for the hardware settings and the LED and PI toggles on a fake
// camera. The test image list depends on the camera's range, and each toggle that takes effect
// also emits one update signal, which a spy counts.
TEST_F(HardwareManagerTest, TestImageListIsFixedForRangeFourElseTheCameraNames)
{
    HardwareManager* hw = HardwareManager::GetInstance();
    camera->testImageMax = 4;
    EXPECT_EQ((QStringList{"Normal", "Horizontal_Slope", "Vertical_Slope", "Static_Slope", "Rolling_Slope"}),
              hw->GetImageTestList());
    camera->testImageMax = 2;
    camera->testImageNames = {"Off", "Bars", "Ramp", "Noise"};
    EXPECT_EQ((QStringList{"Off", "Bars", "Ramp", "Noise"}), hw->GetImageTestList());
    EXPECT_EQ((QStringList{"Down", "Up", "Down-Up Cycle"}), hw->GetReadoutDirectionList());
    EXPECT_EQ((QStringList{"Yes", "No"}), hw->GetReadoutDirectionResetList());
    EXPECT_EQ((QStringList{"Off", "Line Time Delay", "Slit Height"}), hw->GetRollingScanModeList());
}

TEST_F(HardwareManagerTest, TogglesFlipSupportedSwitchesOnly)
{
    HardwareManager* hw = HardwareManager::GetInstance();
    QSignalSpy updates(hw, &HardwareManager::signalUpdateHardwareUI);
    hw->SetLed();
    EXPECT_TRUE(camera->led);
    hw->SetLed();
    EXPECT_FALSE(camera->led);
    EXPECT_EQ(2, updates.count());

    // An unsupported switch must change neither the flag nor the signal count, which stays at 2.
    camera->piSupported = false;
    hw->SetPI();
    EXPECT_FALSE(camera->pi);
    EXPECT_EQ(2, updates.count());

    // With no camera current, a toggle does nothing, the image list is empty and no signal is
    // sent.
    TestCamera::MakeCurrent(nullptr);
    hw->SetLed();
    EXPECT_TRUE(hw->GetImageTestList().isEmpty());
    EXPECT_EQ(2, updates.count());
}

} // namespace
