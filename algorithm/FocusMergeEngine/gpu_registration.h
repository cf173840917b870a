#pragma once
// Registration of the GPU path: the features of the image padded to the
// detector's size (multiples of 128), ratio-tested matches against the
// engine's reference features, a RANSAC homography and the accumulated
// transform. The detector and matcher are reached through FeatureSource, so
// the same steps run with the device detector in the engine and with the
// detector's host reference in the tests.
#include "focusmergeengine_export.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

class EDFCudaV3;

namespace edfengine {

class FOCUSMERGEENGINE_EXPORT FeatureSource {
public:
    virtual ~FeatureSource();
    // Keypoints (in the padded image's pixels) and descriptors of an image
    // of the detector's size. False when the detector failed.
    virtual bool Describe(const cv::Mat& padded, std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors) = 0;
    // For every query row whose best distance over its second best is below
    // `ratio`: a list whose first entry is the best match.
    virtual bool RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                            std::vector<std::vector<cv::DMatch>>& result) = 0;
    // Waits for the device; its pending error text, empty when none.
    virtual std::string PendingError() { return {}; }
};

// The detector's features computed on the CPU by its host reference.
class FOCUSMERGEENGINE_EXPORT HostFeatureSource final : public FeatureSource {
public:
    bool Describe(const cv::Mat& padded, std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors) override;
    bool RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                    std::vector<std::vector<cv::DMatch>>& result) override;
};

struct DetectorPads {
    int top = 0, bottom = 0, left = 0, right = 0;
};

// The pads that bring rows x cols up to multiples of 128, smaller half first.
FOCUSMERGEENGINE_EXPORT DetectorPads PadsForDetector(int rows, int cols);

// The image with the pads (edge pixel repeated); the image itself without.
FOCUSMERGEENGINE_EXPORT cv::Mat PadForDetector(const cv::Mat& image, const DetectorPads& pads);

// One registration step of b against the reference (computed from a when
// there is none): transform = transform x step. The keypoints are moved
// back into the unpadded frame before anything uses them, so the transform
// applies to the unpadded images. With more than 20 pairs the step is the
// RANSAC homography and b's features become the reference; otherwise the
// step is the identity ("trainPoints num :<n>") and the reference stays.
// Returns 0, or -1 when the detector failed (nothing changed then).
FOCUSMERGEENGINE_EXPORT int RegisterStep(FeatureSource& features, const cv::Mat& a, const cv::Mat& b,
                                         cv::Mat& transform, std::vector<cv::KeyPoint>& referenceKeypoints,
                                         cv::Mat& referenceDescriptors);

// The registered pair merged by the fusion context: RegisterStep, b warped
// with the accumulated transform into `warped` (b itself is only read), then
// the fusion into out (allocated by the caller with a's size and type).
// Returns 0; -1 when the detector or the fusion failed, and then the
// transform is as it was before the call.
FOCUSMERGEENGINE_EXPORT int MatchAndFuse(FeatureSource& features, EDFCudaV3& fusion, const cv::Mat& a,
                                         const cv::Mat& b, cv::Mat& out, cv::Mat& transform,
                                         std::vector<cv::KeyPoint>& referenceKeypoints,
                                         cv::Mat& referenceDescriptors, cv::Mat& warped);

}  // namespace edfengine
