// The feature detector's device operations on the CUDA runtime. Every
// kernel computes one output pixel per thread with the arithmetic of
// akaze_pixel_ops.h, on the default stream.
#include "akaze/akaze_detect_ops.h"
#include "akaze/akaze_host_detect.h"
#include "akaze/akaze_pixel_ops.h"
#include "akaze/akaze_report.h"
#include "akaze/akaze_scale.h"
#include "akaze/cuda_akaze.h"
#include "common/log_channels.h"

#include <cuda_runtime.h>
#include <thrust/device_ptr.h>
#include <thrust/device_vector.h>
#include <thrust/functional.h>
#include <thrust/scan.h>
#include <thrust/sequence.h>
#include <thrust/sort.h>

#include <cstdio>
#include <cstring>
#include <vector>

// Device-wide symbols shared by every detector.
__constant__ float d_Kernel[21];
__device__ int d_PointCounter;
__device__ int d_ExtremaIdx[16];
__device__ unsigned int d_Maxval;
__device__ int d_Histogram[512];
__constant__ int comp_idx_1[488];
__constant__ int comp_idx_2[488];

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


__global__ void Derivate(const float* img, float* lx, float* ly, int width, int pitch, int height, int d)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < width && y < height) {
        lx[y * pitch + x] = xDifference(img, pitch, width, height, x, y, d);
        ly[y * pitch + x] = yDifference(img, pitch, width, height, x, y, d);
    }
}

__global__ void HessianDeterminant(const float* lx, const float* ly, float* out, int width, int pitch, int height,
                                   int d)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < width && y < height)
        out[y * pitch + x] = hessianAt(lx, ly, pitch, width, height, x, y, d);
}

__global__ void FindExtrema(const float* r, int width, int pitch, int height, float threshold, int level, int octave,
                            float sizeParameter, KeyRecord* keypoints, int capacity)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x >= width || y >= height || !isExtremum(r, pitch, width, height, x, y, threshold))
        return;
    const Offset o = refineExtremum(r, pitch, x, y);
    const int index = atomicAdd(&d_PointCounter, 1);
    if (index >= capacity) {
        atomicSub(&d_PointCounter, 1);
        return;
    }
    const float scale = static_cast<float>(1 << octave);
    const float size = static_cast<float>(2.0 * static_cast<double>(sizeParameter));
    KeyRecord k;
    k.x = static_cast<float>(x) * scale;
    k.y = static_cast<float>(y) * scale;
    k.size = o.ok ? size : -size;
    k.angle = o.oy;
    k.response = r[y * pitch + x];
    k.octave = __float_as_int(o.ox);
    k.classId = level;
    keypoints[index] = k;
}

__global__ void CopyIdxArray(int level) { d_ExtremaIdx[level] = d_PointCounter; }

__global__ void SortKeys(const KeyRecord* keypoints, int n, unsigned long long* keys, int* indices)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n) {
        const KeyRecord& k = keypoints[i];
        const unsigned long long y = static_cast<unsigned short>(static_cast<int>(k.y));
        const unsigned long long x = static_cast<unsigned short>(static_cast<int>(k.x));
        keys[i] = (static_cast<unsigned long long>(k.classId) << 32) | (y << 16) | x;
        indices[i] = i;
    }
}

__global__ void Gather(const KeyRecord* source, const int* indices, int n, KeyRecord* destination)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        destination[i] = source[indices[i]];
}

__global__ void FindNeighbors(const KeyRecord* sorted, int n, int* neighbours)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        neighbourRow(sorted, d_ExtremaIdx, i, neighbours + static_cast<size_t>(i) * kNeighbourRow);
}

