/*
 * Guards the CUDA merge path with process-wide state: set-up checks device memory, plans the
 * buffers and allocates them, and merges reuse that plan until release. Nothing here locks, so
 * calls must be serialised.
 */
#include "edf_cuda.h"

#include "common/cuda/cuda_devices.h"
#include "common/log_channels.h"
#include "edf_cuda_device.h"
#include "gpu/gpu_geometry.h"

namespace edf {

namespace {
GpuGeometry g_geometry;
bool g_allocated = false;
}  // namespace

bool initEdfCuda(int rows, int cols, int channels, int levels)
{
    const algo::CudaMemory memory = algo::checkCudaDeviceMemory();
    if (memory == algo::CudaMemory::TooSmall)
        algo::debugOutput("cuda device memory to small");
    if (memory != algo::CudaMemory::Enough)
        return false;

    // A set-up over a running one replaces it rather than keeping buffers
    // of the old size.
    uinitEdfCuda();
    const GpuGeometry g = planGpuGeometry(rows, cols, channels, levels);
    std::string error;
    if (!cudadev::allocate(g, &error)) {
        algo::debugOutput("cuda buffers failed: " + error);
        return false;
    }
    // Stored only after allocation succeeded, so while g_allocated is true g_geometry describes
    // the live buffers.
    g_geometry = g;
    g_allocated = true;
    return true;
}

bool edfCalcCuda(const unsigned char* a, const unsigned char* b, unsigned char* out)
{
    if (a == nullptr || b == nullptr || out == nullptr) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    if (!g_allocated)
        return false;
    std::string error;
    if (!cudadev::merge(g_geometry, a, b, out, &error)) {
        algo::debugOutput("edfCalcCuda: " + error);
        return false;
    }
    return true;
}

// Also works with nothing set up, as initEdfCuda relies on when it calls this before allocating.
bool uinitEdfCuda()
{
    cudadev::release();
    g_allocated = false;
    g_geometry = GpuGeometry{};
    return true;
}

}  // namespace edf
