#include "pyramid_rows.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace edf {

namespace {

// Scratch images of the calling thread, one per slot, kept between calls so
// that only the first band of a thread pays for fresh memory.
cv::Mat scratch(int slot, int rows, int cols, int type)
{
    // Every user writes its scratch before reading it, so fresh bytes need
    // no clearing.
    struct Bytes {
        std::unique_ptr<uchar[]> data;
        size_t size = 0;
    };
    thread_local std::array<Bytes, 8> store;
    Bytes& bytes = store[static_cast<size_t>(slot)];
    const size_t need = static_cast<size_t>(rows) * cols * CV_ELEM_SIZE(type);
    if (bytes.size < need) {
        bytes.data.reset(new uchar[need]);
        bytes.size = need;
    }
    return cv::Mat(rows, cols, type, bytes.data.get());
}

// Rows [y0, y1) of pyrUp(half) at twice its size, in scratch slot 0. OpenCV
// expands the half-size rows around the band on their own; the rows it
// gives beside the borders of that piece are dropped, the rest depend only
// on rows inside it and so equal the whole-image result.
cv::Mat expandedRows(const cv::Mat& half, int y0, int y1)
{
    const int first = std::max(0, y0 / 2 - 1);
    const int last = std::min(half.rows, (y1 + 1) / 2 + 1);
    cv::Mat up = scratch(0, 2 * (last - first), 2 * half.cols, half.type());
    cv::pyrUp(half.rowRange(first, last), up, up.size());
    return up.rowRange(y0 - 2 * first, y1 - 2 * first);
}

} // namespace

void reduceRows(const cv::Mat& src, cv::Mat& dst, int y0, int y1)
{
    // Row y of the reduction reads source rows 2y - 2 .. 2y + 2.
    const int first = std::max(0, 2 * y0 - 2);
    const int last = std::min(src.rows, 2 * y1 + 2);
    cv::Mat down = scratch(1, (last - first + 1) / 2, (src.cols + 1) / 2, src.type());
    cv::pyrDown(src.rowRange(first, last), down, down.size());
    cv::Mat target = dst.rowRange(y0, y1);
    down.rowRange(y0 - first / 2, y1 - first / 2).convertTo(target, dst.type());
}

namespace {

inline short saturate16(int v)
{
    return static_cast<short>(std::min(std::max(v, -32768), 32767));
}

// detail = saturate(cur - up), as cv::subtract gives it.
template <typename T> void detailLine(const T* cur, const short* up, short* detail, int n)
{
    for (int i = 0; i < n; ++i)
        detail[i] = saturate16(static_cast<int>(cur[i]) - up[i]);
}

} // namespace

void detailRows(const cv::Mat& cur, const cv::Mat& next, cv::Mat& detail, int y0, int y1)
{
    const cv::Mat up = expandedRows(next, y0, y1);
    const int n = detail.cols * detail.channels();
    for (int y = y0; y < y1; ++y) {
        if (cur.depth() == CV_8U)
            detailLine(cur.ptr<uchar>(y), up.ptr<short>(y - y0), detail.ptr<short>(y), n);
        else
            detailLine(cur.ptr<short>(y), up.ptr<short>(y - y0), detail.ptr<short>(y), n);
    }
}

