#pragma once
// Focus merging of an image stack, one image pair per call.
//
// A caller sets the library up once for an image size, channel count and
// pyramid depth (initEdf), merges pairs (edfCalc) and releases it (uinitEdf).
// The state is process-wide: calls must be serialised by the caller, one
// set-up / merge / release sequence at a time. No exception leaves these
// functions; failures are returned as false.

#include "focusmergehost_export.h"

#include <opencv2/core.hpp>

extern "C" {

// Chooses the merge path (CUDA, OpenCL or the CPU) for images of rows x cols
// pixels with `channels` (1 or 3) channels and a pyramid of `levels` (0 to 5)
// levels. A GPU path that cannot be set up falls through to the next one,
// and the CPU is always available. Returns false, with nothing set up, for a
// geometry no path can take: a channel count other than 1 or 3, levels
// outside 0 to 5, or rows or cols below 2^levels.
FOCUSMERGEHOST_EXPORT bool initEdf(int rows, int cols, int channels, int levels);

// Merges a and b (8-bit, 1 or 3 interleaved channels, blue-green-red order,
// both of the set-up size) into the pixel memory of *out, which the caller
// owns and must already hold rows x cols x channels bytes of continuous 8-bit
// memory; the library never allocates, resizes or retypes *out. The pixels of
// a and b are only read. Returns false and leaves *out untouched when the
// inputs do not fit the set-up or the merge fails.
FOCUSMERGEHOST_EXPORT bool edfCalc(cv::Mat a, cv::Mat b, cv::Mat* out);

// Releases the chosen path. Always returns true.
FOCUSMERGEHOST_EXPORT bool uinitEdf();

}  // extern "C"