// The suppression rounds in one block: every step is finished by all
// threads before the next begins.
__global__ void FilterExtrema_kernel(const KeyRecord* sorted, const int* neighbours, int n, int* status, int* rival,
                                     unsigned char* flag)
{
    __shared__ int undecided;
    const int tid = threadIdx.x;
    for (int i = tid; i < n; i += blockDim.x)
        status[i] = -1;
    __syncthreads();
    for (int round = 0; round < 10000; ++round) {
        for (int i = tid; i < n; i += blockDim.x) {
            rival[i] = n + 1;
            flag[i] = 1;
        }
        if (tid == 0)
            undecided = 0;
        __syncthreads();
        for (int i = tid; i < n; i += blockDim.x) {
            if (status[i] != -1)
                continue;
            undecided = 1;
            const int* row = neighbours + static_cast<size_t>(i) * kNeighbourRow;
            bool ended = true;
            int firstKept = n + 1;
            for (int e = 1; e < row[0]; ++e) {
                const int s = status[row[e]];
                if (s == -1) {
                    flag[i] = 0;
                    ended = false;
                    break;
                }
                if (s >= 0) {
                    flag[i] = 0;
                    firstKept = row[e] < firstKept ? row[e] : firstKept;
                }
            }
            if (ended && !flag[i])
                atomicMin(&rival[firstKept], i);
        }
        __syncthreads();
        for (int i = tid; i < n; i += blockDim.x)
            if (status[i] == -1 && flag[i])
                status[i] = i;
        __syncthreads();
        for (int k = tid; k < n; k += blockDim.x) {
            const int j = rival[k];
            if (j == n + 1 || status[j] != -1 || flag[j])
                continue;
            if (sorted[j].response > sorted[k].response) {
                status[j] = j;
                status[k] = -2;
            } else {
                status[j] = -2;
            }
        }
        __syncthreads();
        const int more = undecided;
        __syncthreads();
        if (!more)
            break;
    }
}

__global__ void ValidFlags(const KeyRecord* sorted, const int* status, int n, int* valid)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n)
        valid[i] = status[i] >= 0 && sorted[i].size >= 0.0f ? 1 : 0;
}

__global__ void sortFiltered_kernel(const KeyRecord* sorted, const int* valid, const int* positions, int n,
                                    int sublevels, KeyRecord* keypoints)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i >= n || !valid[i])
        return;
    const KeyRecord& k = sorted[i];
    const int o = k.classId / sublevels;
    const float scale = static_cast<float>(1 << o);
    KeyRecord& out = keypoints[positions[i]];
    out.x = keptCoordinate(k.x, scale, __int_as_float(k.octave));
    out.y = keptCoordinate(k.y, scale, k.angle);
    out.size = k.size;
    out.response = k.response;
    out.octave = o;
    out.classId = k.classId;
}

__global__ void AlgGetresponse(const KeyRecord* keypoints, int n, float* responses, int* indices)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i < n) {
        responses[i] = keypoints[i].response;
        indices[i] = i;
    }
}

__global__ void FindOrientation(KeyRecord* keypoints, const ImageRecord* images, int n)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i >= n)
        return;
    KeyRecord& k = keypoints[i];
    const int l = k.classId;
    const ImageRecord& base = images[4 * l];
    const LevelView lx{images[4 * l + 2].pixels, base.width, base.height, base.pitch};
    const LevelView ly{images[4 * l + 3].pixels, base.width, base.height, base.pitch};
    k.angle = orientationOf(k.x, k.y, k.size, k.octave, lx, ly);
}

__global__ void ExtractDescriptors(const KeyRecord* keypoints, const ImageRecord* images, float* values, int p, int n)
{
    const int i = blockIdx.x * blockDim.x + threadIdx.x;
    if (i >= n)
        return;
    const KeyRecord& k = keypoints[i];
    const int l = k.classId;
    const ImageRecord& base = images[4 * l];
    const LevelView lt{base.pixels, base.width, base.height, base.pitch};
    const LevelView lx{images[4 * l + 2].pixels, base.width, base.height, base.pitch};
    const LevelView ly{images[4 * l + 3].pixels, base.width, base.height, base.pitch};
    descriptorValues(k.x, k.y, k.size, k.octave, k.angle, lt, lx, ly, p,
                     values + static_cast<size_t>(i) * kValuesPerKeypoint);
}

__global__ void BuildDescriptor(const float* values, unsigned char* descriptors, int n)
{
    const int i = blockIdx.x;
    const int b = threadIdx.x;
    if (i < n && b < kDescriptorBytes)
        descriptors[static_cast<size_t>(i) * kDescriptorBytes + b] =
            descriptorByte(values + static_cast<size_t>(i) * kValuesPerKeypoint, comp_idx_1, comp_idx_2, b);
}

