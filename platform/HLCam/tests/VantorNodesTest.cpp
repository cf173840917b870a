// The Vantor 23 V2's own features: two gain stages behind a selector with
// the total in decibels, automatic exposure ordered Off, Once, Continuous
// over the camera's automatic exposure, with its limit in microseconds, and
// automatic white balance over a region.
#include "HLCam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Checks that features written by name and the plain properties and capabilities of the C
// interface are two views of one camera state. The fixture simulates two cameras and opens the
// first; a test writes a feature through WriteInt or WriteFloat, then reads it back and compares
// it with its counterpart, where numbering and units can differ. Settings last for the whole test,
// so the order of writes matters: a selector has to be set before the feature it selects.
class VantorSdk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("hlcam-vantor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::setenv("HLCAM_SIM_CAMERAS", "vantor23v2:128x96,vantor8:128x96", 1);
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL));
        // A named string, because init only holds a pointer to its characters and a temporary
        // would be gone before the call.
        const std::string text = folder.string();
        HLCAM_INIT init{0, text.c_str()};
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        ASSERT_EQ(2, init.nCameraCount);
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(&cam));
    }
    void TearDown() override
    {
        HLCAM_Api_Uninit();
        std::error_code ec;
        // The form with an error code does not throw, so a folder that cannot be deleted does not
        // fail the test.
        std::filesystem::remove_all(folder, ec);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the test goes on with whatever the element holds.
    HLCAM_ELEMENT Read(const char* name)
    {
        HLCAM_ELEMENT e;
        std::memset(&e, 0, sizeof e);
        EXPECT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cam, &e, name, HLXML_DEVICE_CAMERA)) << name;
        return e;
    }
    // Reads the element first, so that everything but the value goes back as the camera gave it.
    // This one fills the integer member and WriteFloat the floating-point one, so the caller must
    // pick the one that fits the feature.
    void WriteInt(const char* name, int64_t v)
    {
        HLCAM_ELEMENT e = Read(name);
        e.vValue.n = v;
        EXPECT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &e, HLXML_DEVICE_CAMERA)) << name;
    }
    void WriteFloat(const char* name, double v)
    {
        HLCAM_ELEMENT e = Read(name);
        e.vValue.d = v;
        EXPECT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &e, HLXML_DEVICE_CAMERA)) << name;
    }

    std::filesystem::path folder;
    HLCAM cam{0, nullptr};
};

TEST_F(VantorSdk, GainStagesAddUpInDecibels)
{
    EXPECT_NEAR(0.0, Read("GainDecibel").vValue.d, 1e-9);
    WriteInt("GainSelector", 0);
    WriteFloat("Gain", 10.0); // analog: 20 dB
    WriteInt("GainSelector", 1);
    WriteFloat("Gain", 2.0); // digital: 2 x 6 dB
    // A factor of 10 is 20 dB and two digital steps of 6 dB are 12 dB, together 32 dB. The
    // selector still points at the digital stage, so Gain reads 2; switching back must find the
    // analog 10 untouched.
    EXPECT_NEAR(32.0, Read("GainDecibel").vValue.d, 1e-9);
    EXPECT_NEAR(2.0, Read("Gain").vValue.d, 1e-9);
    WriteInt("GainSelector", 0);
    EXPECT_NEAR(10.0, Read("Gain").vValue.d, 1e-9);
    // The node appears once in the tree, where the common one was.
    HLCAM_ELEMENT e;
    std::memset(&e, 0, sizeof e);
    int gains = 0;
    const char* name = "Root";
    // Each call is given the name of the element before it, starting from Root, until no further
    // element is returned.
    while (HLCAM_GenICam_ElementAttrNext(&cam, &e, name, HLXML_DEVICE_CAMERA) == HLCAM_OK) {
        gains += std::strcmp(e.pName, "Gain") == 0;
        name = e.pName;
    }
    EXPECT_EQ(1, gains);
    double maxGain = 0;
    EXPECT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_MAX_GAIN, &maxGain, 0));
}

TEST_F(VantorSdk, ExposureAutoEntriesMapOntoTheCamerasAutomaticExposure)
{
    struct Case {
        int64_t node;
        int capability;
    } cases[] = {{2, 1}, {1, 2}, {0, 0}};
    // The two numberings swap the active modes: Continuous is 2 here and 1 as a capability, Once
    // is 1 here and 2 there.
    for (const Case& c : cases) {
        WriteInt("ExposureAuto", c.node);
        int capa = -1;
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_AUTO_EXPOSURE, &capa));
        EXPECT_EQ(c.capability, capa) << c.node;
        EXPECT_EQ(c.node, Read("ExposureAuto").vValue.n);
        EXPECT_EQ(c.capability != 0 ? 1 : 0, Read("ExposureAutoStatus").vValue.n);
    }
    WriteInt("ExposureAutoMaxTime", 250000);
    double limit = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_MAX_EXPOSURE_TIME, &limit, 0));
    // The feature counts microseconds and the property milliseconds: 250000 / 1000 = 250.
    EXPECT_NEAR(250.0, limit, 1e-9);
    EXPECT_EQ(250000, Read("ExposureAutoMaxTime").vValue.n);
}

// "Preset" is the automatic white balance over the region of the four
// region features: the camera's white-balance calculation region, enabled.
TEST_F(VantorSdk, BalanceWhitePresetBalancesOverTheRegionOfItsFeatures)
{
    WriteInt("BalanceWhiteOffsetX", 32);
    WriteInt("BalanceWhiteOffsetY", 16);
    WriteInt("BalanceWhiteWidth", 64);
    WriteInt("BalanceWhiteHeight", 48);
    struct Case {
        int64_t node;
        int capability;
        int regionEnabled;
    } cases[] = {{2, 2, 1}, {1, 2, 0}, {0, 0, 0}, {2, 2, 1}};
    for (const Case& c : cases) {
        WriteInt("BalanceWhiteAuto", c.node);
        int capa = -1;
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_AUTO_WHITE_BALANCE, &capa));
        EXPECT_EQ(c.capability, capa) << c.node;
        HLCAM_CALC_ROI_ATTR region{0, 0, 0, 0, 0, 0};
        ASSERT_EQ(HLCAM_OK, HLCAM_Calc_GetROI(&cam, &region));
        EXPECT_EQ(c.regionEnabled, region.bEnable) << c.node;
        // The region keeps its numbers in every case, also while it is disabled.
        EXPECT_EQ(32, region.nHOffset);
        EXPECT_EQ(16, region.nVOffset);
        EXPECT_EQ(64, region.nWidth);
        EXPECT_EQ(48, region.nHeight);
        EXPECT_EQ(c.node, Read("BalanceWhiteAuto").vValue.n);
    }
    WriteInt("BalanceWhiteWidth", 70); // in steps of 4
    // 70 lies between 68 and 72 and comes back as the lower one.
    EXPECT_EQ(68, Read("BalanceWhiteWidth").vValue.n);
}

} // namespace
