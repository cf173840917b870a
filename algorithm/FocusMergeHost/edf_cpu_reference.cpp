// The first, straightforward form of the CPU merge: whole-image OpenCV calls,
// the two pyramids side by side. The parallel merge must give its bytes; the
// tests compare the two.
#include "edf_cpu.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace edf {

// The reference merge's pyramid, workspace and constants, apart from the
// parallel merge's.
namespace reference {
namespace {

constexpr int kMaxLevels = 5;
constexpr double kDetailGain = 1.01;

// Working images of one input's pyramid. They are kept between merges so
// that a stack of equal-sized images reuses their memory instead of paying
// for fresh page-faulted buffers at every call.
struct Pyramid {
    cv::Mat padded8, padded;                 // the padded input, 8-bit and widened
    std::vector<cv::Mat> level;              // level l + 1 (the reductions)
    std::vector<cv::Mat> up;                 // re-expanded reduction of level l
    std::vector<cv::Mat> detail;             // level l - up[l], 16-bit
    std::vector<cv::Mat> magnitude, blurred, activity;
    cv::Mat green;
    const cv::Mat& base(int levels) const { return levels == 0 ? padded : level[levels - 1]; }
};

// Scratch of the merge; only one merge runs at a time (calls are serialised
// by the caller), so one process-wide workspace serves every call.
struct Workspace {
    Pyramid a, b;
    std::vector<cv::Mat> mask, fused, expanded, raised, recon;
    cv::Mat merged, merged8;
};

Workspace& workspace()
{
    static Workspace w;
    return w;
}

void buildPyramid(const cv::Mat& input, const CpuGeometry& g, bool colour, Pyramid& p)
{
    const int levels = g.levels;
    cv::copyMakeBorder(input, p.padded8, g.top, g.bottom, g.left, g.right, cv::BORDER_WRAP);
    p.padded8.convertTo(p.padded, colour ? CV_16SC3 : CV_16SC1);
    for (auto* v : {&p.level, &p.up, &p.detail, &p.magnitude, &p.blurred, &p.activity})
        v->resize(levels);
    const int k = colour ? 7 : 3;
    for (int l = 0; l < levels; ++l) {
        const cv::Mat& cur = l == 0 ? p.padded : p.level[l - 1];
        cv::pyrDown(cur, p.level[l]);
        cv::pyrUp(p.level[l], p.up[l], cur.size());
        cv::subtract(cur, p.up[l], p.detail[l]);
        // Activity: smoothed magnitude of the detail; colour images measure
        // the second (green) channel.
        if (colour) {
            cv::extractChannel(p.detail[l], p.green, 1);
            p.magnitude[l] = cv::abs(p.green);
        } else {
            p.magnitude[l] = cv::abs(p.detail[l]);
        }
        cv::GaussianBlur(p.magnitude[l], p.blurred[l], cv::Size(k, k), 1.0, 1.0);
        cv::boxFilter(p.blurred[l], p.activity[l], -1, cv::Size(k, k));
    }
}

int mergePair(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& g, bool colour)
{
    CV_Assert(g.levels >= 0 && g.levels <= kMaxLevels);
    Workspace& w = workspace();
    // One pyramid after the other: the reference runs on the calling thread
    // (OpenCV's own calls may still use their threads).
    buildPyramid(A, g, colour, w.a);
    buildPyramid(B, g, colour, w.b);

    // Per level keep the detail of the input with the stronger activity;
    // equal activity takes A.
    const int type16 = colour ? CV_16SC3 : CV_16SC1;
    for (auto* v : {&w.mask, &w.fused, &w.expanded, &w.raised, &w.recon})
        v->resize(g.levels);
    for (int l = 0; l < g.levels; ++l) {
        cv::compare(w.a.activity[l], w.b.activity[l], w.mask[l], cv::CMP_GE);
        // B's detail is scratch of this call: choose into it in place.
        w.a.detail[l].copyTo(w.b.detail[l], w.mask[l]);
        w.fused[l] = w.b.detail[l];
    }

    w.merged = fuseBaseLevel(w.a.base(g.levels), w.b.base(g.levels));
    for (int l = g.levels - 1; l >= 0; --l) {
        cv::pyrUp(w.merged, w.expanded[l], w.fused[l].size());
        w.fused[l].convertTo(w.raised[l], type16, kDetailGain);
        cv::add(w.expanded[l], w.raised[l], w.recon[l]);
        w.merged = w.recon[l];
    }

    w.merged.convertTo(w.merged8, colour ? CV_8UC3 : CV_8UC1);
    const cv::Rect inner(g.left, g.top, w.merged8.cols - g.left - g.right, w.merged8.rows - g.top - g.bottom);
    const size_t rowBytes = static_cast<size_t>(inner.width) * w.merged8.elemSize();
    for (int r = 0; r < inner.height; ++r)
        std::memcpy(out + r * rowBytes, w.merged8.ptr(inner.y + r) + inner.x * w.merged8.elemSize(), rowBytes);
    return 1;
}

}  // namespace
}  // namespace reference

void releaseReferenceWorkspace()
{
    reference::workspace() = reference::Workspace{};
}

int edfCalcCpuReference(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry)
{
    return reference::mergePair(A, B, out, geometry, A.channels() == 3);
}

}  // namespace edf
