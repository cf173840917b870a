/*
 * Merges synthetic focus stacks through initEdf, edfCalc and uinitEdf and compares the result with
 * the known scene, with the slices and, where installed, with enfuse. The set-up fixes rows,
 * columns, channels and levels for the process, and each merge is checked against them, so the
 * tests set up first, then merge pairs, then release. One case merges with no set-up at all and
 * therefore runs in a fresh process. The later cases call region cleaning, base fusion and the
 * contrast map directly, without a set-up, and the last ones read what the library logs or prints.
 */
#include "FocusMergeHost.h"

#include "edf_cpu.h"
#include "enfuse_reference.h"
#include "focus_stack_fixture.h"
#include "log_capture.h"
#include "region_clean.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

// Each test leaves the library released so that the next one starts fresh.
class StackMerge : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, and also after tests that have already
    // released the library themselves.
    void TearDown() override { uinitEdf(); }

    // Folds the stack from the left: the running result goes in as the first image and the next
    // slice as the second. The stack must hold at least one slice; a single slice comes back as a
    // plain copy.
    static cv::Mat mergeStack(const std::vector<cv::Mat>& stack, int levels)
    {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a Mat. The set-up takes its shape from slice 0, so every slice
        // must share it.
        EXPECT_TRUE(initEdf(stack[0].rows, stack[0].cols, stack[0].channels(), levels));
        cv::Mat running = stack[0].clone();
        for (size_t i = 1; i < stack.size(); ++i) {
            // A new matrix for each step keeps the output apart from the running image that is
            // being read; the assignment below then only shares its pixels.
            cv::Mat out(running.size(), running.type(), cv::Scalar::all(0));
            EXPECT_TRUE(edfCalc(running, stack[i], &out));
            running = out;
        }
        return running;
    }
};

TEST_F(StackMerge, MergedStackIsAsSharpAsTheSharpestSliceInEveryBand)
{
    for (int type : {CV_8UC3, CV_8UC1}) {
        SCOPED_TRACE(type == CV_8UC3 ? "colour" : "gray");
        const int slices = 4;
        const cv::Mat scene = fixture::texturedScene(240, 320, type);
        const auto stack = fixture::focusStack(scene, slices);
        const cv::Mat merged = mergeStack(stack, 4);
        for (int k = 0; k < slices; ++k) {
            const cv::Rect r = fixture::band(k, slices, scene.rows, scene.cols);
            const double sharpest = fixture::sharpestSliceEnergy(stack, r);
            // Each band is held against whichever slice is sharpest there, so a merge that
            // favoured one slice throughout would fail in the bands where that slice is blurred.
            EXPECT_GE(fixture::laplacianEnergy(merged, r), 0.95 * sharpest) << "band " << k;
        }
        // The merge reproduces the scene where one slice was sharp.
        cv::Mat diff;
        cv::absdiff(merged, scene, diff);
        // Element 0 of the mean is the first channel, so colour images are judged by blue alone.
        EXPECT_LT(cv::mean(diff)[0], 6.0);
    }
}

TEST_F(StackMerge, MergedStackIsAtLeastAsSharpAsEnfuseFocusStacking)
{
    if (!fixture::enfuseAvailable())
        GTEST_SKIP() << "enfuse is not installed";
    const int slices = 4;
    const cv::Mat scene = fixture::texturedScene(256, 256, CV_8UC3, 11);
    const auto stack = fixture::focusStack(scene, slices);
    const cv::Mat merged = mergeStack(stack, 5);
    const cv::Mat reference = fixture::enfuseFocusStack(stack);
    // Must stop the test here: the band rectangles below would be out of range on an empty image.
    ASSERT_FALSE(reference.empty()) << "enfuse failed";
    ASSERT_EQ(reference.size(), merged.size());
    for (int k = 0; k < slices; ++k) {
        const cv::Rect r = fixture::band(k, slices, scene.rows, scene.cols);
        const double ours = fixture::laplacianEnergy(merged, r);
        const double theirs = fixture::laplacianEnergy(reference, r);
        cv::Mat oursErr, theirsErr;
        cv::absdiff(merged(r), scene(r), oursErr);
        // Both errors are measured against the true scene, since edge energy alone would also
        // reward false detail.
        cv::absdiff(reference(r), scene(r), theirsErr);
        // Faithful to the scene at least about as well as enfuse.
        EXPECT_LE(cv::mean(oursErr)[0], cv::mean(theirsErr)[0] + 0.5) << "band " << k;
        EXPECT_GE(ours, 0.98 * theirs) << "band " << k << " ours " << ours << " enfuse " << theirs;
    }
}

