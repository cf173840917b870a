// The CUDA path's flow on the host reference of its device steps: the
// reference against the CPU routines, and whole runs against the CPU path.
#include "corner_detect.h"
#include "corner_match.h"
#include "cuda/stitch_cuda.h"
#include "device_path_fixture.h"
#include "gpu/device_measures.h"
#include "gpu/host_stitch_device.h"
#include "overlap_measures.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using tile::HostStitchDevice;

#if defined(__SANITIZE_THREAD__)
// OpenCV's thread pool hands its loop bodies over through atomics that the
// thread sanitizer cannot see in the uninstrumented library: its loops run on
// the calling thread here, so that the reports are about the corner workers.
const bool kOpenCvOnTheCallingThread = [] {
    // The initialiser of this namespace-level constant runs before main, so the setting is in
    // place before the first test starts.
    cv::setNumThreads(1);
    return true;
}();
#endif

// Builds a flow with the CUDA path's rules on the host device. The corner parameter 8 gives
// cornerBudget(8) = 16 * 500 / 16 - 100 = 400. EXPECT_TRUE is used because the ASSERT macros need
// a function that returns void.
std::unique_ptr<tile::StitchFlow> hostCudaFlow(int rows, int cols, int channels)
{
    auto flow = std::make_unique<tile::StitchFlow>(tile::cudaStitchRules(), std::make_unique<HostStitchDevice>());
    EXPECT_TRUE(flow->init(rows, cols, channels, 8, 30000, 30000));
    return flow;
}

// Runs each device step next to its CPU counterpart on the same input, in the order in which they
// feed each other: gray image, gradient products, corners, then the measures. The early steps use
// ASSERT, so that a mismatch there is not reported again as a string of later ones.
TEST(HostReference, DetectorAndMeasuresAgreeWithTheCpuRoutines)
{
    for (int type : {CV_8UC1, CV_8UC3}) {
        SCOPED_TRACE(type == CV_8UC3 ? "colour" : "gray");
        const int ch = CV_MAT_CN(type);
        const cv::Mat scene = fixture::specimen(420, 560, type, 5);
        const int R = 301, C = 403;  // odd sizes: the halving drops a row and a column
        const auto a = fixture::cutFrame(scene, 10, 20, R, C);
        const auto b = fixture::cutFrame(scene, 57, 41, R, C);

        HostStitchDevice device;
        std::vector<uint8_t> gray(static_cast<size_t>(R) * C), cpuGray(gray.size());
        ASSERT_TRUE(device.loadFrame(0, a.data(), R, C, ch, gray.data()));
        if (ch == 3)
            tile::rgb2gray(a.data(), R, C, cpuGray.data());
        else
            cpuGray = a;
        // Both sides must start from the same gray image, because the product comparison below
        // feeds it to the CPU routine while the device uses the frame it loaded.
        ASSERT_EQ(gray, cpuGray);

        // Gradient products: within float rounding of the CPU's smoothing.
        tile::HarrisScratch cpu, dev;
        tile::findGradSquareCrossTerms(gray.data(), R, C, cpu);
        const int h = R / 2, w = C / 2;
        // The device call gets bare pointers and cannot size the buffers itself. The maps are at
        // half resolution: 301 x 403 gives 150 x 201.
        for (auto* v : {&dev.a, &dev.b, &dev.c})
            v->resize(static_cast<size_t>(h) * w);
        // The outputs are passed in the order a, c, b. The comparison below pairs them by name, so
        // an exchange of b and c would show up there.
        ASSERT_TRUE(device.products(0, 0, R, 0, C, dev.a.data(), dev.c.data(), dev.b.data()));
        // The tolerance is absolute below 1 and relative above: a product of 2000 may differ by
        // 0.02, one of 0.5 by 0.00001.
        for (auto [d, c] : {std::pair{&dev.a, &cpu.a}, std::pair{&dev.b, &cpu.b}, std::pair{&dev.c, &cpu.c}})
            for (size_t i = 0; i < d->size(); ++i)
                ASSERT_NEAR((*d)[i], (*c)[i], 1e-5 * std::max(1.0f, std::fabs((*c)[i]))) << "pixel " << i;

        // Identical corners and descriptors.
        tile::HarrissCornerSPoint cpuCorners, devCorners;
        // The same host routine picks the corners from both sets of products, so a difference here
        // can only come from the products. It shows that their rounding differences do not change
        // the selection.
        ASSERT_TRUE(tile::cornersFromProducts(cpu, h, w, 400, cpuCorners, "none"));
        ASSERT_TRUE(tile::cornersFromProducts(dev, h, w, 400, devCorners, "none"));
        ASSERT_EQ(cpuCorners.size(), devCorners.size());
        for (size_t i = 0; i < cpuCorners.size(); ++i)
            ASSERT_TRUE(cpuCorners[i].x == devCorners[i].x && cpuCorners[i].y == devCorners[i].y) << i;

        // Frame difference and overlap brightness equal the CPU measures.
        tile::DeviceMeasureScratch scratch;
        EXPECT_EQ(tile::deviceMeanAbsFrameDiff(device, a.data(), b.data(), R, C, ch, scratch),
                  tile::meanAbsFrameDiff(a.data(), b.data(), R, C, ch));
        float refMean = 0, curMean = 0, refTexture = 0, curTexture = 0, cpuRef = 0, cpuCur = 0;
        std::vector<uint8_t> smoothedRef, smoothedCur;
        // The two whole frames serve as the overlap crops. They show shifted parts of the scene,
        // which does not matter here, since only equality with the CPU result is tested.
        tile::deviceOverlapStatistics(device, a.data(), b.data(), R, C, ch, &refMean, &curMean, &refTexture,
                                      &curTexture, scratch);
        tile::overlapGrayMean(a.data(), b.data(), R, C, ch, &cpuRef, &cpuCur, smoothedRef, smoothedCur);
        // Exact float equality is intended, unlike the tolerance for the gradient products.
        EXPECT_EQ(refMean, cpuRef);
        EXPECT_EQ(curMean, cpuCur);
        // The texture is measured on the unsmoothed gray crops.
        EXPECT_EQ(refTexture, tile::overlapTextureLevel(cpuGray.data(), R, C));
    }
}

