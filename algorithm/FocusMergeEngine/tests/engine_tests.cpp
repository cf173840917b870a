#include "FocusMergeEngine.h"

#include "cpu_fusion.h"
#include "cuda/gpu_objects.h"
#include "focus_stack_fixture.h"
#include "image_compare.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using testimages::maxAbsDiff;

TEST(PyramidDepth, FollowsTheSmallerSide)
{
    EXPECT_EQ(edfengine::levelsFor(1080, 1920), 6);
    EXPECT_EQ(edfengine::levelsFor(3000, 4000), 8);
    EXPECT_EQ(edfengine::levelsFor(32, 500), 1);
}

TEST(PyramidFusion, EqualImagesComeBackUnchangedWithOddSizes)
{
    for (int type : {CV_8UC3, CV_8UC1}) {
        const cv::Mat scene = fixture::texturedScene(1079, 333, type);
        cv::Mat out;
        edfengine::CpuPyramidFuse(scene, scene.clone(), out, edfengine::levelsFor(1079, 333));
        ASSERT_EQ(out.size(), scene.size());
        ASSERT_EQ(out.type(), scene.type());
        EXPECT_EQ(maxAbsDiff(out, scene), 0.0);
    }
}

TEST(FocusMergeEngine, MergedStackIsAsSharpAsTheSharpestSliceInEveryBand)
{
    for (int type : {CV_8UC3, CV_8UC1}) {
        SCOPED_TRACE(type == CV_8UC3 ? "colour" : "gray");
        const int slices = 4;
        const cv::Mat scene = fixture::texturedScene(240, 320, type);
        const auto stack = fixture::focusStack(scene, slices);
        FocusMergeEngine engine;
        cv::Mat running = stack[0].clone();
        for (int i = 1; i < slices; ++i) {
            cv::Mat out;
            engine.EDF(running, stack[i], out, false, true);
            ASSERT_EQ(out.size(), scene.size());
            running = out;
        }
        for (int k = 0; k < slices; ++k) {
            const cv::Rect r = fixture::band(k, slices, scene.rows, scene.cols);
            const double sharpest = fixture::sharpestSliceEnergy(stack, r);
            EXPECT_GE(fixture::laplacianEnergy(running, r), 0.9 * sharpest) << "band " << k;
        }
    }
}

TEST(FocusMergeEngine, RegistrationBringsAShiftedSliceIntoTheFrameOfTheFirst)
{
    const cv::Mat scene = fixture::texturedScene(300, 300, CV_8UC3, 21);
    const auto stack = fixture::focusStack(scene, 2, 2.0);
    // The second slice was taken after the stage moved by (6, -4) pixels.
    const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, 6, 0, 1, -4);
    cv::Mat moved;
    cv::warpAffine(stack[1], moved, shift, stack[1].size(), cv::INTER_NEAREST, cv::BORDER_REPLICATE);

    FocusMergeEngine engine;
    cv::Mat out;
    engine.EDF(stack[0], moved, out, true, false);
    ASSERT_EQ(out.size(), scene.size());
    // Inside (away from the replicated border) the merge shows the scene:
    // the sharp right half comes from the registered second slice.
    const cv::Rect inner(20, 20, 260, 260);
    cv::Mat diff;
    cv::absdiff(out(inner), scene(inner), diff);
    EXPECT_LT(cv::mean(diff)[0], 4.0);
    const cv::Rect rightHalf(170, 20, 110, 260);
    EXPECT_GE(fixture::laplacianEnergy(out, rightHalf, 0), 0.9 * fixture::laplacianEnergy(scene, rightHalf, 0));
}

