#pragma once
// CUDA stitching path: set-up, per-frame entry and release. The set-up
// succeeds only when at least one CUDA device exists, every device has at
// least 4096 MB of memory, both workers start and every buffer could be
// allocated; a failed set-up joins the workers and frees what it made.
#include "TileMerge.h"
#include "flow/stitch_flow.h"

namespace tile {

// Where the CUDA path's flow differs from the CPU path's.
TILEMERGE_EXPORT StitchRules cudaStitchRules();

// Exported for the library's tests and benchmarks.
TILEMERGE_EXPORT bool initJointCuda(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB);
TILEMERGE_EXPORT int stichingImagedJointCuda(const uint8_t* reference, const uint8_t* current, uint32_t continuing,
                                             uint32_t scale, int32_t hintX, int32_t hintY, bool overlapOnly,
                                             const StitchModes& modes, uint64_t* topLeft, uint64_t* bottomRight,
                                             cv::Mat* panorama, StitchFlags* result);
TILEMERGE_EXPORT bool uinitJointCuda();

}  // namespace tile