// Uses two flat images of different gray, 200 for the panorama and 255 for the frame, so that the
// value of a blended pixel tells where it came from. Only the panorama has empty pixels, from
// column 25 on.
TEST(HostReference, TheBlendTakesTheNewFrameWhereThePanoramaIsEmptyAndKeepsItOnTheFramesRing)
{
    const int R = 40, C = 50;
    std::vector<uint8_t> old(static_cast<size_t>(R) * C, 200), frame(old.size(), 255);
    for (int r = 0; r < R; ++r)
        for (int c = 25; c < C; ++c)
            old[static_cast<size_t>(r) * C + c] = 0;  // right half of the panorama empty
    HostStitchDevice device;
    tile::DeviceMeasureScratch scratch;
    ASSERT_TRUE(tile::deviceBlend(device, old.data(), frame.data(), R, C, 1, scratch));
    EXPECT_EQ(old[20 * C + 40], 255);  // empty panorama: the new frame
    EXPECT_EQ(old[20 * C + 0], 200);   // the frame's ring: the panorama
    EXPECT_EQ(old[0 * C + 40], 255);   // ring over empty panorama: both 0, weight 0
    // Column 12 lies between the frame's ring at column 0 and the empty half from column 25, away
    // from both, so the two images must mix and the value falls strictly between 200 and 255.
    const int mid = old[20 * C + 12];
    EXPECT_GT(mid, 200);
    EXPECT_LT(mid, 255);
}

// One run of several frames. The origins are the frames' top-left corners in the source image, in
// stitching order, so the expected offsets are the differences of neighbours: (100, 100), (300,
// 100), (300, 300) means offsets (200, 0) and (0, 200).
struct PathCase {
    const char* name;
    int type;
    std::vector<cv::Point> origins;
    bool overlapOnly;
};

