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
#include "cuda/kernel_set.h"

namespace deblur::gpu {

namespace {
class NoKernels final : public KernelSet {
public:
    bool buildFftComplex(const float*, int, int, Complex*) override { return false; }
    bool scaleInverse(Complex*, int) override { return false; }
    bool realPart(const Complex*, int, int, float*) override { return false; }
    bool clearImaginary(Complex*, int) override { return false; }
    bool psf2otfBuild(const float*, int, int, int, float*, float*) override { return false; }
    bool otf2psfBuild(const float*, float*, int, int, int, float*) override { return false; }
    bool mirroredBorder(const float*, int, int, float*) override { return false; }
    bool replicatedBorder(const float*, int, int, float*) override { return false; }
    bool gaussian(const float*, const float*, int, int, float*) override { return false; }
    bool gradients(const float*, int, int, float*, float*) override { return false; }
    bool weights(const float*, const float*, float, int, float*, float*) override { return false; }
    bool taper(const float*, const float*, const float*, float, float, int, float*) override { return false; }
    bool searchTerms(const float*, const float*, const float*, int, float*, float*, float*, float*) override
    {
        return false;
    }
    bool denominator(const float*, const float*, float, float, int, float*) override { return false; }
};
}  // namespace

KernelSet& cudaKernels()
{
    static NoKernels kernels;
    return kernels;
}

}  // namespace deblur::gpu
#endif
