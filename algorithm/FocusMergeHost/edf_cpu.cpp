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

struct Pyramid {
    std::vector<cv::Mat> detail;    // level 0 .. L-1, widened 16-bit
    std::vector<cv::Mat> activity;  // one channel 16-bit
    cv::Mat base;
};

// Smoothed magnitude of a detail level: colour images measure the second
// (green) channel, gray images the level itself.
cv::Mat activityOf(const cv::Mat& detail, bool colour)
{
    cv::Mat magnitude;
    if (colour) {
        cv::Mat green;
        cv::extractChannel(detail, green, 1);
        magnitude = cv::abs(green);
    } else {
        magnitude = cv::abs(detail);
    }
    const int k = colour ? 7 : 3;
    cv::Mat blurred;
    cv::GaussianBlur(magnitude, blurred, cv::Size(k, k), 1.0, 1.0);
    cv::Mat activity;
    cv::boxFilter(blurred, activity, -1, cv::Size(k, k));
    return activity;
}

Pyramid buildPyramid(const cv::Mat& padded16, int levels, bool colour)
{
    Pyramid p;
    cv::Mat cur = padded16;
    for (int l = 0; l < levels; ++l) {
        cv::Mat down, up;
        cv::pyrDown(cur, down);
        cv::pyrUp(down, up, cur.size());
        cv::Mat detail;
        cv::subtract(cur, up, detail);
        p.activity.push_back(activityOf(detail, colour));
        p.detail.push_back(std::move(detail));
        cur = down;
    }
    p.base = cur;
    return p;
}

cv::Mat padAndWiden(const cv::Mat& image, const CpuGeometry& g, int type16)
{
    cv::Mat padded;
    cv::copyMakeBorder(image, padded, g.top, g.bottom, g.left, g.right, cv::BORDER_WRAP);
    cv::Mat wide;
    padded.convertTo(wide, type16);
    return wide;
}

int mergePair(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& g, bool colour)
{
    CV_Assert(g.levels >= 0 && g.levels <= kMaxLevels);
    const int type16 = colour ? CV_16SC3 : CV_16SC1;
    const cv::Mat paddedA = padAndWiden(A, g, type16);
    const cv::Mat paddedB = padAndWiden(B, g, type16);

    const Pyramid pa = buildPyramid(paddedA, g.levels, colour);
    const Pyramid pb = buildPyramid(paddedB, g.levels, colour);

    // Per level keep the detail of the input with the stronger activity;
    // equal activity takes A.
    std::vector<cv::Mat> fused(g.levels);
    for (int l = 0; l < g.levels; ++l) {
        cv::Mat mask;
        cv::compare(pa.activity[l], pb.activity[l], mask, cv::CMP_GE);
        fused[l] = pb.detail[l].clone();
        pa.detail[l].copyTo(fused[l], mask);
    }

    cv::Mat merged = fuseBaseLevel(pa.base, pb.base);
    for (int l = g.levels - 1; l >= 0; --l) {
        cv::Mat up;
        cv::pyrUp(merged, up, fused[l].size());
        cv::Mat raised;
        fused[l].convertTo(raised, type16, kDetailGain);
        cv::add(up, raised, merged);
    }

    cv::Mat merged8;
    merged.convertTo(merged8, colour ? CV_8UC3 : CV_8UC1);
    const cv::Rect inner(g.left, g.top, merged8.cols - g.left - g.right, merged8.rows - g.top - g.bottom);
    const cv::Mat cropped = merged8(inner).clone();
    std::memcpy(out, cropped.data, cropped.total() * cropped.elemSize());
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

int edfCalcCpuRgb(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry)
{
    return mergePair(A, B, out, geometry, true);
}

int edfCalcCpuGray(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry)
{
    return mergePair(A, B, out, geometry, false);
}

}  // namespace edf