const std::vector<PathCase>& pathCases()
{
    static const std::vector<PathCase> cases = {
        {"gray_200px", CV_8UC1, {{100, 100}, {300, 100}, {300, 300}}, false},
        {"colour_200px", CV_8UC3, {{100, 100}, {300, 100}, {300, 300}}, false},
        // The hint (300, -100): bands rows [0, 900) x cols [300, 1000) and
        // rows [100, 1000) x cols [0, 700).
        {"colour_overlap_only", CV_8UC3, {{100, 300}, {400, 200}}, true},
    };
    return cases;
}

class CudaFlowPath : public ::testing::TestWithParam<PathCase> {};

// Cuts the same frames for both paths and takes the CPU run as the expected result, so no offsets
// are written down here. The source of 1400 rows and 1500 columns has to contain each 1000 x 1000
// frame; the lowest one, at y = 300, ends at row 1300.
TEST_P(CudaFlowPath, SameOffsetsAndPanoramaAsTheCpuPath)
{
    const PathCase& c = GetParam();
    const int R = 1000, C = 1000, ch = CV_MAT_CN(c.type);
    const cv::Mat source = fixture::specimen(1400, 1500, c.type, 21);
    fixture::CaptureOutput();
    tile::StitchFlow cpu;
    ASSERT_TRUE(cpu.init(R, C, ch, 8, 30000, 30000));
    const auto expected = fixture::runPath(fixture::flowStitcher(cpu), source, c.origins, R, C, c.overlapOnly);
    auto device = hostCudaFlow(R, C, ch);
    const auto got = fixture::runPath(fixture::flowStitcher(*device), source, c.origins, R, C, c.overlapOnly);
    const std::string out = fixture::GetCapturedOutput();
    fixture::expectLikeTheCpuPath(expected, got);
    EXPECT_NE(out.find(" flags.offset.x"), std::string::npos);
}

// The case name becomes part of the test name, so it must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, CudaFlowPath, ::testing::ValuesIn(pathCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the two acceptance limits from both sides with frame pairs made to give exactly ten and
// nine inliers. Ten is enough for the CUDA rules but not for the CPU path; nine fails on both.
TEST(CudaFlow, TenInliersAreAcceptedButNotBlendedAndNineAreNot)
{
    const int R = fixture::kBlobRows, C = fixture::kBlobCols;
    for (const auto& c : {fixture::kTenInliers, fixture::kNineInliers}) {
        SCOPED_TRACE(c.inliers);
        const auto first = fixture::blobFrame(c, 0), second = fixture::blobFrame(c, fixture::kBlobShift);
        fixture::CaptureOutput();
        // New flows are made for each pair, so the second pair does not meet a panorama or an
        // offset left by the first.
        tile::StitchFlow cpu;
        ASSERT_TRUE(cpu.init(R, C, 1, 8, 30000, 30000));
        const auto onCpu = fixture::flowStitcher(cpu)(first.data(), second.data(), false, 0, 0, false);
        auto device = hostCudaFlow(R, C, 1);
        const auto onDevice = fixture::flowStitcher(*device)(first.data(), second.data(), false, 0, 0, false);
        const std::string out = fixture::GetCapturedOutput();
        EXPECT_EQ(onCpu.rc, -1);  // the CPU path asks for 11
        // The inlier count is reported even when the match is refused, which shows that the
        // refusal comes from the limit and not from a different count.
        EXPECT_EQ(onCpu.flags.match_num, c.inliers);
        EXPECT_EQ(onDevice.flags.match_num, c.inliers);
        if (c.inliers == 10) {
            ASSERT_EQ(onDevice.rc, 0) << out;
            EXPECT_EQ(onDevice.flags.offset.x, fixture::kBlobShift);
            // The frame is accepted and its offset reported, yet the box keeps the width C;
            // blending a frame shifted sideways would have widened it.
            EXPECT_EQ(onDevice.flags.stitch_flags, 1);
            // Not blended: the content box is still the first frame's.
            EXPECT_EQ(fixture::boxX(onDevice.bottomRight) - fixture::boxX(onDevice.topLeft), C);
            EXPECT_EQ(out.find("kkkkkkkkkkkkkkkkkkkkkkk"), std::string::npos);
        } else {
            EXPECT_EQ(onDevice.rc, -1);
            EXPECT_NE(out.find("imageVistrandFunCuda failed"), std::string::npos);
            EXPECT_NE(out.find("stitchingImageOffsetCuda failed"), std::string::npos);
        }
    }
}

