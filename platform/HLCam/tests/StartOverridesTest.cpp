// The start overrides of the simulation: readout, link rate and a frame-rate
// ceiling change the frame interval of every camera of the next start, a
// list of capabilities is taken away from them, the noise is switched off;
// unset, nothing changes.
#include "SimFixture.h"

#include <cstdlib>

using namespace hlcamtest;

namespace {

class TimingOverride : public SimSdk {
protected:
    void TearDown() override
    {
        ::unsetenv("HLCAM_SIM_LINE_US");
        ::unsetenv("HLCAM_SIM_TRANSFER_MBPS");
        ::unsetenv("HLCAM_SIM_WITHOUT_CAPAS");
        ::unsetenv("HLCAM_SIM_NOISE");
        ::unsetenv("HLCAM_SIM_MOST_FPS");
        SimSdk::TearDown();
    }
    // The maximum frame rate of a full 2048 x 2048 orvek880 at `exposureMs`,
    // started with the current environment.
    double MaxFrameRate(double exposureMs)
    {
        HLCAM_Api_Uninit();
        ::setenv("HLCAM_SIM_CAMERAS", "orvek880", 1);
        HLCAM_INIT init{0, folderText_.c_str()};
        EXPECT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        HLCAM cam = Open(0);
        EXPECT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, exposureMs, 0));
        double fps = 0;
        EXPECT_EQ(HLCAM_OK, HLCAM_Vendor_Prop_GetValue(&cam, HLCAM_VPROP_MAX_FRAME_RATE, &fps, 0));
        HLCAM_Dev_Close(&cam);
        return fps;
    }
};

} // namespace

TEST_F(TimingOverride, ReadoutLinkRateAndCeilingOverridesSetTheFrameRateOfA2048SquareCamera)
{
    // 16-bit 2048 x 2048 frames over the model's own USB link: about 45 fps.
    const double plain = MaxFrameRate(1.0);
    EXPECT_LT(plain, 60.0);

    // 4 us per row and 1000 MB/s: readout 8.2 ms, transfer 8.4 ms, so the
    // exposure of 9.8 ms sets the pace: 9.8 + 0.2 ms.
    ::setenv("HLCAM_SIM_LINE_US", "4", 1);
    ::setenv("HLCAM_SIM_TRANSFER_MBPS", "1000", 1);
    EXPECT_NEAR(100.0, MaxFrameRate(9.8), 0.5);
    // The readout alone: 2048 rows x 4 us + 0.2 ms once the exposure is short.
    ::setenv("HLCAM_SIM_TRANSFER_MBPS", "100000", 1);
    EXPECT_NEAR(1000.0 / (2048 * 4 / 1000.0 + 0.2), MaxFrameRate(1.0), 0.5);

    // A frame-rate ceiling slows a camera that would be faster, and leaves
    // one that is slower as it is.
    ::setenv("HLCAM_SIM_MOST_FPS", "25", 1);
    EXPECT_NEAR(25.0, MaxFrameRate(1.0), 0.01);
    ::setenv("HLCAM_SIM_MOST_FPS", "2000", 1);
    EXPECT_NEAR(1000.0 / (2048 * 4 / 1000.0 + 0.2), MaxFrameRate(1.0), 0.5);

    // Nonsense values leave each model's own timing.
    ::setenv("HLCAM_SIM_LINE_US", "fast", 1);
    ::setenv("HLCAM_SIM_TRANSFER_MBPS", "-5", 1);
    ::setenv("HLCAM_SIM_MOST_FPS", "-5", 1);
    EXPECT_NEAR(plain, MaxFrameRate(1.0), 0.01);
}

TEST_F(TimingOverride, ListedCapabilitiesAreMissingFromEveryCameraOfTheNextStart)
{
    auto supported = [this](int capability) {
        HLCAM_Api_Uninit();
        HLCAM_INIT init{0, folderText_.c_str()};
        EXPECT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        bool all = init.nCameraCount > 0;
        for (int i = 0; i < init.nCameraCount; ++i) {
            HLCAM cam = Open(i);
            int value = 0;
            all = all && HLCAM_Capa_GetValue(&cam, capability, &value) == HLCAM_OK;
            HLCAM_Dev_Close(&cam);
        }
        return all;
    };
    EXPECT_TRUE(supported(HLCAM_CAPA_ROTATE_LEFT));
    ::setenv("HLCAM_SIM_WITHOUT_CAPAS", " 26, 5", 1);
    EXPECT_FALSE(supported(HLCAM_CAPA_ROTATE_LEFT));
    EXPECT_TRUE(supported(HLCAM_CAPA_ROTATE_RIGHT));
    ::unsetenv("HLCAM_SIM_WITHOUT_CAPAS");
    EXPECT_TRUE(supported(HLCAM_CAPA_ROTATE_LEFT));
}

TEST_F(TimingOverride, WithoutNoiseAStillSceneGivesTheSameFrameEveryTime)
{
    // Two frames of the spectrograph camera: equal exactly when the noise
    // is off.
    auto twoFramesEqual = [this]() {
        HLCAM_Api_Uninit();
        ::setenv("HLCAM_SIM_CAMERAS", "spectra2048:256x64", 1);
        HLCAM_INIT init{0, folderText_.c_str()};
        EXPECT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        HLCAM cam = Open(0);
        std::vector<unsigned char> buf = MakeBuffer(256 * 64 * 2);
        Attach(cam, buf);
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
        HLCAM_FRAME f;
        EXPECT_EQ(HLCAM_OK, Grab(cam, f));
        const cv::Mat first = Pixels(f).clone();
        EXPECT_EQ(HLCAM_OK, Grab(cam, f));
        const cv::Mat second = Pixels(f).clone();
        HLCAM_Cap_Stop(&cam);
        HLCAM_Buf_Detach(&cam);
        HLCAM_Dev_Close(&cam);
        EXPECT_GT(cv::norm(first, cv::NORM_INF), 100.0) << "the spectrum is seen";
        return cv::norm(first, second, cv::NORM_INF) == 0.0;
    };
    EXPECT_FALSE(twoFramesEqual());
    ::setenv("HLCAM_SIM_NOISE", "0", 1);
    EXPECT_TRUE(twoFramesEqual());
    ::setenv("HLCAM_SIM_NOISE", "off", 1);
    EXPECT_TRUE(twoFramesEqual());
    ::setenv("HLCAM_SIM_NOISE", "1", 1);
    EXPECT_FALSE(twoFramesEqual());
}
