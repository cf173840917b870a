#pragma once
// CUDA stitching path: set-up and release. The set-up succeeds only when at
// least one CUDA device exists, every device has at least 4096 MB of memory,
// both workers start, every buffer could be allocated and the per-frame
// CUDA stitching is part of this build; a failed set-up joins the workers
// and frees what it made.
#include "TileMerge.h"

namespace tile {

bool initJointCuda(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB);
bool uinitJointCuda();

}  // namespace tile
