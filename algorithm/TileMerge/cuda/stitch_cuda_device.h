#pragma once
// The CUDA device of the stitching flow, over the buffers of the path's
// buffer plan (allocated and freed by the set-up and the release).
#include "gpu/stitch_device.h"
#include "stitch_cuda_plan.h"

#include <memory>
#include <vector>

namespace tile {

// `memory` holds one allocation per entry of `plan` and outlives the
// device. Null in a build without the CUDA toolkit.
std::unique_ptr<StitchDevice> makeCudaStitchDevice(const std::vector<CudaStitchBuffer>& plan,
                                                   const std::vector<void*>& memory, int rows, int cols,
                                                   int channels);

}  // namespace tile
