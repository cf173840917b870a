// The feature detector's device operations on the CUDA runtime. Every
// kernel computes one output pixel per thread with the arithmetic of
// akaze_pixel_ops.h, on the default stream.
#include "akaze/akaze_pixel_ops.h"
#include "akaze/akaze_report.h"
#include "akaze/akaze_scale.h"
#include "akaze/cuda_akaze.h"

#include <cuda_runtime.h>

#include <cstdio>
#include <cstring>
#include <vector>

// Device-wide symbols shared by every detector.
__constant__ float d_Kernel[21];
__device__ int d_PointCounter;
__device__ int d_ExtremaIdx[16];
__device__ unsigned int d_Maxval;
__device__ int d_Histogram[512];

namespace akaze::device {

namespace {

const char kUnit[] = "cuda_akaze";

bool guarded(cudaError_t status, int site)
{
    if (status == cudaSuccess)
        return true;
    reportSafeCall(kUnit, site, cudaGetErrorString(status));
    cudaGetLastError();
    return false;
}

dim3 grid(int width, int height, int bx, int by) { return dim3((width + bx - 1) / bx, (height + by - 1) / by); }

__global__ void rowKernel(const float* src, float* dst, int width, int pitch, int height, int radius)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < width && y < height)
        dst[y * pitch + x] = rowTapsAt(src, pitch, width, x, y, d_Kernel, radius);
}

__global__ void columnKernel(const float* src, float* dst, int width, int pitch, int height, int radius)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < width && y < height)
        dst[y * pitch + x] = columnTapsAt(src, pitch, height, x, y, d_Kernel, radius);
}

__global__ void MaxContrast(const float* smoothed, float* work, int width, int pitch, int height)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x + 1;
    const int y = blockIdx.y * blockDim.y + threadIdx.y + 1;
    if (x < width - 1 && y < height - 1) {
        const float m = contrastMagnitude(smoothed, pitch, x, y);
        work[y * pitch + x] = m;
        atomicMax(&d_Maxval, __float_as_uint(m));
    }
}

__global__ void HistContrast(const float* work, int width, int pitch, int height, float inverseMaximum, int bins)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x + 1;
    const int y = blockIdx.y * blockDim.y + threadIdx.y + 1;
    if (x < width - 1 && y < height - 1)
        atomicAdd(&d_Histogram[histogramBin(work[y * pitch + x], bins, inverseMaximum)], 1);
}

__global__ void HalfSample2(const float* src, int srcPitch, float* dst, int dw, int dh, int dstPitch)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < dw && y < dh)
        dst[y * dstPitch + x] = halfSample2At(src, srcPitch, x, y);
}

__global__ void HalfSample(const float* src, int srcPitch, int sw, int sh, float* dst, int dw, int dh, int dstPitch)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < dw && y < dh)
        dst[y * dstPitch + x] = halfSampleAt(src, srcPitch, sw, sh, dw, dh, x, y);
}

__global__ void Flow(const float* img, float* g, int width, int pitch, int height, int type, float inverseK2)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < width && y < height)
        g[y * pitch + x] = flowAt(img, pitch, width, height, x, y, type, inverseK2);
}

__global__ void NLDStep(const float* img, const float* g, float* step, int width, int pitch, int height,
                        float halfTau)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < width && y < height)
        step[y * pitch + x] = diffusionStepAt(img, g, pitch, width, height, x, y, halfTau);
}

__global__ void NLDUpdate(float* img, const float* step, int width, int pitch, int height)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < width && y < height)
        img[y * pitch + x] += step[y * pitch + x];
}

}  // namespace

bool AllocateLevelBlock(size_t units, float** block)
{
    void* p = nullptr;
    size_t pitch = 0;
    const size_t rows = (units + 4095) / 4096 * 4;
    if (!guarded(cudaMallocPitch(&p, &pitch, 4096, rows), 513))
        return false;
    *block = static_cast<float*>(p);
    return true;
}

void ReleaseLevelMemory(float* block) { guarded(cudaFree(block), 537); }

void* CreateDownloadStream()
{
    cudaStream_t stream = nullptr;
    return cudaStreamCreate(&stream) == cudaSuccess ? stream : nullptr;
}

void DestroyDownloadStream(void* stream) { cudaStreamDestroy(static_cast<cudaStream_t>(stream)); }

std::string PendingError()
{
    cudaDeviceSynchronize();
    const cudaError_t status = cudaGetLastError();
    return status == cudaSuccess ? std::string() : std::string(cudaGetErrorString(status));
}

