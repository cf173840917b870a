/*
 * Registers one image against reference features and fuses the result on the device. Each image is
 * padded for the detector, its keypoints are moved back to the unpadded frame, matched pairs give
 * a homography, and that step is multiplied into the running transform. MatchAndFuse then warps b
 * with that transform and passes it to the fusion. The caller owns the transform and reference
 * features and must pass the same ones on each call, since every step builds on the one before.
 */
#include "gpu_registration.h"

#include "akaze/akaze_host_detect.h"
#include "akaze/akaze_report.h"
#include "common/log_channels.h"
#include "cuda/EDFCudaV3.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace edfengine {

namespace {

constexpr int kDetectorMultiple = 128;
constexpr float kGpuMatchRatio = 0.75f;
constexpr size_t kMinPairs = 20;  // more than this many give a homography

int padOf(int n)
{
    // 1080 rows leave 56 over 8 x 128, so 72 are added; 1920 columns are 15 x 128 and get none.
    return n % kDetectorMultiple == 0 ? 0 : kDetectorMultiple - n % kDetectorMultiple;
}

// Features of one image, in the unpadded image's frame.
bool describe(FeatureSource& features, const cv::Mat& image, std::vector<cv::KeyPoint>& keypoints,
              cv::Mat& descriptors)
{
    const DetectorPads pads = PadsForDetector(image.rows, image.cols);
    if (!features.Describe(PadForDetector(image, pads), keypoints, descriptors))
        return false;
    const cv::Point2f offset(static_cast<float>(pads.left), static_cast<float>(pads.top));
    // With 36 rows of top pad, a keypoint at padded row 136 belongs to image row 100.
    for (cv::KeyPoint& k : keypoints)
        k.pt -= offset;
    return true;
}

}  // namespace

FeatureSource::~FeatureSource() = default;

bool HostFeatureSource::Describe(const cv::Mat& padded, std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors)
{
    DetectorOptions options = DetectorOptions::forImage(padded.cols, padded.rows);
    const akaze::HostScaleSpace space = akaze::BuildHostScaleSpace(padded, options);
    const akaze::HostDetection detection = akaze::HostDetectKeypoints(space, options);
    akaze::HostDescribe(space, detection, options, keypoints, descriptors);
    return true;
}

bool HostFeatureSource::RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                                   std::vector<std::vector<cv::DMatch>>& result)
{
    akaze::HostRatioMatch(query, train, ratio, result);
    return true;
}

DetectorPads PadsForDetector(int rows, int cols)
{
    DetectorPads p;
    const int dr = padOf(rows);
    const int dc = padOf(cols);
    p.top = dr / 2;
    p.bottom = dr - p.top;
    p.left = dc / 2;
    p.right = dc - p.left;
    return p;
}

cv::Mat PadForDetector(const cv::Mat& image, const DetectorPads& pads)
{
    // The result then shares its pixels with the caller's image.
    if (pads.top + pads.bottom + pads.left + pads.right == 0)
        return image;
    cv::Mat padded;
    cv::copyMakeBorder(image, padded, pads.top, pads.bottom, pads.left, pads.right, cv::BORDER_REFLECT);
    return padded;
}

int RegisterStep(FeatureSource& features, const cv::Mat& a, const cv::Mat& b, cv::Mat& transform,
                 std::vector<cv::KeyPoint>& referenceKeypoints, cv::Mat& referenceDescriptors)
{
    std::vector<cv::KeyPoint> keypointsA;
    cv::Mat descriptorsA;
    // Once a reference exists, a's features are not computed.
    const bool needReference = referenceKeypoints.empty();
    if (needReference && !describe(features, a, keypointsA, descriptorsA))
        return -1;
    const std::string error = features.PendingError();
    // An error left pending is only reported here; the step goes on.
    if (!error.empty())
        akaze::reportCudaError(__FILE__, __LINE__, error);

    std::vector<cv::KeyPoint> current;
    cv::Mat currentDescriptors;
    if (!describe(features, b, current, currentDescriptors))
        return -1;
    const std::vector<cv::KeyPoint>& reference = needReference ? keypointsA : referenceKeypoints;
    const cv::Mat& referenceRows = needReference ? descriptorsA : referenceDescriptors;

    std::vector<std::vector<cv::DMatch>> matches;
    // If either side has no descriptors the matcher is skipped, leaving zero pairs and an identity
    // step.
    if (!referenceRows.empty() && !currentDescriptors.empty() &&
        !features.RatioMatch(referenceRows, currentDescriptors, kGpuMatchRatio, matches))
        return -1;
    std::vector<cv::Point2f> referencePoints, currentPoints;
    for (const auto& list : matches) {
        if (list.empty())
            continue;
        const cv::DMatch& m = list.front();
        // Indices outside the keypoint lists are dropped before they are used for access.
        if (m.queryIdx < 0 || m.queryIdx >= static_cast<int>(reference.size()) || m.trainIdx < 0 ||
            m.trainIdx >= static_cast<int>(current.size()))
            continue;
        referencePoints.push_back(reference[static_cast<size_t>(m.queryIdx)].pt);
        currentPoints.push_back(current[static_cast<size_t>(m.trainIdx)].pt);
    }

    cv::Mat step = cv::Mat::eye(3, 3, CV_64F);
    bool found = false;
    if (referencePoints.size() > kMinPairs) {
        cv::Mat inliers;
        // Maps b's points to the reference; pairs further off than 3 pixels count as outliers.
        const cv::Mat h = cv::findHomography(currentPoints, referencePoints, cv::RANSAC, 3.0, inliers, 2000, 0.99);
        // A degenerate point set yields no homography: the step stays the identity.
        if (!h.empty()) {
            step = h;
            found = true;
        }
    } else {
        algo::stdoutLine("trainPoints num :" + std::to_string(referencePoints.size()));
    }
    // The caller's state is first written here, after the last failure return, so a failed step
    // leaves it untouched.
    if (found) {
        referenceKeypoints = current;
        referenceDescriptors = currentDescriptors;
    } else if (needReference) {
        referenceKeypoints = keypointsA;
        referenceDescriptors = descriptorsA;
    }
    if (transform.empty())
        transform = cv::Mat::eye(3, 3, CV_64F);
    // The step takes b into the reference's frame and the earlier product takes it on to the first
    // one: after steps H1 and H2 the transform is H1 x H2, with H2 applied first.
    transform = transform * step;
    return 0;
}

int MatchAndFuse(FeatureSource& features, EDFCudaV3& fusion, const cv::Mat& a, const cv::Mat& b, cv::Mat& out,
                 cv::Mat& transform, std::vector<cv::KeyPoint>& referenceKeypoints, cv::Mat& referenceDescriptors,
                 cv::Mat& warped)
{
    const cv::Mat before = transform.clone();
    if (RegisterStep(features, a, b, transform, referenceKeypoints, referenceDescriptors) != 0) {
        transform = before;
        return -1;
    }
    // warpPerspective inverts the matrix itself, so the b-to-reference direction is right here.
    // Nearest-neighbour sampling copies pixel values without blending, and places outside b take
    // its edge pixels.
    cv::warpPerspective(b, warped, transform, b.size(), cv::INTER_NEAREST, cv::BORDER_REPLICATE);
    if (!warped.isContinuous())
        warped = warped.clone();
    const int result = fusion.Fuse(a.data, warped.data, a.rows, a.cols, a.channels(), out.data);
    if (result != 0)
        transform = before;
    return result;
}

}  // namespace edfengine
