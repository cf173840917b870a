/*
 * Registers one slice of a focus stack onto a running merge and fuses the two on the CPU.
 * AlgExcMatchEDF runs the chain: CpuRegister detects features, CpuStepFromFeatures turns them into
 * a homography, and the slice, warped by the accumulated transform, goes through CpuPyramidFuse.
 * The caller holds the transform and the reference features between calls, because each slice
 * becomes the reference for the next one. Slices therefore have to come in sequence with the same
 * three objects, which start out empty.
 */
#include "cpu_fusion.h"

#include "common/log_channels.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

namespace edfengine {

namespace {

// The AKAZE detector allocates its scale space on the calling thread, fills
// and frees parts of it on oneTBB's workers inside its parallel loops, and
// frees the rest back on the calling thread. oneTBB orders these hand-overs
// in its own task queue, which ThreadSanitizer cannot see (the library is
// not instrumented), so every run reported the detector's own buffers. While
// the detector runs, the calling thread's accesses are left out of the
// check; it touches nothing of ours there but its input image, a local copy,
// and it takes the results over as copies made inside the unchecked span.
class DetectorMemoryUnchecked
{
public:
    // Begin and end must pair up on one thread, so the span is tied to a scope. Without
    // ThreadSanitizer both bodies are empty.
    DetectorMemoryUnchecked()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_ignore_thread_begin();
#endif
    }
    ~DetectorMemoryUnchecked()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_ignore_thread_end();
#endif
    }
    DetectorMemoryUnchecked(const DetectorMemoryUnchecked&) = delete;
    DetectorMemoryUnchecked& operator=(const DetectorMemoryUnchecked&) = delete;
};

// The matcher compares every pair of descriptors, so this bounds its work at 2000 x 2000 = 4
// million distances per slice.
constexpr int kMaxFeatures = 2000;
constexpr float kCpuMatchRatio = 0.85f;
constexpr size_t kMinMatches = 20;  // more than this many give a homography

cv::Mat contrastEnhancedGray(const cv::Mat& image, const cv::Ptr<cv::CLAHE>& clahe)
{
    cv::Mat gray;
    if (image.channels() >= 3)
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    else
        gray = image;
    cv::Mat out;
    clahe->apply(gray, out);
    return out;
}

// Detects features and keeps the strongest kMaxFeatures (in detection
// order), with their descriptor rows.
void detectStrongest(const cv::Ptr<cv::AKAZE>& akaze, const cv::Mat& gray, std::vector<cv::KeyPoint>& keypoints,
                     cv::Mat& descriptors)
{
    std::vector<cv::KeyPoint> all;
    cv::Mat allDescriptors;
    {
        const DetectorMemoryUnchecked unchecked;
        akaze->detectAndCompute(gray, cv::noArray(), all, allDescriptors);
        // The pool's workers wrote parts of the results: this thread goes on
        // with copies of its own.
        allDescriptors = allDescriptors.clone();
        all = std::vector<cv::KeyPoint>(all.begin(), all.end());
    }
    if (all.size() <= static_cast<size_t>(kMaxFeatures)) {
        keypoints = std::move(all);
        descriptors = allDescriptors;
        return;
    }
    std::vector<int> order(all.size());
    std::iota(order.begin(), order.end(), 0);
    // Ranks indices, not keypoints, so that descriptor rows can follow; equal responses stay in
    // detection order. With a limit of 2 and responses 5, 1, 9 the order becomes 2, 0, 1, is cut
    // to 2, 0 and sorted back to 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](int l, int r) { return all[l].response > all[r].response; });
    order.resize(kMaxFeatures);
    std::sort(order.begin(), order.end());
    keypoints.clear();
    descriptors.create(kMaxFeatures, allDescriptors.cols, allDescriptors.type());
    for (int i = 0; i < kMaxFeatures; ++i) {
        keypoints.push_back(all[order[i]]);
        // Row i has to describe keypoint i, since a match addresses both by the same index.
        allDescriptors.row(order[i]).copyTo(descriptors.row(i));
    }
}

