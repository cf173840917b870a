#include "chamfer_distance.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tile {

namespace {

constexpr float kStraight = 0.2f;
constexpr float kDiagonal = 0.3f;

// Forward step of row r over columns [c0, c1): first the candidates from
// the row above (independent per column), then the serial scan from the left.
inline void forwardRow(float* m, int C, int r, int c0, int c1)
{
    float* row = m + static_cast<size_t>(r) * C;
    const float* up = row - C;
    for (int c = c0; c < c1; ++c) {
        const float v = row[c];
        const float b = up[c] + kStraight, d = up[c - 1] + kDiagonal;
        float t = b < v ? b : v;
        t = d < t ? d : t;
        row[c] = v == 0.0f ? 0.0f : t;
    }
    for (int c = c0; c < c1; ++c) {
        const float a = row[c - 1] + kStraight;
        if (row[c] != 0.0f && a < row[c])
            row[c] = a;
    }
}

inline void backwardRow(float* m, int C, int r, int c0, int c1)
{
    float* row = m + static_cast<size_t>(r) * C;
    const float* dn = row + C;
    for (int c = c0; c < c1; ++c) {
        const float v = row[c];
        const float b = dn[c] + kStraight, d = dn[c + 1] + kDiagonal;
        float t = b < v ? b : v;
        t = d < t ? d : t;
        row[c] = v == 0.0f ? 0.0f : t;
    }
    for (int c = c1 - 1; c >= c0; --c) {
        const float a = row[c + 1] + kStraight;
        if (row[c] != 0.0f && a < row[c])
            row[c] = a;
    }
}

}  // namespace

void chamferDistance(float* m, int R, int C, int strips)
{
    if (R < 2 || C < 3)
        return;
    const int inner = C - 2;  // columns 1 .. C-2
    strips = std::max(1, std::min(strips, inner / 64));
    if (strips == 1) {
        for (int r = 1; r <= R - 1; ++r)
            forwardRow(m, C, r, 1, C - 1);
        for (int r = R - 2; r >= 0; --r)
            backwardRow(m, C, r, 1, C - 1);
        return;
    }

    // Strip s owns columns [bound[s], bound[s + 1]). In the forward pass a
    // row of strip s needs the same row of strip s - 1 (its left neighbour);
    // in the backward pass the same row of strip s + 1. Each strip publishes
    // how many rows it has finished (release) and waits for its neighbour
    // (acquire); a barrier separates the passes.
    std::vector<int> bound(strips + 1);
    for (int s = 0; s <= strips; ++s)
        bound[s] = 1 + static_cast<int>(static_cast<long>(inner) * s / strips);
    std::vector<std::atomic<int>> forwardDone(strips), backwardDone(strips);
    for (int s = 0; s < strips; ++s) {
        forwardDone[s].store(0);
        backwardDone[s].store(0);
    }
    std::atomic<int> finishedForward{0};

    auto work = [&](int s) {
        for (int r = 1; r <= R - 1; ++r) {
            if (s > 0)
                while (forwardDone[s - 1].load(std::memory_order_acquire) < r)
                    std::this_thread::yield();
            forwardRow(m, C, r, bound[s], bound[s + 1]);
            forwardDone[s].store(r, std::memory_order_release);
        }
        finishedForward.fetch_add(1, std::memory_order_acq_rel);
        while (finishedForward.load(std::memory_order_acquire) < strips)
            std::this_thread::yield();
        int count = 0;
        for (int r = R - 2; r >= 0; --r) {
            ++count;
            if (s < strips - 1)
                while (backwardDone[s + 1].load(std::memory_order_acquire) < count)
                    std::this_thread::yield();
            backwardRow(m, C, r, bound[s], bound[s + 1]);
            backwardDone[s].store(count, std::memory_order_release);
        }
    };
    std::vector<std::thread> threads;
    for (int s = 1; s < strips; ++s)
        threads.emplace_back(work, s);
    work(0);
    for (auto& t : threads)
        t.join();
}

}  // namespace tile
