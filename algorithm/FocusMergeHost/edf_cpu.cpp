#include "edf_cpu.h"

#include "guided_filter.h"
#include "region_clean.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace edf {

namespace {

constexpr int kMaxLevels = 5;
constexpr double kDetailGain = 1.01;
constexpr int kRegionLimit = 1000;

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
    // The two pyramids are independent: build them side by side.
    cv::parallel_for_(cv::Range(0, 2), [&](const cv::Range& r) {
        for (int i = r.start; i < r.end; ++i)
            buildPyramid(i == 0 ? A : B, g, colour, i == 0 ? w.a : w.b);
    }, 2);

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

cv::Mat contrastMap(const cv::Mat& gray8)
{
    CV_Assert(gray8.type() == CV_8UC1);
    cv::Mat c = cv::Mat::zeros(gray8.size(), CV_32F);
    for (int i = 1; i <= gray8.rows - 2; ++i) {
        const uchar* up = gray8.ptr<uchar>(i - 1);
        const uchar* row = gray8.ptr<uchar>(i);
        float* dst = c.ptr<float>(i);
        for (int j = 1; j <= gray8.cols - 2; ++j) {
            const int v0 = up[j - 1], v1 = up[j], v2 = row[j - 1], v3 = row[j];
            const int mn = std::min(std::min(v0, v1), std::min(v2, v3));
            const int mx = std::max(std::max(v0, v1), std::max(v2, v3));
            const float num = static_cast<float>(mn + 0.00001);
            dst[j] = static_cast<float>(static_cast<double>(num) / (mx + 0.00001));
        }
    }
    return c;
}

cv::Mat fuseBaseLevel(const cv::Mat& baseA, const cv::Mat& baseB)
{
    const bool colour = baseA.channels() == 3;
    cv::Mat a8, b8;
    baseA.convertTo(a8, CV_8U);
    baseB.convertTo(b8, CV_8U);

    // Three-channel images are in blue-green-red order throughout the system.
    cv::Mat gA, gB;
    if (colour) {
        cv::cvtColor(a8, gA, cv::COLOR_BGR2GRAY);
        cv::cvtColor(b8, gB, cv::COLOR_BGR2GRAY);
    } else {
        gA = a8;
        gB = b8;
    }

    cv::Mat IA, IB, fA, fB;
    gA.convertTo(IA, CV_32F, 1.0 / 255);
    gB.convertTo(IB, CV_32F, 1.0 / 255);
    a8.convertTo(fA, CV_MAKETYPE(CV_32F, a8.channels()), 1.0 / 255);
    b8.convertTo(fB, CV_MAKETYPE(CV_32F, b8.channels()), 1.0 / 255);

    // A larger Q means more local contrast.
    const cv::Mat QA = 255.0 - contrastMap(gA);
    const cv::Mat QB = 255.0 - contrastMap(gB);

    cv::Mat M;
    if (colour) {
        cv::compare(QA, QB, M, cv::CMP_GE);
    } else {
        cv::Mat SA, SB;
        cv::boxFilter(QA, SA, -1, cv::Size(21, 21));
        cv::boxFilter(QB, SB, -1, cv::Size(21, 21));
        cv::compare(SA, SB, M, cv::CMP_GE);
    }

    const RegionConnectivity c = colour ? Connect4 : Connect8;
    removeSmallRegions(M, kRegionLimit, 0, c);
    removeSmallRegions(M, kRegionLimit, 1, c);

    const cv::Mat GA = guidedFilter(IA, M, 0.01);
    const cv::Mat inverse = 255 - M;
    const cv::Mat GB = guidedFilter(IB, inverse, 0.01);

    const cv::Mat sum = GA + GB;
    const cv::Mat WA = GA / sum;
    cv::Mat out;
    if (colour) {
        cv::Mat WA3, oneMinus3;
        cv::Mat planes[3] = {WA, WA, WA};
        cv::merge(planes, 3, WA3);
        oneMinus3 = cv::Scalar::all(1.0) - WA3;
        out = oneMinus3.mul(fB) + WA3.mul(fA);
    } else {
        const cv::Mat WB = GB / sum;
        out = fA.mul(WA) + fB.mul(WB);
    }
    cv::Mat result;
    out.convertTo(result, colour ? CV_16SC3 : CV_16SC1, 255.0);
    return result;
}

void releaseCpuWorkspace()
{
    workspace() = Workspace{};
}

int edfCalcCpuRgb(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry)
{
    return mergePair(A, B, out, geometry, true);
}

int edfCalcCpuGray(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry)
{
    return mergePair(A, B, out, geometry, false);
}

}  // namespace edf
