// Registration of the GPU path run on the CPU: the steps of the engine's
// GPU registration with scripted features and with the detector's host
// reference, fused by the host reference of the fusion.
#include "FocusMergeEngine.h"
#include "cpu_fusion.h"
#include "cuda/EDFCudaV3.h"
#include "focus_stack_fixture.h"
#include "gpu_registration.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

namespace {

using edfengine::DetectorPads;
using edfengine::FeatureSource;

// Largest distance between the images of the four corners of a
// cols x rows frame under two transforms.
double frameCornerError(const cv::Mat& h, const cv::Mat& truth, int rows, int cols)
{
    const std::vector<cv::Point2f> corners = {{0, 0}, {float(cols - 1), 0}, {0, float(rows - 1)},
                                              {float(cols - 1), float(rows - 1)}};
    std::vector<cv::Point2f> p, q;
    cv::perspectiveTransform(corners, p, h);
    cv::perspectiveTransform(corners, q, truth);
    double worst = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        worst = std::max(worst, cv::norm(p[i] - q[i]));
    return worst;
}

// The rotation by `degrees` about the centre of a cols x rows frame.
cv::Mat rotationAboutCentre(int rows, int cols, double degrees)
{
    const cv::Mat r = cv::getRotationMatrix2D(cv::Point2f(cols / 2.0f, rows / 2.0f), degrees, 1.0);
    cv::Mat h = cv::Mat::eye(3, 3, CV_64F);
    r.copyTo(h.rowRange(0, 2));
    return h;
}

// Features by script: image a (first pixel 1) shows the points `pointsA`,
// any other image the points `pointsB`, both seen in the padded frame; point
// i has a descriptor of its own in both.
class ScriptedFeatures final : public FeatureSource {
public:
    std::vector<cv::Point2f> pointsA, pointsB;
    DetectorPads pads;
    int describeCalls = 0;

    bool Describe(const cv::Mat& padded, std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors) override
    {
        ++describeCalls;
        const bool isA = padded.at<uchar>(pads.top, pads.left) == 1;
        const auto& points = isA ? pointsA : pointsB;
        keypoints.clear();
        descriptors = cv::Mat::zeros(static_cast<int>(points.size()), 61, CV_8U);
        for (size_t i = 0; i < points.size(); ++i) {
            keypoints.emplace_back(points[i] + cv::Point2f(float(pads.left), float(pads.top)), 4.0f);
            // Row i: 61 bytes from a pattern of its own, far from every other row.
            cv::RNG rng(static_cast<uint64_t>(1000 + i));
            rng.fill(descriptors.row(static_cast<int>(i)), cv::RNG::UNIFORM, 0, 256);
        }
        return true;
    }
    bool RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                    std::vector<std::vector<cv::DMatch>>& result) override
    {
        edfengine::HostFeatureSource host;
        return host.RatioMatch(query, train, ratio, result);
    }
};

struct PairImages {
    cv::Mat a, b;
};

PairImages markedPair(int rows, int cols)
{
    PairImages p{cv::Mat(rows, cols, CV_8UC1, cv::Scalar(1)), cv::Mat(rows, cols, CV_8UC1, cv::Scalar(2))};
    return p;
}

std::vector<cv::Point2f> scatteredPoints(int n, int rows, int cols)
{
    cv::RNG rng(99);
    std::vector<cv::Point2f> points;
    for (int i = 0; i < n; ++i)
        points.emplace_back(rng.uniform(40.0f, cols - 40.0f), rng.uniform(40.0f, rows - 40.0f));
    return points;
}

TEST(GpuRegistration, PadsToTheDetectorsMultiplesOf128)
{
    const DetectorPads hd = edfengine::PadsForDetector(1080, 1920);
    EXPECT_EQ(hd.top, 36);
    EXPECT_EQ(hd.bottom, 36);
    EXPECT_EQ(hd.left + hd.right, 0);
    const cv::Mat padded = edfengine::PadForDetector(cv::Mat(1080, 1920, CV_8UC3, cv::Scalar::all(1)), hd);
    EXPECT_EQ(padded.size(), cv::Size(1920, 1152));

    const DetectorPads odd = edfengine::PadsForDetector(1000, 1300);
    EXPECT_EQ(odd.top, 12);
    EXPECT_EQ(odd.bottom, 12);
    EXPECT_EQ(odd.left, 54);
    EXPECT_EQ(odd.right, 54);
    const DetectorPads oddest = edfengine::PadsForDetector(1001, 128);
    EXPECT_EQ(oddest.top, 11);
    EXPECT_EQ(oddest.bottom, 12);
}

