// The test control that gives one open camera another capability range.
#include "HLCamSim.h"
#include "SimFixture.h"

using hlcamtest::SimSdk;

// Narrows the binning range of one camera, then widens it, and checks that value, default, texts
// and refusals follow while a second open camera keeps its own range.
TEST_F(SimSdk, CapabilityRangeOfOneCameraCanBeReplaced)
{
    HLCAM cam = Open(hlcamtest::kMono);
    HLCAM other = Open(hlcamtest::kRolling);
    // Set to 3 first, so that the new range 1 to 2 has a current value to pull down: it reads back
    // as 2 below.
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BINNING, 3));

    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCapaRange(&cam, HLCAM_CAPA_BINNING, 1, 2));
    HLCAM_CAPA_ATTR attr{HLCAM_CAPA_BINNING, 0, 0, 0, 0};
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetAttr(&cam, &attr));
    EXPECT_EQ(1, attr.nMin);
    EXPECT_EQ(2, attr.nMax);
    EXPECT_EQ(1, attr.nDef); // brought into the range
    int value = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_BINNING, &value));
    EXPECT_EQ(2, value);
    // The same value was accepted before the range changed.
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BINNING, 3));
    char text[16] = {};
    // The text lookup keeps to the new range too: 0 is now below the minimum.
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Capa_GetValueText(&cam, HLCAM_CAPA_BINNING, 0, text, sizeof text));

    // Beyond the texts, values read as numbers.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCapaRange(&cam, HLCAM_CAPA_BINNING, 0, 8));
    // 6 lies above the usual maximum of 4, so it has no text of its own.
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BINNING, 6));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValueText(&cam, HLCAM_CAPA_BINNING, 6, text, sizeof text));
    EXPECT_STREQ("6", text);

    // Only that camera; refusals.
    attr = HLCAM_CAPA_ATTR{HLCAM_CAPA_BINNING, 0, 0, 0, 0};
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetAttr(&other, &attr));
    EXPECT_EQ(4, attr.nMax);
    // A minimum above the maximum is refused.
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Sim_SetCapaRange(&cam, HLCAM_CAPA_BINNING, 3, 2));
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Sim_SetCapaRange(&cam, HLCAM_CAPA_AUTO_WHITE_BALANCE, 0, 1));
    HLCAM closed{99, nullptr};
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Sim_SetCapaRange(&closed, HLCAM_CAPA_BINNING, 0, 1));
    HLCAM_Dev_Close(&cam);
    HLCAM_Dev_Close(&other);
}