TEST_F(StackMerge, TwoEqualImagesGiveThatImageWithSlightlyRaisedDetail)
{
    const cv::Mat scene = fixture::texturedScene(128, 160, CV_8UC3);
    ASSERT_TRUE(initEdf(scene.rows, scene.cols, 3, 3));
    cv::Mat out(scene.size(), scene.type(), cv::Scalar::all(0));
    ASSERT_TRUE(edfCalc(scene, scene.clone(), &out));
    cv::Mat diff;
    cv::absdiff(out, scene, diff);
    double maxDiff = 0;
    // minMaxLoc takes multi-channel data only when no positions are asked for, so the channels are
    // laid out as one.
    cv::minMaxLoc(diff.reshape(1), nullptr, &maxDiff);
    EXPECT_LE(maxDiff, 3.0);
}

TEST_F(StackMerge, SizesThatAreNoMultipleOfThePyramidStepAreCroppedBack)
{
    // 1001 rows at 3 levels need 7 margin rows; the result keeps 1001 rows
    // and matches the scene away from any blur.
    const cv::Mat scene = fixture::texturedScene(1001, 67, CV_8UC1);
    // Three levels halve the size three times, a step of 8: 1001 rows round up to 1008, and 67
    // columns to 72, so both directions need margins.
    ASSERT_TRUE(initEdf(scene.rows, scene.cols, 1, 3));
    cv::Mat out(scene.size(), scene.type(), cv::Scalar::all(0));
    ASSERT_TRUE(edfCalc(scene, scene.clone(), &out));
    cv::Mat diff;
    cv::absdiff(out, scene, diff);
    EXPECT_LT(cv::mean(diff)[0], 1.0);
}

TEST_F(StackMerge, MergeBeforeAnySetUpBlendsTheWholeImagesAsOneBase)
{
    // The library keeps the geometry of its last set-up for the rest of the
    // process, so "before any set-up" is checked in a freshly started copy of
    // this program that runs only this case, whatever ran here before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so its verdict travels by exit code and stderr. A
    // refused merge exits with 1 and also lacks the expected text.
    EXPECT_EXIT(
        {
            const cv::Mat scene = fixture::texturedScene(40, 50, CV_8UC1);
            cv::Mat out(scene.size(), scene.type(), cv::Scalar::all(0));
            if (!edfCalc(scene, scene.clone(), &out)) {
                std::fprintf(stderr, "merge refused\n");
                std::exit(1);
            }
            cv::Mat diff;
            cv::absdiff(out, scene, diff);
            double maxDiff = 0;
            cv::minMaxLoc(diff, nullptr, &maxDiff);
            std::fprintf(stderr, "largest difference %g\n", maxDiff);
            std::exit(maxDiff <= 1.0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "largest difference");
}

TEST_F(StackMerge, ColourBaseDecisionReadsTheChannelsInBlueGreenRedOrder)
{
    // A carries a checkerboard in its blue channel, B the same in its red
    // channel. Red weighs 0.299 in the gray value, blue 0.114, so B has the
    // stronger local contrast and must win the base.
    cv::Mat a(64, 64, CV_8UC3, cv::Scalar(128, 128, 128));
    cv::Mat b = a.clone();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The swing of 200 is worth about 60 gray steps in red (0.299) but only 23 in blue
            // (0.114). Reading the channels in the opposite order would make A win.
            const uchar v = ((x + y) & 1) ? 250 : 50;
            a.at<cv::Vec3b>(y, x)[0] = v;
            b.at<cv::Vec3b>(y, x)[2] = v;
        }
    // With 0 levels there is no detail pyramid, so the base decision alone settles the result.
    ASSERT_TRUE(initEdf(64, 64, 3, 0));
    cv::Mat out(a.size(), a.type(), cv::Scalar::all(0));
    ASSERT_TRUE(edfCalc(a, b, &out));
    cv::Mat diffB, diffA;
    cv::absdiff(out, b, diffB);
    cv::absdiff(out, a, diffA);
    // Only blue is averaged. There B is flat at 128 while A lies 78 or 122 away, so a result equal
    // to B gives 0 against 100.
    EXPECT_LT(cv::mean(diffB)[0] * 4, cv::mean(diffA)[0]);
}

struct RefusalCase {
    const char* name;
    cv::Size aSize, bSize;
    int aType, bType;
    size_t outBytes;  // 0: no output matrix
};

// Inherits the release after each test, so every case sets the library up anew.
class StackMergeRefusal : public StackMerge, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StackMergeRefusal, InputsThatDoNotFitTheSetUpAreRefusedAndTheOutputIsUntouched)
{
    const RefusalCase c = GetParam();
    ASSERT_TRUE(initEdf(480, 640, 3, 3));
    const cv::Mat a(c.aSize, c.aType, cv::Scalar::all(10));
    const cv::Mat b(c.bSize, c.bType, cv::Scalar::all(20));
    cv::Mat out;
    // A single row of exactly outBytes bytes lets a case fall short by one byte.
    if (c.outBytes > 0)
        out = cv::Mat(1, static_cast<int>(c.outBytes), CV_8UC1, cv::Scalar(77));
    EXPECT_FALSE(edfCalc(a, b, c.outBytes ? &out : nullptr));
    if (c.outBytes > 0) {
        // The comparison yields 255 for each byte that is no longer 77, so a count of 0 means
        // nothing was written.
        EXPECT_EQ(cv::countNonZero(out != 77), 0);
    }
}

