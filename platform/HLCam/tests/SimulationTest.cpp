// The simulation's own parts: scene, sensor and image processing; and the
// automatic functions of the cameras.
#include "FrameRenderer.h"
#include "Processing.h"
#include "Scene.h"
#include "SimFixture.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace hlcamtest;

// Checks the simulated image path at two levels. The plain tests call the demosaicing, scene and
// rendering functions directly on small inputs whose result can be worked out by hand. The fixture
// tests drive an opened camera through the C interface: attach a buffer, set the exposure, start
// capture, then grab frames or poll a capability until the one-shot function has gone back to 0.
// Most limits are tolerances or ratios, because rendered frames carry noise.
TEST(HLCamSimulation, DemosaicingReadsTheSensorAsRggb)
{
    // A flat colour seen through an RGGB mosaic: 200 on even rows and columns, 50 where both are
    // odd, 100 on the two mixed sites. Equal sites hold equal values, so interpolating between
    // them must give the same numbers back.
    cv::Mat bayer(8, 8, CV_8U);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            bayer.at<uint8_t>(y, x) = (y % 2 == 0 && x % 2 == 0) ? 200 : ((y % 2 == 1 && x % 2 == 1) ? 50 : 100);
    const cv::Mat bgr = hlcam::Demosaic(bayer);
    // (4, 4) is a red site away from the border, so its blue and green can only come from
    // neighbouring pixels.
    const cv::Vec3b px = bgr.at<cv::Vec3b>(4, 4);
    EXPECT_NEAR(50, px[0], 2);  // blue
    EXPECT_NEAR(100, px[1], 2); // green
    EXPECT_NEAR(200, px[2], 2); // red
}

TEST(HLCamSimulation, ScenesHaveStructureAtSeveralScalesAndSpectraHaveLines)
{
    const auto scene = hlcam::SceneFor(256, 192, false, hlcam::SceneKind::Fluorescence, true);
    // The scene image reaches past the view by the margin on both sides, so its columns are not
    // view columns.
    ASSERT_EQ(256 + 2 * scene->margin, scene->sharp.cols);
    cv::Mat f;
    scene->sharp.convertTo(f, CV_32F);
    cv::Mat lap;
    cv::Laplacian(f, lap, CV_32F);
    cv::Mat bf, blap;
    scene->blurred.convertTo(bf, CV_32F);
    cv::Laplacian(bf, blap, CV_32F);
    cv::Scalar m1, s1, m2, s2;
    // A Laplacian averages out to about zero for sharp and blurred images alike, so the spread of
    // its values is what measures sharpness.
    cv::meanStdDev(lap, m1, s1);
    cv::meanStdDev(blap, m2, s2);
    EXPECT_GT(s1[0], 4 * s2[0]); // the defocused scene is much less sharp

    const auto spectrum = hlcam::SceneFor(512, 128, false, hlcam::SceneKind::Spectrum, false);
    const cv::Mat row = spectrum->sharp.row(64);
    int peaks = 0;
    // The first and last columns are left out because both neighbours are read.
    for (int x = 1; x + 1 < row.cols; ++x) {
        const int v = row.at<uint16_t>(x);
        // Strict on the left and not on the right, so a flat top counts once: in 9000, 12000,
        // 12000, 9000 only the first 12000 is a peak. The floor of 8000 keeps ripples in the dark
        // parts out of the count.
        if (v > 8000 && v > row.at<uint16_t>(x - 1) && v >= row.at<uint16_t>(x + 1))
            ++peaks;
    }
    EXPECT_GE(peaks, 5);
    EXPECT_LT(cv::mean(spectrum->sharp.row(2))[0], 2000.0); // dark outside the band
}

TEST(HLCamSimulation, NoiseGrowsWithSignalAndBlackLevelOffsetsIt)
{
    hlcam::Scene flat;
    flat.viewWidth = 128;
    flat.viewHeight = 128;
    flat.sharp = cv::Mat(128, 128, CV_16U, cv::Scalar(30000));
    hlcam::RenderParams p;
    p.sensorWidth = 128;
    p.sensorHeight = 128;
    p.depth = 16;
    // These effects vary over the image or add outliers, which would mix with the noise in the
    // standard deviation.
    p.vignetting = false;
    p.hotPixels = false;
    p.particles = false;
    p.exposureMs = 1.0;
    p.blackLevel = 500;
    // Works on the shared `p`, so each call leaves its exposure behind. The scene is flat, so the
    // spread within the 32 x 32 block is noise alone.
    auto stats = [&](double exposure) {
        p.exposureMs = exposure;
        hlcam::RenderResult r;
        hlcam::RenderFrame(flat, p, r);
        cv::Scalar mean, sd;
        cv::meanStdDev(r.pixels(cv::Rect(0, 0, 32, 32)), mean, sd);
        return std::make_pair(mean[0], sd[0]);
    };
    const auto low = stats(1.0);
    const auto high = stats(8.0);
    // The two 65535 factors cancel: 500 + 30000 x 0.08 = 2900, and the 5 % tolerance allows 145
    // either way.
    const double expectedLow = 500 + 30000.0 / 65535.0 * 0.08 * 1.0 * 65535.0;
    EXPECT_NEAR(expectedLow, low.first, expectedLow * 0.05);
    // Eight times the signal gives about 2.8 times the shot noise; asking for 2 leaves room for
    // noise that does not grow with the signal.
    EXPECT_GT(high.second, 2.0 * low.second); // shot noise ~ sqrt(signal)
}

