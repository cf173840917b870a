#include "edf_cuda.h"

#include "common/cuda/cuda_devices.h"
#include "common/log_channels.h"

namespace edf {

namespace {
// The device kernels of the stack merge are not part of this build yet; the
// device test still runs so that the path choice stays the same.
constexpr bool kCudaMergeBuilt = false;
}  // namespace

bool initEdfCuda(int /*rows*/, int /*cols*/, int /*channels*/, int /*levels*/)
{
    const algo::CudaMemory memory = algo::checkCudaDeviceMemory();
    if (memory == algo::CudaMemory::TooSmall)
        algo::debugOutput("cuda device memory to small");
    if (memory != algo::CudaMemory::Enough)
        return false;
    if (!kCudaMergeBuilt) {
        algo::debugOutput("CUDA stack merge not built");
        return false;
    }
    return true;
}

bool edfCalcCuda(const unsigned char* a, const unsigned char* b, unsigned char* out)
{
    if (a == nullptr || b == nullptr || out == nullptr) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    return false;
}

bool uinitEdfCuda()
{
    return true;
}

}  // namespace edf