// Two separate runs. The first checks the canvas made for a tall frame: (6000 - 1000) / 2 = 2500
// and (9000 - 7000) / 2 = 1000, so the frame is centred. The second makes a good match and then a
// failing one on the same flow, to see which offset the failure reports.
TEST(CudaFlow, ATallFirstFrameSetsThePanoramaAndAFailedMatchPrintsThePreviousOffset)
{
    // 7000 x 1000 flat frames: no corners, so the match fails, but the new
    // panorama exists: 9000 x 6000 with the frame at (2500, 1000).
    {
        const std::vector<uint8_t> flat(7000u * 1000u, 77);
        auto flow = hostCudaFlow(7000, 1000, 1);
        fixture::CaptureOutput();
        const auto r = fixture::flowStitcher(*flow)(flat.data(), flat.data(), false, 0, 0, false);
        const std::string out = fixture::GetCapturedOutput();
        EXPECT_EQ(r.rc, -1);
        EXPECT_EQ(r.panorama.rows, 9000);
        EXPECT_EQ(r.panorama.cols, 6000);
        EXPECT_EQ(r.flags.position.x, 2500);
        EXPECT_EQ(r.flags.position.y, 1000);
        EXPECT_NE(out.find("HarrissCornerSPoint22222222222 size is 0"), std::string::npos);
    }
    const int R = 300, C = 400;
    const cv::Mat source = fixture::specimen(500, 700, CV_8UC1, 4);
    const auto a = fixture::cutFrame(source, 50, 50, R, C), b = fixture::cutFrame(source, 120, 80, R, C);
    // A flat image has no corners, so matching it must fail whatever came before.
    const std::vector<uint8_t> flat(a.size(), 90);
    auto flow = hostCudaFlow(R, C, 1);
    fixture::CaptureOutput();
    const auto good = fixture::flowStitcher(*flow)(a.data(), b.data(), false, 0, 0, false);
    // Continues the run on the existing panorama, which is why the reference may be null here. It
    // has to be the flow of the good match, as that holds the previous offset.
    const auto bad = fixture::flowStitcher(*flow)(nullptr, flat.data(), true, 0, 0, false);
    const std::string out = fixture::GetCapturedOutput();
    ASSERT_EQ(good.rc, 0);
    EXPECT_EQ(bad.rc, -1);
    EXPECT_EQ(bad.flags.offset.x, 70);
    EXPECT_EQ(bad.flags.offset.y, 30);
    // The good match moves from (50, 50) to (120, 80), an offset of (70, 30). The line has to
    // appear twice, once for each call; the second search starts one character past the first hit
    // so that it cannot find the same one.
    const std::string line = " flags.offset.x70flags.offset.y:::30\n";
    const size_t first = out.find(line);
    ASSERT_NE(first, std::string::npos) << out;
    EXPECT_NE(out.find(line, first + 1), std::string::npos) << "the failed match prints the previous offset";
}

