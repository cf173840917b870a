// The rolling-scan USB model on the simulated SDK: line delay, slit height
// and exposure kept consistent with each other.
#include "RegistrySim.h"

#include <QSignalSpy>

namespace {

constexpr int kCapaMode = 54;
constexpr int kCapaLineDelay = 55;
constexpr int kCapaSlitHeight = 56;
constexpr double kStep = 0.0148;  // exposure step of the simulated camera, ms

// Two rolling-scan models opened through the registry. Camera 0 is the one most tests use; camera
// 1 serves only as the model with another product id.
class RollingScan : public RegistrySim
{
protected:
    void SetUp() override
    {
        UseCameras("orvek520bsiv3:128x128,orvekzd520bsi:128x128");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use cam
        // without a null check.
        ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
        cam = DeviceCore::GetInstance(0);
        ASSERT_TRUE(cam->IsSupportRollingScan());
        // Sets 100 steps, that is 1.48 ms, the round number from which the slit heights and delays
        // below are worked out.
        cam->SetExposureTime(100 * kStep);
    }
    DeviceCore* cam = nullptr;
};

} // namespace

TEST_F(RollingScan, SlitHeightFollowsTheLineDelayAndTheExposureMakesRoom)
{
    EXPECT_EQ(0, cam->GetRollingScanMode());
    cam->SetRollingScanMode(1);
    EXPECT_EQ(1, cam->GetCapaValue(kCapaMode));
    cam->SetLineTimeDelay(10);
    EXPECT_EQ(10, cam->GetLineTimeDelay());
    EXPECT_EQ(10, cam->GetCapaValue(kCapaLineDelay));
    EXPECT_EQ(10, cam->GetSlitHeight()) << "100 exposure steps over 10 lines";
    // The interval counts one step more than the delay and is given in microseconds: (10 + 1) *
    // 0.0148 ms * 1000 = 162.8.
    EXPECT_NEAR(11 * kStep * 1000.0, cam->GetLineIntervalTime(), 1e-9);

    QSignalSpy lengthened(cam, &DeviceCore::signalExposureTimeChanged);
    // A delay of 200 lines does not fit into 100 exposure steps, so the exposure grows from 1.48
    // ms to 2.96 ms, with one signal, and the slit becomes 200 / 200 = 1.
    cam->SetLineTimeDelay(200);
    EXPECT_EQ(1, lengthened.count());
    EXPECT_NEAR(200 * kStep, cam->GetExposureTime(), 1e-9);
    EXPECT_EQ(1, cam->GetSlitHeight());

    cam->SetLineTimeDelay(0);
    EXPECT_EQ(1, cam->GetLineTimeDelay()) << "rolling scan on: the delay is at least 1";

    cam->SetRollingScanMode(0);
    EXPECT_EQ(0, cam->GetCapaValue(kCapaLineDelay));
    EXPECT_EQ(0, cam->GetLineTimeDelay());
    EXPECT_EQ(1, cam->GetSlitHeight());
    cam->SetSlitHeight(8);
    EXPECT_EQ(1, cam->GetSlitHeight()) << "no slit height while rolling scan is off";
    // Drops the signals counted so far, so the check below sees only what the zero delay causes
    // with rolling scan off.
    lengthened.clear();
    cam->SetLineTimeDelay(0);
    EXPECT_EQ(0, cam->GetLineTimeDelay());
    EXPECT_EQ(0, lengthened.count()) << "a zero line count touches no exposure";
}

TEST_F(RollingScan, SlitHeightStepsByTwoInImageModeThree)
{
    cam->SetImageMode(3);
    cam->SetRollingScanMode(2);
    EXPECT_EQ(2, cam->GetMinSlitHeight());
    EXPECT_EQ(2, cam->GetStepSlitHeight());
    EXPECT_EQ(2, cam->GetSlitHeightSingleStep());
    // An odd height is not kept: with a step of 2, 5 goes up to 6. The delay is then derived from
    // the slit, 100 / 3 cut down to 33, the reverse of the first test, where the slit followed the
    // delay.
    cam->SetSlitHeight(5);
    EXPECT_EQ(6, cam->GetSlitHeight());
    EXPECT_EQ(6, cam->GetCapaValue(kCapaSlitHeight));
    EXPECT_EQ(33, cam->GetLineTimeDelay()) << "100 steps over 6 / 2 = 3 lines";
    EXPECT_EQ(33, cam->GetCapaValue(kCapaLineDelay));
}

TEST_F(RollingScan, GlobalResetGainDependsOnTheFirmware)
{
    cam->SetRollingScanMode(1);
    // Entries 3 and 4 both stand for image mode 4 and differ only in the gain, 0 or 1 on this
    // camera, which is how the entry is told apart when read back.
    cam->SetImageModeGain(3);
    EXPECT_EQ(4, cam->GetImageMode());
    EXPECT_DOUBLE_EQ(0.0, cam->GetGlobalGain()) << "0xE419 with firmware 0x2002";
    EXPECT_EQ(0, cam->GetRollingScanMode()) << "global reset switches rolling scan off";
    EXPECT_EQ(3, cam->GetImageModeGain());
    cam->SetImageModeGain(4);
    EXPECT_DOUBLE_EQ(1.0, cam->GetGlobalGain());
    EXPECT_EQ(4, cam->GetImageModeGain()) << "one past the last entry";

    // The same entry 3 on the second model ends in the same image mode but with gain 1, so the
    // gain choice depends on the camera and not on the entry alone.
    DeviceCore* zdzg = DeviceCore::GetInstance(1);
    zdzg->SetImageModeGain(3);
    EXPECT_EQ(4, zdzg->GetImageMode());
    EXPECT_DOUBLE_EQ(1.0, zdzg->GetGlobalGain()) << "other product ids take gain 1";

    cam->SetImageModeGain(0);
    EXPECT_EQ(1, cam->GetImageMode());
    EXPECT_EQ(0, cam->GetImageModeGain());
}
