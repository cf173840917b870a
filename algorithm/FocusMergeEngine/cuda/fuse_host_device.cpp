// The host reference of the fusion's device: host memory and the kernels as
// loops over their grids, each element computed by the function the device
// kernel calls.
#include "cuda/fuse_device.h"
#include "cuda/fuse_pixel_ops.h"

#include <cstring>
#include <map>
#include <new>

namespace fuse {

// The only member the interface does not leave pure; it lets an owner delete any device through a
// FuseDevice pointer.
FuseDevice::~FuseDevice() = default;

namespace {

// Nothing records the element type of a buffer, so the caller must name the right one: u8 for
// input and output images, i16 for the planes in between.
template <typename T>
T* as(Handle h)
{
    return static_cast<T*>(h);
}

// Takes cols before rows, the reverse of the kernels' own parameters. It runs row by row, while a
// device grid has no such order, so an element function must not rely on it.
template <typename Op>
void grid(int cols, int rows, Op op)
{
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            op(x, y);
}

// Every operation finishes before it returns, so kernels have no launch to fail and report true.
// Handles are plain host pointers, recorded in sizes_ until they are given back.
class HostFuseDevice final : public FuseDevice {
public:
    explicit HostFuseDevice(size_t budget) : budget_(budget) {}
    // Frees whatever was not released, so the device must outlive the use of its buffers.
    ~HostFuseDevice() override
    {
        for (auto& entry : sizes_)
            delete[] static_cast<unsigned char*>(entry.first);
    }

    // Device and staging memory come from the same pool, so both count against the budget.
    Handle allocate(size_t bytes) override { return take(bytes); }
    void release(Handle buffer) override { give(buffer); }
    void* allocateStaging(size_t bytes) override { return take(bytes); }
    void releaseStaging(void* buffer) override { give(buffer); }
    bool upload(Handle dst, const void* src, size_t bytes) override
    {
        std::memcpy(dst, src, bytes);
        return true;
    }
    bool download(void* dst, Handle src, size_t bytes) override
    {
        std::memcpy(dst, src, bytes);
        return true;
    }
    bool zero(Handle buffer, size_t bytes) override
    {
        std::memset(buffer, 0, bytes);
        return true;
    }
    // Nothing is ever pending here, and an empty text means no error.
    std::string wait() override { return {}; }

