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

// One pixel of a pass: a zero stays zero, any other value becomes the
// smallest of itself, the two candidates from the row already done (straight
// and diagonal) and the candidate from its neighbour in the scan direction.
// The same comparisons as forwardRow / backwardRow in one step.
inline float passPixel(float v, float straight, float diagonal, float along)
{
    if (v == 0.0f)
        return 0.0f;
    const float b = straight + kStraight, d = diagonal + kDiagonal, a = along + kStraight;
    float t = b < v ? b : v;
    t = d < t ? d : t;
    return a < t ? a : t;
}

// kRowBlock rows of the forward pass over columns [c0, c1), as a skewed
// wavefront: at step t row r + i works on column t - i, so each pixel's
// neighbours (left, above, above-left) are final when it is computed and
// the rows' serial chains run side by side.
constexpr int kRowBlock = 4;

inline void forwardBlock(float* m, int C, int r, int c0, int c1)
{
    float* rows[kRowBlock];
    for (int i = 0; i < kRowBlock; ++i)
        rows[i] = m + static_cast<size_t>(r + i) * C;
    auto step = [&](int i, int c) {
        float* row = rows[i];
        row[c] = passPixel(row[c], row[c - C], row[c - C - 1], row[c - 1]);
    };
    const int last = c1 + kRowBlock - 1;
    int t = c0;
    for (; t < std::min(c0 + kRowBlock - 1, last); ++t)
        for (int i = 0; i < kRowBlock; ++i)
            if (t - i >= c0 && t - i < c1)
                step(i, t - i);
    for (; t < c1; ++t) {
        step(0, t);
        step(1, t - 1);
        step(2, t - 2);
        step(3, t - 3);
    }
    for (; t < last; ++t)
        for (int i = 0; i < kRowBlock; ++i)
            if (t - i >= c0 && t - i < c1)
                step(i, t - i);
}

// kRowBlock rows r, r - 1, ... of the backward pass over columns [c0, c1),
// right to left: at step t row r - i works on column c1 - 1 - t + i.
inline void backwardBlock(float* m, int C, int r, int c0, int c1)
{
    float* rows[kRowBlock];
    for (int i = 0; i < kRowBlock; ++i)
        rows[i] = m + static_cast<size_t>(r - i) * C;
    auto step = [&](int i, int c) {
        float* row = rows[i];
        row[c] = passPixel(row[c], row[c + C], row[c + C + 1], row[c + 1]);
    };
    const int width = c1 - c0, last = width + kRowBlock - 1;
    auto col = [&](int t, int i) { return c1 - 1 - t + i; };
    int t = 0;
    for (; t < std::min(kRowBlock - 1, last); ++t)
        for (int i = 0; i < kRowBlock; ++i)
            if (col(t, i) >= c0 && col(t, i) < c1)
                step(i, col(t, i));
    for (; t < width; ++t) {
        step(0, col(t, 0));
        step(1, col(t, 1));
        step(2, col(t, 2));
        step(3, col(t, 3));
    }
    for (; t < last; ++t)
        for (int i = 0; i < kRowBlock; ++i)
            if (col(t, i) >= c0 && col(t, i) < c1)
                step(i, col(t, i));
}

// The forward pass over rows [1, R) of columns [c0, c1): blocks of rows,
// then the remaining rows one by one. `ready(r)` is called before row r's
// block may start (it waits for the strip to the left) and `done(r)` after
// rows up to r are final.
template <typename Ready, typename Done>
void forwardPass(float* m, int R, int C, int c0, int c1, Ready ready, Done done)
{
    int r = 1;
    for (; r + kRowBlock - 1 <= R - 1; r += kRowBlock) {
        ready(r + kRowBlock - 1);
        forwardBlock(m, C, r, c0, c1);
        done(r + kRowBlock - 1);
    }
    for (; r <= R - 1; ++r) {
        ready(r);
        forwardRow(m, C, r, c0, c1);
        done(r);
    }
}

// The backward pass over rows R-2 .. 0; `ready(k)` and `done(k)` count rows
// from the bottom (k rows of the pass finished).
template <typename Ready, typename Done>
void backwardPass(float* m, int R, int C, int c0, int c1, Ready ready, Done done)
{
    int r = R - 2, count = 0;
    for (; r - kRowBlock + 1 >= 0; r -= kRowBlock) {
        ready(count + kRowBlock);
        backwardBlock(m, C, r, c0, c1);
        count += kRowBlock;
        done(count);
    }
    for (; r >= 0; --r) {
        ready(count + 1);
        backwardRow(m, C, r, c0, c1);
        ++count;
        done(count);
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
        auto none = [](int) {};
        forwardPass(m, R, C, 1, C - 1, none, none);
        backwardPass(m, R, C, 1, C - 1, none, none);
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
        forwardPass(
            m, R, C, bound[s], bound[s + 1],
            [&](int r) {
                if (s > 0)
                    while (forwardDone[s - 1].load(std::memory_order_acquire) < r)
                        std::this_thread::yield();
            },
            [&](int r) { forwardDone[s].store(r, std::memory_order_release); });
        finishedForward.fetch_add(1, std::memory_order_acq_rel);
        while (finishedForward.load(std::memory_order_acquire) < strips)
            std::this_thread::yield();
        backwardPass(
            m, R, C, bound[s], bound[s + 1],
            [&](int count) {
                if (s < strips - 1)
                    while (backwardDone[s + 1].load(std::memory_order_acquire) < count)
                        std::this_thread::yield();
            },
            [&](int count) { backwardDone[s].store(count, std::memory_order_release); });
    };
    std::vector<std::thread> threads;
    for (int s = 1; s < strips; ++s)
        threads.emplace_back(work, s);
    work(0);
    for (auto& t : threads)
        t.join();
}

}  // namespace tile