TEST(CudaFlow, EveryCurrentFrameIsRaisedInTheLibrarysCopyOnly)
{
    const int R = 300, C = 400;
    const cv::Mat source = fixture::specimen(500, 700, CV_8UC3, 8);
    auto a = fixture::cutFrame(source, 50, 50, R, C), b = fixture::cutFrame(source, 120, 80, R, C);
    // The step of 97 leaves remainder 1 when divided by 3, so the zeros fall on the three channels
    // in turn. Index 0 is among them, which the check of the first pixel below relies on.
    for (size_t i = 0; i < a.size(); i += 97) {
        a[i] = 0;
        b[i] = 0;
    }
    // Taken after the zeros are planted, so the comparison would notice if the library raised them
    // in the caller's buffers.
    const auto aBefore = a, bBefore = b;
    auto flow = hostCudaFlow(R, C, 3);
    fixture::CaptureOutput();
    const auto r = fixture::flowStitcher(*flow)(a.data(), b.data(), false, 0, 0, false);
    fixture::GetCapturedOutput();
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(a, aBefore);
    EXPECT_EQ(b, bBefore);
    // The first frame lies in the panorama with its zero bytes raised to 1.
    const cv::Mat placed = r.panorama(cv::Rect(r.flags.position.x - 70, r.flags.position.y - 30, C, R));
    // This pixel belongs to the first frame alone, as the second begins 70 columns and 30 rows
    // further on. Its first channel was planted as 0 and must have become 1.
    EXPECT_EQ(placed.at<cv::Vec3b>(0, 0)[0], 1);
    // countNonZero accepts a single channel only, hence the reshape. The comparison marks the zero
    // bytes, and none may be left in any channel.
    EXPECT_EQ(cv::countNonZero(placed.reshape(1) == 0), 0);
}

TEST(CudaFlow, AHintWhoseBandLeavesTheFrameIsRefusedWithTheWindowMessage)
{
    const int R = 300, C = 400;
    const cv::Mat source = fixture::specimen(500, 700, CV_8UC1, 4);
    const auto a = fixture::cutFrame(source, 50, 50, R, C), b = fixture::cutFrame(source, 120, 80, R, C);
    auto flow = hostCudaFlow(R, C, 1);
    // The first hint equals the frame width and the second exceeds the frame height by 5, so
    // neither leaves a common band.
    for (const cv::Point hint : {cv::Point(C, 0), cv::Point(0, -R - 5)}) {
        fixture::CaptureOutput();
        const auto r = fixture::flowStitcher(*flow)(a.data(), b.data(), false, hint.x, hint.y, true);
        const std::string out = fixture::GetCapturedOutput();
        EXPECT_EQ(r.rc, -1);
        // The literal is split after the two bytes because a hex escape takes in all hex digits
        // that follow, and the e of endBigCol is one.
        EXPECT_NE(out.find(fixture::gbk("ptr is null or endBigRow \xA1\xA2" "endBigCol overSize")), std::string::npos) << out;
    }
    // The right hint finds the offset.
    fixture::CaptureOutput();
    // Uses the same flow as the two refused calls, so it also shows that a refusal does not spoil
    // the next stitch.
    const auto r = fixture::flowStitcher(*flow)(a.data(), b.data(), false, 70, 30, true);
    fixture::GetCapturedOutput();
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.flags.offset.x, 70);
}

// A device whose detector fails: the worker reports the job as failed and
// the matching step ends at once instead of waiting.
class FailingDevice : public HostStitchDevice {
public:
    // Only this step fails; the others are inherited, so frames still load and the failure arises
    // in corner detection.
    bool products(int, int, int, int, int, float*, float*, float*) override { return false; }
};

TEST(CudaFlow, AFailingDeviceFailsTheFrameAndTheWorkersKeepServing)
{
    const int R = 200, C = 260;
    const auto a = fixture::blobFrame(fixture::kTenInliers, 0);
    tile::StitchFlow flow(tile::cudaStitchRules(), std::make_unique<FailingDevice>());
    ASSERT_TRUE(flow.init(R, C, 1, 8, 30000, 30000));
    fixture::CaptureOutput();
    // The second round matters: it needs workers that take a new job after they have reported a
    // failed one.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(fixture::flowStitcher(flow)(a.data(), a.data(), false, 0, 0, false).rc, -1);
    const std::string out = fixture::GetCapturedOutput();
    EXPECT_NE(out.find("cuda_one_pid failed: the device could not detect corners"), std::string::npos) << out;
}

}  // namespace
