// The camera's processed image path: demosaicing and white balance of colour
// sensors, background subtraction, arithmetic with a constant and the tone
// curve (gamma, contrast, brightness, negative); and the per-channel
// histograms and statistics that the SDK places in every frame header.
// Pure functions over OpenCV matrices.
#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace hlcam {

struct ProcessParams {
    bool colour = false;
    bool grey = false;          // colour camera in monochrome mode
    int depth = 8;
    double wb[3] = {1.0, 1.0, 1.0}; // B, G, R multipliers
    int saturation = 64;        // 64 = unchanged
    bool negative = false;
    double gamma = 1.0;
    double contrast = 1.0;
    double brightness = 0.0;    // fraction of full scale
    std::shared_ptr<const cv::Mat> background; // subtracted when it matches the frame
    bool mathOn = false;
    int mathMode = 0;           // 0 add, 1 subtract, 2 multiply, 3 divide
    int mathValue = 0;
};

// The processed image of a raw frame (1 channel mono, 3 channels B, G, R).
// May share the raw frame's pixels when nothing changes them: read only.
cv::Mat ProcessFrame(const cv::Mat& raw, const ProcessParams& p);

// Demosaics an RGGB Bayer frame into B, G, R.
cv::Mat Demosaic(const cv::Mat& bayer);

struct FrameStatistics {
    int32_t means[4] = {0, 0, 0, 0};
    double stddevs[4] = {0, 0, 0, 0};
};

// Fills four histograms of 65536 counts (0 all/grey, 1 red, 2 green, 3 blue;
// channels 1..3 repeat channel 0 on mono images) and returns the statistics.
FrameStatistics ComputeHistograms(const cv::Mat& image, uint32_t* histograms);

// Level at which `percent` of the counts of one histogram lie below (or above,
// for `fromTop`); used for automatic levels.
int PercentileLevel(const uint32_t* histogram, int bins, double percent, bool fromTop);

} // namespace hlcam
