#pragma once
// The GPU merge computed on the host: the kernel sequence of the GPU paths
// with every kernel run as a loop over the pixel functions the device
// kernels call. It is the reference the GPU paths are checked against.
#include "focusmergehost_export.h"

namespace edf {

// Merges a and b (rows x cols x channels bytes each, channels 1 or 3) into
// out exactly as a GPU merge set up with the same arguments (levels 1 to 5).
FOCUSMERGEHOST_EXPORT bool mergeOnHostReference(const unsigned char* a, const unsigned char* b, unsigned char* out,
                                                int rows, int cols, int channels, int levels);

// The guided filter of the GPU paths on the host: guide and map (0/1) of
// rows x cols bytes, the float weights into q (rows x cols).
FOCUSMERGEHOST_EXPORT void guidedFilterOnHostReference(const unsigned char* guide, const unsigned char* map, int rows,
                                                       int cols, bool inverted, float* q);

}  // namespace edf
