/*
 * Runs the device detector and matcher behind the FeatureSource interface, turning their status
 * and pending device errors into a plain true or false.
 */
#include "cuda/gpu_feature_source.h"

#include "akaze/HammingMatcher.h"
#include "akaze/cuda_akaze.h"

namespace edfengine {

bool GpuFeatureSource::Describe(const cv::Mat& padded, std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors)
{
    // A clone of an image with row gaps has its rows packed without them.
    const cv::Mat image = padded.isContinuous() ? padded : padded.clone();
    if (image.cols != detector_.options().imageWidth || image.rows != detector_.options().imageHeight)
        return false;
    if (detector_.Generate_Scale_Space(image) != 0 || detector_.failed())
        return false;
    akaze::device::PendingError();
    detector_.Detect_Keypoints();
    akaze::device::PendingError();
    detector_.Describe_Keypoints(keypoints, descriptors);
    akaze::device::PendingError();
    // The texts fetched between the stages are dropped; the detector's own failed state decides
    // the result.
    return !detector_.failed();
}

bool GpuFeatureSource::RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                                  std::vector<std::vector<cv::DMatch>>& result)
{
    // A work area for this call only, released when it returns.
    HammingMatcher matcher;
    matcher.RatioMatch(query, train, ratio, result);
    return akaze::device::PendingError().empty();
}

std::string GpuFeatureSource::PendingError()
{
    return akaze::device::PendingError();
}

}  // namespace edfengine
