// Host implementation of the GPU kernels: loops over the element functions.
#include "cuda/kernel_set.h"

namespace deblur::gpu {

namespace {

class HostKernels final : public KernelSet {
public:
    bool buildFftComplex(const float* real, int rows, int cols, Complex* out) override
    {
        for (int i = 0; i < rows * cols; ++i)
            out[i] = {real[i], 0.0f};
        return true;
    }
    bool scaleInverse(Complex* values, int n) override
    {
        const float count = static_cast<float>(n);
        for (int i = 0; i < n; ++i)
            values[i] = {values[i].re / count, values[i].im / count};
        return true;
    }
    bool realPart(const Complex* values, int rows, int cols, float* out) override
    {
        for (int i = 0; i < rows * cols; ++i)
            out[i] = values[i].re;
        return true;
    }
    bool clearImaginary(Complex* values, int n) override
    {
        for (int i = 0; i < n; ++i)
            values[i].im = 0.0f;
        return true;
    }
    bool psf2otfBuild(const float* psf, int k, int rows, int cols, float* scratch, float* out) override
    {
        (void)scratch;
        for (int r = 0; r < k; ++r)
            for (int c = 0; c < k; ++c)
                out[otfSlot(r, c, k, rows, cols)] = psf[r * k + c];
        return true;
    }
    bool otf2psfBuild(const float* real, float* scratch, int rows, int cols, int k, float* psf) override
    {
        (void)scratch;
        for (int r = 0; r < k; ++r)
            for (int c = 0; c < k; ++c)
                psf[r * k + c] = real[otfSlot(r, c, k, rows, cols)];
        return true;
    }
};

}  // namespace

KernelSet& hostKernels()
{
    static HostKernels kernels;
    return kernels;
}

}  // namespace deblur::gpu