    bool copyData(Handle src, int rows, int cols, int C, Handle dst) override
    {
        grid(cols, rows, [&](int x, int y) { copyElement(as<u8>(src), cols, C, as<i16>(dst), x, y); });
        return true;
    }
    bool mirrorRows(Handle src, int rows, int cols, int C, int top, int left, int paddedRows, int paddedCols,
                    Handle dst) override
    {
        // Only the image's own columns are visited, over the full padded height; the side borders
        // are left to mirrorCols.
        grid(cols, paddedRows, [&](int x, int y) {
            mirrorRowElement(as<u8>(src), rows, cols, C, top, left, paddedCols, as<i16>(dst), x, y);
        });
        return true;
    }
    bool mirrorCols(Handle buffer, int cols, int C, int left, int paddedRows, int paddedCols) override
    {
        // The right border follows from the other widths: 1920 - 1917 - 1 = 2. The grid is as wide
        // as the wider border, here 2, so one pass serves both sides.
        const int right = paddedCols - cols - left;
        grid(left > right ? left : right, paddedRows,
             [&](int x, int y) { mirrorColElement(as<i16>(buffer), cols, C, left, paddedCols, x, y); });
        return true;
    }
    bool gaussianRows(Handle src, int rows, int cols, int C, int gain, Handle dst) override
    {
        grid(cols, rows, [&](int x, int y) { gaussianRowElement(as<i16>(src), cols, C, gain, as<i16>(dst), x, y); });
        return true;
    }
    bool gaussianCols(Handle src, int rows, int cols, int C, int gain, Handle dst) override
    {
        // Unlike the row pass, this one also needs rows, to know where the image ends at the
        // bottom.
        grid(cols, rows,
             [&](int x, int y) { gaussianColElement(as<i16>(src), rows, cols, C, gain, as<i16>(dst), x, y); });
        return true;
    }
    bool push0(Handle src, int rows, int cols, int C, Handle dst) override
    {
        grid(cols, rows, [&](int x, int y) { push0Element(as<i16>(src), cols, C, as<i16>(dst), x, y); });
        return true;
    }
    bool diff(Handle a, Handle b, int rows, int cols, int C, Handle dst) override
    {
        grid(cols, rows, [&](int x, int y) { diffElement(as<i16>(a), as<i16>(b), cols, C, as<i16>(dst), x, y); });
        return true;
    }
    bool measure(Handle src, int rows, int cols, int C, int k, Handle dst) override
    {
        // The window reaches past all four edges, so the element function gets both dimensions.
        grid(cols, rows, [&](int x, int y) { measureElement(as<i16>(src), rows, cols, C, k, as<i16>(dst), x, y); });
        return true;
    }
    bool detailMerge(Handle detailA, Handle detailB, Handle measureA, Handle measureB, int rows, int cols, int C,
                     Handle dst) override
    {
        grid(cols, rows, [&](int x, int y) {
            detailMergeElement(as<i16>(detailA), as<i16>(detailB), as<i16>(measureA), as<i16>(measureB), cols, C,
                               as<i16>(dst), x, y);
        });
        return true;
    }
    bool downsample(Handle src, int rows, int cols, int C, Handle dst) override
    {
        // Visits every source pixel although the output has half the size in each direction; which
        // pixels are kept is up to downsampleElement.
        grid(cols, rows, [&](int x, int y) { downsampleElement(as<i16>(src), cols, C, as<i16>(dst), x, y); });
        return true;
    }
    bool baseMerge(Handle baseA, Handle baseB, Handle measureA, Handle measureB, int rows, int cols, int C,
                   Handle dst) override
    {
        // rows and cols are the size of the measures, twice that of the two bases and of dst in
        // each direction.
        grid(cols, rows, [&](int x, int y) {
            baseMergeElement(as<i16>(baseA), as<i16>(baseB), as<i16>(measureA), as<i16>(measureB), cols, C,
                             as<i16>(dst), x, y);
        });
        return true;
    }
    bool upsample(Handle src, int rows, int cols, int C, Handle dst) override
    {
        // Visits the small source, so most of dst is never written here and the caller has to zero
        // it beforehand.
        grid(cols, rows, [&](int x, int y) { upsampleElement(as<i16>(src), cols, C, as<i16>(dst), x, y); });
        return true;
    }
    bool resultMerge(Handle up, Handle detail, int rows, int cols, int C, Handle dst) override
    {
        grid(cols, rows, [&](int x, int y) {
            resultMergeElement(as<i16>(up), as<i16>(detail), cols, C, as<i16>(dst), x, y);
        });
        return true;
    }
    bool takeOut(Handle src, int rows, int cols, int C, int top, int left, int paddedCols, Handle dst) override
    {
        // Runs over the unpadded output. cols is the output's row length and paddedCols the
        // source's; top and left are the offset of the first pixel kept. Samples go back from i16
        // to u8.
        grid(cols, rows,
             [&](int x, int y) { takeOutElement(as<i16>(src), cols, C, top, left, paddedCols, as<u8>(dst), x, y); });
        return true;
    }

private:
    void* take(size_t bytes)
    {
        // A budget of 0 means no limit. With a budget of 100 and 60 in use, a request for 40 still
        // fits and one for 50 fails.
        if (budget_ != 0 && used_ + bytes > budget_)
            return nullptr;
        // An empty request still gets one byte, so that its handle is a valid pointer and not
        // mistaken for a failure; it counts as 0 bytes.
        auto* p = new (std::nothrow) unsigned char[bytes == 0 ? 1 : bytes];
        if (!p)
            return nullptr;
        used_ += bytes;
        sizes_[p] = bytes;
        return p;
    }
    // Null, foreign or already released pointers are not in the map and are ignored. Released
    // bytes return to the budget.
    void give(void* p)
    {
        auto it = sizes_.find(p);
        if (it == sizes_.end())
            return;
        used_ -= it->second;
        delete[] static_cast<unsigned char*>(p);
        sizes_.erase(it);
    }

    size_t budget_;
    // Always the sum of the sizes in sizes_, so take and give must change both together.
    size_t used_ = 0;
    std::map<void*, size_t> sizes_;  // live allocations and their sizes
};

}  // namespace

std::unique_ptr<FuseDevice> MakeHostFuseDevice(size_t budget)
{
    return std::make_unique<HostFuseDevice>(budget);
}

}  // namespace fuse
