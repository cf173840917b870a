#pragma once
#include "fft.h"

#include <algorithm>
#include <functional>

namespace deblur {

// Runs job(part) for part = 0 .. parts - 1 on the worker pool and the calling
// thread; returns when all parts are done.
void runParts(int parts, const std::function<void(int)>& job);

template <typename Body>
void parallelFor(size_t n, const Body& body, size_t serialBelow)
{
    const size_t threads = static_cast<size_t>(workerThreads());
    if (threads <= 1 || n < serialBelow) {
        body(size_t(0), n);
        return;
    }
    const size_t chunk = (n + threads - 1) / threads;
    runParts(static_cast<int>(threads), [&](int part) {
        const size_t begin = static_cast<size_t>(part) * chunk;
        const size_t end = std::min(n, begin + chunk);
        if (begin < end)
            body(begin, end);
    });
}

}  // namespace deblur
