// Device side of the CUDA stack merge: buffers, copies and kernel launches.
// The per-pixel arithmetic is shared with the OpenCL kernels and the host
// reference (kernels/edf_pixel_ops.h); the sequence of launches is shared
// too (gpu/gpu_merge_sequence.cpp).
#include "edf_cuda_device.h"

#include "common/log_channels.h"
#include "gpu/gpu_kernels.h"
#include "gpu/gpu_merge_sequence.h"
#include "kernels/edf_pixel_ops.h"
#include "kernels/edf_kernels.inc"

#include <cuda_runtime.h>

#include <cstring>
#include <new>

namespace edf::cudadev {

namespace {

GpuBufferSet g_buffers{};
std::array<bool, GpuBufferCount> g_hostMemory{};

std::string cudaText(cudaError_t e)
{
    return std::string(cudaGetErrorString(e));
}

template <typename T>
T* at(GpuHandle h)
{
    return static_cast<T*>(h);
}

dim3 gridFor(int W, int H)
{
    return dim3(static_cast<unsigned>((W + 15) / 16), static_cast<unsigned>((H + 15) / 16));
}

const dim3 kBlock(16, 16);

// Launch failures show at once in the runtime's last error; failures while
// the kernels run show at the next copy or synchronisation.
bool launched()
{
    return cudaPeekAtLastError() == cudaSuccess;
}

using u8 = unsigned char;

class CudaKernels final : public GpuKernels {
public:
    explicit CudaKernels(bool colour) : rgb(colour) {}

