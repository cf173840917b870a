/*
 * Splits element loops and float sums over the worker pool so that the numbers match whatever the
 * thread count. parallelFor cuts a range into even chunks and hands them to runParts; orderedSum
 * uses it to fill one partial sum per fixed-size block, then adds the partials on the calling
 * thread.
 */
#pragma once
#include "fft.h"

#include <algorithm>
#include <functional>
#include <vector>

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
        // Rounding the chunk up can leave late parts empty: 9 elements on 8 threads make chunks of
        // 2, so parts 5 to 7 do nothing.
        if (begin < end)
            body(begin, end);
    });
}

template <typename Term>
float orderedSum(size_t n, const Term& term)
{
    const size_t blocks = (n + kSumBlock - 1) / kSumBlock;
    std::vector<float> partial(blocks);
    // The range counts blocks, so the serial limit is 2 blocks rather than the default element
    // count.
    parallelFor(
        blocks,
        [&](size_t b0, size_t b1) {
            for (size_t b = b0; b < b1; ++b) {
                const size_t begin = b * kSumBlock;
                const size_t end = std::min(n, begin + kSumBlock);
                float lanes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
                size_t i = begin;
                for (; i + 8 <= end; i += 8)
                    for (size_t j = 0; j < 8; ++j)
                        lanes[j] += term(i + j);
                for (size_t j = 0; i < end; ++i, ++j)
                    lanes[j] += term(i);
                partial[b] = ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) +
                             ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
            }
        },
        2);
    float sum = 0.0f;
    for (float p : partial)
        sum += p;
    return sum;
}

}  // namespace deblur
