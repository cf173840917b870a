/*
 * Applies tone curves, saturation and sharpening to 8- and 16-bit matrices, and runs the
 * deblurring engine on them. The operations on matrices turn down a source that Adjustable refuses
 * before they touch dst. Deconvolution relies on state inside the engine, so a mutex lets one run
 * in at a time, while the progress and stop calls go past that lock to reach a run under way.
 */
#include "ImageAdjust.h"

#include "DeblurEngine.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QtGlobal>

#include <cmath>
#include <mutex>
#include <vector>

namespace {

bool Adjustable(const cv::Mat& m)
{
    return !m.empty() && (m.depth() == CV_8U || m.depth() == CV_16U) && (m.channels() == 1 || m.channels() == 3);
}

double Top(const cv::Mat& m)
{
    return m.depth() == CV_8U ? 255.0 : 65535.0;
}

} // namespace

bool ImageAdjust::LightEx(int brightness, int contrast, const cv::Mat& src, cv::Mat& dst)
{
    if (!Adjustable(src))
        return false;
    const double top = Top(src);
    // One brightness step is 1 for 8-bit samples and 257 for 16-bit ones.
    const double unit = top / 255.0;
    const double middle = (top + 1.0) / 2.0;
    // Stops at 99, as 100 would divide by zero below. Contrast 50 gives gain 2, so an 8-bit 138,
    // 10 above the middle of 128, becomes 148.
    contrast = std::max(-100, std::min(99, contrast));
    const double gain = contrast <= 0 ? (100.0 + contrast) / 100.0 : 100.0 / (100.0 - contrast);
    // out = (in - middle) * gain + middle + brightness, saturated.
    src.convertTo(dst, src.type(), gain, middle - middle * gain + brightness * unit);
    return true;
}

bool ImageAdjust::GammaEx(float gamma, const cv::Mat& src, cv::Mat& dst)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!Adjustable(src) || !(gamma > 0.0f))
        return false;
    const int levels = src.depth() == CV_8U ? 256 : 65536;
    const double top = levels - 1;
    if (src.depth() == CV_8U) {
        cv::Mat table(1, 256, CV_8U);
        for (int i = 0; i < 256; ++i)
            table.at<uchar>(i) = cv::saturate_cast<uchar>(top * std::pow(i / top, 1.0 / gamma));
        cv::LUT(src, table, dst);
        return true;
    }
    // One pow per level instead of one per sample; the table covers every 16-bit value, so the
    // lookup needs no range check.
    std::vector<quint16> table(static_cast<size_t>(levels));
    for (int i = 0; i < levels; ++i)
        table[size_t(i)] = cv::saturate_cast<quint16>(top * std::pow(i / top, 1.0 / gamma));
    cv::Mat out(src.size(), src.type());
    const int n = src.cols * src.channels();
    for (int y = 0; y < src.rows; ++y) {
        const quint16* in = src.ptr<quint16>(y);
        quint16* o = out.ptr<quint16>(y);
        for (int x = 0; x < n; ++x)
            o[x] = table[in[x]];
    }
    dst = out;
    return true;
}

bool ImageAdjust::AdjustSaturation(int value, const cv::Mat& src, cv::Mat& dst)
{
    if (!Adjustable(src))
        return false;
    if (src.channels() == 1) {
        dst = src.clone();
        return true;
    }
    // -255 gives factor 0, plain grey; 255 gives 2, so a red of 150 over grey 100 becomes 200.
    const float factor = 1.0f + float(value) / 255.0f;
    cv::Mat wide;
    // Floating point holds values below 0 or above the top until the final conversion saturates
    // them.
    src.convertTo(wide, CV_32FC3);
    for (int y = 0; y < wide.rows; ++y) {
        auto* p = wide.ptr<cv::Vec3f>(y);
        for (int x = 0; x < wide.cols; ++x) {
            const float grey = 0.114f * p[x][0] + 0.587f * p[x][1] + 0.299f * p[x][2];
            for (int c = 0; c < 3; ++c)
                p[x][c] = grey + (p[x][c] - grey) * factor;
        }
    }
    wide.convertTo(dst, src.type());
    return true;
}

bool ImageAdjust::UnsharpMaskOpenCV(int amount, const cv::Mat& src, cv::Mat& dst)
{
    if (!Adjustable(src) || amount < 0)
        return false;
    if (amount == 0) {
        dst = src.clone();
        return true;
    }
    cv::Mat blurred;
    // The zero size lets OpenCV derive the kernel from sigma.
    cv::GaussianBlur(src, blurred, cv::Size(0, 0), 2.0);
    const double weight = amount / 20.0;
    // The same as src + (src - blurred) * weight; amount 20 adds the difference once.
    cv::addWeighted(src, 1.0 + weight, blurred, -weight, 0.0, dst);
    return true;
}

bool ImageAdjust::Deconcolution(const cv::Mat& src, cv::Mat& dst, int iterations, int kernel)
{
    if (!Adjustable(src) || src.dims != 2)
        return false;
    // The deblurring engine keeps one process-wide set-up: one image at a time.
    static std::mutex engineMutex;
    std::lock_guard<std::mutex> lock(engineMutex);
    // The engine gets a bare data pointer without a row step, so a view into a larger matrix is
    // packed first.
    const cv::Mat in = src.isContinuous() ? src : src.clone();
    const int dataType = src.depth() == CV_8U ? 0 : 1;
    const int channels = src.channels();
    // Done under the lock, so that a waiting call cannot reset the engine during another's run.
    initStopFlagAndPer();
    if (!initDeconv(in.rows, in.cols, channels, dataType, iterations, kernel))
        return false;
    // A separate output keeps dst unchanged when the run fails or is stopped.
    cv::Mat out(in.rows, in.cols, in.type());
    const bool ok = deconvCalc(in.data, dataType, channels, in.rows, in.cols, out.data);
    uinitDeconv();
    if (ok)
        dst = out;
    return ok;
}

float ImageAdjust::GetDeconcolutionProgress()
{
    // Takes no lock: waiting for engineMutex would hold the answer back until the run is over.
    return getCalcPer();
}

bool ImageAdjust::StopDeconcolution()
{
    return setStopCalc();
}
