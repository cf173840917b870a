// The over-temperature alarm that tests raise on one camera, and the fan and
// cooling-range variants of the catalogue.
#include "HLCamSim.h"
#include "SimFixture.h"

namespace hlcamtest {
namespace {

// Asks for one information value through a zeroed record. A failed call is reported but does not
// stop the test, so the returned number counts only when no failure is logged.
int Info(HLCAM& cam, int id)
{
    HLCAM_DEV_INFO info{};
    info.nID = id;
    EXPECT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
    return info.nValue;
}

TEST_F(SimSdk, OverTemperatureAlarmIsRaisedAndClearedPerCamera)
{
    HLCAM mono = Open(kMono);
    HLCAM colour = Open(kColour);
    EXPECT_EQ(0, Info(mono, HLCAM_INFO_HIGH_TEMPERATURE_ALARM));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetHighTemperatureAlarm(&mono, 1));
    EXPECT_EQ(1, Info(mono, HLCAM_INFO_HIGH_TEMPERATURE_ALARM));
    // Both cameras are open at once, so an alarm kept for the whole library would show up here as
    // 1.
    EXPECT_EQ(0, Info(colour, HLCAM_INFO_HIGH_TEMPERATURE_ALARM));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetHighTemperatureAlarm(&mono, 0));
    EXPECT_EQ(0, Info(mono, HLCAM_INFO_HIGH_TEMPERATURE_ALARM));

    // A handle whose pointer is null belongs to no open camera, and the setter must refuse it.
    HLCAM closed{kCameraLink, nullptr};
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Sim_SetHighTemperatureAlarm(&closed, 1));
}

TEST_F(SimSdk, FanAndCoolingRangeVariants)
{
    // The fixture's session ends before the camera list changes, and the new start then finds the
    // three cameras named in it.
    HLCAM_Api_Uninit();
    ::setenv("HLCAM_SIM_CAMERAS", "orvek880v2:64x64,pemba14:64x64,kr14bw:64x64", 1);
    HLCAM_INIT init{0, folderText_.c_str()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    ASSERT_EQ(3, init.nCameraCount);
    // Indexed by position in the camera list: orvek880v2 has 3, pemba14 has 5 and kr14bw has 2.
    const int fanMax[] = {3, 5, 2};
    HLCAM cams[3];
    for (int i = 0; i < 3; ++i) {
        cams[i] = Open(i);
        HLCAM_CAPA_ATTR fan{};
        fan.nID = HLCAM_CAPA_FAN_GEAR;
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetAttr(&cams[i], &fan));
        EXPECT_EQ(fanMax[i], fan.nMax) << i;
    }
    HLCAM& kr14 = cams[2];
    HLCAM_PROP_ATTR target{};
    target.nID = HLCAM_PROP_TEMPERATURE_CONTROL;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetAttr(&kr14, &target));
    const int zero = Info(kr14, HLCAM_INFO_ZERO_TEMPERATURE);
    // The limits are raw tenths counted from the camera's zero value, so a minimum of zero - 507
    // gives -50.7 and a maximum of zero + 209 gives 20.9.
    EXPECT_DOUBLE_EQ(-50.7, (target.dMin - zero) / 10);
    EXPECT_DOUBLE_EQ(20.9, (target.dMax - zero) / 10);
}

} // namespace
} // namespace hlcamtest
