#include "pyramid_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace edf {

namespace {

// OpenCV's BORDER_REFLECT_101 index of p in [0, len).
inline int reflect101(int p, int len)
{
    if (len == 1)
        return 0;
    while (p < 0 || p >= len)
        p = p < 0 ? -p : 2 * len - 2 - p;
    return p;
}

inline short sat16(int v)
{
    return static_cast<short>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

inline uchar sat8(int v)
{
    return static_cast<uchar>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// The neighbours the expansion uses beyond the edges of a half-size line of
// n elements: before the first comes the second, after the last the last.
inline int before(int i, int n) { return i == 0 ? reflect101(-2, 2 * n) / 2 : i - 1; }
inline int after(int i, int n) { return i == n - 1 ? reflect101(2 * n, 2 * n) / 2 : i + 1; }

template <int C>
void reduceRowsC(const cv::Mat& src, cv::Mat& dst, int y0, int y1)
{
    const int W = src.cols, H = src.rows, dw = dst.cols;
    thread_local std::vector<int> sums;
    sums.resize(static_cast<size_t>(W) * C);
    int* v = sums.data();
    for (int y = y0; y < y1; ++y) {
        // Vertical weights 1 4 6 4 1 over the five source rows around 2y.
        const int r[5] = {reflect101(2 * y - 2, H), reflect101(2 * y - 1, H), reflect101(2 * y, H),
                          reflect101(2 * y + 1, H), reflect101(2 * y + 2, H)};
        if (src.depth() == CV_8U) {
            const uchar* s0 = src.ptr<uchar>(r[0]); const uchar* s1 = src.ptr<uchar>(r[1]);
            const uchar* s2 = src.ptr<uchar>(r[2]); const uchar* s3 = src.ptr<uchar>(r[3]);
            const uchar* s4 = src.ptr<uchar>(r[4]);
            for (int i = 0; i < W * C; ++i)
                v[i] = s0[i] + s4[i] + 4 * (s1[i] + s3[i]) + 6 * s2[i];
        } else {
            const short* s0 = src.ptr<short>(r[0]); const short* s1 = src.ptr<short>(r[1]);
            const short* s2 = src.ptr<short>(r[2]); const short* s3 = src.ptr<short>(r[3]);
            const short* s4 = src.ptr<short>(r[4]);
            for (int i = 0; i < W * C; ++i)
                v[i] = s0[i] + s4[i] + 4 * (s1[i] + s3[i]) + 6 * s2[i];
        }
        // Horizontal weights over the columns around 2x, then (sum + 128) >> 8.
        short* d = dst.ptr<short>(y);
        auto edge = [&](int x) {
            const int c0 = reflect101(2 * x - 2, W), c1 = reflect101(2 * x - 1, W), c2 = reflect101(2 * x, W),
                      c3 = reflect101(2 * x + 1, W), c4 = reflect101(2 * x + 2, W);
            for (int c = 0; c < C; ++c) {
                const int s = v[c0 * C + c] + v[c4 * C + c] + 4 * (v[c1 * C + c] + v[c3 * C + c]) + 6 * v[c2 * C + c];
                d[x * C + c] = sat16((s + 128) >> 8);
            }
        };
        // Columns whose five sources all lie inside the row.
        const int first = 1, last = std::min(dw - 1, (W - 3) / 2);
        edge(0);
        for (int x = first; x <= last; ++x) {
            const int* p = v + (2 * x - 2) * C;
            for (int c = 0; c < C; ++c) {
                const int s = p[c] + p[4 * C + c] + 4 * (p[C + c] + p[3 * C + c]) + 6 * p[2 * C + c];
                d[x * C + c] = sat16((s + 128) >> 8);
            }
        }
        for (int x = std::max(first, last + 1); x < dw; ++x)
            edge(x);
    }
}

// Horizontal half of the expansion of one row of the half-size image:
// 2w * C sums, each still to be weighted vertically.
template <int C>
void expandLine(const short* n, int w, int* e)
{
    for (int x = 0; x < w; ++x) {
        const short* l = n + before(x, w) * C;
        const short* m = n + x * C;
        const short* r = n + after(x, w) * C;
        for (int c = 0; c < C; ++c) {
            e[2 * x * C + c] = l[c] + 6 * m[c] + r[c];
            e[(2 * x + 1) * C + c] = 4 * (m[c] + r[c]);
        }
    }
}

// The expanded rows of a half-size image that a band of output rows needs,
// each computed once per band.
template <int C>
class Expansion {
public:
    explicit Expansion(const cv::Mat& half) : half_(half)
    {
        width_ = static_cast<size_t>(half.cols) * 2 * C;
        store_.resize(3 * width_);
    }

    // Row Y of pyrUp(half) before the cast: fills up[0 .. 2w*C) with sums.
    void row(int Y, int* up)
    {
        const int h = half_.rows;
        const int y = Y >> 1;
        const int* mid = line(y);
        const int* next = line(after(y, h));
        if ((Y & 1) == 0) {
            const int* prev = line(before(y, h));
            for (size_t i = 0; i < width_; ++i)
                up[i] = (prev[i] + 6 * mid[i] + next[i] + 32) >> 6;
        } else {
            for (size_t i = 0; i < width_; ++i)
                up[i] = (4 * (mid[i] + next[i]) + 32) >> 6;
        }
    }

private:
    const int* line(int k)
    {
        // Three consecutive half-size rows never share a slot.
        const int slot = k % 3;
        int* dst = store_.data() + slot * width_;
        if (key_[slot] != k) {
            expandLine<C>(half_.ptr<short>(k), half_.cols, dst);
            key_[slot] = k;
        }
        return dst;
    }

    const cv::Mat& half_;
    size_t width_ = 0;
    std::vector<int> store_;
    int key_[3] = {-1, -1, -1};
};

template <int C>
void detailRowsC(const cv::Mat& cur, const cv::Mat& next, cv::Mat& detail, cv::Mat& magnitude, int channel, int y0,
                 int y1)
{
    Expansion<C> expansion(next);
    thread_local std::vector<int> upRow;
    upRow.resize(static_cast<size_t>(cur.cols) * C);
    int* up = upRow.data();
    const int n = cur.cols * C;
    for (int Y = y0; Y < y1; ++Y) {
        expansion.row(Y, up);
        short* d = detail.ptr<short>(Y);
        if (cur.depth() == CV_8U) {
            const uchar* s = cur.ptr<uchar>(Y);
            for (int i = 0; i < n; ++i)
                d[i] = sat16(s[i] - sat16(up[i]));
        } else {
            const short* s = cur.ptr<short>(Y);
            for (int i = 0; i < n; ++i)
                d[i] = sat16(s[i] - sat16(up[i]));
        }
        short* m = magnitude.ptr<short>(Y);
        for (int x = 0; x < cur.cols; ++x)
            m[x] = sat16(std::abs(static_cast<int>(d[x * C + channel])));
    }
}

template <int C>
void chooseRowsC(const cv::Mat& activityA, const cv::Mat& activityB, const cv::Mat& detailA, cv::Mat& detailB,
                 int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const short* a = activityA.ptr<short>(y);
        const short* b = activityB.ptr<short>(y);
        const short* da = detailA.ptr<short>(y);
        short* db = detailB.ptr<short>(y);
        for (int x = 0; x < activityA.cols; ++x) {
            if (a[x] >= b[x]) {
                for (int c = 0; c < C; ++c)
                    db[x * C + c] = da[x * C + c];
            }
        }
    }
}

template <int C, typename Emit>
void collapseRowsC(const cv::Mat& merged, const cv::Mat& fused, int y0, int y1, Emit emit)
{
    Expansion<C> expansion(merged);
    thread_local std::vector<int> upRow;
    thread_local std::vector<short> outRow;
    const int n = fused.cols * C;
    upRow.resize(static_cast<size_t>(n));
    outRow.resize(static_cast<size_t>(n));
    int* up = upRow.data();
    short* o = outRow.data();
    for (int Y = y0; Y < y1; ++Y) {
        expansion.row(Y, up);
        const short* f = fused.ptr<short>(Y);
        for (int i = 0; i < n; ++i)
            o[i] = sat16(sat16(up[i]) + raiseDetail(f[i]));
        emit(Y, o);
    }
}

}  // namespace

short raiseDetail(short v)
{
    // convertTo with a scale works in single precision and rounds to nearest.
    constexpr float kGain = static_cast<float>(1.01);
    return sat16(static_cast<int>(std::lrint(static_cast<float>(v) * kGain)));
}

void reduceRows(const cv::Mat& src, cv::Mat& dst, int y0, int y1)
{
    if (src.channels() == 3)
        reduceRowsC<3>(src, dst, y0, y1);
    else
        reduceRowsC<1>(src, dst, y0, y1);
}

void detailRows(const cv::Mat& cur, const cv::Mat& next, cv::Mat& detail, cv::Mat& magnitude, int channel, int y0,
                int y1)
{
    if (cur.channels() == 3)
        detailRowsC<3>(cur, next, detail, magnitude, channel, y0, y1);
    else
        detailRowsC<1>(cur, next, detail, magnitude, 0, y0, y1);
}

void chooseRows(const cv::Mat& activityA, const cv::Mat& activityB, const cv::Mat& detailA, cv::Mat& detailB, int y0,
                int y1)
{
    if (detailA.channels() == 3)
        chooseRowsC<3>(activityA, activityB, detailA, detailB, y0, y1);
    else
        chooseRowsC<1>(activityA, activityB, detailA, detailB, y0, y1);
}

void collapseRows(const cv::Mat& merged, const cv::Mat& fused, cv::Mat& out, int y0, int y1)
{
    const size_t bytes = static_cast<size_t>(fused.cols) * fused.elemSize();
    auto emit = [&](int Y, const short* row) { std::memcpy(out.ptr<short>(Y), row, bytes); };
    if (fused.channels() == 3)
        collapseRowsC<3>(merged, fused, y0, y1, emit);
    else
        collapseRowsC<1>(merged, fused, y0, y1, emit);
}

void collapseRowsTo8(const cv::Mat& merged, const cv::Mat& fused, const cv::Rect& inner, uchar* out8, int y0, int y1)
{
    const int C = fused.channels();
    const size_t rowBytes = static_cast<size_t>(inner.width) * C;
    auto emit = [&](int Y, const short* row) {
        uchar* o = out8 + static_cast<size_t>(Y - inner.y) * rowBytes;
        const short* s = row + inner.x * C;
        for (size_t i = 0; i < rowBytes; ++i)
            o[i] = sat8(s[i]);
    };
    if (C == 3)
        collapseRowsC<3>(merged, fused, y0 + inner.y, y1 + inner.y, emit);
    else
        collapseRowsC<1>(merged, fused, y0 + inner.y, y1 + inner.y, emit);
}

}  // namespace edf
