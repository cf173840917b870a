/*
 * Turns a raw sensor frame into the processed image and measures image levels. ProcessFrame
 * demosaics a colour frame, then applies white balance and saturation; both colour and mono frames
 * then pass through background subtraction, ApplyMath and ApplyToneCurve, in that order and in
 * place. A mono frame that no step would change is returned without a copy. ComputeHistograms
 * counts levels into four tables, and PercentileLevel searches a table of that kind. No state is
 * kept between calls.
 */
#include "Processing.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hlcam {
namespace {

void ApplyToneCurve(cv::Mat& img, const ProcessParams& p)
{
    const bool neutral = !p.negative && std::abs(p.gamma - 1.0) < 1e-6 &&
                         std::abs(p.contrast - 1.0) < 1e-6 && std::abs(p.brightness) < 1e-6;
    if (neutral)
        return;
    const int maxValue = (1 << p.depth) - 1;
    std::vector<uint16_t> lut(size_t(maxValue) + 1);
    for (int i = 0; i <= maxValue; ++i) {
        double x = double(i) / maxValue;
        // Contrast turns about mid-scale. At depth 8 with gamma 2 and the rest neutral, level 64
        // becomes 0.251, its root 0.501, and so level 128.
        x = (x - 0.5) * p.contrast + 0.5 + p.brightness;
        // Clamped before the power, since a negative base with a fractional exponent gives NaN.
        x = std::min(1.0, std::max(0.0, x));
        x = std::pow(x, 1.0 / std::max(0.05, p.gamma));
        if (p.negative)
            x = 1.0 - x;
        lut[size_t(i)] = uint16_t(std::lround(x * maxValue));
    }
    if (img.depth() == CV_8U) {
        cv::Mat table(1, 256, CV_8U);
        // cv::LUT needs 256 entries whatever the depth; levels above maxValue share the last one.
        for (int i = 0; i < 256; ++i)
            table.at<uint8_t>(i) = uint8_t(lut[size_t(std::min(i, maxValue))]);
        cv::LUT(img, table, img);
        return;
    }
    // Walks the pixels as one run, so the matrix must be continuous. ProcessFrame passes a clone
    // or a matrix newly made by OpenCV, which is.
    const size_t n = img.total() * size_t(img.channels());
    uint16_t* d = img.ptr<uint16_t>();
    for (size_t i = 0; i < n; ++i)
        d[i] = lut[std::min<size_t>(d[i], size_t(maxValue))];
}

void ApplyMath(cv::Mat& img, const ProcessParams& p)
{
    const double v = std::min(65535, std::max(0, p.mathValue));
    switch (p.mathMode) {
    case 0: cv::add(img, cv::Scalar::all(v), img); break;
    case 1: cv::subtract(img, cv::Scalar::all(v), img); break;
    case 2: cv::multiply(img, cv::Scalar::all(v), img); break;
    case 3:
        if (v > 0)
            cv::divide(img, cv::Scalar::all(v), img);
        break;
    default: break;
    }
    const double maxValue = (1 << p.depth) - 1;
    // OpenCV saturates at the type's range, not at the sensor depth: at depth 12, 4000 + 200 would
    // stay 4200 and is cut to 4095 here.
    if (img.depth() == CV_16U)
        cv::min(img, cv::Scalar::all(maxValue), img);
}

} // namespace

cv::Mat Demosaic(const cv::Mat& bayer)
{
    // OpenCV names a pattern after the second row's second and third pixels:
    // a sensor that starts R G / G B is its "BG" pattern.
    cv::Mat bgr;
    cv::cvtColor(bayer, bgr, cv::COLOR_BayerBG2BGR);
    return bgr;
}

