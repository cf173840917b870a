#pragma once
// Row-range pieces of the Laplacian pyramid, so that the CPU merge can hand
// bands of rows to several threads. Each piece runs OpenCV's own calls on
// the rows a band needs and keeps only the rows that do not depend on the
// edges of that piece, so a band gives the bytes of the whole-image calls.
//
// Images are interleaved with 1 or 3 channels; `src` of reduce and `cur` of
// the detail may be 8-bit or 16-bit signed, every other image is 16-bit
// signed. The full-size images have an even number of rows and columns.
#include "focusmergehost_export.h"

#include <opencv2/core.hpp>

namespace edf {

// Rows [y0, y1) of dst = pyrDown(src); dst has half the rows and columns.
FOCUSMERGEHOST_EXPORT void reduceRows(const cv::Mat& src, cv::Mat& dst, int y0, int y1);

// Rows [y0, y1) of detail = cur - pyrUp(next, cur.size()) and of
// magnitude = |channel `channel` of detail| (one channel).
FOCUSMERGEHOST_EXPORT void detailRows(const cv::Mat& cur, const cv::Mat& next, cv::Mat& detail,
                                      cv::Mat& magnitude, int channel, int y0, int y1);

// Per pixel of rows [y0, y1): where activityA >= activityB the detail of A
// replaces the one in detailB (all channels).
FOCUSMERGEHOST_EXPORT void chooseRows(const cv::Mat& activityA, const cv::Mat& activityB, const cv::Mat& detailA,
                                      cv::Mat& detailB, int y0, int y1);

// Rows [y0, y1) of out = pyrUp(merged, fused.size()) + round(fused * 1.01f),
// each step saturated to 16 bits, as convertTo and add would.
FOCUSMERGEHOST_EXPORT void collapseRows(const cv::Mat& merged, const cv::Mat& fused, cv::Mat& out, int y0, int y1);

// The same for the last level, saturated to 8 bits and cut to `inner`:
// out8 holds inner.height rows of inner.width pixels, tightly packed, and
// rows [y0, y1) of it are written.
FOCUSMERGEHOST_EXPORT void collapseRowsTo8(const cv::Mat& merged, const cv::Mat& fused, const cv::Rect& inner,
                                           uchar* out8, int y0, int y1);

}  // namespace edf
