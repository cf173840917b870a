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

// Rows [y0, y1) of detail = cur - pyrUp(next, cur.size()).
FOCUSMERGEHOST_EXPORT void detailRows(const cv::Mat& cur, const cv::Mat& next, cv::Mat& detail, int y0,
                                      int y1);

// Rows [y0, y1) of the activity boxFilter(GaussianBlur(|channel `channel`
// of detail|, k x k, sigma 1), k x k) into `activity` (y1 - y0 rows, one
// channel, 16-bit), from the detail rows around them only.
FOCUSMERGEHOST_EXPORT void activityRows(const cv::Mat& detail, int channel, int k, int y0, int y1,
                                        cv::Mat& activity);

// Rows [y0, y1) of takeA (8-bit, one channel): 255 where activityA >=
// activityB, else 0. The activities hold the band's rows only (row 0 is
// row y0).
FOCUSMERGEHOST_EXPORT void chooseRows(const cv::Mat& activityA, const cv::Mat& activityB, cv::Mat& takeA,
                                      int y0, int y1);

// Both in one: rows [y0, y1) of takeA from the activities of two details.
FOCUSMERGEHOST_EXPORT void chooseBand(const cv::Mat& detailA, const cv::Mat& detailB, int channel, int k,
                                      cv::Mat& takeA, int y0, int y1);

// The detail of one level the collapse adds: A's where takeA is set, else B's.
struct Choice
{
    const cv::Mat* detailA;
    const cv::Mat* detailB;
    const cv::Mat* takeA;
};

// Rows [y0, y1) of out = pyrUp(merged, size) + chosen detail x 1.01, each
// step saturated to 16 bits, as convertTo and add give them. `out` may be
// the choice's detail B.
FOCUSMERGEHOST_EXPORT void collapseRows(const cv::Mat& merged, const Choice& choice, cv::Mat& out, int y0,
                                        int y1);

// The same for the last level, saturated to 8 bits and cut to `inner`:
// out8 holds inner.height rows of inner.width pixels, tightly packed, and
// rows [y0, y1) of it are written.
FOCUSMERGEHOST_EXPORT void collapseRowsTo8(const cv::Mat& merged, const Choice& choice, const cv::Rect& inner,
                                           uchar* out8, int y0, int y1);

} // namespace edf
