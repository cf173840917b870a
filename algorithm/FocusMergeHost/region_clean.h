#pragma once
#include "focusmergehost_export.h"

#include <opencv2/core.hpp>

namespace edf {

// Regions of a decision map of at most this many pixels are cleaned away
// (the CPU and the GPU merges alike).
constexpr int kRegionLimit = 1000;

// Connectivity flags of removeSmallRegions.
enum RegionConnectivity { Connect4 = 0, Connect8 = 1 };

// Cleans an 8-bit decision map of the values 0 and 255 in place.
// mode 0 turns every region of low values (<= 10) of at most `limit` pixels
// into 255 (fills small holes); mode 1 turns every region of high values
// (>= 10) of at most `limit` pixels into 0 (removes small islands).
// `map` must be CV_8UC1 and continuous.
FOCUSMERGEHOST_EXPORT void removeSmallRegions(cv::Mat& map, int limit, int mode, RegionConnectivity connectivity);

}  // namespace edf
