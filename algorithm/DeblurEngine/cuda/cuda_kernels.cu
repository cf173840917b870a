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

bool launched() { return cudaGetLastError() == cudaSuccess; }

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
};

}  // namespace

KernelSet& cudaKernels()
{
    static CudaKernels kernels;
    return kernels;
}

}  // namespace deblur::gpu
