// Without CUDA in the build the matcher has no device: nothing matches.
#ifndef VISTRAND_HAVE_CUDA
#include "akaze/HammingMatcher.h"

HammingMatcher::~HammingMatcher() { delete[] hostMatches; }

void HammingMatcher::RatioMatch(const cv::Mat&, const cv::Mat&, float, std::vector<std::vector<cv::DMatch>>& result)
{
    result.clear();
}
#endif