// The engine's lines (the device test, the matched keypoints) go to its log
// category, which is silent until it is switched on: a merge of a program
// that leaves the rules alone prints nothing on its console.
TEST(FocusMergeEngine, ARegisteredMergePrintsNothingOnTheConsoleAndLogsItsLinesWhenAsked)
{
    const cv::Mat scene = fixture::texturedScene(200, 240, CV_8UC3, 21);
    const auto stack = fixture::focusStack(scene, 2, 2.0);
    cv::Mat out;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        FocusMergeEngine engine;
        engine.EDF(stack[0], stack[1], out, true, true);
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(out.size(), scene.size());
    EXPECT_EQ(printed, "");
    EXPECT_EQ(errors, "");

    fixture::CaptureOutput();
    {
        FocusMergeEngine engine;
        engine.EDF(stack[0], stack[1], out, true, true);
    }
    const std::string logged = fixture::GetCapturedOutput();
    EXPECT_NE(logged.find(" no. of matched keypoints\n"), std::string::npos) << logged;
    if (!edfengine::kGpuPathBuilt) {
        EXPECT_NE(logged.find("have no cuda device\n"), std::string::npos) << logged;
    }
}

TEST(FocusMergeEngine, ARegisteringCallAfterPlainCallsStartsFromTheIdentity)
{
    const cv::Mat scene = fixture::texturedScene(300, 300, CV_8UC3, 21);
    const auto stack = fixture::focusStack(scene, 3, 2.0);
    FocusMergeEngine engine;
    cv::Mat out1, out2;
    engine.EDF(stack[0], stack[1], out1, false, false);
    ASSERT_FALSE(out1.empty());
    // The third slice was taken after the stage moved by (6, -4) pixels:
    // registered from the identity, it lands where a fresh engine's first
    // registering call puts it, in the frame of the first slices.
    const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, 6, 0, 1, -4);
    cv::Mat moved;
    cv::warpAffine(stack[2], moved, shift, stack[2].size(), cv::INTER_NEAREST, cv::BORDER_REPLICATE);
    engine.EDF(out1, moved, out2, true, false);
    ASSERT_EQ(out2.size(), scene.size());
    FocusMergeEngine fresh;
    cv::Mat expected;
    fresh.EDF(out1, moved, expected, true, false);
    EXPECT_EQ(maxAbsDiff(out2, expected), 0.0);
    // The third band, sharp only in the moved slice, shows the scene.
    const cv::Rect thirdBand(210, 20, 70, 260);
    cv::Mat diff;
    cv::absdiff(out2(thirdBand), scene(thirdBand), diff);
    EXPECT_LT(cv::mean(diff)[0], 4.0);
}

TEST(FocusMergeEngine, RefusedPairsLeaveTheOutputUntouched)
{
    const cv::Mat a(100, 100, CV_8UC3, cv::Scalar::all(50));
    struct Case { const char* name; cv::Mat b; };
    const Case cases[] = {{"other size", cv::Mat(100, 101, CV_8UC3, cv::Scalar::all(50))},
                          {"other type", cv::Mat(100, 100, CV_8UC1, cv::Scalar::all(50))},
                          {"empty", cv::Mat()}};
    for (const Case& c : cases) {
        FocusMergeEngine engine;
        cv::Mat out(5, 5, CV_8UC1, cv::Scalar(9));
        const uchar* before = out.data;
        engine.EDF(a, c.b, out, false, false);
        EXPECT_EQ(out.data, before) << c.name;
        EXPECT_EQ(out.at<uchar>(0, 0), 9) << c.name;
    }
    FocusMergeEngine engine;
    cv::Mat out;
    const cv::Mat tiny(31, 200, CV_8UC1, cv::Scalar(1));
    engine.EDF(tiny, tiny, out, false, false);
    EXPECT_TRUE(out.empty());
    const cv::Mat twoChannels(64, 64, CV_8UC2, cv::Scalar::all(1));
    engine.EDF(twoChannels, twoChannels, out, true, false);
    EXPECT_TRUE(out.empty());
}