// Pads to the next multiple of p, with the odd pixel at the bottom or right. For p = 64, 1080 rows
// leave a remainder of 56, so 8 rows are added, 4 above and 4 below. The four widths are needed
// again to crop the result.
cv::Mat padToMultiple(const cv::Mat& image, int p, int& top, int& bottom, int& left, int& right)
{
    const int padCols = image.cols % p == 0 ? 0 : p - image.cols % p;
    const int padRows = image.rows % p == 0 ? 0 : p - image.rows % p;
    left = padCols / 2;
    right = padCols - left;
    top = padRows / 2;
    bottom = padRows - top;
    cv::Mat padded;
    cv::copyMakeBorder(image, padded, top, bottom, left, right, cv::BORDER_REFLECT);
    return padded;
}

// Local sharpness: the mean absolute detail in a k x k window. Colour images are judged by green
// alone, so one mask serves all three channels and a pixel never mixes colours of both inputs.
cv::Mat measureOf(const cv::Mat& detail, bool colour, int k)
{
    cv::Mat magnitude;
    if (colour) {
        cv::Mat green;
        cv::extractChannel(detail, green, 1);
        magnitude = cv::abs(green);
    } else {
        magnitude = cv::abs(detail);
    }
    cv::Mat mean;
    cv::blur(magnitude, mean, cv::Size(k, k), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
    return mean;
}

}  // namespace

// For 1080 x 1920, 1080 / 16 gives 67 and log2(67) = 6.07, so 6 levels. A shorter side of 16 to 23
// gives 0 levels.
int levelsFor(int rows, int cols)
{
    const int m = std::min(cols, rows) / 16;
    return static_cast<int>(std::round(std::log2(static_cast<double>(m))));
}

int CpuRegister(const cv::Mat& a, const cv::Mat& b, cv::Mat& step, cv::Mat& referenceDescriptors,
                std::vector<cv::KeyPoint>& referenceKeypoints)
{
    // The two setters below replace both creation values, so the clip limit is 4 and the grid 10 x
    // 10.
    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
    clahe->setClipLimit(4.0);
    clahe->setTilesGridSize(cv::Size(10, 10));
    const cv::Mat grayA = contrastEnhancedGray(a, clahe);
    const cv::Mat grayB = contrastEnhancedGray(b, clahe);

    cv::Ptr<cv::AKAZE> akaze =
        cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 0, 3, 0.00001f, 4, 2, cv::KAZE::DIFF_PM_G2);
    // Only the first call of a sequence detects in a. Later calls use the features of the previous
    // slice, taken in that slice's own unwarped frame, which is why the steps have to be
    // accumulated.
    if (referenceKeypoints.empty())
        detectStrongest(akaze, grayA, referenceKeypoints, referenceDescriptors);
    std::vector<cv::KeyPoint> currentKeypoints;
    cv::Mat currentDescriptors;
    detectStrongest(akaze, grayB, currentKeypoints, currentDescriptors);
    {
        // Dropping the last reference here frees the detector's buffers inside the unchecked span
        // instead of at the end of the function.
        const DetectorMemoryUnchecked unchecked;
        akaze->clear();
        akaze.release();
    }

    CpuStepFromFeatures(referenceKeypoints, referenceDescriptors, currentKeypoints, currentDescriptors, step);
    referenceDescriptors = currentDescriptors;
    referenceKeypoints = std::move(currentKeypoints);
    return 0;
}

size_t CpuStepFromFeatures(const std::vector<cv::KeyPoint>& referenceKeypoints, const cv::Mat& referenceDescriptors,
                           const std::vector<cv::KeyPoint>& currentKeypoints, const cv::Mat& currentDescriptors,
                           cv::Mat& step)
{
    std::vector<cv::Point2f> referencePoints, currentPoints;
    if (!referenceDescriptors.empty() && !currentDescriptors.empty()) {
        cv::BFMatcher matcher(cv::NORM_HAMMING, false);
        std::vector<std::vector<cv::DMatch>> candidates;
        matcher.knnMatch(referenceDescriptors, currentDescriptors, candidates, 2);
        matcher.clear();
        for (const auto& list : candidates) {
            // Distances 40 and 50 give 0.8 and pass; 45 and 50 give 0.9 and fail. Two zero
            // distances give NaN, which the negated test rejects too. A single current feature has
            // no second neighbour and gives no match.
            if (list.size() < 2 || !(list[0].distance / list[1].distance < kCpuMatchRatio))
                continue;
            referencePoints.push_back(referenceKeypoints[list[0].queryIdx].pt);
            currentPoints.push_back(currentKeypoints[list[0].trainIdx].pt);
        }
    }
    algo::stdoutFormat("%ld no. of matched keypoints\n", static_cast<long>(referencePoints.size()));

    step = cv::Mat::eye(3, 3, CV_64F);
    if (referencePoints.size() > kMinMatches) {
        cv::Mat inliers;
        // The argument order sets the direction, current to reference. Points up to 3 pixels off
        // count as inliers.
        const cv::Mat h = cv::findHomography(currentPoints, referencePoints, cv::RANSAC, 3.0, inliers, 2000, 0.99);
        // A degenerate point set yields no homography: keep the identity.
        if (!h.empty())
            step = h;
    }
    return referencePoints.size();
}

