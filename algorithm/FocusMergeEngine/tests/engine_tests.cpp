#include "FocusMergeEngine.h"

#include "cpu_fusion.h"
#include "cuda/gpu_objects.h"
#include "focus_stack_fixture.h"
#include "image_compare.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <string>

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

TEST(FocusMergeEngine, ARegisteringCallAfterPlainCallsStartsFromTheIdentity)
{
    const cv::Mat scene = fixture::texturedScene(128, 128, CV_8UC1, 3);
    const auto stack = fixture::focusStack(scene, 3);
    FocusMergeEngine engine;
    cv::Mat out1, out2;
    engine.EDF(stack[0], stack[1], out1, false, false);
    ASSERT_FALSE(out1.empty());
    engine.EDF(out1, stack[2], out2, true, false);
    ASSERT_EQ(out2.size(), scene.size());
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
    const cv::Mat scene = fixture::texturedScene(128, 128, CV_8UC1, 4);
    const auto stack = fixture::focusStack(scene, 2);
    auto original = std::make_unique<FocusMergeEngine>();
    cv::Mat out;
    original->EDF(stack[0], stack[1], out, true, true);
    FocusMergeEngine copy(*original);
    FocusMergeEngine assigned;
    assigned = *original;
    original.reset();  // the copies keep working after their source is gone
    cv::Mat out2, out3;
    copy.EDF(stack[0], stack[1], out2, true, false);
    assigned.EDF(stack[0], stack[1], out3, false, false);
    EXPECT_EQ(out2.size(), scene.size());
    EXPECT_EQ(out3.size(), scene.size());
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
        testing::internal::CaptureStdout();
        gpu.EDF(stack[0], stack[1], outGpu, match, true);
        const std::string printed = testing::internal::GetCapturedStdout();
        cpu.EDF(stack[0], stack[1], outCpu, match, false);
        if (edfengine::kGpuPathBuilt) {
            EXPECT_NE(printed.find("EDF allocating  "), std::string::npos) << printed;
        }
        EXPECT_NE(printed.find("CpuEDF"), std::string::npos) << printed;
        EXPECT_EQ(maxAbsDiff(outGpu, outCpu), 0.0);
        // The next pair goes straight to the CPU.
        testing::internal::CaptureStdout();
        gpu.EDF(outGpu, stack[2], outGpu, match, true);
        EXPECT_EQ(testing::internal::GetCapturedStdout().find("EDF allocating"), std::string::npos);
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
    testing::internal::CaptureStdout();
    engine.EDF(stack[0], stack[1], out, false, false);
    engine.EDF(stack[0], stack[1], out, false, true);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("EDF allocating"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("have no cuda device"), std::string::npos) << "the device test never ran";
    EXPECT_EQ(out.size(), scene.size());
}

}  // namespace