TEST(FocusMergeEngine, CopiesAreIndependentEngines)
{
    const cv::Mat scene = fixture::texturedScene(160, 160, CV_8UC1, 4);
    const auto stack = fixture::focusStack(scene, 3);
    // The slices after the first were taken after the stage moved: each
    // registering call builds on the transform and the reference features
    // of the calls before it.
    std::vector<cv::Mat> moved = {stack[0]};
    for (int i = 1; i < 3; ++i) {
        const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, 4 * i, 0, 1, -3 * i);
        cv::Mat m;
        cv::warpAffine(stack[i], m, shift, stack[i].size(), cv::INTER_NEAREST, cv::BORDER_REPLICATE);
        moved.push_back(m);
    }
    auto original = std::make_unique<FocusMergeEngine>();
    FocusMergeEngine twin; // the same history, never copied
    cv::Mat out;
    original->EDF(moved[0], moved[1], out, true, true);
    twin.EDF(moved[0], moved[1], out, true, true);
    FocusMergeEngine copy(*original);
    FocusMergeEngine assigned;
    assigned = *original;
    original.reset(); // the copies keep working after their source is gone

    cv::Mat fromTwin, fromCopy, fromAssigned;
    twin.EDF(moved[0], moved[2], fromTwin, true, false);
    copy.EDF(moved[0], moved[2], fromCopy, true, false);
    // The copy's call moved only its own transform and reference.
    assigned.EDF(moved[0], moved[2], fromAssigned, true, false);
    ASSERT_EQ(fromTwin.size(), scene.size());
    EXPECT_EQ(maxAbsDiff(fromCopy, fromTwin), 0.0) << "the copy carries the transform and the reference features";
    EXPECT_EQ(maxAbsDiff(fromAssigned, fromTwin), 0.0) << "the assigned engine carries them too";
    // A fresh engine, without that history, registers differently.
    FocusMergeEngine fresh;
    cv::Mat fromFresh;
    fresh.EDF(moved[0], moved[2], fromFresh, true, false);
    EXPECT_GT(maxAbsDiff(fromFresh, fromTwin), 0.0) << "the history does not show in the result: the test proves nothing";
}

// The CPU registration counts a reference feature's nearest current feature
// as a match only when it is nearer than 0.85 times the second nearest, and
// takes a homography only from more than 20 matches.
TEST(CpuRegistration, RatioTestAndMatchCountDecideBetweenHomographyAndIdentity)
{
    struct Case
    {
        int passing;  // pairs at 16 / 20 of the second nearest distance
        int atRatio;  // pairs at exactly 17 / 20 = 0.85
        size_t matches;
        bool homography;
    };
    const Case cases[] = {{20, 6, 20, false}, {21, 0, 21, true}, {21, 5, 21, true}, {0, 30, 0, false}};
    // The current image is the reference moved by (-6, 4): its homography
    // onto the reference is the shift back.
    const cv::Mat truth = (cv::Mat_<double>(3, 3) << 1, 0, 6, 0, 1, -4, 0, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.passing) + " passing, " + std::to_string(c.atRatio) + " at the ratio");
        cv::RNG rng(17);
        const int pairs = c.passing + c.atRatio;
        std::vector<cv::KeyPoint> referenceKeypoints, currentKeypoints;
        cv::Mat referenceDescriptors(pairs, 32, CV_8U), currentDescriptors(2 * pairs, 32, CV_8U);
        rng.fill(referenceDescriptors, cv::RNG::UNIFORM, 0, 256);
        // Flips `bits` bits of row `from` from bit `first` on into `to`.
        const auto flipped = [](const cv::Mat& from, cv::Mat to, int first, int bits) {
            from.copyTo(to);
            for (int b = first; b < first + bits; ++b)
                to.at<uchar>(0, b / 8) ^= uchar(1u << (b % 8));
        };
        for (int i = 0; i < pairs; ++i) {
            const cv::Point2f at(float(40 + (i % 6) * 90 + (i / 6) * 7), float(30 + (i / 6) * 80 + (i % 6) * 5));
            referenceKeypoints.emplace_back(at, 5.f);
            currentKeypoints.emplace_back(at + cv::Point2f(-6.f, 4.f), 5.f); // the match
            currentKeypoints.emplace_back(cv::Point2f(float(600 - i * 9), float(500 - i * 11)), 5.f); // the decoy
            const int nearest = i < c.passing ? 16 : 17;
            flipped(referenceDescriptors.row(i), currentDescriptors.row(2 * i), 0, nearest);
            flipped(referenceDescriptors.row(i), currentDescriptors.row(2 * i + 1), 100, 20);
        }
        cv::Mat step;
        fixture::CaptureOutput();
        const size_t matches = edfengine::CpuStepFromFeatures(referenceKeypoints, referenceDescriptors,
                                                              currentKeypoints, currentDescriptors, step);
        fixture::GetCapturedOutput();
        EXPECT_EQ(matches, c.matches);
        ASSERT_EQ(step.size(), cv::Size(3, 3));
        if (c.homography)
            EXPECT_LT(cv::norm(step, truth, cv::NORM_INF), 1e-4);
        else
            EXPECT_EQ(cv::norm(step, cv::Mat::eye(3, 3, CV_64F), cv::NORM_INF), 0.0);
    }
}

