// CUDA implementation of the kernel set: every body runs as one thread of a
// 16 x 16 block (images, x along columns) or of a 16-thread block (vectors),
// on the default stream.
#include "cuda/kernel_set_on.h"

#include <cuda_runtime.h>

namespace deblur::gpu {

namespace {

// The 7 x 7 Gaussian weights of the pre-filter, in device memory.
__device__ float filterParaCuda[49];
// Result of the signed sum.
__device__ float sumResultCuda;

template <typename Body>
__global__ void vectorKernel(Body body, int n)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        body(i);
}

template <typename Body>
__global__ void imageKernel(Body body, int rows, int cols)
{
    const int c = blockIdx.x * blockDim.x + threadIdx.x;
    const int r = blockIdx.y * blockDim.y + threadIdx.y;
    if (r < rows && c < cols)
        body(r, c);
}

// Each thread adds its stride of values, then its partial sum.
__global__ void sumKernel(const float* x, int n)
{
    float s = 0.0f;
    for (int i = blockIdx.x * blockDim.x + threadIdx.x; i < n; i += blockDim.x * gridDim.x)
        s += x[i];
    atomicAdd(&sumResultCuda, s);
}

bool launched() { return cudaGetLastError() == cudaSuccess; }

struct CudaLaunch {
    template <typename Body>
    static bool vector(int n, const Body& body)
    {
        if (n <= 0)
            return true;
        vectorKernel<<<(n + 15) / 16, 16>>>(body, n);
        return launched();
    }
    template <typename Body>
    static bool image(int rows, int cols, const Body& body)
    {
        if (rows <= 0 || cols <= 0)
            return true;
        imageKernel<<<dim3((cols + 15) / 16, (rows + 15) / 16), dim3(16, 16)>>>(body, rows, cols);
        return launched();
    }
    static bool sum(const float* x, int n, float* result)
    {
        const float zero = 0.0f;
        if (cudaMemcpyToSymbol(sumResultCuda, &zero, sizeof zero) != cudaSuccess)
            return false;
        const int blocks = (n + 15) / 16 < 4096 ? (n + 15) / 16 : 4096;
        if (n > 0) {
            sumKernel<<<blocks, 16>>>(x, n);
            if (!launched())
                return false;
        }
        return cudaMemcpyFromSymbol(result, sumResultCuda, sizeof *result) == cudaSuccess;
    }
    // The device copy of the weights, written on first use.
    static const float* gaussWeights(const float* host)
    {
        static const float* table = nullptr;
        if (!table) {
            void* address = nullptr;
            if (cudaMemcpyToSymbol(filterParaCuda, host, 49 * sizeof(float)) == cudaSuccess &&
                cudaGetSymbolAddress(&address, filterParaCuda) == cudaSuccess)
                table = static_cast<const float*>(address);
        }
        return table;
    }
};

}  // namespace

KernelSet& cudaKernels()
{
    static KernelSetOn<CudaLaunch> kernels;
    return kernels;
}

}  // namespace deblur::gpu
