// Without the CUDA toolkit in the build, the device has no memory to give:
// the GPU set-up fails at its first allocation, as on a machine without GPU.
#ifndef VISTRAND_HAVE_CUDA
#include "cuda/device_api.h"

namespace deblur::gpu {

namespace {
class NoDevice final : public DeviceApi {
public:
    void* allocate(Memory, size_t) override { return nullptr; }
    void release(Memory, void*) override {}
    bool clear(void*, size_t) override { return false; }
    bool copy(void*, const void*, size_t) override { return false; }
    bool createPlan(int, int, Plan*) override { return false; }
    bool destroyPlan(Plan) override { return false; }
    bool execute(Plan, const void*, void*, bool) override { return false; }
    int isamax(int, const float*) override { return 0; }
    float sasum(int, const float*) override { return 0.0f; }
};
}  // namespace

DeviceApi& cudaDevice()
{
    static NoDevice device;
    return device;
}

}  // namespace deblur::gpu
#endif

#ifndef VISTRAND_HAVE_CUDA
#include "cuda/kernel_set_on.h"

namespace deblur::gpu {

namespace {
struct NoLaunch {
    template <typename Body>
    static bool vector(int, const Body&)
    {
        return false;
    }
    template <typename Body>
    static bool image(int, int, const Body&)
    {
        return false;
    }
    static bool sum(const float*, int, float*) { return false; }
    static const float* gaussWeights(const float*) { return nullptr; }
};
}  // namespace

KernelSet& cudaKernels()
{
    static KernelSetOn<NoLaunch> kernels;
    return kernels;
}

}  // namespace deblur::gpu
#endif
