#pragma once
#include "focusmergehost_export.h"

#include <opencv2/core.hpp>

namespace edf {

// Guided filter of input p under guide I with a 2x2 mean window (the pixel,
// its upper, left and upper-left neighbours). Both are converted to CV_32F
// without scaling; the result is CV_32F.
FOCUSMERGEHOST_EXPORT cv::Mat guidedFilter(const cv::Mat& guide, const cv::Mat& input, double eps);

}  // namespace edf
