/*
 * Hands out image buffers from one anonymous mapping by moving an offset forward. A reset rewinds
 * the offset and maps a new block only when the old one is too small. The images merely point into
 * the block, so they must not be used after a reset or release.
 */
#include "work_arena.h"

#include <sys/mman.h>

#include <cstdint>

namespace edf {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kAlign = 64;

std::size_t roundUp(std::size_t v, std::size_t to)
{
    return (v + to - 1) / to * to;
}
} // namespace

WorkArena::~WorkArena()
{
    release();
}

void WorkArena::release()
{
    if (map_ != nullptr)
        ::munmap(map_, mapped_);
    map_ = nullptr;
    base_ = nullptr;
    mapped_ = size_ = used_ = 0;
}

void WorkArena::reset(std::size_t bytes)
{
    used_ = 0;
    if (bytes <= size_)
        return;
    release();
    // One spare huge page lets the block start on a huge-page boundary.
    const std::size_t size = roundUp(bytes, kHugePage);
    void* p = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        CV_Error(cv::Error::StsNoMem, "no memory for the merge's working images");
    map_ = p;
    mapped_ = size + kHugePage;
    // The start moves up by less than 2 MiB, which the spare page covers; map_ keeps the address
    // munmap needs.
    base_ = reinterpret_cast<char*>(roundUp(reinterpret_cast<std::uintptr_t>(p), kHugePage));
    size_ = size;
    // Advice only: without transparent huge pages the block still works.
    ::madvise(base_, size_, MADV_HUGEPAGE);
}

cv::Mat WorkArena::take(int rows, int cols, int type)
{
    const std::size_t step = roundUp(static_cast<std::size_t>(cols) * CV_ELEM_SIZE(type), kAlign);
    const std::size_t bytes = step * static_cast<std::size_t>(rows);
    const std::size_t at = used_;
    used_ = roundUp(used_ + bytes, kAlign);
    // The offset has already advanced, so a dry run of takes leaves in used_ the size to pass to
    // reset.
    if (base_ == nullptr)
        return cv::Mat();
    CV_Assert(used_ <= size_);
    return cv::Mat(rows, cols, type, base_ + at, step);
}

} // namespace edf
