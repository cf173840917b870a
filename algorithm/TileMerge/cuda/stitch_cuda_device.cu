// The CUDA device of the stitching flow: every step of StitchDevice as the
// kernels of stitch_kernels.cu on the default stream, with blocking copies.
// Blocks are 32 x 32 threads, the column-border kernels b x 32 threads with
// one block across.
#include "stitch_cuda_device.h"

#include "common/log_channels.h"
#include "stitch_kernels.cuh"

#include <cuda_runtime.h>

#include <string>

namespace tile {

namespace {

using namespace cudakernels;

dim3 cudaGridFor(int w, int h)
{
    return dim3(static_cast<unsigned>((w + 31) / 32), static_cast<unsigned>((h + 31) / 32));
}
const dim3 kCudaBlock(32, 32);

class CudaStitchDevice : public StitchDevice {
public:
    CudaStitchDevice(const std::vector<CudaStitchBuffer>& plan, const std::vector<void*>& memory, int rows, int cols)
        : R_(rows), C_(cols)
    {
        auto find = [&](const char* name) -> void* {
            for (size_t i = 0; i < plan.size(); ++i)
                if (plan[i].name == name)
                    return memory[i];
            return nullptr;
        };
        cur_ = static_cast<u8*>(find("current frame"));
        ref_ = static_cast<u8*>(find("reference frame"));
        prev_ = static_cast<u8*>(find("previous frame"));
        blend_ = static_cast<u8*>(find("blend result"));
        const char* one[] = {"gray one", "halved gray one", "band one", "products one", "padded pair one"};
        const char* two[] = {"gray two", "halved gray two", "band two", "products two", "padded pair two"};
        for (int i = 0; i < 2; ++i) {
            const char** names = i == 0 ? one : two;
            workers_[i].gray = static_cast<u8*>(find(names[0]));
            workers_[i].halved = static_cast<u8*>(find(names[1]));
            workers_[i].band = static_cast<u8*>(find(names[2]));
            workers_[i].products = static_cast<float*>(find(names[3]));
            workers_[i].padded = static_cast<float*>(find(names[4]));
        }
        crop_[0] = static_cast<u8*>(find("crop one"));
        crop_[1] = static_cast<u8*>(find("crop two"));
        cropGray_[0] = static_cast<u8*>(find("crop gray one"));
        cropGray_[1] = static_cast<u8*>(find("crop gray two"));
        cropPadded_[0] = static_cast<u8*>(find("crop padded one"));
        cropPadded_[1] = static_cast<u8*>(find("crop padded two"));
        cropBlurPadded_[0] = static_cast<u8*>(find("crop blur padded one"));
        cropBlurPadded_[1] = static_cast<u8*>(find("crop blur padded two"));
        diffGray_[0] = static_cast<u8*>(find("difference gray one"));
        diffGray_[1] = static_cast<u8*>(find("difference gray two"));
        diffPadded_[0] = static_cast<u8*>(find("difference padded pair one"));
        diffPadded_[1] = static_cast<u8*>(find("difference padded pair two"));
        mask_[0] = static_cast<float*>(find("mask one"));
        mask_[1] = static_cast<float*>(find("mask two"));
        weights_ = static_cast<u8*>(find("weights"));
    }

    bool raiseZeros(uint8_t* frame, int rows, int cols, int channels) override
    {
        const size_t bytes = static_cast<size_t>(rows) * cols * channels;
        if (!copy(cur_, frame, bytes, cudaMemcpyHostToDevice, __LINE__))
            return false;
        if (channels < 2)
            pretJudgeImageCh1Kernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(cur_, rows, cols);
        else
            pretJudgeImageCh3Kernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(cur_, rows, cols);
        return copy(frame, cur_, bytes, cudaMemcpyDeviceToHost, __LINE__);
    }