void checkStage(const char* unit, int site)
{
    const std::string error = PendingError();
    if (!error.empty())
        reportCudaError(unit, site, error);
}

int blocks(int n, int size) { return (n + size - 1) / size; }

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
        algo::stdoutLine("SeparableFilter: missing data");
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

bool DetectorResponse(CudaImage& smoothed, CudaImage& lx, CudaImage& ly, int step)
{
    const int w = smoothed.width, h = smoothed.height, p = smoothed.pitch;
    Derivate<<<grid(w, h, 32, 32), dim3(32, 32)>>>(smoothed.pixels, lx.pixels, ly.pixels, w, p, h, step);
    HessianDeterminant<<<grid(w, h, 32, 32), dim3(32, 32)>>>(lx.pixels, ly.pixels, smoothed.pixels, w, p, h, step);
    return true;
}

bool ResetPointCounter()
{
    const int zero = 0;
    return guarded(cudaMemcpyToSymbolAsync(d_PointCounter, &zero, sizeof zero), 819);
}

bool CollectExtrema(CudaImage& response, float threshold, int level, int octave, float sizeParameter,
                    KeyRecord* keypoints, int capacity)
{
    const int w = response.width, h = response.height;
    FindExtrema<<<grid(w, h, 32, 32), dim3(32, 32)>>>(response.pixels, w, response.pitch, h, threshold, level, octave,
                                                      sizeParameter, keypoints, capacity);
    checkStage(kUnit, 807);
    CopyIdxArray<<<1, 1>>>(level);
    return true;
}

bool SuppressNeighbours(KeyRecord* keypoints, KeyRecord* sorted, int* neighbours, int sublevels, int& count)
{
    int n = 0;
    cudaMemcpyFromSymbol(&n, d_PointCounter, sizeof n);
    count = 0;
    if (n <= 0)
        return true;
    {
        thrust::device_vector<unsigned long long> keys(static_cast<size_t>(n));
        thrust::device_vector<int> indices(static_cast<size_t>(n));
        SortKeys<<<blocks(n, 256), 256>>>(keypoints, n, thrust::raw_pointer_cast(keys.data()),
                                          thrust::raw_pointer_cast(indices.data()));
        thrust::stable_sort_by_key(keys.begin(), keys.end(), indices.begin());
        Gather<<<blocks(n, 256), 256>>>(keypoints, thrust::raw_pointer_cast(indices.data()), n, sorted);
    }
    checkStage(kUnit, 1419);
    FindNeighbors<<<blocks(n, 32), 32>>>(sorted, n, neighbours);
    checkStage(kUnit, 1426);
    thrust::device_vector<int> status(static_cast<size_t>(n)), rival(static_cast<size_t>(n)),
        valid(static_cast<size_t>(n)), positions(static_cast<size_t>(n));
    thrust::device_vector<unsigned char> flag(static_cast<size_t>(n));
    FilterExtrema_kernel<<<1, 1024>>>(sorted, neighbours, n, thrust::raw_pointer_cast(status.data()),
                                      thrust::raw_pointer_cast(rival.data()), thrust::raw_pointer_cast(flag.data()));
    ValidFlags<<<blocks(n, 256), 256>>>(sorted, thrust::raw_pointer_cast(status.data()), n,
                                        thrust::raw_pointer_cast(valid.data()));
    thrust::exclusive_scan(valid.begin(), valid.end(), positions.begin());
    sortFiltered_kernel<<<blocks(n, 256), 256>>>(sorted, thrust::raw_pointer_cast(valid.data()),
                                                 thrust::raw_pointer_cast(positions.data()), n, sublevels, keypoints);
    count = static_cast<int>(positions[static_cast<size_t>(n - 1)]) + static_cast<int>(valid[static_cast<size_t>(n - 1)]);
    cudaMemcpyToSymbol(d_PointCounter, &count, sizeof count);
    checkStage(kUnit, 1439);
    return true;
}