void activityRows(const cv::Mat& detail, int channel, int k, int y0, int y1, cv::Mat& activity)
{
    // The magnitude rows the blur of the box's rows reads, the blur over all
    // of them, the box over the rows whose blur is whole: rows next to an
    // edge of a piece that is no edge of the image are computed and dropped.
    const int r = k / 2, rows = detail.rows, cols = detail.cols, C = detail.channels();
    const int m0 = std::max(0, y0 - 2 * r), m1 = std::min(rows, y1 + 2 * r);
    const int g0 = std::max(0, y0 - r), g1 = std::min(rows, y1 + r);
    cv::Mat magnitude = scratch(3, m1 - m0, cols, CV_16SC1);
    const int ch = C == 3 ? channel : 0;
    for (int y = m0; y < m1; ++y) {
        const short* d = detail.ptr<short>(y) + ch;
        short* m = magnitude.ptr<short>(y - m0);
        for (int x = 0; x < cols; ++x) {
            const int v = d[x * C];
            m[x] = saturate16(v < 0 ? -v : v);
        }
    }
    cv::Mat blurred = scratch(4, m1 - m0, cols, CV_16SC1);
    cv::GaussianBlur(magnitude, blurred, cv::Size(k, k), 1.0, 1.0);
    // A fresh header over the blurred rows, so that the box filter sees no
    // rows around them.
    const cv::Mat inner(g1 - g0, cols, CV_16SC1, blurred.ptr<short>(g0 - m0));
    cv::Mat boxed = scratch(5, g1 - g0, cols, CV_16SC1);
    cv::boxFilter(inner, boxed, -1, cv::Size(k, k));
    boxed.rowRange(y0 - g0, y1 - g0).copyTo(activity);
}

void chooseRows(const cv::Mat& activityA, const cv::Mat& activityB, cv::Mat& takeA, int y0, int y1)
{
    for (int y = y0; y < y1; ++y) {
        const short* a = activityA.ptr<short>(y - y0);
        const short* b = activityB.ptr<short>(y - y0);
        uchar* t = takeA.ptr<uchar>(y);
        for (int x = 0; x < takeA.cols; ++x)
            t[x] = a[x] >= b[x] ? 255 : 0;
    }
}

void chooseBand(const cv::Mat& detailA, const cv::Mat& detailB, int channel, int k, cv::Mat& takeA, int y0,
                int y1)
{
    cv::Mat activityA = scratch(6, y1 - y0, detailA.cols, CV_16SC1);
    cv::Mat activityB = scratch(7, y1 - y0, detailB.cols, CV_16SC1);
    activityRows(detailA, channel, k, y0, y1, activityA);
    activityRows(detailB, channel, k, y0, y1, activityB);
    chooseRows(activityA, activityB, takeA, y0, y1);
}

namespace {
constexpr double kDetailGain = 1.01;

// Rows [y0, y1) of the expanded merge plus the raised chosen detail, 16-bit,
// into dst (y1 - y0 rows; it may be those rows of the choice's detail B).
void collapse(const cv::Mat& merged, const Choice& choice, int y0, int y1, cv::Mat& dst)
{
    const cv::Mat up = expandedRows(merged, y0, y1);
    const cv::Mat& b = *choice.detailB;
    cv::Mat fused = scratch(2, y1 - y0, b.cols, b.type());
    b.rowRange(y0, y1).copyTo(fused);
    choice.detailA->rowRange(y0, y1).copyTo(fused, choice.takeA->rowRange(y0, y1));
    fused.convertTo(fused, b.type(), kDetailGain);
    cv::add(up, fused, dst);
}
} // namespace

void collapseRows(const cv::Mat& merged, const Choice& choice, cv::Mat& out, int y0, int y1)
{
    cv::Mat dst = out.rowRange(y0, y1);
    collapse(merged, choice, y0, y1, dst);
}

void collapseRowsTo8(const cv::Mat& merged, const Choice& choice, const cv::Rect& inner, uchar* out8, int y0,
                     int y1)
{
    const cv::Mat& b = *choice.detailB;
    cv::Mat rows = scratch(1, y1 - y0, b.cols, b.type());
    collapse(merged, choice, y0 + inner.y, y1 + inner.y, rows);
    const int type8 = CV_MAKETYPE(CV_8U, b.channels());
    const size_t step = static_cast<size_t>(inner.width) * b.channels();
    cv::Mat target(y1 - y0, inner.width, type8, out8 + static_cast<size_t>(y0) * step, step);
    rows.colRange(inner.x, inner.x + inner.width).convertTo(target, type8);
}

} // namespace edf