    bool mirrorRows(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int Hp, int Wp) override
    {
        if (rgb)
            mirrorRowExtensionBoundRgbCuda<<<gridFor(W, Hp), kBlock>>>(at<u8>(src), H, W, top, left, at<u8>(dst), Hp, Wp);
        else
            mirrorRowExtensionBoundGrayCuda<<<gridFor(W, Hp), kBlock>>>(at<u8>(src), H, W, top, left, at<u8>(dst), Hp, Wp);
        return launched();
    }
    bool mirrorCols(GpuHandle buf, int H, int W, int top, int left, int Hp, int Wp) override
    {
        // Over the wider margin: with an odd padding the right one.
        const int margin = Wp - W - left > left ? Wp - W - left : left;
        if (margin == 0)
            return true;
        if (rgb)
            mirrorColExtensionBoundRgbCuda<<<gridFor(margin, Hp), kBlock>>>(at<u8>(buf), H, W, top, left, at<u8>(buf), Hp, Wp);
        else
            mirrorColExtensionBoundGrayCuda<<<gridFor(margin, Hp), kBlock>>>(at<u8>(buf), H, W, top, left, at<u8>(buf), Hp, Wp);
        return launched();
    }
    bool gauss5Rows(GpuHandle src, int H, int W, int s, GpuHandle dst) override
    {
        if (rgb)
            gauss5ColorXscaleRowRgbCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, s, at<u8>(dst));
        else
            gauss5ColorXscaleRowGrayCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, s, at<u8>(dst));
        return launched();
    }
    bool gauss5Cols(GpuHandle src, int H, int W, int s, GpuHandle dst) override
    {
        if (rgb)
            gauss5ColorXscaleColRgbCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, s, at<u8>(dst));
        else
            gauss5ColorXscaleColGrayCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, s, at<u8>(dst));
        return launched();
    }
    bool keepEven(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        if (rgb)
            pushOvenInRgbColorCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, at<u8>(dst));
        else
            pushOvenInGrayColorCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, at<u8>(dst));
        return launched();
    }
    bool difference(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        if (rgb)
            imageDifRgbHighFreColorCuda<<<gridFor(W, H), kBlock>>>(at<u8>(a), at<u8>(b), H, W, at<short>(out));
        else
            imageDifGrayHighFreColorCuda<<<gridFor(W, H), kBlock>>>(at<u8>(a), at<u8>(b), H, W, at<short>(out));
        return launched();
    }
    bool activityCols(GpuHandle detail, int H, int W, GpuHandle out) override
    {
        if (rgb)
            highChooseRgbGaussColCalcCuda<<<gridFor(W, H), kBlock>>>(at<short>(detail), H, W, at<float>(out));
        else
            highChooseGrayGaussColCalcCuda<<<gridFor(W, H), kBlock>>>(at<short>(detail), H, W, at<float>(out));
        return launched();
    }
    bool activityRows(GpuHandle in, int H, int W, GpuHandle out) override
    {
        if (rgb)
            highChooseRgbGaussRowCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(in), H, W, at<unsigned int>(out));
        else
            highChooseGrayGaussRowCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(in), H, W, at<unsigned int>(out));
        return launched();
    }
    bool chooseDetail(GpuHandle dA, GpuHandle dB, GpuHandle actA, GpuHandle actB, int H, int W, GpuHandle out) override
    {
        if (rgb)
            highRgbChooseCompoundCuda<<<gridFor(W, H), kBlock>>>(at<short>(dA), at<short>(dB), at<unsigned int>(actA),
                                                                 at<unsigned int>(actB), H, W, at<short>(out));
        else
            highGrayChooseCompoundCuda<<<gridFor(W, H), kBlock>>>(at<short>(dA), at<short>(dB), at<unsigned int>(actA),
                                                                  at<unsigned int>(actB), H, W, at<short>(out));
        return launched();
    }
    bool downSample(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        if (rgb)
            downRgbSampleColorCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, at<u8>(dst));
        else
            downGraySampleColorCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, at<u8>(dst));
        return launched();
    }
    bool upSample(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        if (rgb)
            upsamplecolorRgbCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, at<u8>(dst));
        else
            upsamplecolorGrayCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, at<u8>(dst));
        return launched();
    }
    bool zero(GpuHandle buf, int H, int W) override
    {
        if (rgb)
            upsamplecolorRgbZeroCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(buf), H, W);
        else
            upsamplecolorGrayZeroCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(buf), H, W);
        return launched();
    }
    bool addDetail(GpuHandle up, GpuHandle detail, int H, int W, GpuHandle out) override
    {
        if (rgb)
            imageAddcolorRgbCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(up), at<short>(detail), H, W, at<u8>(out));
        else
            imageAddcolorGrayCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(up), at<short>(detail), H, W, at<u8>(out));
        return launched();
    }
    bool takeOut(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int Hp, int Wp) override
    {
        if (rgb)
            takeOutRgbBoundCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, top, left, at<u8>(dst), Hp, Wp);
        else
            takeOutGrayBoundCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, top, left, at<u8>(dst), Hp, Wp);
        return launched();
    }
    bool toGray(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        rgb2GrayCuda<<<gridFor(W, H), kBlock>>>(at<u8>(src), H, W, at<u8>(dst));
        return launched();
    }
    bool maxContrast(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        maxContrastV2Cuda<<<gridFor(W, H), kBlock>>>(at<u8>(a), at<u8>(b), H, W, at<u8>(out));
        return launched();
    }
    bool guideInput(GpuHandle guide, GpuHandle mask, int H, int W, bool inverted, GpuHandle I, GpuHandle p) override
    {
        if (inverted)
            guiyiCalc1Cuda<<<gridFor(W, H), kBlock>>>(at<u8>(guide), at<u8>(mask), H, W, at<float>(I), at<float>(p));
        else
            guiyiCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(guide), at<u8>(mask), H, W, at<float>(I), at<float>(p));
        return launched();
    }
    bool meanBlur(GpuHandle a, GpuHandle b, int H, int W, GpuHandle meanA, GpuHandle meanB) override
    {
        meanBlurCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(a), at<float>(b), 3, H, W, at<float>(meanA), at<float>(meanB));
        return launched();
    }
    bool meanBlurSingle(GpuHandle a, int H, int W, GpuHandle meanA) override
    {
        meanBlurSCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(a), 3, H, W, at<float>(meanA));
        return launched();
    }
    bool product(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        dotProductCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(a), at<float>(b), H, W, at<float>(out));
        return launched();
    }
    bool subtract(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        diffCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(a), at<float>(b), H, W, at<float>(out));
        return launched();
    }
    bool divide(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        dotDivideCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(a), at<float>(b), H, W, at<float>(out));
        return launched();
    }
    bool add(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        addFloatCalcCuda<<<gridFor(W, H), kBlock>>>(at<float>(a), at<float>(b), H, W, at<float>(out));
        return launched();
    }
    bool composeBase(GpuHandle A, GpuHandle B, GpuHandle wA, GpuHandle wB, int H, int W, GpuHandle out) override
    {
        if (rgb)
            lowFrecompositionRgbCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(A), at<u8>(B), at<float>(wA), at<float>(wB), H, W, at<u8>(out));
        else
            lowFrecompositionGrayCalcCuda<<<gridFor(W, H), kBlock>>>(at<u8>(A), at<u8>(B), at<float>(wA), at<float>(wB), H, W, at<u8>(out));
        return launched();
    }
    bool cleanMap(GpuHandle map, int H, int W, GpuHandle* cleaned) override
    {
        const size_t bytes = static_cast<size_t>(H) * W;
        u8* host = at<u8>(g_buffers[DecisionMapHost]);
        if (cudaMemcpy(host, map, bytes, cudaMemcpyDeviceToHost) != cudaSuccess)
            return false;
        cleanDecisionMap(host, H, W);
        if (cudaMemcpy(map, host, bytes, cudaMemcpyHostToDevice) != cudaSuccess)
            return false;
        *cleaned = map;
        return true;
    }

