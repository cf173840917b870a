#pragma once
// CPU path of the focus merging engine: registration (AKAZE features,
// ratio-tested matches, homography) and Laplacian-pyramid fusion.
// Exported for the library's own tests only.
#include "focusmergeengine_export.h"

#include <opencv2/core.hpp>

#include <vector>

namespace edfengine {

// Pyramid depth for an image: round(log2(min(cols, rows) / 16)) with an
// integer division and rounding half away from zero.
FOCUSMERGEENGINE_EXPORT int levelsFor(int rows, int cols);

// Registers b onto the frame of a, multiplies the step into `transform`,
// warps b and fuses. Returns 0.
FOCUSMERGEENGINE_EXPORT int AlgExcMatchEDF(const cv::Mat& a, const cv::Mat& b, cv::Mat& out, cv::Mat& transform,
                                           cv::Mat& referenceDescriptors,
                                           std::vector<cv::KeyPoint>& referenceKeypoints);

// Homography mapping b onto the reference features (computed from a when
// there are none yet); identity with 20 or fewer matches. b becomes the
// reference. Returns 0.
FOCUSMERGEENGINE_EXPORT int CpuRegister(const cv::Mat& a, const cv::Mat& b, cv::Mat& stepTransform,
                                        cv::Mat& referenceDescriptors,
                                        std::vector<cv::KeyPoint>& referenceKeypoints);

// Laplacian-pyramid fusion of a and b over `levels` levels; out becomes an
// 8-bit image of a's size and channel count. Returns 0.
FOCUSMERGEENGINE_EXPORT int CpuPyramidFuse(const cv::Mat& a, const cv::Mat& b, cv::Mat& out, int levels);

}  // namespace edfengine
