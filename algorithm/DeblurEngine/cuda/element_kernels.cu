// CUDA kernels over the shared element functions: image kernels on 16 x 16
// blocks (x along columns), vector kernels on blocks of 16 threads.
#include "cuda/element_ops.h"

#include <cuda_runtime.h>

namespace deblur::gpu {

namespace {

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

}  // namespace

// Launch helpers of the image and vector kernels; false when the launch fails.
bool launchMirroredBorder(const float* src, int rows, int cols, float* dst)
{
    const dim3 block(16, 16);
    const dim3 grid((cols + 62 + 15) / 16, (rows + 62 + 15) / 16);
    mirroredBorderKernel<<<grid, block>>>(src, rows, cols, dst);
    return cudaGetLastError() == cudaSuccess;
}

bool launchReplicatedBorder(const float* src, int rows, int cols, float* dst)
{
    const dim3 block(16, 16);
    const dim3 grid((cols + 62 + 15) / 16, (rows + 62 + 15) / 16);
    replicatedBorderKernel<<<grid, block>>>(src, rows, cols, dst);
    return cudaGetLastError() == cudaSuccess;
}

bool launchGaussian(const float* src, const float* weights, int h2, int w2, float* dst)
{
    const dim3 block(16, 16);
    const dim3 grid((w2 + 15) / 16, (h2 + 15) / 16);
    gaussianKernel<<<grid, block>>>(src, weights, h2, w2, dst);
    return cudaGetLastError() == cudaSuccess;
}

bool launchGradients(const float* src, int rows, int cols, float* gx, float* gy)
{
    const dim3 block(16, 16);
    const dim3 grid((cols + 15) / 16, (rows + 15) / 16);
    gradientKernel<<<grid, block>>>(src, rows, cols, gx, gy);
    return cudaGetLastError() == cudaSuccess;
}

bool launchSearchTerms(const float* lapPower, const float* psfPower, const float* planeModulus, int n, float* outN,
                       float* outA, float* outB, float* outC)
{
    searchTermsKernel<<<(n + 15) / 16, 16>>>(lapPower, psfPower, planeModulus, n, outN, outA, outB, outC);
    return cudaGetLastError() == cudaSuccess;
}

bool launchDenominator(const float* lapPower, const float* psfPower, float lam, float floor, int n, float* out)
{
    denominatorKernel<<<(n + 15) / 16, 16>>>(lapPower, psfPower, lam, floor, n, out);
    return cudaGetLastError() == cudaSuccess;
}

bool launchTaper(const float* alpha, const float* plane, const float* blurred, float mx, float mn, int n, float* out)
{
    taperKernel<<<(n + 15) / 16, 16>>>(alpha, plane, blurred, mx, mn, n, out);
    return cudaGetLastError() == cudaSuccess;
}

bool launchWeights(const float* lx, const float* ly, float p, int n, float* wx, float* wy)
{
    weightKernel<<<(n + 15) / 16, 16>>>(lx, ly, p, n, wx, wy);
    return cudaGetLastError() == cudaSuccess;
}

}  // namespace deblur::gpu
