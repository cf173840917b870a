#include "stitch_cuda.h"

#include "common/cuda/cuda_devices.h"
#include "common/log_channels.h"

namespace tile {

namespace {
// The device kernels of the stitching are not part of this build yet; the
// device test still runs so that the path choice stays the same.
constexpr bool kCudaStitchBuilt = false;
}  // namespace

bool initJointCuda(int /*rows*/, int /*cols*/, int /*channels*/, int /*p*/, uint32_t /*limA*/, uint32_t /*limB*/)
{
    const algo::CudaMemory memory = algo::checkCudaDeviceMemory();
    if (memory == algo::CudaMemory::TooSmall)
        algo::debugOutput("cuda device memory to small");
    if (memory != algo::CudaMemory::Enough)
        return false;
    if (!kCudaStitchBuilt) {
        algo::debugOutput("CUDA stitching not built");
        return false;
    }
    return true;
}

bool uinitJointCuda()
{
    return true;
}

}  // namespace tile
