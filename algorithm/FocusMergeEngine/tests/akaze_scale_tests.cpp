// The feature detector's plan (levels, diffusion schedule, memory layout) and
// its scale-space arithmetic, run on the CPU by the host reference and held
// against OpenCV where OpenCV computes the same thing.
#include "akaze/AKAZE.h"
#include "akaze/akaze_pixel_ops.h"
#include "akaze/akaze_plan.h"
#include "akaze/akaze_scale.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Both images need the same size and type. The result is the worst single pixel, so one comparison
// against a tolerance covers the whole image, borders included.
double maxAbsDiffSigned(const cv::Mat& a, const cv::Mat& b)
{
    double m = 0;
    cv::minMaxLoc(cv::abs(a - b), nullptr, &m);
    return m;
}

// Columns left of cols / 2 lie around 60 and the rest around 190, with noise of standard deviation
// 12 added row by row from the seeded generator. The floats are not clamped, so a value may leave
// 0..255.
cv::Mat noisyStepEdge(int rows, int cols, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, 12.0f);
    cv::Mat img(rows, cols, CV_32F);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            img.at<float>(y, x) = (x < cols / 2 ? 60.0f : 190.0f) + noise(rng);
    return img;
}

TEST(DetectorPlan, DiffusionScheduleOfTheEngineOptions)
{
    DetectorOptions options = DetectorOptions::forImage(2048, 2048);
    const auto levels = BuildScaleLevels(options);
    ASSERT_EQ(levels.size(), 16u);
    const auto schedule = BuildDiffusionSchedule(levels);
    // Entry i - 1 belongs to the transition from level i - 1 to level i. Level 0 has no
    // predecessor, hence 15 counts for 16 levels.
    const int counts[15] = {3, 3, 4, 4, 5, 6, 7, 8, 10, 12, 14, 17, 20, 24, 29};
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(static_cast<int>(schedule[static_cast<size_t>(i)].size()), counts[i - 1]);
        // The steps of a transition have to add up to exactly the evolution time between its two
        // levels, or every later level would sit at the wrong scale. The tolerance is relative
        // because these spans grow with the level.
        const double t = levels[static_cast<size_t>(i)].evolutionTime - levels[static_cast<size_t>(i - 1)].evolutionTime;
        const double sum = std::accumulate(schedule[static_cast<size_t>(i)].begin(),
                                           schedule[static_cast<size_t>(i)].end(), 0.0);
        EXPECT_NEAR(sum, t, 1e-5 * t);
    }
    // A cycle of n steps with limit 0.25 covers at most 0.25 (n² + n) / 3: two steps reach 0.5,
    // short of 0.5302, and three reach 1.0. The three steps are therefore scaled down to 0.070 +
    // 0.108 + 0.352 = 0.530. The last one may exceed 0.25 because only the cycle as a whole has to
    // be stable.
    EXPECT_NEAR(levels[1].evolutionTime - levels[0].evolutionTime, 0.5302, 1e-4);
    EXPECT_NEAR(schedule[1][0], 0.070, 5e-4);
    EXPECT_NEAR(schedule[1][1], 0.108, 5e-4);
    EXPECT_NEAR(schedule[1][2], 0.352, 5e-4);
    // Every step of a reordered cycle appears once.
    auto plain = FedStepSizes(10, 1.0f, 0.25f, false);
    // Reordering changes the sequence but no value, so after sorting both lists must be equal
    // without any tolerance.
    auto reordered = FedStepSizes(10, 1.0f, 0.25f, true);
    EXPECT_NE(plain, reordered);
    std::sort(plain.begin(), plain.end());
    std::sort(reordered.begin(), reordered.end());
    EXPECT_EQ(plain, reordered);
    // One step has nothing to reorder.
    EXPECT_EQ(FedStepSizes(1, 0.4f, 0.25f, true).size(), 1u);
}

