// Sensor simulation: turns the scene and the camera's current settings into
// one raw frame (mono or Bayer), with exposure, gain, black level, shot and
// read noise, vignetting, hot pixels, binning, region, flips and rotation.
// Pure with respect to its inputs; safe to call from any thread.
#pragma once

#include "Scene.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

namespace hlcam {

struct RenderParams {
    int sensorWidth = 0;
    int sensorHeight = 0;
    bool colour = false;      // Bayer RGGB sensor
    int binX = 1;
    int binY = 1;
    double sumFactor = 1.0;   // signal multiplier of summed bins (1 for averaged)
    cv::Rect roi;             // in binned coordinates; empty: the whole image
    bool flipH = false;
    bool flipV = false;
    int rotation = 0;         // clockwise: 0, 90, 180, 270
    int depth = 16;           // bits per sample, 8..16
    double exposureMs = 10.0;
    double gain = 1.0;        // linear
    double sensitivity = 0.08; // fraction of full scale per ms at radiance 1, gain 1
    double blackLevel = 0.0;  // DN at the output depth
    double channelGain[3] = {1.0, 1.0, 1.0}; // B, G, R sensitivity of a colour sensor
    bool vignetting = true;
    bool hotPixels = true;
    bool particles = true;    // a few moving particles over the scene
    bool noise = true;
    int testImage = 0;        // 0 scene, 1 gradient, 2 bars
    double defocus = 0.0;     // 0 sharp .. 1 fully blurred (scene must carry blurred)
    double timeSec = 0.0;     // time since the camera was opened (moving objects)
    double driftPxPerSec = 0.0;
    int64_t scrollRows = 0;   // line scan: rows the specimen has moved (wraps)
    uint32_t seed = 1;
    std::vector<cv::Rect> maskRegions; // multi-ROI: keep only these (binned coordinates)
};

struct RenderResult {
    cv::Mat pixels;           // CV_8UC1 or CV_16UC1 (LSB-aligned), Bayer RGGB when colour
    double meanFraction = 0;  // mean signal / full scale, sampled (automatic exposure)
};

// Output size for the parameters (after binning, region and rotation).
cv::Size OutputSize(const RenderParams& p);

// Renders one frame. `out.pixels` is written in place when it already has
// the frame's size and type (the caller guarantees that no one else reads it),
// else replaced by a new matrix.
void RenderFrame(const Scene& scene, const RenderParams& p, RenderResult& out);

} // namespace hlcam
