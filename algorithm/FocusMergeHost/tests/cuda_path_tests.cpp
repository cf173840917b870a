// Device choice of the CUDA path with the device survey injected, and what
// the library exports.
#include "FocusMergeHost.h"

#include "focus_stack_fixture.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace {

// The debug channel is read once per process: switch it on before any test.
const bool kDebugChannelOn = (::setenv("VISTRAND_ALGO_DEBUG", "1", 1), true);

// "video memory size:" in the GBK code page, as the log shows it.
const std::string kMemoryLabelGbk = fixture::gbk("\xCF\xD4\xB4\xE6\xB4\xF3\xD0\xA1\xA3\xBA");

struct SurveyCase {
    const char* name;
    const char* survey;
    std::vector<std::string> stdoutHas, stdoutLacks, debugHas;
};

class CudaDeviceChoice : public ::testing::TestWithParam<SurveyCase> {
protected:
    void TearDown() override
    {
        uinitEdf();
        ::unsetenv("VISTRAND_CUDA_SURVEY");
    }
};

TEST_P(CudaDeviceChoice, SurveyDecidesAndTheMergeStillRunsOnTheCpu)
{
    ASSERT_TRUE(kDebugChannelOn);
    const SurveyCase c = GetParam();
    ::setenv("VISTRAND_CUDA_SURVEY", c.survey, 1);
    const cv::Mat a = fixture::texturedScene(96, 130, CV_8UC3, 5);
    const cv::Mat b = fixture::focusStack(a, 2)[1];

    fixture::CaptureOutput();
    testing::internal::CaptureStderr();
    const bool set = initEdf(a.rows, a.cols, 3, 3);
    cv::Mat out(a.size(), a.type(), cv::Scalar::all(0));
    const bool merged = edfCalc(a, b, &out);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string std = fixture::GetCapturedOutput();
    ASSERT_TRUE(set);
    ASSERT_TRUE(merged);
    for (const auto& text : c.stdoutHas)
        EXPECT_NE(std.find(text), std::string::npos) << "missing on stdout: " << text << "\n" << std;
    for (const auto& text : c.stdoutLacks)
        EXPECT_EQ(std.find(text), std::string::npos) << "unexpected on stdout: " << text << "\n" << std;
    for (const auto& text : c.debugHas)
        EXPECT_NE(err.find(text), std::string::npos) << "missing on the debug channel: " << text << "\n" << err;
    EXPECT_NE(err.find("edfCalcCpu in"), std::string::npos);

    // The same result as a set-up that found no device at all.
    uinitEdf();
    ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
    ASSERT_TRUE(initEdf(a.rows, a.cols, 3, 3));
    cv::Mat cpu(a.size(), a.type(), cv::Scalar::all(0));
    ASSERT_TRUE(edfCalc(a, b, &cpu));
    EXPECT_EQ(cv::countNonZero(cv::Mat(out != cpu).reshape(1)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Surveys, CudaDeviceChoice,
    ::testing::Values(
        SurveyCase{"no_device", "none", {"have no cuda device", "initEdfCpu in"}, {kMemoryLabelGbk}, {"initEdfCL in"}},
        SurveyCase{"unreadable", "lots", {"have no cuda device", "initEdfCpu in"}, {kMemoryLabelGbk}, {}},
        SurveyCase{"one_small", "2048", {"initEdfCpu in"}, {kMemoryLabelGbk, "have no cuda device"},
                   {"cuda device memory to small"}},
        // The check covers every device: the second one fails the set-up
        // after the first one's memory line.
        SurveyCase{"large_then_small", "8192,2048", {kMemoryLabelGbk + "8192 MB\n", "initEdfCpu in"}, {"2048 MB"},
                   {"cuda device memory to small"}},
        // Passes the check; the allocation fails on a machine without a GPU,
        // frees what it made and the set-up falls through to the CPU.
        SurveyCase{"exactly_4096", "4096", {kMemoryLabelGbk + "4096 MB\n", "initEdfCpu in"}, {},
                   {"cuda buffers failed", "initEdfCL in"}},
        SurveyCase{"two_large", "4096,16384", {kMemoryLabelGbk + "4096 MB\n" + kMemoryLabelGbk + "16384 MB\n"}, {},
                   {"cuda buffers failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string libraryPath()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&initEdf), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return info.dli_fname;
}

TEST(LibraryExports, OnlyTheThreeEntriesHaveCLinkageAndNoCudaSymbolIsExported)
{
    const std::string path = libraryPath();
    ASSERT_FALSE(path.empty());
    FILE* pipe = ::popen(("nm -D --defined-only '" + path + "' 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string listing;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        listing += line;
    if (::pclose(pipe) != 0 || listing.empty())
        GTEST_SKIP() << "nm is not available";

    const std::set<std::string> linkerMarks = {"_edata", "_end", "__bss_start", "_init", "_fini"};
    std::set<std::string> plain;
    std::istringstream in(listing);
    std::string address, type, name;
    while (in >> address >> type >> name) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_EQ(lower.find("cuda"), std::string::npos) << name;
        EXPECT_EQ(lower.find("__fatbin"), std::string::npos) << name;
        if (name.rfind("_Z", 0) != 0 && !linkerMarks.count(name))
            plain.insert(name);
    }
    EXPECT_EQ(plain, (std::set<std::string>{"edfCalc", "initEdf", "uinitEdf"}));
}

}  // namespace