    bool loadFrame(int worker, const uint8_t* frame, int rows, int cols, int channels, uint8_t* grayOut) override
    {
        Worker& w = workers_[worker & 1];
        u8* device = worker == 0 ? ref_ : cur_;
        w.rows = rows;
        w.cols = cols;
        if (!copy(device, frame, static_cast<size_t>(rows) * cols * channels, cudaMemcpyHostToDevice, __LINE__))
            return false;
        w.source = device;
        if (channels == 3) {
            if (worker == 0)
                rgb2GaryKernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(device, rows, cols, w.gray);
            else
                rgb2GaryKernel2<<<cudaGridFor(cols, rows), kCudaBlock>>>(device, rows, cols, w.gray);
            w.source = w.gray;
        }
        return copy(grayOut, w.source, static_cast<size_t>(rows) * cols, cudaMemcpyDeviceToHost, __LINE__);
    }

    bool products(int worker, int r0, int r1, int c0, int c1, float* Ixx, float* Iyy, float* Ixy) override
    {
        Worker& wk = workers_[worker & 1];
        const int bandRows = r1 - r0, bandCols = c1 - c0;
        if (wk.source == nullptr || r0 < 0 || c0 < 0 || r1 > wk.rows || c1 > wk.cols || bandRows <= 0 ||
            bandCols <= 0)
            return false;
        const u8* src = wk.source;
        if (bandRows != wk.rows || bandCols != wk.cols) {
            getRowRangeKernel<<<cudaGridFor(bandCols, bandRows), kCudaBlock>>>(wk.source, wk.rows, wk.cols, bandRows,
                                                                              bandCols, r0, c0, wk.band);
            src = wk.band;
        }
        const int h = bandRows / 2, w = bandCols / 2;
        const size_t n = static_cast<size_t>(h) * w;
        const size_t plane = static_cast<size_t>(R_) * C_;
        float* P[3] = {wk.products, wk.products + plane, wk.products + 2 * plane};
        if (n == 0)
            return true;
        opencvInterLineARResizeDownCh1Kernel<<<cudaGridFor(w, h), kCudaBlock>>>(src, bandRows, bandCols, 2,
                                                                                wk.halved);
        // The gradient kernel leaves the outer ring: it must read as 0.
        for (float* p : P)
            cudaMemset(p, 0, n * sizeof(float));
        findGradSquareCrossTermsKernel<<<cudaGridFor(w - 2, h - 2), kCudaBlock>>>(wk.halved, h, w, P[0], P[1], P[2]);
        float* padA = wk.padded;
        float* padB = wk.padded + static_cast<size_t>(R_ + 4) * (C_ + 4);
        for (float* p : P) {
            opencvcopyFilter2DBorderRowFloat<<<cudaGridFor(w, h + 4), kCudaBlock>>>(p, h, w, 2, padA, padB);
            opencvcopyFilter2DBorderColFloat<<<cudaGridFor(1, h + 4), dim3(2, 32)>>>(padA, h + 4, w, 2, padA, padB);
            opencvFilter2DRowCalcFloatWin5<<<cudaGridFor(w + 4, h), kCudaBlock>>>(padB, h + 4, w + 4, padA);
            opencvFilter2DColCalcFloatWin5<<<cudaGridFor(w, h + 4), kCudaBlock>>>(padA, h + 4, w + 4, padB);
            opencvcopyFilter2DTakeOutBoundFloat<<<cudaGridFor(w, h), kCudaBlock>>>(padB, h, w, 2, p);
        }
        return copy(Ixx, P[0], n * sizeof(float), cudaMemcpyDeviceToHost, __LINE__) &&
               copy(Iyy, P[1], n * sizeof(float), cudaMemcpyDeviceToHost, __LINE__) &&
               copy(Ixy, P[2], n * sizeof(float), cudaMemcpyDeviceToHost, __LINE__);
    }