// A machine whose one device reports 8192 MB (the survey is injected): the
// engine tries the GPU; without a driver its buffers cannot be had and the
// engine merges on the CPU from then on.
class EngineOnAnInjectedDevice : public testing::Test {
protected:
    void SetUp() override { setenv("VISTRAND_CUDA_SURVEY", "8192", 1); }
    void TearDown() override { unsetenv("VISTRAND_CUDA_SURVEY"); }
};

TEST_F(EngineOnAnInjectedDevice, AFailedGpuSetUpMergesAsTheCpuEngineDoes)
{
    const cv::Mat scene = fixture::texturedScene(160, 200, CV_8UC3, 8);
    const auto stack = fixture::focusStack(scene, 3);
    for (bool match : {false, true}) {
        SCOPED_TRACE(match ? "with registration" : "without registration");
        FocusMergeEngine gpu, cpu;
        cv::Mat outGpu(scene.size(), scene.type()), outCpu;
        fixture::CaptureOutput();
        gpu.EDF(stack[0], stack[1], outGpu, match, true);
        const std::string printed = fixture::GetCapturedOutput();
        cpu.EDF(stack[0], stack[1], outCpu, match, false);
        if (edfengine::kGpuPathBuilt) {
            EXPECT_NE(printed.find("EDF allocating  "), std::string::npos) << printed;
        }
        EXPECT_NE(printed.find("CpuEDF"), std::string::npos) << printed;
        EXPECT_EQ(maxAbsDiff(outGpu, outCpu), 0.0);
        // The next pair goes straight to the CPU.
        fixture::CaptureOutput();
        gpu.EDF(outGpu, stack[2], outGpu, match, true);
        EXPECT_EQ(fixture::GetCapturedOutput().find("EDF allocating"), std::string::npos);
        cpu.EDF(outCpu, stack[2], outCpu, match, false);
        EXPECT_EQ(maxAbsDiff(outGpu, outCpu), 0.0);
    }
}

TEST_F(EngineOnAnInjectedDevice, AFirstCallWithoutTheGpuFixesTheCpu)
{
    const cv::Mat scene = fixture::texturedScene(128, 128, CV_8UC1, 9);
    const auto stack = fixture::focusStack(scene, 2);
    FocusMergeEngine engine;
    cv::Mat out;
    fixture::CaptureOutput();
    engine.EDF(stack[0], stack[1], out, false, false);
    engine.EDF(stack[0], stack[1], out, false, true);
    const std::string printed = fixture::GetCapturedOutput();
    EXPECT_EQ(printed.find("EDF allocating"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("have no cuda device"), std::string::npos) << "the device test never ran";
    EXPECT_EQ(out.size(), scene.size());
}

}  // namespace