namespace {

class Automatic : public SimSdk {};

} // namespace

TEST_F(Automatic, AutoExposureReachesTheTargetAndOneShotEnds)
{
    HLCAM cam = Open(kMono);
    auto buf = MakeBuffer(256 * 256 * 2);
    Attach(cam, buf);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 0.05, 0));
    // Mode 2 is the one-shot: the camera sets it back to 0 by itself when it is done, which the
    // loop below waits for.
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_AUTO_EXPOSURE, 2));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
    int ae = 2;
    HLCAM_FRAME f;
    // The mode is read after each delivered frame, and 60 frames bound the wait if it never ends.
    for (int i = 0; i < 60 && ae != 0; ++i) {
        ASSERT_EQ(HLCAM_OK, Grab(cam, f));
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_AUTO_EXPOSURE, &ae));
    }
    EXPECT_EQ(0, ae);
    double exposure = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &exposure, 0));
    EXPECT_GT(exposure, 0.5); // lengthened from 0.05 ms
    HLCAM_Cap_Stop(&cam);
}

TEST_F(Automatic, AutoFocusMovesToTheSharpPosition)
{
    HLCAM cam = Open(kFocus);
    // Room for three channels of two bytes, the largest pixel this buffer has to hold.
    auto buf = MakeBuffer(160 * 120 * 3 * 2);
    Attach(cam, buf);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 1.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_FOCUS_POSITION, 100.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_AUTO_FOCUS, 2));
    // Read before capture starts: the status must show a running search as soon as the mode is
    // set.
    int status = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_AUTO_FOCUS_STATUS, &status));
    EXPECT_EQ(1, status);
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
    int af = 2;
    // Bounded by time, not by frames, since this test grabs none; the capture thread has to move
    // the focus on its own.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (af != 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_AUTO_FOCUS, &af));
    }
    EXPECT_EQ(0, af);
    double position = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_FOCUS_POSITION, &position, 0));
    EXPECT_NEAR(500.0, position, 1.0);
    HLCAM_Cap_Stop(&cam);
}

namespace {

// The level of the brightest tenth of a channel: the white background of
// the brightfield scene, lit through no stain.
double BackgroundLevel(const cv::Mat& bgr, int channel)
{
    // Needs a non-empty 8-bit image of three channels. nth_element puts just the value of that
    // rank in place, without a full sort: of 49152 pixels it is the one at index 44236, with about
    // a tenth at or above it.
    std::vector<int> values;
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x)
            values.push_back(bgr.at<cv::Vec3b>(y, x)[channel]);
    std::nth_element(values.begin(), values.begin() + values.size() * 9 / 10, values.end());
    return values[values.size() * 9 / 10];
}

} // namespace

// A colour camera as it comes (its default colour temperature, daylight)
// shows white light white: the channel gains even out the sensor's green
// sensitivity. The daylight setting chosen again gives the same gains.
TEST_F(Automatic, AColourCameraIsWhiteBalancedAtItsDefaults)
{
    HLCAM cam = Open(kColour);
    auto buf = MakeBuffer(256 * 192 * 3 * 2);
    Attach(cam, buf);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 12.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam, f));
    ASSERT_EQ(3, f.nChannels);
    ASSERT_EQ(1, f.nElemBytes);
    // Copied because Pixels only wraps the attached buffer, which a running capture may write
    // again.
    const cv::Mat bgr = Pixels(f).clone();
    HLCAM_Cap_Stop(&cam);
    const double blue = BackgroundLevel(bgr, 0), green = BackgroundLevel(bgr, 1), red = BackgroundLevel(bgr, 2);
    EXPECT_GT(green, 100.0);
    // Clipped channels would all read the same maximum, and the ratios below would be 1 whatever
    // the gains.
    EXPECT_LT(green, 250.0) << "not saturated";
    EXPECT_NEAR(1.0, red / green, 0.05) << "red " << red << ", green " << green;
    EXPECT_NEAR(1.0, blue / green, 0.05) << "blue " << blue << ", green " << green;

    // Indexed by the channel numbers 1 to 3, so entry 0 stays unused.
    double gains[4] = {};
    for (int channel = 1; channel <= 3; ++channel) {
        HLCAM_PROP_ATTR attr{};
        attr.nID = HLCAM_PROP_CHANNEL_GAIN;
        attr.nChannel = channel;
        ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetAttr(&cam, &attr));
        ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_CHANNEL_GAIN, &gains[channel], channel));
        EXPECT_EQ(attr.dDef, gains[channel]) << "channel " << channel << " starts at its default";
    }
    HLCAM_PROP_ATTR temperature{};
    temperature.nID = HLCAM_PROP_COLOR_TEMPERATURE;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetAttr(&cam, &temperature));
    // Another setting goes first, so that the gains compared below come from writing the default
    // and not from the state at start-up.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_COLOR_TEMPERATURE, 0.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_COLOR_TEMPERATURE, temperature.dDef, 0));
    for (int channel = 1; channel <= 3; ++channel) {
        double gain = 0;
        ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_CHANNEL_GAIN, &gain, channel));
        EXPECT_EQ(gains[channel], gain) << "channel " << channel;
    }
    int index = -1;
    // The reverse lookup: the three gains must lead back to the index of the default temperature.
    ASSERT_EQ(HLCAM_OK, HLCAM_Index_GetColorTemperature(&cam, int(gains[1]), int(gains[2]), int(gains[3]), &index));
    EXPECT_EQ(int(temperature.dDef), index);
}