    bool overlapBlur(const uint8_t* refCrop, const uint8_t* curCrop, int rows, int cols, int channels,
                     uint8_t* grayRef, uint8_t* grayCur, uint8_t* blurRef, uint8_t* blurCur) override
    {
        const size_t n = static_cast<size_t>(rows) * cols;
        if (channels == 3) {
            if (!copy(crop_[0], refCrop, n * 3, cudaMemcpyHostToDevice, __LINE__) ||
                !copy(crop_[1], curCrop, n * 3, cudaMemcpyHostToDevice, __LINE__))
                return false;
            rgb2GaryTwoKernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(crop_[0], crop_[1], rows, cols, cropGray_[0],
                                                                      cropGray_[1]);
            if (!copy(grayRef, cropGray_[0], n, cudaMemcpyDeviceToHost, __LINE__) ||
                !copy(grayCur, cropGray_[1], n, cudaMemcpyDeviceToHost, __LINE__))
                return false;
        } else {
            for (size_t i = 0; i < n; ++i) {
                grayRef[i] = refCrop[i];
                grayCur[i] = curCrop[i];
            }
            if (!copy(cropGray_[0], grayRef, n, cudaMemcpyHostToDevice, __LINE__) ||
                !copy(cropGray_[1], grayCur, n, cudaMemcpyHostToDevice, __LINE__))
                return false;
        }
        for (int i = 0; i < 2; ++i) {
            opencvcopyFilter2DBorderRowUchar<<<cudaGridFor(cols, rows + 2), kCudaBlock>>>(cropGray_[i], rows, cols,
                                                                                         1, cropPadded_[i]);
            opencvcopyFilter2DBorderColUchar<<<cudaGridFor(1, rows + 2), dim3(1, 32)>>>(cropPadded_[i], rows + 2,
                                                                                       cols, 1, cropPadded_[i]);
            opencvfilter2DCalcCharWin3Kernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(cropPadded_[i], rows + 2,
                                                                                     cols + 2, cropBlurPadded_[i]);
            opencvcopyFilter2DTakeOutBoundUchar<<<cudaGridFor(cols, rows), kCudaBlock>>>(cropBlurPadded_[i], rows,
                                                                                        cols, 1, cropGray_[i]);
        }
        return copy(blurRef, cropGray_[0], n, cudaMemcpyDeviceToHost, __LINE__) &&
               copy(blurCur, cropGray_[1], n, cudaMemcpyDeviceToHost, __LINE__);
    }

    bool frameDifference(const uint8_t* previous, const uint8_t* current, int rows, int cols, int channels,
                         uint8_t* diff) override
    {
        const size_t n = static_cast<size_t>(rows) * cols;
        if (!copy(prev_, previous, n * channels, cudaMemcpyHostToDevice, __LINE__) ||
            !copy(cur_, current, n * channels, cudaMemcpyHostToDevice, __LINE__))
            return false;
        const u8* input[2] = {prev_, cur_};
        if (channels > 1) {
            rgb2GaryKernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(prev_, rows, cols, diffGray_[0]);
            rgb2GaryKernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(cur_, rows, cols, diffGray_[1]);
            input[0] = diffGray_[0];
            input[1] = diffGray_[1];
        }
        const size_t padded = static_cast<size_t>(rows + 4) * (cols + 4);
        for (int i = 0; i < 2; ++i) {
            u8* padA = diffPadded_[i];
            u8* padB = diffPadded_[i] + padded;
            opencvcopyFilter2DBorderRowUhcarMode<<<cudaGridFor(cols, rows + 4), kCudaBlock>>>(input[i], rows, cols, 2,
                                                                                             padA, padB);
            opencvcopyFilter2DBorderColUcharMode<<<cudaGridFor(1, rows + 4), dim3(2, 32)>>>(padA, rows + 4, cols, 2,
                                                                                           padA, padB);
            opencvFilter2DRowCalcUcharWin5Mode<<<cudaGridFor(cols + 4, rows), kCudaBlock>>>(padB, rows + 4, cols + 4,
                                                                                           padA);
            opencvFilter2DColCalcUcharWin5Mode<<<cudaGridFor(cols, rows + 4), kCudaBlock>>>(padA, rows + 4, cols + 4,
                                                                                           padB);
            opencvcopyFilter2DTakeOutBoundUchar<<<cudaGridFor(cols, rows), kCudaBlock>>>(padB, rows, cols, 2,
                                                                                        diffGray_[i]);
        }
        absCalcKernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(diffGray_[0], diffGray_[1], rows, cols);
        return copy(diff, diffGray_[0], n, cudaMemcpyDeviceToHost, __LINE__);
    }