bool SeparableFilter(CudaImage& source, CudaImage& destination, CudaImage& temporary, int radius, double variance)
{
    const std::vector<float> taps = GaussianTaps(radius, variance);
    if (!source.pixels || !destination.pixels || !temporary.pixels) {
        std::fputs("SeparableFilter: missing data\n", stdout);
        return true;
    }
    if (!guarded(cudaMemcpyToSymbol(d_Kernel, taps.data(), taps.size() * sizeof(float)), 152))
        return false;
    const int w = source.width, h = source.height, p = source.pitch;
    rowKernel<<<grid(w, h, 32, 8), dim3(32, 8)>>>(source.pixels, temporary.pixels, w, p, h, radius);
    columnKernel<<<grid(w, h, 32, 8), dim3(32, 8)>>>(temporary.pixels, destination.pixels, w, p, h, radius);
    return true;
}

bool GaussianSmooth(CudaImage& source, CudaImage& destination, CudaImage& temporary, double variance, int size)
{
    return SeparableFilter(source, destination, temporary, RadiusForKernelSize(size), variance);
}

bool ContrastPercentile(CudaImage& image, CudaImage& work, CudaImage& smoothed, float percentile, int bins,
                        float& contrastFactor)
{
    if (!SeparableFilter(image, smoothed, work, 2, 1.0))
        return false;
    const unsigned int zero = 0;
    if (!guarded(cudaMemcpyToSymbolAsync(d_Maxval, &zero, sizeof zero), 606))
        return false;
    const int w = image.width, h = image.height, p = image.pitch;
    MaxContrast<<<grid(w, h, 64, 7), dim3(64, 7)>>>(smoothed.pixels, work.pixels, w, p, h);
    unsigned int bits = 0;
    if (!guarded(cudaMemcpyFromSymbol(&bits, d_Maxval, sizeof bits), 613))
        return false;
    float maximum = 0.0f;
    static_assert(sizeof maximum == sizeof bits, "float as its bit pattern");
    std::memcpy(&maximum, &bits, sizeof maximum);
    bins = ContrastBinsUsed(bins);
    std::vector<int> histogram(static_cast<size_t>(bins), 0);
    if (!guarded(cudaMemcpyToSymbol(d_Histogram, histogram.data(), histogram.size() * sizeof(int)), 622))
        return false;
    // A constant image has no magnitude to scale by: nothing is counted.
    if (maximum > 0.0f)
        HistContrast<<<grid(w, h, 64, 8), dim3(64, 8)>>>(work.pixels, w, p, h, 1.0f / maximum, bins);
    if (!guarded(cudaMemcpyFromSymbol(histogram.data(), d_Histogram, histogram.size() * sizeof(int)), 628))
        return false;
    contrastFactor = ContrastFromHistogram(histogram.data(), bins, maximum, w, h, percentile);
    return true;
}

bool CopyLevel(CudaImage& source, CudaImage& destination)
{
    const size_t stride = static_cast<size_t>(destination.pitch) * sizeof(float);
    return guarded(cudaMemcpy2D(destination.pixels, stride, source.pixels, stride,
                                static_cast<size_t>(source.width) * sizeof(float), static_cast<size_t>(source.height),
                                cudaMemcpyDeviceToDevice),
                   464);
}

bool HalveLevel(CudaImage& source, CudaImage& destination)
{
    const int dw = destination.width, dh = destination.height;
    if (source.width == 2 * dw && source.height == 2 * dh)
        HalfSample2<<<grid(dw, dh, 32, 16), dim3(32, 16)>>>(source.pixels, source.pitch, destination.pixels, dw, dh,
                                                            destination.pitch);
    else
        HalfSample<<<grid(dw, dh, 16, 16), dim3(16, 16)>>>(source.pixels, source.pitch, source.width, source.height,
                                                           destination.pixels, dw, dh, destination.pitch);
    return true;
}

bool ComputeConductivity(CudaImage& smoothed, CudaImage& conductivity, int type, float contrastFactor)
{
    const float k = contrastFactor > kMinContrastFactor ? contrastFactor : kMinContrastFactor;
    const int w = smoothed.width, h = smoothed.height;
    Flow<<<grid(w, h, 32, 16), dim3(32, 16)>>>(smoothed.pixels, conductivity.pixels, w, smoothed.pitch, h, type,
                                               1.0f / (k * k));
    return true;
}

bool DiffusionStep(CudaImage& image, CudaImage& conductivity, CudaImage& work, float tau)
{
    const int w = image.width, h = image.height, p = image.pitch;
    const float halfTau = static_cast<float>(static_cast<double>(tau) * 0.5);
    NLDStep<<<grid(w, h, 32, 13), dim3(32, 13)>>>(image.pixels, conductivity.pixels, work.pixels, w, p, h, halfTau);
    NLDUpdate<<<grid(w, h, 32, 16), dim3(32, 16)>>>(image.pixels, work.pixels, w, p, h);
    return true;
}

}  // namespace akaze::device
