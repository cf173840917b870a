#pragma once
// The few device calls of the GPU deconvolution path: memory, copies,
// single-precision complex transforms and two reductions. One implementation
// drives CUDA (cuFFT, cuBLAS); a host one runs the same calls on plain memory
// with FFTW, so that the GPU path can be exercised without a GPU.
#include "deblurengine_export.h"

#include <cstddef>

namespace deblur::gpu {

enum class Memory { Device, Pinned };

class DEBLURENGINE_EXPORT DeviceApi {
public:
    using Plan = void*;

    virtual ~DeviceApi() = default;
    // nullptr when the memory cannot be had.
    virtual void* allocate(Memory kind, size_t bytes) = 0;
    virtual void release(Memory kind, void* p) = 0;
    virtual bool clear(void* p, size_t bytes) = 0;
    virtual bool copy(void* dst, const void* src, size_t bytes) = 0;
    // A batch-1 complex-to-complex plan: rows 0 for a 1-D transform of cols
    // values, else rows x cols. False (plan untouched) when the size is refused.
    virtual bool createPlan(int rows, int cols, Plan* plan) = 0;
    virtual bool destroyPlan(Plan plan) = 0;
    // Unnormalised transform of complex values, forward (-1) or inverse (+1).
    virtual bool execute(Plan plan, const void* in, void* out, bool inverse) = 0;
    // One-based index of the element of largest magnitude (0 on failure).
    virtual int isamax(int n, const float* x) = 0;
    virtual float sasum(int n, const float* x) = 0;
    // Waits for every kernel launched so far.
    virtual bool synchronize() { return true; }
    // The handle of the two reductions, made by the set-up and released with
    // the buffers. False when it cannot be made.
    virtual bool openReductions() { return true; }
    virtual void closeReductions() {}
};

// The CUDA device (on a build without CUDA: one whose allocations fail).
DEBLURENGINE_EXPORT DeviceApi& cudaDevice();
// The host stand-in of the device.
DEBLURENGINE_EXPORT DeviceApi& hostDevice();

}  // namespace deblur::gpu