int AlgExcMatchEDF(const cv::Mat& a, const cv::Mat& b, cv::Mat& out, cv::Mat& transform,
                   cv::Mat& referenceDescriptors, std::vector<cv::KeyPoint>& referenceKeypoints)
{
    const int levels = levelsFor(a.rows, a.cols);
    cv::Mat step;
    CpuRegister(a, b, step, referenceDescriptors, referenceKeypoints);
    if (transform.empty())
        transform = cv::Mat::eye(3, 3, CV_64F);
    // The step maps b onto the previous slice and the old transform maps that slice onto the first
    // frame, so the step must stand on the right to be applied first.
    transform = transform * step;
    cv::Mat warped;
    cv::warpPerspective(b, warped, transform, b.size(), cv::INTER_NEAREST, cv::BORDER_REPLICATE);
    return CpuPyramidFuse(a, warped, out, levels);
}

// Splits both images into detail levels and a small base, takes each pixel of a level from the
// sharper input, then adds the levels up again. The padding makes every level halve exactly: 1088
// x 1920 ends at 17 x 30 after 6 levels. With 0 levels the result is a.
int CpuPyramidFuse(const cv::Mat& a, const cv::Mat& b, cv::Mat& out, int levels)
{
    const int p = 1 << levels;
    int top = 0, bottom = 0, left = 0, right = 0;
    int tb = 0, bb = 0, lb = 0, rb = 0;
    cv::Mat A = padToMultiple(a, p, top, bottom, left, right);
    cv::Mat B = padToMultiple(b, p, tb, bb, lb, rb);
    const bool colour = A.channels() == 3;
    // Details are differences and can be negative, so the pyramid needs signed 16-bit values.
    A.convertTo(A, CV_MAKETYPE(CV_16S, A.channels()));
    B.convertTo(B, CV_MAKETYPE(CV_16S, B.channels()));

    std::vector<cv::Mat> details;
    cv::Mat mask;
    for (int l = 0; l < levels; ++l) {
        const int k = std::min(2 * l + 3, 9);
        cv::Mat dA, dB, upA, upB, LA, LB;
        cv::pyrDown(A, dA);
        cv::pyrDown(B, dB);
        cv::pyrUp(dA, upA, A.size());
        cv::pyrUp(dB, upB, B.size());
        cv::subtract(A, upA, LA);
        cv::subtract(B, upB, LB);
        // On a tie, as in flat areas, a wins. The mask of the last level outlives the loop and
        // decides the base.
        cv::compare(measureOf(LA, colour, k), measureOf(LB, colour, k), mask, cv::CMP_GE);
        cv::Mat fused = LB.clone();
        LA.copyTo(fused, mask);
        details.push_back(fused);
        A = dA;
        B = dB;
    }

    cv::Mat R = B.clone();
    if (!mask.empty()) {
        cv::Mat baseMask;
        // The base is half the size of the last detail level in each direction. Nearest sampling
        // keeps the mask at 0 or 255.
        cv::resize(mask, baseMask, cv::Size(mask.cols / 2, mask.rows / 2), 0, 0, cv::INTER_NEAREST);
        A.copyTo(R, baseMask);
    } else {
        R = A.clone();
    }
    for (int l = levels - 1; l >= 0; --l) {
        cv::Mat up;
        cv::pyrUp(R, up, details[l].size());
        cv::add(up, details[l], R);
    }
    cv::Mat r8;
    // Sums of details from different inputs can leave 0 to 255; the conversion clamps them.
    R.convertTo(r8, CV_MAKETYPE(CV_8U, R.channels()));
    out = r8(cv::Rect(left, top, r8.cols - left - right, r8.rows - top - bottom)).clone();
    return 0;
}

}  // namespace edfengine
