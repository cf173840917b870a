// CUDA implementation of the kernel set.
#include "cuda/kernel_set.h"

#include <cuda_runtime.h>

namespace deblur::gpu {

namespace {

__global__ void buildFftComplexKernel(const float* real, int n, Complex* out)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        out[i] = {real[i], 0.0f};
}

__global__ void scaleInverseKernel(Complex* values, int n)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    const float count = static_cast<float>(n);
    if (i < n)
        values[i] = {values[i].re / count, values[i].im / count};
}

__global__ void realPartKernel(const Complex* values, int n, float* out)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        out[i] = values[i].re;
}

__global__ void clearImaginaryKernel(Complex* values, int n)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        values[i].im = 0.0f;
}

__global__ void psf2otfBuildKernel(const float* psf, int k, int rows, int cols, float* out)
{
    const int c = blockIdx.x * blockDim.x + threadIdx.x;
    const int r = blockIdx.y * blockDim.y + threadIdx.y;
    if (r < k && c < k)
        out[otfSlot(r, c, k, rows, cols)] = psf[r * k + c];
}

__global__ void otf2psfBuildKernel(const float* real, int rows, int cols, int k, float* psf)
{
    const int c = blockIdx.x * blockDim.x + threadIdx.x;
    const int r = blockIdx.y * blockDim.y + threadIdx.y;
    if (r < k && c < k)
        psf[r * k + c] = real[otfSlot(r, c, k, rows, cols)];
}

__global__ void mirroredBorderKernel(const float* src, int rows, int cols, float* dst)
{
    const int c = blockIdx.x * blockDim.x + threadIdx.x;
    const int r = blockIdx.y * blockDim.y + threadIdx.y;
    if (r < rows + 62 && c < cols + 62)
        dst[r * (cols + 62) + c] = mirroredBorder(src, rows, cols, r, c);
}

__global__ void replicatedBorderKernel(const float* src, int rows, int cols, float* dst)
{
    const int c = blockIdx.x * blockDim.x + threadIdx.x;
    const int r = blockIdx.y * blockDim.y + threadIdx.y;
    if (r < rows + 62 && c < cols + 62)
        dst[r * (cols + 62) + c] = replicatedBorder(src, rows, cols, r, c);
}

__global__ void gaussianKernel(const float* src, const float* weights, int h2, int w2, float* dst)
{
    const int c = blockIdx.x * blockDim.x + threadIdx.x;
    const int r = blockIdx.y * blockDim.y + threadIdx.y;
    if (r < h2 && c < w2)
        dst[r * w2 + c] = gaussianAt(src, weights, h2, w2, r, c);
}

__global__ void gradientKernel(const float* src, int rows, int cols, float* gx, float* gy)
{
    const int c = blockIdx.x * blockDim.x + threadIdx.x;
    const int r = blockIdx.y * blockDim.y + threadIdx.y;
    if (r < rows && c < cols) {
        gx[r * cols + c] = gradX(src, rows, cols, r, c);
        gy[r * cols + c] = gradY(src, rows, cols, r, c);
    }
}

__global__ void searchTermsKernel(const float* lapPower, const float* psfPower, const float* planeModulus, int n,
                                  float* outN, float* outA, float* outB, float* outC)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n) {
        const SearchTerms t = searchTerms(lapPower[i], psfPower[i], planeModulus[i]);
        outN[i] = t.n;
        outA[i] = t.a;
        outB[i] = t.b;
        outC[i] = t.c;
    }
}

__global__ void denominatorKernel(const float* lapPower, const float* psfPower, float lam, float floor, int n,
                                  float* out)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        out[i] = regularisedDenominator(lapPower[i], psfPower[i], lam, floor);
}

__global__ void taperKernel(const float* alpha, const float* plane, const float* blurred, float mx, float mn, int n,
                            float* out)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        out[i] = taperBlend(alpha[i], plane[i], blurred[i], mx, mn);
}

