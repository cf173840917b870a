// The fusion's device on the CUDA runtime: device and pinned memory, and
// the thirteen kernels, one thread per element in 16 x 16 blocks on the
// default stream. Each kernel computes its element with fuse_pixel_ops.h.
#include "cuda/fuse_device.h"
#include "cuda/fuse_pixel_ops.h"

#include <cuda_runtime.h>

namespace {

using fuse::i16;
using fuse::u8;

#define FUSE_ELEMENT                                   \
    const int x = blockIdx.x * blockDim.x + threadIdx.x; \
    const int y = blockIdx.y * blockDim.y + threadIdx.y

__global__ void Algcopydata(const u8* src, int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::copyElement(src, cols, C, dst, x, y);
}

__global__ void AlgmirrorRowExtensionBoundRgbCuda(const u8* src, int rows, int cols, int C, int top, int left,
                                                  int paddedRows, int paddedCols, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < paddedRows)
        fuse::mirrorRowElement(src, rows, cols, C, top, left, paddedCols, dst, x, y);
}

__global__ void AlgmirrorColExtensionBoundRgbCuda(i16* buffer, int cols, int C, int left, int margin, int paddedRows,
                                                  int paddedCols)
{
    FUSE_ELEMENT;
    if (x < margin && y < paddedRows)
        fuse::mirrorColElement(buffer, cols, C, left, paddedCols, x, y);
}

__global__ void AlgGaussianRow2Cuda(const i16* src, int rows, int cols, int C, int gain, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::gaussianRowElement(src, cols, C, gain, dst, x, y);
}

__global__ void AlgGaussianCol2Cuda(const i16* src, int rows, int cols, int C, int gain, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::gaussianColElement(src, rows, cols, C, gain, dst, x, y);
}

__global__ void AlgPush0Cuda(const i16* src, int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::push0Element(src, cols, C, dst, x, y);
}

__global__ void AlgDiffCuda(const i16* a, const i16* b, int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::diffElement(a, b, cols, C, dst, x, y);
}

__global__ void AlgFreBlurCuda(const i16* src, int rows, int cols, int C, int k, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::measureElement(src, rows, cols, C, k, dst, x, y);
}

__global__ void AlgDetailMergeCuda(const i16* detailA, const i16* detailB, const i16* measureA, const i16* measureB,
                                   int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::detailMergeElement(detailA, detailB, measureA, measureB, cols, C, dst, x, y);
}

__global__ void AlgDownsample(const i16* src, int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::downsampleElement(src, cols, C, dst, x, y);
}

__global__ void AlgBaseMergeCuda(const i16* baseA, const i16* baseB, const i16* measureA, const i16* measureB,
                                 int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::baseMergeElement(baseA, baseB, measureA, measureB, cols, C, dst, x, y);
}

__global__ void AlgUpsample(const i16* src, int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::upsampleElement(src, cols, C, dst, x, y);
}

__global__ void hResultMergeCuda(const i16* up, const i16* detail, int rows, int cols, int C, i16* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::resultMergeElement(up, detail, cols, C, dst, x, y);
}

__global__ void AlgtakeOutBoundCuda(const i16* src, int rows, int cols, int C, int top, int left, int paddedCols,
                                    u8* dst)
{
    FUSE_ELEMENT;
    if (x < cols && y < rows)
        fuse::takeOutElement(src, cols, C, top, left, paddedCols, dst, x, y);
}

#undef FUSE_ELEMENT

const dim3 kBlock(16, 16, 1);

dim3 gridOver(int cols, int rows)
{
    return dim3(static_cast<unsigned>((cols + 15) / 16), static_cast<unsigned>((rows + 15) / 16), 1);
}

template <typename T>
T* as(fuse::Handle h)
{
    return static_cast<T*>(h);
}

// A launch failure shows at once in the runtime's last error.
bool launched()
{
    return cudaPeekAtLastError() == cudaSuccess;
}

class CudaFuseDevice final : public fuse::FuseDevice {
public:
    fuse::Handle allocate(size_t bytes) override
    {
        void* p = nullptr;
        if (cudaMalloc(&p, bytes) != cudaSuccess) {
            cudaGetLastError();
            return nullptr;
        }
        return p;
    }
    void release(fuse::Handle buffer) override { cudaFree(buffer); }
    void* allocateStaging(size_t bytes) override
    {
        void* p = nullptr;
        if (cudaMallocHost(&p, bytes) != cudaSuccess) {
            cudaGetLastError();
            return nullptr;
        }
        return p;
    }
    void releaseStaging(void* buffer) override { cudaFreeHost(buffer); }
    bool upload(fuse::Handle dst, const void* src, size_t bytes) override
    {
        return cudaMemcpy(dst, src, bytes, cudaMemcpyHostToDevice) == cudaSuccess;
    }
    bool download(void* dst, fuse::Handle src, size_t bytes) override
    {
        return cudaMemcpy(dst, src, bytes, cudaMemcpyDeviceToHost) == cudaSuccess;
    }
    bool zero(fuse::Handle buffer, size_t bytes) override { return cudaMemset(buffer, 0, bytes) == cudaSuccess; }
    std::string wait() override
    {
        cudaDeviceSynchronize();
        const cudaError_t e = cudaGetLastError();
        return e == cudaSuccess ? std::string() : std::string(cudaGetErrorString(e));
    }

