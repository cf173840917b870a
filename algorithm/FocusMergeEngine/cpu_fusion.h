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

// The registration step from described features: each reference feature's
// nearest current one counts when it is nearer than 0.85 times the second
// nearest (Hamming distances); more than 20 such matches give the homography
// mapping the current points onto the reference points (RANSAC), otherwise
// `step` is the identity. Returns the number of matches.
FOCUSMERGEENGINE_EXPORT size_t CpuStepFromFeatures(const std::vector<cv::KeyPoint>& referenceKeypoints,
                                                   const cv::Mat& referenceDescriptors,
                                                   const std::vector<cv::KeyPoint>& currentKeypoints,
                                                   const cv::Mat& currentDescriptors, cv::Mat& step);

// Laplacian-pyramid fusion of a and b over `levels` levels; out becomes an
// 8-bit image of a's size and channel count. Returns 0.
FOCUSMERGEENGINE_EXPORT int CpuPyramidFuse(const cv::Mat& a, const cv::Mat& b, cv::Mat& out, int levels);

}  // namespace edfengine