bool KeepStrongest(KeyRecord* keypoints, int count, int keep, KeyRecord* destination)
{
    if (count <= keep)
        return CopyRecords(destination, keypoints, count);
    thrust::device_vector<float> responses(static_cast<size_t>(count));
    thrust::device_vector<int> indices(static_cast<size_t>(count));
    AlgGetresponse<<<blocks(count, 1024), 1024>>>(keypoints, count, thrust::raw_pointer_cast(responses.data()),
                                                  thrust::raw_pointer_cast(indices.data()));
    thrust::stable_sort_by_key(responses.begin(), responses.end(), indices.begin(), thrust::greater<float>());
    Gather<<<blocks(keep, 256), 256>>>(keypoints, thrust::raw_pointer_cast(indices.data()), keep, destination);
    cudaDeviceSynchronize();
    return true;
}

bool UploadComparisonTables()
{
    const ComparisonTables& t = BuildComparisonTables();
    return cudaMemcpyToSymbol(comp_idx_1, t.first.data(), sizeof(int) * 488) == cudaSuccess &&
           cudaMemcpyToSymbol(comp_idx_2, t.second.data(), sizeof(int) * 488) == cudaSuccess;
}

bool UploadImageRecords(const std::vector<CudaImage>& images, ImageRecord* deviceImages)
{
    std::vector<ImageRecord> records;
    for (const CudaImage& image : images)
        records.push_back({image.width, image.height, image.pitch, image.pixels, image.ownsPixels, image.reservedFlag});
    if (!guarded(cudaMemcpyAsync(deviceImages, records.data(), records.size() * sizeof(ImageRecord),
                                 cudaMemcpyHostToDevice),
                 2250))
        return false;
    cudaStreamSynchronize(nullptr);
    return true;
}

bool ComputeOrientations(KeyRecord* keypoints, const ImageRecord* deviceImages, int count)
{
    if (count > 0)
        FindOrientation<<<blocks(count, 64), 64>>>(keypoints, deviceImages, count);
    checkStage(kUnit, 2256);
    return true;
}

bool ComputeDescriptors(KeyRecord* keypoints, const ImageRecord* deviceImages, uint8_t* descriptors, float* values,
                        int patternSize, int count)
{
    if (count > 0) {
        ExtractDescriptors<<<blocks(count, 64), 64>>>(keypoints, deviceImages, values, patternSize, count);
        cudaMemsetAsync(descriptors, 0, static_cast<size_t>(count) * kDescriptorBytes);
        BuildDescriptor<<<count, 64>>>(values, descriptors, count);
    }
    checkStage(kUnit, 1918);
    return true;
}

bool DownloadKeypoints(std::vector<cv::KeyPoint>& keypoints, const KeyRecord* source, int count, void* stream)
{
    static_assert(sizeof(cv::KeyPoint) == sizeof(KeyRecord), "one layout");
    keypoints.resize(static_cast<size_t>(count));
    if (count == 0)
        return true;
    return guarded(cudaMemcpyAsync(keypoints.data(), source, static_cast<size_t>(count) * sizeof(KeyRecord),
                                   cudaMemcpyDeviceToHost, static_cast<cudaStream_t>(stream)),
                   1452);
}

bool DownloadDescriptors(cv::Mat& descriptors, const uint8_t* source, int count, void* stream)
{
    descriptors = cv::Mat(count, kDescriptorBytes, CV_8U);
    if (count > 0)
        cudaMemcpyAsync(descriptors.data, source, static_cast<size_t>(count) * kDescriptorBytes,
                        cudaMemcpyDeviceToHost, static_cast<cudaStream_t>(stream));
    return true;
}

void WaitForDownloads(void* stream) { cudaStreamSynchronize(static_cast<cudaStream_t>(stream)); }

bool CopyRecords(KeyRecord* destination, const KeyRecord* source, int count)
{
    if (count > 0)
        cudaMemcpy(destination, source, static_cast<size_t>(count) * sizeof(KeyRecord), cudaMemcpyDeviceToDevice);
    return true;
}

KeyRecord* AllocateRecords(int count)
{
    void* p = nullptr;
    cudaMalloc(&p, static_cast<size_t>(count > 0 ? count : 1) * sizeof(KeyRecord));
    return static_cast<KeyRecord*>(p);
}

void FreeRecords(KeyRecord* records) { cudaFree(records); }

}  // namespace akaze::device
