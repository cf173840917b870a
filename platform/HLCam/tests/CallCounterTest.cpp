// The per-function call counters that tests of the panes read.
#include "HLCamSim.h"
#include "SimFixture.h"

#include <string>

using hlcamtest::SimSdk;

// Counts are kept by function name, with a separate sum for setters. The reset comes after Open so
// that the calls made for opening are not counted.
TEST_F(SimSdk, CallCountersCountEachFunctionAndTellSettersFromGetters)
{
    HLCAM cam = Open(hlcamtest::kMono);
    HLCAM_Sim_ResetCallCounts();
    EXPECT_EQ(0, HLCAM_Sim_GetTotalCallCount());

    double value = 0;
    int capa = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &value, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &value, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_AUTO_EXPOSURE, &capa));
    // Filled by the getter and written back unchanged further down, so that the SetROI call there
    // has valid values.
    HLCAM_ROI_ATTR roi{};
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_GetROI(&cam, &roi)); // a macro-made getter
    EXPECT_EQ(2, HLCAM_Sim_GetCallCount("HLCAM_Prop_GetValue"));
    EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_Capa_GetValue"));
    EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_Cap_GetROI"));
    EXPECT_EQ(0, HLCAM_Sim_GetCallCount("HLCAM_Prop_SetValue"));
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount());
    // Two property reads, one capability read and one ROI read.
    EXPECT_EQ(4, HLCAM_Sim_GetTotalCallCount());

    // Setters, also failing ones (a closed handle, a null record) count.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 20.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetROI(&cam, &roi));
    EXPECT_NE(HLCAM_OK, HLCAM_Cap_SetTrigger(&cam, nullptr));
    HLCAM closed{hlcamtest::kColour, nullptr};
    EXPECT_NE(HLCAM_OK, HLCAM_Capa_SetValue(&closed, HLCAM_CAPA_AUTO_EXPOSURE, 1));
    EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_Cap_SetROI"));
    EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_Cap_SetTrigger"));
    // Two calls that succeeded and two that failed.
    EXPECT_EQ(4, HLCAM_Sim_GetSetterCallCount());

    char names[256];
    HLCAM_Sim_GetCalledSetters(names, sizeof names);
    // Sorted by name, not by time: HLCAM_Prop_SetValue was called first but comes last.
    EXPECT_EQ("HLCAM_Cap_SetROI,HLCAM_Cap_SetTrigger,HLCAM_Capa_SetValue,HLCAM_Prop_SetValue", std::string(names));
    // Eight bytes hold seven characters and the terminator, so the list is cut in the middle of a
    // name.
    char small[8];
    HLCAM_Sim_GetCalledSetters(small, sizeof small);
    EXPECT_EQ("HLCAM_C", std::string(small));

    // Plugging cameras in the simulation writes to no camera.
    HLCAM_Sim_ResetCallCounts();
    // Has "Set" in its name, yet must not count as a setter.
    HLCAM_Sim_SetDeviceEventCallback(nullptr, nullptr);
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount());

    HLCAM_Sim_ResetCallCounts();
    EXPECT_EQ(0, HLCAM_Sim_GetCallCount("HLCAM_Prop_GetValue"));
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount());
    // A null name gives a count of 0.
    EXPECT_EQ(0, HLCAM_Sim_GetCallCount(nullptr));
    HLCAM_Dev_Close(&cam);
}
