#pragma once
// CPU path of the stack merge: Laplacian-pyramid fusion of one image pair.
#include "focusmergehost_export.h"

#include <opencv2/core.hpp>

namespace edf {

// Pyramid depth and the margins that pad an image to a multiple of 2^levels.
struct CpuGeometry {
    int levels = 0;
    int top = 0, bottom = 0, left = 0, right = 0;
};

// Merges the three-channel 8-bit images A and B (same size) into `out`, which
// must hold A.rows x A.cols x 3 bytes and is owned by the caller. Returns 1.
// OpenCV errors propagate as exceptions; the exported entry catches them.
FOCUSMERGEHOST_EXPORT int edfCalcCpuRgb(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry);

// The same for one-channel 8-bit images (out holds A.rows x A.cols bytes).
FOCUSMERGEHOST_EXPORT int edfCalcCpuGray(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry);

// The same merges in the first, whole-image form (colour by the channel
// count of A): the reference the tests hold the parallel merge to.
FOCUSMERGEHOST_EXPORT int edfCalcCpuReference(const cv::Mat& A, const cv::Mat& B, uchar* out,
                                              const CpuGeometry& geometry);

// Plans the working images for merges of rows x cols x channels and touches
// their memory, so that the first merge runs as fast as the next ones.
FOCUSMERGEHOST_EXPORT void prepareCpuWorkspace(int rows, int cols, int channels, const CpuGeometry& geometry);

// Frees the working images that merges keep for the next call.
FOCUSMERGEHOST_EXPORT void releaseCpuWorkspace();
void releaseReferenceWorkspace();

// Blends the two pyramid bases (CV_16SC3 or CV_16S) with weights from a
// cleaned, guided-filtered local contrast decision. Returns the merged base
// in the type of the inputs.
FOCUSMERGEHOST_EXPORT cv::Mat fuseBaseLevel(const cv::Mat& baseA, const cv::Mat& baseB);

// Internal routines are exported for the library's own tests only.

// Contrast map used by fuseBaseLevel: min/max ratio of each 2x2 window ending
// at the pixel; the outer ring is 0. Exposed for tests.
FOCUSMERGEHOST_EXPORT cv::Mat contrastMap(const cv::Mat& gray8);

}  // namespace edf
