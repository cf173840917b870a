#pragma once
// One block of memory for the working images of the CPU merge. It is mapped
// once per image size and asks the kernel for 2 MiB pages: first touching a
// few hundred megabytes in 4 KiB pages costs more than the merge itself on
// some machines, and a stack of equal-sized images reuses the block.
#include <opencv2/core.hpp>

#include <cstddef>

namespace edf {

class WorkArena
{
public:
    WorkArena() = default;
    ~WorkArena();
    WorkArena(const WorkArena&) = delete;
    WorkArena& operator=(const WorkArena&) = delete;

    // Makes room for `bytes` (keeps the block when it is large enough) and
    // starts handing out from its beginning. Throws cv::Exception when the
    // memory cannot be had.
    void reset(std::size_t bytes);
    // An image over the next free bytes (rows 64-byte aligned). Taking with
    // a null arena only counts: see needed().
    cv::Mat take(int rows, int cols, int type);
    // Bytes handed out since the last reset (or counted).
    std::size_t used() const { return used_; }
    // The block's bytes, so that its pages can be touched ahead of use.
    char* data() const { return base_; }
    std::size_t size() const { return size_; }
    void release();

private:
    void* map_ = nullptr;
    std::size_t mapped_ = 0;
    char* base_ = nullptr;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

} // namespace edf