__global__ void weightKernel(const float* lx, const float* ly, float p, int n, float* wx, float* wy)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n) {
        wx[i] = latentWeight(lx[i], p);
        wy[i] = latentWeight(ly[i], p);
    }
}

bool launched() { return cudaGetLastError() == cudaSuccess; }

dim3 imageGrid(int rows, int cols) { return dim3((cols + 15) / 16, (rows + 15) / 16); }

int vectorGrid(int n) { return (n + 15) / 16; }

class CudaKernels final : public KernelSet {
public:
    bool buildFftComplex(const float* real, int rows, int cols, Complex* out) override
    {
        buildFftComplexKernel<<<vectorGrid(rows * cols), 16>>>(real, rows * cols, out);
        return launched();
    }
    bool scaleInverse(Complex* values, int n) override
    {
        scaleInverseKernel<<<vectorGrid(n), 16>>>(values, n);
        return launched();
    }
    bool realPart(const Complex* values, int rows, int cols, float* out) override
    {
        realPartKernel<<<vectorGrid(rows * cols), 16>>>(values, rows * cols, out);
        return launched();
    }
    bool clearImaginary(Complex* values, int n) override
    {
        clearImaginaryKernel<<<vectorGrid(n), 16>>>(values, n);
        return launched();
    }
    bool psf2otfBuild(const float* psf, int k, int rows, int cols, float*, float* out) override
    {
        const dim3 grid((k + 15) / 16, (k + 15) / 16);
        psf2otfBuildKernel<<<grid, dim3(16, 16)>>>(psf, k, rows, cols, out);
        return launched();
    }
    bool otf2psfBuild(const float* real, float*, int rows, int cols, int k, float* psf) override
    {
        const dim3 grid((k + 15) / 16, (k + 15) / 16);
        otf2psfBuildKernel<<<grid, dim3(16, 16)>>>(real, rows, cols, k, psf);
        return launched();
    }
    bool mirroredBorder(const float* src, int rows, int cols, float* dst) override
    {
        mirroredBorderKernel<<<imageGrid(rows + 62, cols + 62), dim3(16, 16)>>>(src, rows, cols, dst);
        return launched();
    }
    bool replicatedBorder(const float* src, int rows, int cols, float* dst) override
    {
        replicatedBorderKernel<<<imageGrid(rows + 62, cols + 62), dim3(16, 16)>>>(src, rows, cols, dst);
        return launched();
    }
    bool gaussian(const float* src, const float* w, int h2, int w2, float* dst) override
    {
        gaussianKernel<<<imageGrid(h2, w2), dim3(16, 16)>>>(src, w, h2, w2, dst);
        return launched();
    }
    bool gradients(const float* src, int rows, int cols, float* gx, float* gy) override
    {
        gradientKernel<<<imageGrid(rows, cols), dim3(16, 16)>>>(src, rows, cols, gx, gy);
        return launched();
    }
    bool weights(const float* lx, const float* ly, float p, int n, float* wx, float* wy) override
    {
        weightKernel<<<vectorGrid(n), 16>>>(lx, ly, p, n, wx, wy);
        return launched();
    }
    bool taper(const float* alpha, const float* plane, const float* blurred, float mx, float mn, int n,
               float* out) override
    {
        taperKernel<<<vectorGrid(n), 16>>>(alpha, plane, blurred, mx, mn, n, out);
        return launched();
    }
    bool searchTerms(const float* lapPower, const float* psfPower, const float* planeModulus, int n, float* outN,
                     float* outA, float* outB, float* outC) override
    {
        searchTermsKernel<<<vectorGrid(n), 16>>>(lapPower, psfPower, planeModulus, n, outN, outA, outB, outC);
        return launched();
    }
    bool denominator(const float* lapPower, const float* psfPower, float lam, float floor, int n,
                     float* out) override
    {
        denominatorKernel<<<vectorGrid(n), 16>>>(lapPower, psfPower, lam, floor, n, out);
        return launched();
    }
};

}  // namespace

KernelSet& cudaKernels()
{
    static CudaKernels kernels;
    return kernels;
}

}  // namespace deblur::gpu
