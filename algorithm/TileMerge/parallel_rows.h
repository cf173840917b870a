#pragma once
// Bands of a range on OpenCV's worker threads with the hand-over both ways
// ordered by our own code. The caller releases `done` once the body is made
// and each band acquires it before it reads anything the caller wrote; each
// band ends with a release on `done`, which the caller acquires once the
// loop has returned. OpenCV's pool (oneTBB) orders this too, but the thread
// sanitizer does not see inside it; with the atomic it sees the same order.
#include <opencv2/core/utility.hpp>

#include <atomic>

namespace tile {

template <typename Fn>
void parallelFor(const cv::Range& range, const Fn& fn)
{
    struct Body : cv::ParallelLoopBody
    {
        const Fn& fn;
        mutable std::atomic<int> done{0};

        explicit Body(const Fn& f) : fn(f) {}
        void operator()(const cv::Range& part) const override
        {
            (void)done.load(std::memory_order_acquire);
            fn(part);
            done.fetch_add(1, std::memory_order_release);
        }
    };
    const Body body(fn);
    body.done.store(0, std::memory_order_release);
    cv::parallel_for_(range, body);
    (void)body.done.load(std::memory_order_acquire);
}

}  // namespace tile
