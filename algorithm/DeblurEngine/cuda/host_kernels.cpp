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
    bool mirroredBorder(const float* src, int rows, int cols, float* dst) override
    {
        return image(rows + 62, cols + 62, [&](int r, int c) { return gpu::mirroredBorder(src, rows, cols, r, c); }, dst);
    }
    bool replicatedBorder(const float* src, int rows, int cols, float* dst) override
    {
        return image(rows + 62, cols + 62, [&](int r, int c) { return gpu::replicatedBorder(src, rows, cols, r, c); },
                     dst);
    }
    bool gaussian(const float* src, const float* w, int h2, int w2, float* dst) override
    {
        return image(h2, w2, [&](int r, int c) { return gaussianAt(src, w, h2, w2, r, c); }, dst);
    }
    bool gradients(const float* src, int rows, int cols, float* gx, float* gy) override
    {
        image(rows, cols, [&](int r, int c) { return gradX(src, rows, cols, r, c); }, gx);
        return image(rows, cols, [&](int r, int c) { return gradY(src, rows, cols, r, c); }, gy);
    }
    bool weights(const float* lx, const float* ly, float p, int n, float* wx, float* wy) override
    {
        for (int i = 0; i < n; ++i) {
            wx[i] = latentWeight(lx[i], p);
            wy[i] = latentWeight(ly[i], p);
        }
        return true;
    }
    bool taper(const float* alpha, const float* plane, const float* blurred, float mx, float mn, int n,
               float* out) override
    {
        for (int i = 0; i < n; ++i)
            out[i] = taperBlend(alpha[i], plane[i], blurred[i], mx, mn);
        return true;
    }
    bool searchTerms(const float* lapPower, const float* psfPower, const float* planeModulus, int n, float* outN,
                     float* outA, float* outB, float* outC) override
    {
        for (int i = 0; i < n; ++i) {
            const SearchTerms t = gpu::searchTerms(lapPower[i], psfPower[i], planeModulus[i]);
            outN[i] = t.n;
            outA[i] = t.a;
            outB[i] = t.b;
            outC[i] = t.c;
        }
        return true;
    }
    bool denominator(const float* lapPower, const float* psfPower, float lam, float floor, int n,
                     float* out) override
    {
        for (int i = 0; i < n; ++i)
            out[i] = regularisedDenominator(lapPower[i], psfPower[i], lam, floor);
        return true;
    }

private:
    // out (rows x cols) := value(r, c) for every element: an image kernel's grid.
    template <typename Value>
    static bool image(int rows, int cols, const Value& value, float* out)
    {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                out[r * cols + c] = value(r, c);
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