    bool copyData(fuse::Handle src, int rows, int cols, int C, fuse::Handle dst) override
    {
        Algcopydata<<<gridOver(cols, rows), kBlock>>>(as<u8>(src), rows, cols, C, as<i16>(dst));
        return launched();
    }
    bool mirrorRows(fuse::Handle src, int rows, int cols, int C, int top, int left, int paddedRows, int paddedCols,
                    fuse::Handle dst) override
    {
        AlgmirrorRowExtensionBoundRgbCuda<<<gridOver(cols, paddedRows), kBlock>>>(
            as<u8>(src), rows, cols, C, top, left, paddedRows, paddedCols, as<i16>(dst));
        return launched();
    }
    bool mirrorCols(fuse::Handle buffer, int cols, int C, int left, int paddedRows, int paddedCols) override
    {
        const int right = paddedCols - cols - left;
        const int margin = left > right ? left : right;
        if (margin == 0)
            return true;
        AlgmirrorColExtensionBoundRgbCuda<<<gridOver(margin, paddedRows), kBlock>>>(
            as<i16>(buffer), cols, C, left, margin, paddedRows, paddedCols);
        return launched();
    }
    bool gaussianRows(fuse::Handle src, int rows, int cols, int C, int gain, fuse::Handle dst) override
    {
        AlgGaussianRow2Cuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(src), rows, cols, C, gain, as<i16>(dst));
        return launched();
    }
    bool gaussianCols(fuse::Handle src, int rows, int cols, int C, int gain, fuse::Handle dst) override
    {
        AlgGaussianCol2Cuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(src), rows, cols, C, gain, as<i16>(dst));
        return launched();
    }
    bool push0(fuse::Handle src, int rows, int cols, int C, fuse::Handle dst) override
    {
        AlgPush0Cuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(src), rows, cols, C, as<i16>(dst));
        return launched();
    }
    bool diff(fuse::Handle a, fuse::Handle b, int rows, int cols, int C, fuse::Handle dst) override
    {
        AlgDiffCuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(a), as<i16>(b), rows, cols, C, as<i16>(dst));
        return launched();
    }
    bool measure(fuse::Handle src, int rows, int cols, int C, int k, fuse::Handle dst) override
    {
        AlgFreBlurCuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(src), rows, cols, C, k, as<i16>(dst));
        return launched();
    }
    bool detailMerge(fuse::Handle detailA, fuse::Handle detailB, fuse::Handle measureA, fuse::Handle measureB,
                     int rows, int cols, int C, fuse::Handle dst) override
    {
        AlgDetailMergeCuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(detailA), as<i16>(detailB), as<i16>(measureA),
                                                             as<i16>(measureB), rows, cols, C, as<i16>(dst));
        return launched();
    }
    bool downsample(fuse::Handle src, int rows, int cols, int C, fuse::Handle dst) override
    {
        AlgDownsample<<<gridOver(cols, rows), kBlock>>>(as<i16>(src), rows, cols, C, as<i16>(dst));
        return launched();
    }
    bool baseMerge(fuse::Handle baseA, fuse::Handle baseB, fuse::Handle measureA, fuse::Handle measureB, int rows,
                   int cols, int C, fuse::Handle dst) override
    {
        AlgBaseMergeCuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(baseA), as<i16>(baseB), as<i16>(measureA),
                                                           as<i16>(measureB), rows, cols, C, as<i16>(dst));
        return launched();
    }
    bool upsample(fuse::Handle src, int rows, int cols, int C, fuse::Handle dst) override
    {
        AlgUpsample<<<gridOver(cols, rows), kBlock>>>(as<i16>(src), rows, cols, C, as<i16>(dst));
        return launched();
    }
    bool resultMerge(fuse::Handle up, fuse::Handle detail, int rows, int cols, int C, fuse::Handle dst) override
    {
        hResultMergeCuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(up), as<i16>(detail), rows, cols, C,
                                                           as<i16>(dst));
        return launched();
    }
    bool takeOut(fuse::Handle src, int rows, int cols, int C, int top, int left, int paddedCols,
                 fuse::Handle dst) override
    {
        AlgtakeOutBoundCuda<<<gridOver(cols, rows), kBlock>>>(as<i16>(src), rows, cols, C, top, left, paddedCols,
                                                              as<u8>(dst));
        return launched();
    }
};

}  // namespace

namespace fuse {

std::unique_ptr<FuseDevice> MakeCudaFuseDevice()
{
    return std::make_unique<CudaFuseDevice>();
}

}  // namespace fuse
