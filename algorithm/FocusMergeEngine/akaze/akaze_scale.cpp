/*
 * Computes the detector's nonlinear scale space on the CPU. BuildHostScaleSpace drives it: it
 * converts the image to grey, measures the contrast factor, smooths once for the base scale, then
 * derives each level from the one before by optional halving, smoothing, conductivity and a run of
 * diffusion steps. The per-pixel arithmetic comes from akaze_pixel_ops.h, and the loops here feed
 * it row strides counted in floats, not bytes. Images are single-channel CV_32F after HostGrey.
 */
#include "akaze/akaze_scale.h"

#include "akaze/akaze_pixel_ops.h"
#include "common/log_channels.h"

#include <cmath>

namespace akaze {

// Sizes above 11 are reported but still get radius 5, so the filter is then narrower than the size
// asked for.
int RadiusForKernelSize(int size)
{
    if (size <= 5)
        return 2;
    if (size <= 7)
        return 3;
    if (size <= 9)
        return 4;
    if (size > 11)
        algo::stderrText("Kernels larger than 11 not implemented");
    return 5;
}

// The tap for offset j sits at index j + radius. Dividing by the sum makes the taps add up to 1,
// so filtering keeps the brightness of a flat area. The variance must not be 0.
std::vector<float> GaussianTaps(int radius, double variance)
{
    std::vector<float> taps;
    float sum = 0.0f;
    for (int j = -radius; j <= radius; ++j) {
        const float e = static_cast<float>(-static_cast<double>(j * j) * 0.5 / variance);
        taps.push_back(std::exp(e));
        sum += taps.back();
    }
    for (float& t : taps)
        t /= sum;
    return taps;
}

int BaseKernelSize(float baseScale)
{
    // The result is odd for any base scale: 1.6 gives 0.8 / 0.3 = 2.67, rounded up to 3, then 2 *
    // 3 + 3 = 9, which RadiusForKernelSize maps to 4.
    return static_cast<int>(2.0 * std::ceil((static_cast<double>(baseScale) - 0.8) / 0.3) + 3.0);
}

int ContrastBinsUsed(int bins)
{
    if (bins > 512) {
        algo::stdoutLine("Warning: Largest number of possible bins in ContrastPercentile() is 512");
        return 512;
    }
    return bins;
}

float ContrastFromHistogram(const int* histogram, int bins, float maximum, int width, int height, float percentile)
{
    // Leaves out the one-pixel border, as the histogram does. A 102 x 102 image at 0.7 needs 7000
    // pixels; if the running sum gets there in bin 59 of 300, the factor is 60 / 300 = 0.2 of the
    // maximum.
    const int target = static_cast<int>(static_cast<float>(width - 2) * static_cast<float>(height - 2) * percentile);
    // No magnitude at all (a constant image): every pixel would fall into
    // bin 0, giving 0 times the maximum.
    if (target <= 0 || !(maximum > 0.0f))
        return 0.0f;
    int sum = 0;
    for (int k = 0; k < bins; ++k) {
        sum += histogram[k];
        if (sum >= target)
            return static_cast<float>(k + 1) / static_cast<float>(bins) * maximum;
    }
    return 0.03f;
}

// Rows are filtered into temp first, then columns of temp into dst, so the source is never
// overwritten while it is still being read.
cv::Mat HostSeparableFilter(const cv::Mat& src, int radius, double variance)
{
    const auto taps = GaussianTaps(radius, variance);
    cv::Mat temp(src.size(), CV_32F), dst(src.size(), CV_32F);
    const int pitch = static_cast<int>(src.step1());
    for (int y = 0; y < src.rows; ++y)
        for (int x = 0; x < src.cols; ++x)
            temp.at<float>(y, x) = rowTapsAt(src.ptr<float>(), pitch, src.cols, x, y, taps.data(), radius);
    for (int y = 0; y < src.rows; ++y)
        for (int x = 0; x < src.cols; ++x)
            dst.at<float>(y, x) = columnTapsAt(temp.ptr<float>(), static_cast<int>(temp.step1()), src.rows, x, y, taps.data(), radius);
    return dst;
}

cv::Mat HostContrastMagnitudes(const cv::Mat& smoothed, float* maximum)
{
    cv::Mat mag = cv::Mat::zeros(smoothed.size(), CV_32F);
    float m = 0.0f;
    for (int y = 1; y < smoothed.rows - 1; ++y)
        for (int x = 1; x < smoothed.cols - 1; ++x) {
            const float v = contrastMagnitude(smoothed.ptr<float>(), static_cast<int>(smoothed.step1()), x, y);
            mag.at<float>(y, x) = v;
            m = v > m ? v : m;
        }
    *maximum = m;
    return mag;
}

float HostContrastPercentile(const cv::Mat& grey, float percentile, int bins)
{
    float maximum = 0.0f;
    const cv::Mat mag = HostContrastMagnitudes(HostSeparableFilter(grey, 2, 1.0), &maximum);
    // The limit must come before the histogram is sized, because the same count then sets the bin
    // index and the fraction in ContrastFromHistogram.
    bins = ContrastBinsUsed(bins);
    std::vector<int> histogram(static_cast<size_t>(bins), 0);
    // A constant image has no magnitude to scale by: nothing is counted.
    if (maximum > 0.0f) {
        const float inverse = 1.0f / maximum;
        for (int y = 1; y < mag.rows - 1; ++y)
            for (int x = 1; x < mag.cols - 1; ++x)
                ++histogram[static_cast<size_t>(histogramBin(mag.at<float>(y, x), bins, inverse))];
    }
    return ContrastFromHistogram(histogram.data(), bins, maximum, grey.cols, grey.rows, percentile);
}

cv::Mat HostHalve(const cv::Mat& src, int dw, int dh)
{
    cv::Mat dst(dh, dw, CV_32F);
    const int pitch = static_cast<int>(src.step1());
    // The simpler 2 x 2 form applies only when both sides are exactly double. A height of 75
    // halves to 37, so that image takes the general form.
    const bool exact = src.cols == 2 * dw && src.rows == 2 * dh;
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            dst.at<float>(y, x) = exact ? halfSample2At(src.ptr<float>(), pitch, x, y)
                                        : halfSampleAt(src.ptr<float>(), pitch, src.cols, src.rows, dw, dh, x, y);
    return dst;
}

cv::Mat HostConductivity(const cv::Mat& smoothed, int type, float contrastFactor)
{
    // The contrast factor can be 0, as for a constant image, and the next line divides by its
    // square, hence the lower limit.
    const float k = contrastFactor > kMinContrastFactor ? contrastFactor : kMinContrastFactor;
    const float inverseK2 = 1.0f / (k * k);
    cv::Mat g(smoothed.size(), CV_32F);
    for (int y = 0; y < smoothed.rows; ++y)
        for (int x = 0; x < smoothed.cols; ++x)
            g.at<float>(y, x) = flowAt(smoothed.ptr<float>(), static_cast<int>(smoothed.step1()), smoothed.cols,
                                       smoothed.rows, x, y, type, inverseK2);
    return g;
}

// The whole update is computed into step before it is added, so each pixel sees its neighbours'
// values from before the step. The addition writes into the image's own buffer, which other
// cv::Mat headers may share.
void HostDiffusionStep(cv::Mat& image, const cv::Mat& g, float tau)
{
    const float halfTau = static_cast<float>(static_cast<double>(tau) * 0.5);
    cv::Mat step(image.size(), CV_32F);
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            step.at<float>(y, x) = diffusionStepAt(image.ptr<float>(), g.ptr<float>(),
                                                   static_cast<int>(image.step1()), image.cols, image.rows, x, y,
                                                   halfTau);
    image += step;
}

cv::Mat HostGrey(const cv::Mat& image)
{
    cv::Mat grey(image.size(), CV_32F);
    const int channels = image.channels();
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            grey.at<float>(y, x) = greyOf(image.ptr<uint8_t>(y) + x * channels, channels);
    return grey;
}

HostScaleSpace BuildHostScaleSpace(const cv::Mat& image, DetectorOptions options)
{
    HostScaleSpace space;
    // May lower octaveCount, which is why options is taken by value. The levels follow
    // options.imageWidth and imageHeight, while the pixel sizes follow the image itself.
    const auto levels = BuildScaleLevels(options);
    const auto schedule = BuildDiffusionSchedule(levels);
    if (levels.empty())
        return space;
    cv::Mat current = HostGrey(image);
    // Measured on the grey image before the base smoothing, as HostContrastPercentile does its own
    // light smoothing.
    space.contrastFactor = HostContrastPercentile(current, options.contrastPercentile, options.contrastBins);
    float contrast = space.contrastFactor;
    const double variance = static_cast<double>(options.baseScale) * options.baseScale;
    current = HostSeparableFilter(current, RadiusForKernelSize(BaseKernelSize(options.baseScale)), variance);
    // Clones are needed because HostDiffusionStep changes current in place and would otherwise
    // alter the stored levels.
    space.evolving.push_back(current.clone());
    space.smoothed.push_back(current.clone());
    space.levelContrast.push_back(contrast);
    for (size_t i = 1; i < levels.size(); ++i) {
        // True at the first sublevel of a new octave. The contrast factor shrinks along with the
        // image: 0.04 becomes 0.03, then 0.0225.
        if (levels[i].octave > levels[i - 1].octave) {
            current = HostHalve(current, current.cols / 2, current.rows / 2);
            contrast = static_cast<float>(static_cast<double>(contrast) * 0.75);
        }
        const cv::Mat smooth = HostSeparableFilter(current, 2, 1.0);
        const cv::Mat g = HostConductivity(smooth, options.diffusivity, contrast);
        // The conductivity stays fixed for all steps of a level; the next level computes it afresh
        // from its own smoothed image.
        for (float tau : schedule[i])
            HostDiffusionStep(current, g, tau);
        space.evolving.push_back(current.clone());
        // No clone here, since smooth is a new image on each pass and nothing writes to it later.
        space.smoothed.push_back(smooth);
        space.levelContrast.push_back(contrast);
    }
    return space;
}

}  // namespace akaze
