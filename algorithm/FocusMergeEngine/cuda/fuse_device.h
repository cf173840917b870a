#pragma once
// The memory and the thirteen kernels of the GPU pyramid fusion as
// EDFCudaV3 uses them. The CUDA runtime implements it over device memory
// (fuse_device.cu); the host reference implements it over host memory with
// the same per-element arithmetic (fuse_host_device.cpp), so the fusion's
// launch order runs unchanged on the CPU.
//
// A buffer is an opaque handle. rows and cols are the size of the image the
// kernel works on (its grid), C the channel count. Every kernel returns
// false when it could not be launched. One thread at a time.
#include "focusmergeengine_export.h"

#include <cstddef>
#include <memory>
#include <string>

namespace fuse {

using Handle = void*;

class FOCUSMERGEENGINE_EXPORT FuseDevice {
public:
    virtual ~FuseDevice();

    // Device memory of `bytes`; nullptr when it cannot be had.
    virtual Handle allocate(size_t bytes) = 0;
    virtual void release(Handle buffer) = 0;
    // Pinned host memory for the transfers; nullptr when it cannot be had.
    virtual void* allocateStaging(size_t bytes) = 0;
    virtual void releaseStaging(void* buffer) = 0;
    virtual bool upload(Handle dst, const void* src, size_t bytes) = 0;
    virtual bool download(void* dst, Handle src, size_t bytes) = 0;
    virtual bool zero(Handle buffer, size_t bytes) = 0;
    // Waits for the device and takes its pending error: the runtime's text,
    // empty when there is none.
    virtual std::string wait() = 0;

    virtual bool copyData(Handle src, int rows, int cols, int C, Handle dst) = 0;
    // Grid cols x paddedRows.
    virtual bool mirrorRows(Handle src, int rows, int cols, int C, int top, int left, int paddedRows,
                            int paddedCols, Handle dst) = 0;
    // In place; grid max(left, right) x paddedRows.
    virtual bool mirrorCols(Handle buffer, int cols, int C, int left, int paddedRows, int paddedCols) = 0;
    virtual bool gaussianRows(Handle src, int rows, int cols, int C, int gain, Handle dst) = 0;
    virtual bool gaussianCols(Handle src, int rows, int cols, int C, int gain, Handle dst) = 0;
    virtual bool push0(Handle src, int rows, int cols, int C, Handle dst) = 0;
    virtual bool diff(Handle a, Handle b, int rows, int cols, int C, Handle dst) = 0;
    virtual bool measure(Handle src, int rows, int cols, int C, int k, Handle dst) = 0;
    virtual bool detailMerge(Handle detailA, Handle detailB, Handle measureA, Handle measureB, int rows, int cols,
                             int C, Handle dst) = 0;
    // Grid over the source.
    virtual bool downsample(Handle src, int rows, int cols, int C, Handle dst) = 0;
    // Grid over the measures.
    virtual bool baseMerge(Handle baseA, Handle baseB, Handle measureA, Handle measureB, int rows, int cols, int C,
                           Handle dst) = 0;
    // Grid over the source.
    virtual bool upsample(Handle src, int rows, int cols, int C, Handle dst) = 0;
    virtual bool resultMerge(Handle up, Handle detail, int rows, int cols, int C, Handle dst) = 0;
    // Grid over the rows x cols output.
    virtual bool takeOut(Handle src, int rows, int cols, int C, int top, int left, int paddedCols, Handle dst) = 0;
};

// The CUDA device; nullptr in a build without CUDA.
std::unique_ptr<FuseDevice> MakeCudaFuseDevice();

// The host reference. With a budget, allocations beyond that many bytes in
// all fail (as a device without enough memory would).
FOCUSMERGEENGINE_EXPORT std::unique_ptr<FuseDevice> MakeHostFuseDevice(size_t budget = 0);

}  // namespace fuse
