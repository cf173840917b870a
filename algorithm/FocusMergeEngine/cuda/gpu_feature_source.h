#pragma once
// The registration's features from the GPU detector and matcher, waiting
// for the device after every detector call.
#include "akaze/AKAZE.h"
#include "gpu_registration.h"

namespace edfengine {

class GpuFeatureSource final : public FeatureSource {
public:
    explicit GpuFeatureSource(AKAZECU& detector) : detector_(detector) {}
    bool Describe(const cv::Mat& padded, std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors) override;
    bool RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                    std::vector<std::vector<cv::DMatch>>& result) override;
    std::string PendingError() override;

private:
    AKAZECU& detector_;
};

}  // namespace edfengine