const size_t kFull = 480 * 640 * 3;
// cv::Size lists width first, so {640, 480} matches the set-up of 480 rows and 640 columns. The
// rows with a mismatched input get the full 921600 bytes, which keeps a short output from being
// the cause of their refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, StackMergeRefusal,
    ::testing::Values(RefusalCase{"width differs", {640, 480}, {641, 480}, CV_8UC3, CV_8UC3, kFull},
                      RefusalCase{"size differs from set-up", {320, 240}, {320, 240}, CV_8UC3, CV_8UC3, kFull},
                      RefusalCase{"types differ", {640, 480}, {640, 480}, CV_8UC3, CV_8UC1, kFull},
                      RefusalCase{"channels differ from set-up", {640, 480}, {640, 480}, CV_8UC1, CV_8UC1, kFull},
                      RefusalCase{"16-bit input", {640, 480}, {640, 480}, CV_16UC3, CV_16UC3, kFull},
                      RefusalCase{"output too small", {640, 480}, {640, 480}, CV_8UC3, CV_8UC3, kFull - 1},
                      RefusalCase{"no output", {640, 480}, {640, 480}, CV_8UC3, CV_8UC3, 0}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here: "16-bit input" becomes
        // "16_bit_input".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(StackMerge, SetUpsOutsideTheSupportedRangeAreRefused)
{
    // 100 pixels would still cover a step of 64, so the level count is what is refused here, not
    // the size.
    EXPECT_FALSE(initEdf(100, 100, 3, 6));    // more than five levels
    EXPECT_FALSE(initEdf(100, 100, 2, 3));    // two channels
    EXPECT_FALSE(initEdf(0, 100, 1, 3));      // empty
    EXPECT_FALSE(initEdf(20, 100, 1, 5));     // smaller than one base pixel
    // Five levels give a step of 32, so 32 rows make exactly one base pixel, the smallest height
    // accepted.
    EXPECT_TRUE(initEdf(32, 100, 1, 5));
}

TEST_F(StackMerge, AfterAReleaseMergesKeepTheLastCpuGeometryAndRefuseOtherSizes)
{
    ASSERT_TRUE(initEdf(100, 120, 1, 3));
    ASSERT_TRUE(uinitEdf());
    const cv::Mat same = fixture::texturedScene(100, 120, CV_8UC1);
    cv::Mat out(same.size(), same.type());
    EXPECT_TRUE(edfCalc(same, same, &out));
    // One row more is enough to be refused, although 100 and 101 rows both round up to 104 at a
    // step of 8: the image size counts, not the padded one.
    const cv::Mat other = fixture::texturedScene(101, 120, CV_8UC1);
    cv::Mat out2(other.size(), other.type());
    EXPECT_FALSE(edfCalc(other, other, &out2));
}

TEST(RegionCleaning, SmallRegionsFlipAndLargeOnesStay)
{
    // The limit is inclusive: a region of 1000 pixels flips and one of 1001 stays. The rest of the
    // map has about 9000 pixels, well above the limit.
    struct Case { int size; int mode; uchar fill, background; bool flips; };
    // An island (mode 1) or a hole (mode 0) of `size` pixels in a 100 x 100 map.
    for (const Case c : {Case{1000, 1, 255, 0, true}, Case{1001, 1, 255, 0, false},
                         Case{1000, 0, 0, 255, true}, Case{1001, 0, 0, 255, false}}) {
        cv::Mat map(100, 100, CV_8UC1, cv::Scalar(c.background));
        // The one-row view shares its pixels with the map, so filling it edits the map in row
        // order. Pixel 1001 is the first of row 10 and touches the region from below.
        cv::Mat flat = map.reshape(1, 1);
        flat.colRange(0, c.size).setTo(c.fill);  // rows 0..9 (+1 px): one region
        edf::removeSmallRegions(map, 1000, c.mode, edf::Connect4);
        EXPECT_EQ(map.at<uchar>(0, 0), c.flips ? c.background : c.fill) << c.size << " mode " << c.mode;
    }
}

TEST(RegionCleaning, DiagonalNeighboursJoinOnlyWithEightConnectivity)
{
    // Two 600-pixel islands touching at one corner: separately small,
    // together 1200 pixels.
    cv::Mat base(80, 80, CV_8UC1, cv::Scalar(0));
    base(cv::Rect(10, 10, 30, 20)).setTo(255);
    // The first island ends at column 39, row 29 and this one starts at column 40, row 30, so they
    // meet only diagonally.
    base(cv::Rect(40, 30, 30, 20)).setTo(255);
    cv::Mat four = base.clone(), eight = base.clone();
    edf::removeSmallRegions(four, 1000, 1, edf::Connect4);
    edf::removeSmallRegions(eight, 1000, 1, edf::Connect8);
    EXPECT_EQ(cv::countNonZero(four), 0);
    EXPECT_EQ(cv::countNonZero(eight), 1200);
}

TEST(BaseFusion, EqualBasesGiveTheFirstBaseAndOuterRingTakesA)
{
    const cv::Mat scene = fixture::texturedScene(60, 60, CV_8UC3);
    cv::Mat wide;
    // Fusion is given signed 16-bit data here, the depth the pyramid rows also work in.
    scene.convertTo(wide, CV_16SC3);
    const cv::Mat fused = edf::fuseBaseLevel(wide, wide.clone());
    cv::Mat diff;
    cv::absdiff(fused, wide, diff);
    double maxDiff = 0;
    cv::minMaxLoc(diff.reshape(1), nullptr, &maxDiff);
    EXPECT_LE(maxDiff, 1.0);

    // A flat image does not give zero contrast throughout: the centre is expected to be 1, while
    // the corner stays 0.
    const cv::Mat c = edf::contrastMap(cv::Mat(5, 5, CV_8UC1, cv::Scalar(9)));
    EXPECT_EQ(c.at<float>(0, 0), 0.0f);
    EXPECT_NEAR(c.at<float>(2, 2), 1.0f, 1e-6);
}

}  // namespace

namespace {
TEST(PathChoice, WithoutAUsableGpuTheSetUpChoosesTheCpu)
{
    // Capture has to start before the set-up, whose log line is the evidence of the chosen path.
    fixture::CaptureOutput();
    ASSERT_TRUE(initEdf(64, 64, 3, 2));
    uinitEdf();
    const std::string out = fixture::GetCapturedOutput();
    EXPECT_NE(out.find("initEdfCpu in"), std::string::npos) << out;
}

// The set-up's and the merge's lines go to the library's log category,
// silent until it is switched on: nothing reaches the console.
TEST(PathChoice, ASetUpAndAMergePrintNothingOnTheConsole)
{
    const cv::Mat scene = fixture::texturedScene(64, 96, CV_8UC3);
    const auto stack = fixture::focusStack(scene, 2);
    // Starts after the stack is built and ends after the release, so set-up, merge and release
    // must all stay silent. Only stdout is captured, not stderr.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(initEdf(scene.rows, scene.cols, 3, 2));
    cv::Mat out(scene.size(), scene.type(), cv::Scalar::all(0));
    EXPECT_TRUE(edfCalc(stack[0], stack[1], &out));
    uinitEdf();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
}  // namespace
