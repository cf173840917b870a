/*
 * Picks the vector level at run time: Detect asks the processor, Supported caches that answer, and
 * Limit sets the shared atomic that Current reads.
 */
#include "SimdLevel.h"

#include <algorithm>
#include <atomic>

namespace simd {
namespace {

Level Detect()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return Level::Avx2;
    if (__builtin_cpu_supports("sse4.1"))
        return Level::Sse41;
#endif
    return Level::Plain;
}

std::atomic<int>& Chosen()
{
    static std::atomic<int> level{int(Detect())};
    return level;
}

} // namespace

Level Supported()
{
    static const Level best = Detect();
    return best;
}

Level Current()
{
    return Level(Chosen().load(std::memory_order_relaxed));
}

Level Limit(Level level)
{
    // On a processor whose best is Sse41, Limit(Avx2) takes min(2, 1) = 1 and returns Sse41.
    const Level effective = Level(std::min(int(level), int(Supported())));
    Chosen().store(int(effective), std::memory_order_relaxed);
    return effective;
}

} // namespace simd
