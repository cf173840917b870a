// The OpenCL stitching path run for real on PoCL's CPU device: whole runs
// against the CPU path, its own rules, set-up and release.
#include "device_path_fixture.h"
#include "opencl/stitch_cl.h"
#include "opencl_test_rig.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// The address of initJoint stands for the library. The set-up failure test writes its broken
// kernel source into this directory and then passes checkProgramCL the bare file name.
std::string stitchLibraryDir()
{
    return fixture::libraryDirOf(reinterpret_cast<void*>(&initJoint));
}

class ClPath : public ::testing::Test {
protected:
    // The last argument of setenv overwrites a value inherited from the shell, so the tests run
    // with these settings wherever they are started.
    void SetUp() override
    {
        ::setenv("VISTRAND_OPENCL_ANY_DEVICE", "1", 1);
        ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
    }
    void TearDown() override
    {
        // This runs after a test that has already released the path as well, so both release
        // functions must accept being called with nothing set up.
        tile::uinitJointCL();
        uinitJoint();
        ::unsetenv("VISTRAND_OPENCL_ANY_DEVICE");
        ::unsetenv("VISTRAND_CUDA_SURVEY");
    }
    // Sets the path up; skips the test when no OpenCL device is there.
    void setUp(int rows, int cols, int channels, uint32_t limA = 30000, uint32_t limB = 30000)
    {
        // The captured text separates two kinds of failure. Without "Compute Units Number" in it,
        // a failed set-up counts as a missing device; with it, a device was reached and the set-up
        // is a real failure, shown with its output.
        fixture::CaptureOutput();
        const bool ok = tile::initJointCL(rows, cols, channels, 8, limA, limB);
        const std::string out = fixture::GetCapturedOutput();
        if (!ok && out.find("Compute Units Number") == std::string::npos)
            GTEST_SKIP() << "no OpenCL device";
        ASSERT_TRUE(ok) << out;
    }
    // Wraps the call in the signature that runPath expects. The modes are captured by value
    // because the returned function outlives the argument.
    static fixture::StitchFn clStitcher(tile::StitchModes modes = {})
    {
        return [modes](const uint8_t* reference, const uint8_t* current, bool continuing, int hx, int hy,
                       bool overlapOnly) {
            fixture::StitchCall c;
            c.rc = tile::stichingImagedJointCL(reference, current, continuing ? 1 : 0, 1, hx, hy, overlapOnly ? 1 : 0,
                                               &c.topLeft, &c.bottomRight, &c.panorama, &c.flags, modes);
            return c;
        };
    }
};

// The origins are x, y corners in a source of 1500 columns and 1400 rows. A frame of 1000 x 1000
// fits while x stays at or below 500 and y at or below 400.
struct ClPathCase {
    const char* name;
    int type;
    std::vector<cv::Point> origins;
    bool overlapOnly;
};

// ClPath already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class ClPathRuns : public ClPath, public ::testing::WithParamInterface<ClPathCase> {};

