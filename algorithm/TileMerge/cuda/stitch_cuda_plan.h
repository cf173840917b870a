#pragma once
// Buffer plan of the CUDA stitching path, a pure function of the frame
// shape and the corner parameter.
#include "tilemerge_export.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tile {

enum class CudaMemoryKind { Device, PageLocked, Host };

struct CudaStitchBuffer {
    std::string name;
    size_t bytes = 0;
    CudaMemoryKind kind = CudaMemoryKind::Device;
};

// The run-long buffers that the set-up allocates for frames of rows x cols
// with `channels` channels and the corner parameter p (the per-call buffers
// belong to the offset step).
TILEMERGE_EXPORT std::vector<CudaStitchBuffer> cudaStitchBufferPlan(int rows, int cols, int channels, int p);

}  // namespace tile
