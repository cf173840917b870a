// Set-up and release of the CUDA stitching path with the device survey
// injected, and its buffer plan.
#include "TileMerge.h"

#include "cuda/stitch_cuda_plan.h"
#include "device_path_fixture.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// "video memory size:" in the GBK code page, as the log shows it.
const std::string kMemoryLabelGbk = fixture::gbk("\xCF\xD4\xB4\xE6\xB4\xF3\xD0\xA1\xA3\xBA");

using fixture::threadCount;

size_t bytesOf(const std::vector<tile::CudaStitchBuffer>& plan, const std::string& name)
{
    for (const auto& b : plan)
        if (b.name == name)
            return b.bytes;
    ADD_FAILURE() << "no buffer " << name;
    return 0;
}

TEST(CudaStitchPlan, FrameSizedBuffersAndADescriptorTableThatFitsSmallFrames)
{
    const auto plan = tile::cudaStitchBufferPlan(1000, 1000, 3, 8);
    EXPECT_EQ(bytesOf(plan, "current frame"), 3000000u);
    EXPECT_EQ(bytesOf(plan, "gray one"), 1000000u);
    EXPECT_EQ(bytesOf(plan, "products two"), 12000000u);
    EXPECT_EQ(bytesOf(plan, "padded pair one"), 2u * 4 * 1004 * 1004);
    EXPECT_EQ(bytesOf(plan, "crop padded one"), 1002u * 1002);
    EXPECT_EQ(bytesOf(plan, "float scratch one"), 4000000u);
    // 40 x 50 frame, p = 8: 400 descriptors of 400 bytes outgrow the
    // 8000-byte float plane; the scratch is sized for the table.
    const auto small = tile::cudaStitchBufferPlan(40, 50, 1, 8);
    EXPECT_EQ(bytesOf(small, "float scratch two"), 400u * 400);
    EXPECT_EQ(bytesOf(small, "descriptor scratch one"), 400u);
}

struct StitchSurveyCase {
    const char* name;
    const char* survey;
    std::vector<std::string> stdoutHas, stdoutLacks, debugHas;
};

class CudaStitchSetUp : public ::testing::TestWithParam<StitchSurveyCase> {
protected:
    void TearDown() override { ::unsetenv("VISTRAND_CUDA_SURVEY"); }
};

TEST_P(CudaStitchSetUp, FailedSetUpJoinsItsWorkersAndTheCpuStitches)
{
    const StitchSurveyCase c = GetParam();
    ::setenv("VISTRAND_CUDA_SURVEY", c.survey, 1);
    const int before = threadCount();
    fixture::CaptureOutput();
    testing::internal::CaptureStderr();
    const bool ok = initJoint(120, 160, 3, 8, 40000, 40000, 1, 1);
    const bool released = uinitJoint();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = fixture::GetCapturedOutput();
    EXPECT_TRUE(ok && released);
    EXPECT_EQ(threadCount(), before);
    EXPECT_NE(err.find("use CPU"), std::string::npos) << err;
    for (const auto& text : c.stdoutHas)
        EXPECT_NE(out.find(text), std::string::npos) << "missing on stdout: " << text << "\n" << out;
    for (const auto& text : c.stdoutLacks)
        EXPECT_EQ(out.find(text), std::string::npos) << "unexpected on stdout: " << text << "\n" << out;
    for (const auto& text : c.debugHas)
        EXPECT_NE(err.find(text), std::string::npos) << "missing on the debug channel: " << text << "\n" << err;
}

INSTANTIATE_TEST_SUITE_P(
    Surveys, CudaStitchSetUp,
    ::testing::Values(
        StitchSurveyCase{"below_4096", "4095", {}, {kMemoryLabelGbk, "pthread_join cuda_one_pid"},
                         {"cuda device memory to small"}},
        // Passes the device check; the first allocation fails on a machine
        // without a GPU, and both workers are stopped and joined.
        StitchSurveyCase{"exactly_4096", "4096",
                         {kMemoryLabelGbk + "4096 MB\n", "pthread_join cuda_one_pid success",
                          "pthread_join cuda_two_pid success"},
                         {},
                         {"cuda stitching buffer current frame of 57600 bytes failed", "pthread_join out"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