TEST_P(ClPathRuns, OffsetsAndPanoramaAsTheCpuPath)
{
    const ClPathCase& c = GetParam();
    const int R = 1000, C = 1000, ch = CV_MAT_CN(c.type);
    const cv::Mat source = fixture::specimen(1400, 1500, c.type, 21);
    setUp(R, C, ch);
    // setUp opens and closes a capture of its own, so this one can start only after it has
    // returned.
    fixture::CaptureOutput();
    tile::StitchFlow cpu;
    ASSERT_TRUE(cpu.init(R, C, ch, 8, 30000, 30000));
    const auto expected = fixture::runPath(fixture::flowStitcher(cpu), source, c.origins, R, C, c.overlapOnly);
    const auto got = fixture::runPath(clStitcher(), source, c.origins, R, C, c.overlapOnly);
    fixture::GetCapturedOutput();
    fixture::expectLikeTheCpuPath(expected, got);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Paths, ClPathRuns,
                         ::testing::Values(ClPathCase{"gray_200px", CV_8UC1, {{100, 100}, {300, 100}, {300, 300}}, false},
                                           ClPathCase{"colour_200px", CV_8UC3, {{100, 100}, {300, 300}}, false},
                                           ClPathCase{"colour_overlap_only", CV_8UC3, {{100, 300}, {400, 200}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClPath, TenInliersAreAcceptedAndNineAreNot)
{
    setUp(fixture::kBlobRows, fixture::kBlobCols, 1);
    for (const auto& c : {fixture::kTenInliers, fixture::kNineInliers}) {
        SCOPED_TRACE(c.inliers);
        const auto first = fixture::blobFrame(c, 0), second = fixture::blobFrame(c, fixture::kBlobShift);
        // Both streams are captured, since the refusal is looked for on stderr and the other
        // message in the normal output.
        fixture::CaptureOutput();
        testing::internal::CaptureStderr();
        const auto r = clStitcher()(first.data(), second.data(), false, 0, 0, false);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = fixture::GetCapturedOutput();
        // The inlier count is filled in even when the run is refused with -1.
        EXPECT_EQ(r.flags.match_num, c.inliers);
        if (c.inliers == 10) {
            EXPECT_EQ(r.rc, 0);
            EXPECT_EQ(r.flags.offset.x, fixture::kBlobShift);
            EXPECT_EQ(out.find("kkkkkkkkkkkkkkkkkkkkkkk"), std::string::npos) << "10 inliers are not blended";
        } else {
            EXPECT_EQ(r.rc, -1);
            EXPECT_NE(err.find("RansacSPointNum<10"), std::string::npos) << err;
        }
    }
}

TEST_F(ClPath, FirstFrameGeometryAndTheAcceptanceThresholds)
{
    {
        // The frame is centred on the canvas: x = (6000 - 800) / 2 = 2600 and y = (6000 - 1000) /
        // 2 = 2500. Adding the frame's size gives the bottom right corner, 3400 and 3500. Pixel
        // (3000, 3000) lies inside, so it shows the raised value 1.
        setUp(1000, 800, 1);
        const std::vector<uint8_t> flat(1000u * 800u, 0);  // raised to 1 in the library's copy only
        fixture::CaptureOutput();
        const auto r = clStitcher()(flat.data(), flat.data(), false, 0, 0, false);
        fixture::GetCapturedOutput();
        EXPECT_EQ(r.rc, -1);  // no corners
        EXPECT_EQ(r.panorama.rows, 6000);
        EXPECT_EQ(r.panorama.cols, 6000);
        EXPECT_EQ(r.flags.position.x, 2600);
        EXPECT_EQ(r.flags.position.y, 2500);
        EXPECT_EQ(r.topLeft, tile::packPoint(2600, 2500));
        EXPECT_EQ(r.bottomRight, tile::packPoint(3400, 3500));
        EXPECT_EQ(r.panorama.at<uint8_t>(3000, 3000), 1);
        EXPECT_EQ(flat[0], 0);
    }
    {
        // Set up again with no release in between, so initialising must replace the earlier sizes.
        // A frame of 7000 rows exceeds 6000, and the canvas gets 9000 rows, while the 200 columns
        // keep the width of 6000.
        setUp(7000, 200, 1);
        const std::vector<uint8_t> flat(7000u * 200u, 50);
        fixture::CaptureOutput();
        const auto r = clStitcher()(flat.data(), flat.data(), false, 0, 0, false);
        fixture::GetCapturedOutput();
        EXPECT_EQ(r.panorama.rows, 9000);
        EXPECT_EQ(r.panorama.cols, 6000);
    }

    // A brighter second frame: the frame difference passes with the loose
    // threshold 255 and fails with the strict 5; the overlap check keeps
    // 128 even when strict (the CPU path's 40 would reject a step of 60).
    const int R = 300, C = 400;
    const cv::Mat source = fixture::specimen(500, 700, CV_8UC1, 4);
    const auto a = fixture::cutFrame(source, 50, 50, R, C);
    auto b = fixture::cutFrame(source, 120, 80, R, C);
    // The sum is an int and is clipped before the cast; without that, values above 195 would wrap
    // round to dark ones.
    for (auto& v : b)
        v = static_cast<uint8_t>(std::min(255, v + 60));
    setUp(R, C, 1);
    struct ModeCase {
        uint32_t mainMode, strict;
        int flag;
    };
    // Strictness counts only together with mainMode 1: the pair 0/1 still expects the flag to be
    // set.
    for (const ModeCase m : {ModeCase{1, 0, 1}, ModeCase{1, 1, 0}, ModeCase{0, 1, 1}}) {
        SCOPED_TRACE(std::to_string(m.mainMode) + "/" + std::to_string(m.strict));
        fixture::CaptureOutput();
        const auto r = clStitcher({m.mainMode, m.strict})(a.data(), b.data(), false, 0, 0, false);
        fixture::GetCapturedOutput();
        // A frame turned down by the difference threshold still returns 0 and keeps its offset
        // (120 - 50 = 70 in x). The decision is visible in stitch_flags alone.
        ASSERT_EQ(r.rc, 0);
        EXPECT_EQ(r.flags.offset.x, 70);
        EXPECT_EQ(r.flags.stitch_flags, m.flag);
    }
}

TEST_F(ClPath, LimitsArePerRunAndCappedAt30000)
{
    const int R = 300, C = 400;
    const cv::Mat source = fixture::specimen(500, 700, CV_8UC1, 4);
    const auto a = fixture::cutFrame(source, 50, 50, R, C), b = fixture::cutFrame(source, 120, 80, R, C);
    // Too low a limit gives 1, which callers can tell from the -1 of a failed match. The limit is
    // passed at set-up, so each round initialises again. 50000 must be accepted and stitch like
    // 7000.
    for (const auto& [limit, rc] : {std::pair{5000u, 1}, std::pair{7000u, 0}, std::pair{50000u, 0}}) {
        SCOPED_TRACE(limit);
        setUp(R, C, 1, limit, limit);
        fixture::CaptureOutput();
        const auto r = clStitcher()(a.data(), b.data(), false, 0, 0, false);
        fixture::GetCapturedOutput();
        EXPECT_EQ(r.rc, rc);
    }
}

TEST_F(ClPath, SetUpFailuresAreReportedAndTheProbeLeavesNothingRunning)
{
    setUp(100, 100, 1);
    tile::uinitJointCL();

    // A missing and a broken kernel source.
    fixture::CaptureOutput();
    EXPECT_FALSE(tile::checkProgramCL("missing-stitch-kernels.bin"));
    std::string out = fixture::GetCapturedOutput();
    EXPECT_NE(out.find("Can't open"), std::string::npos) << out;
    EXPECT_NE(out.find("Failed to create CL program for source"), std::string::npos) << out;
    // The process id keeps test processes running side by side from overwriting or deleting each
    // other's file.
    const std::string broken = stitchLibraryDir() + "/broken-stitch-kernels-" + std::to_string(::getpid()) + ".bin";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before checkProgramCL reads it. The missing operand makes the build fail, not the opening.
    std::ofstream(broken) << "__kernel void broken(__global int* a) { a[0] = ; }\n";
    fixture::CaptureOutput();
    EXPECT_FALSE(tile::checkProgramCL(broken.substr(broken.rfind('/') + 1)));
    out = fixture::GetCapturedOutput();
    std::remove(broken.c_str());
    EXPECT_NE(out.find("Error in kernel:"), std::string::npos) << out;

    // Frames under 8 x 8 are refused.
    fixture::CaptureOutput();
    // Seven rows are one below the minimum; the 100 columns are valid, so one short side is enough
    // for a refusal.
    EXPECT_FALSE(tile::initJointCL(7, 100, 1, 8, 30000, 30000));
    fixture::GetCapturedOutput();

    // initJoint probes the path and stitches on the CPU; the probe's workers
    // are joined at once.
    for (bool anyDevice : {false, true}) {
        SCOPED_TRACE(anyDevice ? "with the switch" : "without the switch");
        if (anyDevice)
            ::setenv("VISTRAND_OPENCL_ANY_DEVICE", "1", 1);
        else
            ::unsetenv("VISTRAND_OPENCL_ANY_DEVICE");
        const int before = fixture::threadCount();
        fixture::CaptureOutput();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(initJoint(120, 160, 1, 8, 30000, 30000, 0, 0));
        // Counted after initJoint has returned. Workers of the probe that were still alive would
        // push the difference above two.
        const int during = fixture::threadCount();
        uinitJoint();
        const std::string err = testing::internal::GetCapturedStderr();
        out = fixture::GetCapturedOutput();
        EXPECT_EQ(err.find("openCL check success.") != std::string::npos, anyDevice) << err;
        const size_t probe = err.find("openCL check success."), cpu = err.find("use CPU");
        ASSERT_NE(cpu, std::string::npos) << err;
        // Without the switch the probe does not succeed, so there are no join messages to look
        // for.
        if (anyDevice) {
            EXPECT_LT(probe, cpu);
            EXPECT_NE(out.find("pthread_join one_pidCL success"), std::string::npos) << out;
            EXPECT_NE(out.find("pthread_join two_pidCL success"), std::string::npos) << out;
        }
        EXPECT_EQ(during, before + 2);  // only the CPU path's two workers
        EXPECT_EQ(fixture::threadCount(), before);
    }
}

}  // namespace