private:
    const bool rgb;
};

}  // namespace

void release()
{
    for (int i = 0; i < GpuBufferCount; ++i) {
        if (g_buffers[i] == nullptr)
            continue;
        if (g_hostMemory[i])
            cudaFreeHost(g_buffers[i]);
        else
            cudaFree(g_buffers[i]);
        g_buffers[i] = nullptr;
    }
    cudaGetLastError();  // a release never leaves an error behind for the next set-up
}

bool allocate(const GpuGeometry& g, std::string* error)
{
    release();
    const auto plan = gpuBufferPlan(g);
    for (int i = 0; i < GpuBufferCount; ++i) {
        if (plan[i].bytes == 0)
            continue;
        g_hostMemory[i] = plan[i].host;
        const cudaError_t e = plan[i].host ? cudaMallocHost(&g_buffers[i], plan[i].bytes)
                                           : cudaMalloc(&g_buffers[i], plan[i].bytes);
        if (e != cudaSuccess) {
            g_buffers[i] = nullptr;
            *error = "buffer " + std::to_string(i) + " of " + std::to_string(plan[i].bytes) + " bytes: " + cudaText(e);
            release();
            return false;
        }
    }
    return true;
}

bool merge(const GpuGeometry& g, const unsigned char* a, const unsigned char* b, unsigned char* out,
           std::string* error)
{
    const size_t bytes = static_cast<size_t>(g.pixelChannels()) * g.rows * g.cols;
    std::memcpy(g_buffers[StagingA], a, bytes);
    std::memcpy(g_buffers[StagingB], b, bytes);
    cudaError_t e = cudaMemcpy(g_buffers[InputA], g_buffers[StagingA], bytes, cudaMemcpyHostToDevice);
    if (e == cudaSuccess)
        e = cudaMemcpy(g_buffers[InputB], g_buffers[StagingB], bytes, cudaMemcpyHostToDevice);
    if (e == cudaSuccess)
        e = cudaDeviceSynchronize();
    if (e != cudaSuccess) {
        *error = "upload: " + cudaText(e);
        cudaGetLastError();
        return false;
    }
    algo::stdoutLine("th in");

    CudaKernels kernels(g.colour());
    const char* failed = nullptr;
    const bool ran = runGpuMergeSequence(kernels, g, g_buffers, &failed);
    if (ran)
        e = cudaMemcpy(g_buffers[StagingA], g_buffers[Result], bytes, cudaMemcpyDeviceToHost);
    const cudaError_t last = cudaGetLastError();
    if (!ran || e != cudaSuccess || last != cudaSuccess) {
        *error = std::string("Cuda error ") + cudaText(!ran ? last : e != cudaSuccess ? e : last) + ". at " +
                 (failed != nullptr ? failed : "download");
        return false;
    }
    std::memcpy(out, g_buffers[StagingA], bytes);
    return true;
}

}  // namespace edf::cudadev