cv::Mat ProcessFrame(const cv::Mat& raw, const ProcessParams& p)
{
    cv::Mat img;
    if (p.colour) {
        img = Demosaic(raw);
        if (p.wb[0] != 1.0 || p.wb[1] != 1.0 || p.wb[2] != 1.0)
            cv::multiply(img, cv::Scalar(p.wb[0], p.wb[1], p.wb[2]), img);
        // Gains can lift 16-bit samples past the sensor depth: at depth 12, 3000 × 1.5 = 4500
        // becomes 4095.
        if (img.depth() == CV_16U)
            cv::min(img, cv::Scalar::all((1 << p.depth) - 1), img);
        if (p.grey || p.saturation != 64) {
            cv::Mat grey;
            cv::cvtColor(img, grey, cv::COLOR_BGR2GRAY);
            cv::Mat grey3;
            cv::cvtColor(grey, grey3, cv::COLOR_GRAY2BGR);
            if (p.grey) {
                img = grey3;
            } else {
                const double s = p.saturation / 64.0;
                // The weights add up to 1, so grey pixels keep their level. Saturation 32 halves a
                // colour's distance from grey, 0 removes it and 128 doubles it.
                cv::addWeighted(img, s, grey3, 1.0 - s, 0.0, img);
            }
        }
    } else {
        const bool untouched = !(p.background && !p.background->empty()) && !p.mathOn && !p.negative &&
                               std::abs(p.gamma - 1.0) < 1e-6 && std::abs(p.contrast - 1.0) < 1e-6 &&
                               std::abs(p.brightness) < 1e-6;
        if (untouched)
            return raw; // shared, read-only: the caller only copies it out
        // The steps below write in place, and the raw pixels belong to the caller.
        img = raw.clone();
    }
    // A background of another size or type is skipped. Differences below zero saturate to 0.
    if (p.background && !p.background->empty() && p.background->size() == img.size() &&
        p.background->type() == img.type())
        cv::subtract(img, *p.background, img);
    if (p.mathOn)
        ApplyMath(img, p);
    ApplyToneCurve(img, p);
    return img;
}

// The buffer must hold 4 × 65536 counters; all are cleared first, even for an empty image.
FrameStatistics ComputeHistograms(const cv::Mat& image, uint32_t* h)
{
    FrameStatistics st;
    std::memset(h, 0, sizeof(uint32_t) * 4 * 65536);
    const int rows = image.rows;
    const int cols = image.cols;
    const bool wide = image.depth() == CV_16U;
    if (image.channels() == 1) {
        for (int y = 0; y < rows; ++y) {
            if (wide) {
                const uint16_t* r = image.ptr<uint16_t>(y);
                for (int x = 0; x < cols; ++x)
                    ++h[r[x]];
            } else {
                const uint8_t* r = image.ptr<uint8_t>(y);
                for (int x = 0; x < cols; ++x)
                    ++h[r[x]];
            }
        }
        for (int c = 1; c < 4; ++c)
            std::memcpy(h + c * 65536, h, sizeof(uint32_t) * 65536);
    } else {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < cols; ++x) {
                unsigned b, g, r;
                if (wide) {
                    const uint16_t* px = image.ptr<uint16_t>(y) + 3 * x;
                    b = px[0]; g = px[1]; r = px[2];
                } else {
                    const uint8_t* px = image.ptr<uint8_t>(y) + 3 * x;
                    b = px[0]; g = px[1]; r = px[2];
                }
                // The weights sum to 128, so the shift by 7 keeps a pure grey at its own level:
                // 200 × 128 >> 7 = 200.
                ++h[std::min(65535u, (15 * b + 75 * g + 38 * r) >> 7)];
                ++h[65536 + r];
                ++h[2 * 65536 + g];
                ++h[3 * 65536 + b];
            }
        }
    }
    const double n = double(rows) * cols;
    if (n <= 0)
        return st;
    for (int c = 0; c < 4; ++c) {
        const uint32_t* hc = h + c * 65536;
        double sum = 0, sq = 0;
        for (int i = 0; i < 65536; ++i) {
            if (!hc[i])
                continue;
            sum += double(hc[i]) * i;
            sq += double(hc[i]) * i * double(i);
        }
        const double mean = sum / n;
        st.means[c] = int32_t(std::lround(mean));
        // Mean square less squared mean: levels 10 and 20 give 250 − 225 = 25, hence 5. The max
        // keeps a rounding error below zero from becoming NaN.
        st.stddevs[c] = std::sqrt(std::max(0.0, sq / n - mean * mean));
    }
    return st;
}

int PercentileLevel(const uint32_t* histogram, int bins, double percent, bool fromTop)
{
    uint64_t total = 0;
    for (int i = 0; i < bins; ++i)
        total += histogram[i];
    // With no counts, the answer is the end of the range that the chosen side stands for.
    if (total == 0)
        return fromTop ? bins - 1 : 0;
    const double limit = total * std::max(0.0, percent) / 100.0;
    uint64_t acc = 0;
    if (!fromTop) {
        for (int i = 0; i < bins; ++i) {
            acc += histogram[i];
            // Strictly more than the limit: for counts 5, 90, 5 and 5 percent, bin 0 only reaches
            // the limit and bin 1 is returned. At 0 percent this finds the first occupied bin.
            if (double(acc) > limit)
                return i;
        }
        return bins - 1;
    }
    for (int i = bins - 1; i >= 0; --i) {
        acc += histogram[i];
        if (double(acc) > limit)
            return i;
    }
    return 0;
}

} // namespace hlcam