TEST(GpuRegistration, MoreThanTwentyPairsGiveAHomographyAndANewReference)
{
    const int rows = 1000, cols = 1300;
    const cv::Mat truth = rotationAboutCentre(rows, cols, 3.0);  // b's pixels into a's frame
    for (int pairs : {20, 21}) {
        SCOPED_TRACE(pairs);
        ScriptedFeatures features;
        features.pads = edfengine::PadsForDetector(rows, cols);
        features.pointsA = scatteredPoints(pairs, rows, cols);
        cv::perspectiveTransform(features.pointsA, features.pointsB, truth.inv());
        const PairImages images = markedPair(rows, cols);

        cv::Mat transform;
        std::vector<cv::KeyPoint> referenceKeypoints;
        cv::Mat referenceDescriptors;
        fixture::CaptureOutput();
        ASSERT_EQ(edfengine::RegisterStep(features, images.a, images.b, transform, referenceKeypoints,
                                          referenceDescriptors),
                  0);
        const std::string printed = fixture::GetCapturedOutput();
        ASSERT_EQ(referenceKeypoints.size(), static_cast<size_t>(pairs));
        if (pairs == 20) {
            EXPECT_NE(printed.find("trainPoints num :20\n"), std::string::npos) << printed;
            EXPECT_EQ(cv::norm(transform, cv::Mat::eye(3, 3, CV_64F)), 0.0);
            // The reference stays a's, in the unpadded frame.
            EXPECT_NEAR(referenceKeypoints[0].pt.x, features.pointsA[0].x, 1e-3);
        } else {
            EXPECT_EQ(printed.find("trainPoints"), std::string::npos);
            // The keypoints were moved out of the padded frame before the
            // estimate: the rotation is recovered exactly.
            EXPECT_LT(frameCornerError(transform, truth, rows, cols), 0.01);
            EXPECT_NEAR(referenceKeypoints[0].pt.x, features.pointsB[0].x, 1e-3);
        }
        // The next step reuses the reference: only b is described again.
        const int before = features.describeCalls;
        edfengine::RegisterStep(features, images.a, images.b, transform, referenceKeypoints, referenceDescriptors);
        EXPECT_EQ(features.describeCalls, before + 1);
    }
}

TEST(GpuRegistration, AFailedDetectorLeavesTransformAndReferenceAlone)
{
    class Failing final : public FeatureSource {
    public:
        bool Describe(const cv::Mat&, std::vector<cv::KeyPoint>&, cv::Mat&) override { return false; }
        bool RatioMatch(const cv::Mat&, const cv::Mat&, float, std::vector<std::vector<cv::DMatch>>&) override
        {
            return false;
        }
    } failing;
    const PairImages images = markedPair(200, 300);
    cv::Mat transform = cv::Mat::eye(3, 3, CV_64F) * 2.0;
    std::vector<cv::KeyPoint> referenceKeypoints;
    cv::Mat referenceDescriptors;
    EXPECT_EQ(edfengine::RegisterStep(failing, images.a, images.b, transform, referenceKeypoints,
                                      referenceDescriptors),
              -1);
    EXPECT_EQ(transform.at<double>(0, 0), 2.0);
    EXPECT_TRUE(referenceKeypoints.empty());
}

TEST(GpuRegistration, HostReferencesRecoverARotationOfAnUnalignedPairAndMergeIt)
{
    const int rows = 500, cols = 650;
    const cv::Mat scene = fixture::texturedScene(rows, cols, CV_8UC3, 31);
    // Slices only slightly out of focus, so that both show the features the
    // estimate needs in both halves.
    const auto stack = fixture::focusStack(scene, 2, 1.2);
    // b was taken with the specimen rotated by 3 degrees about the centre.
    const cv::Mat truth = rotationAboutCentre(rows, cols, 3.0);
    cv::Mat b;
    cv::warpPerspective(stack[1], b, truth.inv(), stack[1].size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
    const cv::Mat bBefore = b.clone();

    edfengine::HostFeatureSource features;
    const int levels = std::min(edfengine::levelsFor(rows, cols), 10);
    EDFCudaV3 fusion(rows, cols, 3, levels, fuse::MakeHostFuseDevice());
    ASSERT_TRUE(fusion.ok());
    cv::Mat transform = cv::Mat::eye(3, 3, CV_64F);
    std::vector<cv::KeyPoint> referenceKeypoints;
    cv::Mat referenceDescriptors, warped;
    cv::Mat out(rows, cols, CV_8UC3);
    ASSERT_EQ(edfengine::MatchAndFuse(features, fusion, stack[0], b, out, transform, referenceKeypoints,
                                      referenceDescriptors, warped),
              0);
    EXPECT_LT(frameCornerError(transform, truth, rows, cols), 0.5) << transform;
    EXPECT_EQ(cv::norm(b, bBefore, cv::NORM_INF), 0.0) << "the caller's b is only read";

    // The CPU engine on the same pair.
    FocusMergeEngine cpu;
    cv::Mat cpuOut;
    cpu.EDF(stack[0], b, cpuOut, true, false);
    const cv::Rect inner(30, 30, cols - 60, rows - 60);
    EXPECT_GE(cv::PSNR(out(inner), scene(inner)), cv::PSNR(cpuOut(inner), scene(inner)) - 1.0);
}

}  // namespace
