#include "pyramid_rows.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace edf {

namespace {

// Scratch images of the calling thread, one per slot, kept between calls so
// that only the first band of a thread pays for fresh memory.
cv::Mat scratch(int slot, int rows, int cols, int type)
{
    thread_local std::vector<std::vector<uchar>> store(3);
    std::vector<uchar>& bytes = store[static_cast<size_t>(slot)];
    const size_t need = static_cast<size_t>(rows) * cols * CV_ELEM_SIZE(type);
    if (bytes.size() < need)
        bytes.resize(need);
    return cv::Mat(rows, cols, type, bytes.data());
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

}  // namespace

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

// detail = saturate(cur - up) and magnitude = saturate(|detail of one
// channel|), as cv::subtract and cv::abs give them, in one pass.
template <typename T, int C>
void detailLine(const T* cur, const short* up, short* detail, short* magnitude, int cols, int channel)
{
    for (int i = 0; i < cols * C; ++i)
        detail[i] = saturate16(static_cast<int>(cur[i]) - up[i]);
    for (int x = 0; x < cols; ++x) {
        const int v = detail[x * C + channel];
        magnitude[x] = saturate16(v < 0 ? -v : v);
    }
}

}  // namespace

void detailRows(const cv::Mat& cur, const cv::Mat& next, cv::Mat& detail, cv::Mat& magnitude, int channel, int y0,
                int y1)
{
    const cv::Mat up = expandedRows(next, y0, y1);
    const bool colour = detail.channels() == 3;
    for (int y = y0; y < y1; ++y) {
        const short* u = up.ptr<short>(y - y0);
        short* d = detail.ptr<short>(y);
        short* m = magnitude.ptr<short>(y);
        if (cur.depth() == CV_8U) {
            if (colour)
                detailLine<uchar, 3>(cur.ptr<uchar>(y), u, d, m, cur.cols, channel);
            else
                detailLine<uchar, 1>(cur.ptr<uchar>(y), u, d, m, cur.cols, 0);
        } else {
            if (colour)
                detailLine<short, 3>(cur.ptr<short>(y), u, d, m, cur.cols, channel);
            else
                detailLine<short, 1>(cur.ptr<short>(y), u, d, m, cur.cols, 0);
        }
    }
}

void chooseRows(const cv::Mat& activityA, const cv::Mat& activityB, const cv::Mat& detailA, cv::Mat& detailB, int y0,
                int y1)
{
    const int C = detailA.channels();
    for (int y = y0; y < y1; ++y) {
        const short* a = activityA.ptr<short>(y);
        const short* b = activityB.ptr<short>(y);
        const short* da = detailA.ptr<short>(y);
        short* db = detailB.ptr<short>(y);
        if (C == 3) {
            for (int x = 0; x < activityA.cols; ++x) {
                const bool takeA = a[x] >= b[x];
                for (int c = 0; c < 3; ++c)
                    db[3 * x + c] = takeA ? da[3 * x + c] : db[3 * x + c];
            }
        } else {
            for (int x = 0; x < activityA.cols; ++x)
                db[x] = a[x] >= b[x] ? da[x] : db[x];
        }
    }
}

namespace {
constexpr double kDetailGain = 1.01;

// Rows [y0, y1) of the expanded merge plus the raised detail, 16-bit, into
// dst (y1 - y0 rows).
void collapse(const cv::Mat& merged, const cv::Mat& fused, int y0, int y1, cv::Mat& dst)
{
    const cv::Mat up = expandedRows(merged, y0, y1);
    cv::Mat raised = scratch(2, y1 - y0, fused.cols, fused.type());
    fused.rowRange(y0, y1).convertTo(raised, fused.type(), kDetailGain);
    cv::add(up, raised, dst);
}
}  // namespace

void collapseRows(const cv::Mat& merged, const cv::Mat& fused, cv::Mat& out, int y0, int y1)
{
    cv::Mat dst = out.rowRange(y0, y1);
    collapse(merged, fused, y0, y1, dst);
}

void collapseRowsTo8(const cv::Mat& merged, const cv::Mat& fused, const cv::Rect& inner, uchar* out8, int y0, int y1)
{
    cv::Mat rows = scratch(1, y1 - y0, fused.cols, fused.type());
    collapse(merged, fused, y0 + inner.y, y1 + inner.y, rows);
    const int type8 = CV_MAKETYPE(CV_8U, fused.channels());
    const size_t step = static_cast<size_t>(inner.width) * fused.channels();
    cv::Mat target(y1 - y0, inner.width, type8, out8 + static_cast<size_t>(y0) * step, step);
    rows.colRange(inner.x, inner.x + inner.width).convertTo(target, type8);
}

}  // namespace edf