TEST(DetectorPlan, SmallImagesKeepFewerOctaves)
{
    struct Case {
        int width, height, octaves;
    };
    // The 639 wide case gets the same 4 octaves as the 640 wide one. Each octave contributes four
    // levels.
    for (const Case& c : {Case{128, 128, 1}, Case{640, 320, 4}, Case{639, 320, 4}, Case{300, 100, 2}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        DetectorOptions options = DetectorOptions::forImage(c.width, c.height);
        const auto levels = BuildScaleLevels(options);
        EXPECT_EQ(options.octaveCount, c.octaves);
        EXPECT_EQ(static_cast<int>(levels.size()), 4 * c.octaves);
    }
    // Both sides are rounded up to a multiple of 128: 639 becomes 5 * 128 = 640, and 320 becomes 3
    // * 128 = 384.
    DetectorOptions padded = DetectorOptions::forImage(639, 320);
    EXPECT_EQ(padded.imageWidth, 640);
    EXPECT_EQ(padded.imageHeight, 384);
    EXPECT_EQ(RoundUpToMultiple(256, 128), 256);
    EXPECT_EQ(CeilDiv(257, 128), 3);
}

TEST(DetectorPlan, MemoryPlanOfOneBlock)
{
    struct Case {
        int side;
        size_t units;  // 0: not checked
        const char* line;
    };
    // The plan counts in units of 4 bytes and the line prints units of 2^20 bytes: 195559960 * 4 /
    // 1048576 = 746.002. The 128 pixel case still needs 662, so most of the block does not depend
    // on the image size.
    for (const Case& c : {Case{1024, 195559960, "allocating  746.002 Mbytes of gpu memory"},
                          Case{2048, 0, "allocating  1001 Mbytes of gpu memory"},
                          Case{128, 0, "allocating  662.001 Mbytes of gpu memory"}}) {
        SCOPED_TRACE(c.side);
        DetectorOptions options = DetectorOptions::forImage(c.side, c.side);
        // The returned levels are dropped. The octave count used below is read from the same
        // options object after this call.
        BuildScaleLevels(options);
        int capacity = options.maxKeypoints;
        const LevelMemoryPlan plan = PlanLevelMemory(c.side, c.side, 16, options.octaveCount, capacity);
        if (c.units) {
            EXPECT_EQ(plan.total, c.units);
        }
        EXPECT_EQ(AllocationLine(plan.total), c.line);
        // Slot 4l + k of level l; every octave's images are half the size of the previous one's.
        ASSERT_EQ(plan.images.size(), static_cast<size_t>(16 * options.octaveCount));
        // The last slot belongs to the coarsest octave: with side 2048 and 4 octaves its width is
        // 2048 >> 3 = 256.
        EXPECT_EQ(plan.images.back().width, c.side >> (options.octaveCount - 1));
        // Offsets count floats from the start of the block. A row of these sizes needs no padding,
        // so the second image starts right after side * side values.
        EXPECT_EQ(plan.images[1].offset, static_cast<size_t>(c.side) * c.side);
        EXPECT_LT(plan.images.back().offset, plan.keypoints);
    }
    // The capacity is passed by reference and may be raised, so a caller must go on with the
    // updated value, not the one it asked for.
    int capacity = 1048575;
    PlanLevelMemory(128, 128, 16, 1, capacity);
    EXPECT_EQ(capacity, 1048576);
    // A 200-wide octave gets rows of 256 floats.
    capacity = 4;
    const auto plan = PlanLevelMemory(200, 100, 4, 1, capacity);
    EXPECT_EQ(plan.images[0].pitch, 256);
}

TEST(Detector, WithoutAGpuItPrintsItsLinesAndReportsTheFailedBlock)
{
    fixture::CaptureOutput();
    {
        // The inner scope destroys the detector before the output is read, because the
        // destructor's line is part of the expected text.
        AKAZECU detector(DetectorOptions::forImage(1024, 1024));
        EXPECT_TRUE(detector.failed());
        // Four levels with four image slots each make 16 images per octave.
        EXPECT_EQ(detector.options().imagesPerOctave, 16);
        EXPECT_EQ(detector.stepCounts()[1], 3);
        EXPECT_EQ(detector.Generate_Scale_Space(cv::Mat(1024, 1024, CV_8U, cv::Scalar(9))), -1);
        // Without device memory nothing is detected or described.
        detector.Detect_Keypoints();
        EXPECT_EQ(detector.keypointCount(), 0);
        // Both outputs start filled, so the checks below show that the call empties them and does
        // not merely leave them alone.
        std::vector<cv::KeyPoint> keypoints(3);
        cv::Mat descriptors(2, 61, CV_8U);
        detector.Describe_Keypoints(keypoints, descriptors);
        EXPECT_TRUE(keypoints.empty());
        EXPECT_EQ(descriptors.rows, 0);
    }
    const std::string out = fixture::GetCapturedOutput();
    const std::string err = fixture::CapturedErrors();
    EXPECT_EQ(out, "AKAZECU::AKAZECU() \nallocating  746.002 Mbytes of gpu memory\nAKAZECU::~AKAZECU() \n \n");
    // Only the start of the message is compared; what follows the colon is left open and shown if
    // the check fails.
    EXPECT_EQ(err.rfind("safeCall() Runtime API error in file <cuda_akaze>, line 513 : ", 0), 0u) << err;

    // More levels than the device counters hold are refused before any allocation.
    DetectorOptions many = DetectorOptions::forImage(4096, 4096);
    // Five octaves of four levels make 20, above the limit of 16. The expected output then has no
    // allocation line.
    many.octaveCount = 5;
    fixture::CaptureOutput();
    {
        AKAZECU detector(many);
        EXPECT_TRUE(detector.failed());
        EXPECT_TRUE(detector.levels().empty());
    }
    EXPECT_EQ(fixture::GetCapturedOutput(), "AKAZECU::AKAZECU() \nAKAZECU::~AKAZECU() \n \n");
    EXPECT_NE(fixture::CapturedErrors().find("at most 16"), std::string::npos);

    // Positions are sorted as 16-bit values: 32768 pixels on a side are refused.
    fixture::CaptureOutput();
    {
        AKAZECU detector(DetectorOptions::forImage(32768, 256));
        EXPECT_TRUE(detector.failed());
        EXPECT_TRUE(detector.levels().empty());
    }
    // The text itself is not needed. The call keeps the order used throughout these tests: output
    // first, then the errors.
    fixture::GetCapturedOutput();
    EXPECT_NE(fixture::CapturedErrors().find("at most 32767"), std::string::npos);
}

TEST(DetectorScale, GaussianTapsAndKernelSizes)
{
    EXPECT_EQ(akaze::BaseKernelSize(1.6f), 9);
    EXPECT_EQ(akaze::RadiusForKernelSize(9), 4);
    EXPECT_EQ(akaze::RadiusForKernelSize(5), 2);
    fixture::CaptureOutput();
    // Size 13 would need radius 6. The radius is capped at 5, the one for size 11, and the message
    // goes to the error channel, while the bin warning below goes to standard output.
    EXPECT_EQ(akaze::RadiusForKernelSize(13), 5);
    EXPECT_EQ(akaze::ContrastBinsUsed(600), 512);
    EXPECT_EQ(fixture::GetCapturedOutput(),
              "Warning: Largest number of possible bins in ContrastPercentile() is 512\n");
    EXPECT_EQ(fixture::CapturedErrors(), "Kernels larger than 11 not implemented\n");

    // The Gaussian pass against OpenCV's separable filter with the same taps.
    const cv::Mat img = noisyStepEdge(37, 53, 1);
    for (int radius : {2, 3, 4, 5}) {
        SCOPED_TRACE(radius);
        const auto taps = akaze::GaussianTaps(radius, 2.56);
        ASSERT_EQ(taps.size(), static_cast<size_t>(2 * radius + 1));
        EXPECT_NEAR(std::accumulate(taps.begin(), taps.end(), 0.0), 1.0, 1e-6);
        cv::Mat expected;
        const cv::Mat k(taps, true);
        // The whole image is compared, so the border rule matters as much as the taps: the host
        // filter has to repeat the edge pixel as BORDER_REPLICATE does.
        cv::sepFilter2D(img, expected, CV_32F, k, k, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
        EXPECT_LT(maxAbsDiffSigned(akaze::HostSeparableFilter(img, radius, 2.56), expected), 1e-3);
    }
}

TEST(DetectorScale, ContrastPercentileCases)
{
    const int w = 12;
    const int h = 7;
    // Pixels on the one-pixel frame are not counted, which leaves 10 * 5 = 50 of the 84.
    const int interior = (w - 2) * (h - 2);
    std::vector<int> hist(300, 0);
    hist[299] = interior;
    EXPECT_EQ(akaze::ContrastFromHistogram(hist.data(), 300, 80.0f, w, h, 0.7f), 80.0f);
    std::fill(hist.begin(), hist.end(), 0);
    // This is 70 percent of the interior rounded up: (50 * 7 + 9) / 10 = 35. Bin 0 alone reaches
    // the percentile, and the result is that bin's upper edge, 90 * 1 / 300 = 0.3. In the case
    // above the last bin gives 80 * 300 / 300.
    hist[0] = (interior * 7 + 9) / 10;
    hist[150] = interior - hist[0];
    EXPECT_FLOAT_EQ(akaze::ContrastFromHistogram(hist.data(), 300, 90.0f, w, h, 0.7f), 90.0f / 300.0f);
    std::fill(hist.begin(), hist.end(), 0);
    hist[3] = 2;  // too few counted: the bins run out
    EXPECT_FLOAT_EQ(akaze::ContrastFromHistogram(hist.data(), 300, 90.0f, w, h, 0.7f), 0.03f);
    // A 2 x 2 image has no interior pixel at all, and the contrast is 0 rather than the 0.03 used
    // when the bins run out.
    EXPECT_EQ(akaze::ContrastFromHistogram(hist.data(), 300, 90.0f, 2, 2, 0.7f), 0.0f);

    // A constant image: no magnitude, contrast 0, and yet a finite scale space
    // equal to the image.
    cv::Mat flat(200, 256, CV_8U, cv::Scalar(77));
    EXPECT_EQ(akaze::HostContrastPercentile(akaze::HostGrey(flat), 0.7f, 300), 0.0f);
    DetectorOptions options = DetectorOptions::forImage(256, 200);
    // The options for 256 x 200 are padded to 256 x 256, the size given here. Two octaves of four
    // levels make the 8 levels expected below.
    const auto space = akaze::BuildHostScaleSpace(cv::Mat(256, 256, CV_8U, cv::Scalar(77)), options);
    ASSERT_EQ(space.evolving.size(), 8u);
    for (const cv::Mat& level : space.evolving)
        EXPECT_LT(maxAbsDiffSigned(level, cv::Mat(level.size(), CV_32F, cv::Scalar(77))), 1e-3);
}

TEST(DetectorScale, ScharrHalvingAndGreyAgainstOpenCv)
{
    const cv::Mat img = noisyStepEdge(40, 64, 2);
    float maximum = 0;
    const cv::Mat mag = akaze::HostContrastMagnitudes(img, &maximum);
    cv::Mat dx, dy, expected;
    cv::Scharr(img, dx, CV_32F, 1, 0);
    cv::Scharr(img, dy, CV_32F, 0, 1);
    cv::magnitude(dx, dy, expected);
    // The outermost pixels are left out because OpenCV extends the image there by its own border
    // rule. The maximum is likewise taken over the interior.
    const cv::Rect inside(1, 1, img.cols - 2, img.rows - 2);
    EXPECT_LT(maxAbsDiffSigned(mag(inside), expected(inside)), 1e-2);
    double top = 0;
    cv::minMaxLoc(expected(inside), nullptr, &top);
    EXPECT_NEAR(maximum, top, 1e-2);

    cv::Mat area;
    // At exactly half the size, area interpolation is the mean of each 2 x 2 block.
    cv::resize(img, area, cv::Size(32, 20), 0, 0, cv::INTER_AREA);
    EXPECT_LT(maxAbsDiffSigned(akaze::HostHalve(img, 32, 20), area), 1e-4);
    // An odd source: every destination pixel is a weighted mean of 3 x 3 taps
    // whose weights add up to the source area.
    const cv::Mat ones(41, 65, CV_32F, cv::Scalar(5));
    EXPECT_LT(maxAbsDiffSigned(akaze::HostHalve(ones, 32, 20), cv::Mat(20, 32, CV_32F, cv::Scalar(5))), 1e-5);

    cv::Mat colour(3, 4, CV_8UC3, cv::Scalar(10, 20, 61)), four(3, 4, CV_8UC4, cv::Scalar(40, 200, 200, 200));
    // Three channels are averaged without weights, (10 + 20 + 61) / 3, while four channels use the
    // first one alone: 40, although the others hold 200.
    EXPECT_FLOAT_EQ(akaze::HostGrey(colour).at<float>(1, 1), 91.0f / 3.0f);
    EXPECT_EQ(akaze::HostGrey(four).at<float>(2, 3), 40.0f);
}

TEST(DetectorScale, DiffusionStepKeepsTheMeanAndLowersTheVariance)
{
    cv::Mat img = noisyStepEdge(48, 64, 3);
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        // The diffusion step works in place, so each type needs its own copy of the noisy image.
        cv::Mat l = img.clone();
        const cv::Mat g = akaze::HostConductivity(akaze::HostSeparableFilter(l, 2, 1.0), type, 20.0f);
        cv::Scalar mean0, sd0, mean1, sd1;
        cv::meanStdDev(l, mean0, sd0);
        akaze::HostDiffusionStep(l, g, 0.25f);
        cv::meanStdDev(l, mean1, sd1);
        // What flows out of one pixel flows into its neighbour and nothing crosses the border, so
        // the mean stays while the differences shrink.
        EXPECT_NEAR(mean1[0], mean0[0], 1e-3);
        EXPECT_LT(sd1[0], sd0[0]);
    }
    // The conductivities of the four types at s = 1.
    EXPECT_FLOAT_EQ(akaze::conductivity(0, 1.0f), std::exp(-1.0f));
    EXPECT_FLOAT_EQ(akaze::conductivity(1, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(akaze::conductivity(2, 1.0f), static_cast<float>(1.0 - std::exp(-3.315)));
    EXPECT_FLOAT_EQ(akaze::conductivity(3, 1.0f), 1.0f / std::sqrt(2.0f));
}

TEST(DetectorScale, ContrastShrinksPerOctaveInTheHostScaleSpace)
{
    const cv::Mat edge = noisyStepEdge(320, 640, 4);
    cv::Mat img;
    edge.convertTo(img, CV_8U);
    const auto space = akaze::BuildHostScaleSpace(img, DetectorOptions::forImage(640, 320));
    ASSERT_EQ(space.evolving.size(), 16u);
    EXPECT_GT(space.contrastFactor, 0.0f);
    // Level 12 is the first of the fourth octave, three halvings down: 640 / 8 = 80.
    EXPECT_EQ(space.evolving[12].cols, 80);
    // Each octave multiplies the contrast by 0.75, so the factors are its powers 0 to 3. The
    // integer division level / 4 below picks the octave.
    const float factors[4] = {1.0f, 0.75f, 0.5625f, 0.421875f};
    for (int level = 0; level < 16; ++level)
        EXPECT_NEAR(space.levelContrast[static_cast<size_t>(level)] / space.contrastFactor, factors[level / 4], 1e-6)
            << level;
    // Diffusion smooths: the last level of the first octave is calmer than its first level.
    cv::Scalar m0, s0, m3, s3;
    // The region ends at column 289, well short of the step at column 320, so the deviation
    // measures the noise and not the edge. Levels 0 and 3 share the first octave's size, so the
    // same rectangle fits both.
    const cv::Rect left(10, 10, 280, 300);
    cv::meanStdDev(space.evolving[0](left), m0, s0);
    cv::meanStdDev(space.evolving[3](left), m3, s3);
    EXPECT_LT(s3[0], s0[0]);
}

}  // namespace