    bool blendMasks(const uint8_t* oldPatch, const uint8_t* newFrame, int rows, int cols, int channels,
                    float* maskOld, float* maskNew) override
    {
        const size_t n = static_cast<size_t>(rows) * cols;
        if (!copy(ref_, oldPatch, n * channels, cudaMemcpyHostToDevice, __LINE__) ||
            !copy(cur_, newFrame, n * channels, cudaMemcpyHostToDevice, __LINE__))
            return false;
        if (channels < 2)
            rgb2GaryFloatTwoCh1Kernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(ref_, cur_, rows, cols, mask_[0],
                                                                              mask_[1]);
        else
            rgb2GaryFloatTwoCh3Kernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(ref_, cur_, rows, cols, mask_[0],
                                                                              mask_[1]);
        return copy(maskOld, mask_[0], n * sizeof(float), cudaMemcpyDeviceToHost, __LINE__) &&
               copy(maskNew, mask_[1], n * sizeof(float), cudaMemcpyDeviceToHost, __LINE__);
    }

    bool fuse(uint8_t* oldPatch, const uint8_t* newFrame, const float* distanceOld, const float* distanceNew,
              int rows, int cols, int channels) override
    {
        const size_t n = static_cast<size_t>(rows) * cols;
        if (!copy(mask_[0], distanceOld, n * sizeof(float), cudaMemcpyHostToDevice, __LINE__) ||
            !copy(mask_[1], distanceNew, n * sizeof(float), cudaMemcpyHostToDevice, __LINE__) ||
            !copy(ref_, oldPatch, n * channels, cudaMemcpyHostToDevice, __LINE__) ||
            !copy(cur_, newFrame, n * channels, cudaMemcpyHostToDevice, __LINE__))
            return false;
        getWeightImageKernel<<<cudaGridFor(cols, rows), kCudaBlock>>>(mask_[0], mask_[1], rows, cols, weights_);
        if (channels < 2)
            getFusionImageKernelCh1<<<cudaGridFor(cols, rows), kCudaBlock>>>(ref_, cur_, weights_, rows, cols, blend_);
        else
            getFusionImageKernelCh3<<<cudaGridFor(cols, rows), kCudaBlock>>>(ref_, cur_, weights_, rows, cols, blend_);
        return copy(oldPatch, blend_, n * channels, cudaMemcpyDeviceToHost, __LINE__);
    }

private:
    struct Worker {
        u8 *gray = nullptr, *halved = nullptr, *band = nullptr;
        float *products = nullptr, *padded = nullptr;
        const u8* source = nullptr;  // the loaded frame's gray image on the device
        int rows = 0, cols = 0;
    };

    // A blocking copy; a failure of it or of a kernel before it is reported.
    static bool copy(void* to, const void* from, size_t bytes, cudaMemcpyKind kind, int line)
    {
        const cudaError_t e = cudaMemcpy(to, from, bytes, kind);
        if (e == cudaSuccess)
            return true;
        algo::stdoutLine(std::string("Cuda error ") + cudaGetErrorString(e) + ". at " + __FILE__ + ":" +
                         std::to_string(line));
        cudaGetLastError();
        return false;
    }

    const int R_, C_;
    u8 *cur_ = nullptr, *ref_ = nullptr, *prev_ = nullptr, *blend_ = nullptr, *weights_ = nullptr;
    u8 *crop_[2] = {}, *cropGray_[2] = {}, *cropPadded_[2] = {}, *cropBlurPadded_[2] = {};
    u8 *diffGray_[2] = {}, *diffPadded_[2] = {};
    float* mask_[2] = {};
    Worker workers_[2];
};

}  // namespace

std::unique_ptr<StitchDevice> makeCudaStitchDevice(const std::vector<CudaStitchBuffer>& plan,
                                                   const std::vector<void*>& memory, int rows, int cols, int channels)
{
    (void)channels;  // the buffers are sized for the run's channels already
    return std::make_unique<CudaStitchDevice>(plan, memory, rows, cols);
}

}  // namespace tile
