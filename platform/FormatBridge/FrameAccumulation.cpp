// Frame operations of the capture engine: vertical flip and the running
// average and integral of a run of frames.
#include "FormatBridge.h"
#include "FrameMat.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace formatbridge;

namespace {

// Accumulate walks both matrices with one row length and one sample type, so the two must agree.
bool SameGeometry(const cv::Mat& a, const cv::Mat& b)
{
    return !a.empty() && !b.empty() && a.size() == b.size() && a.type() == b.type();
}

// Adds each sample to its running sum and writes result(sum) to the output. The sums are packed
// without row padding, width x channels per row, and are not cleared here, so the caller zeroes
// them before a run. Each sample is read before its output is written, which lets both matrices be
// the same.
template <typename T, typename Sum, typename Result>
void Accumulate(const cv::Mat& in, cv::Mat& out, Sum* sums, Result result)
{
    const int n = in.cols * in.channels();
    for (int y = 0; y < in.rows; ++y) {
        const T* src = in.ptr<T>(y);
        T* dst = out.ptr<T>(y);
        Sum* s = sums + size_t(y) * n;
        for (int x = 0; x < n; ++x) {
            s[x] += Sum(src[x]);
            dst[x] = result(s[x]);
        }
    }
}

} // namespace

bool FormatBridge::FlipVertically(HVCAM_FRAME* frame)
{
    cv::Mat pixels = BlockPixels(frame);
    if (pixels.empty())
        return false;
    cv::flip(pixels, pixels, 0);
    return true;
}

bool FormatBridge::ImageAverage(const HVCAM_FRAME* in, HVCAM_FRAME* out, double* sums, int count)
{
    const cv::Mat a = BlockPixels(in);
    cv::Mat b = BlockPixels(out);
    if (!SameGeometry(a, b) || !sums || count < 1)
        return false;
    if (a.depth() == CV_8U)
        Accumulate<uint8_t>(a, b, sums, [count](double s) {
            // count includes the present frame: 10 and then 11 with count 2 give 10.5, rounded to
            // 11.
            return cv::saturate_cast<uint8_t>(std::lround(s / count));
        });
    else
        Accumulate<uint16_t>(a, b, sums, [count](double s) {
            return cv::saturate_cast<uint16_t>(std::lround(s / count));
        });
    return true;
}

bool FormatBridge::ImageIntegral(const HVCAM_FRAME* in, HVCAM_FRAME* out, int* sums, int maxValue)
{
    const cv::Mat a = BlockPixels(in);
    cv::Mat b = BlockPixels(out);
    if (!SameGeometry(a, b) || !sums || maxValue < 1)
        return false;
    // The cap touches only the written sample: 200 + 100 with maxValue 255 writes 255, while the
    // sum stays 300.
    if (a.depth() == CV_8U)
        Accumulate<uint8_t>(a, b, sums, [maxValue](int s) { return uint8_t(std::min({s, maxValue, 255})); });
    else
        Accumulate<uint16_t>(a, b, sums, [maxValue](int s) { return uint16_t(std::min({s, maxValue, 65535})); });
    return true;
}
