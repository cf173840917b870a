#pragma once
// Host parts of the detector's scale space shared by the device path and
// the host reference, and the host reference itself: the whole scale space
// of an image computed on the CPU with the kernels' per-pixel arithmetic.
#include "akaze/akaze_plan.h"

#include <opencv2/core.hpp>

#include <array>
#include <vector>

namespace akaze {

// The Gaussian's radius for a kernel size: <= 5 -> 2, <= 7 -> 3, <= 9 -> 4,
// otherwise 5 (with a line on standard error above 11).
FOCUSMERGEENGINE_EXPORT int RadiusForKernelSize(int size);

// The 2R + 1 normalised taps exp(-j^2 / 2 variance), j = -R ... R.
FOCUSMERGEENGINE_EXPORT std::vector<float> GaussianTaps(int radius, double variance);

// The kernel size of the first smoothing for a base scale (9 for 1.6).
FOCUSMERGEENGINE_EXPORT int BaseKernelSize(float baseScale);

// The bin count used for a requested one (at most 512, with a warning on
// standard output above).
FOCUSMERGEENGINE_EXPORT int ContrastBinsUsed(int bins);

// The contrast factor from the magnitude histogram of a width x height
// image: the fraction of the bins that holds `percentile` of its interior
// pixels, times the largest magnitude; 0.03 when the bins run out, 0 when
// there is nothing to count or the largest magnitude is 0.
FOCUSMERGEENGINE_EXPORT float ContrastFromHistogram(const int* histogram, int bins, float maximum, int width,
                                                    int height, float percentile);

// The scale space on the CPU: per level its evolving and smoothed image
// (CV_32F, dense) and the contrast factor as measured on the image.
struct HostScaleSpace {
    std::vector<cv::Mat> evolving;
    std::vector<cv::Mat> smoothed;
    std::vector<float> levelContrast;  // the contrast factor each level diffused with
    float contrastFactor = 0.0f;
};

// The separable Gaussian of radius R with edges replicated.
FOCUSMERGEENGINE_EXPORT cv::Mat HostSeparableFilter(const cv::Mat& src, int radius, double variance);
// Contrast magnitudes (interior only; the one-pixel border stays 0) and their largest value.
FOCUSMERGEENGINE_EXPORT cv::Mat HostContrastMagnitudes(const cv::Mat& smoothed, float* maximum);
FOCUSMERGEENGINE_EXPORT float HostContrastPercentile(const cv::Mat& grey, float percentile, int bins);
FOCUSMERGEENGINE_EXPORT cv::Mat HostHalve(const cv::Mat& src, int dw, int dh);
FOCUSMERGEENGINE_EXPORT cv::Mat HostConductivity(const cv::Mat& smoothed, int type, float contrastFactor);
// One explicit diffusion step of size tau, in place.
FOCUSMERGEENGINE_EXPORT void HostDiffusionStep(cv::Mat& image, const cv::Mat& g, float tau);
// Grey float image of 8-bit samples with 1, 3 or 4 channels.
FOCUSMERGEENGINE_EXPORT cv::Mat HostGrey(const cv::Mat& image);

FOCUSMERGEENGINE_EXPORT HostScaleSpace BuildHostScaleSpace(const cv::Mat& image, DetectorOptions options);

}  // namespace akaze
