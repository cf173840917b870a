// The simulated specimen: a "world" image somewhat larger than the sensor, so
// that the field of view can drift across it. Generated once per size and
// kind and shared by every camera that needs it (immutable after creation).
#pragma once

#include "CameraModel.h"

#include <opencv2/core.hpp>

#include <memory>

namespace hlcam {

struct Scene {
    int viewWidth = 0;  // the sensor size the scene was made for
    int viewHeight = 0;
    int margin = 0;     // world = view + 2 * margin in each direction
    bool colour = false;
    cv::Mat sharp;      // CV_16UC1 or CV_16UC3 (B, G, R): radiance 0..65535
    cv::Mat blurred;    // the same, defocused; empty unless requested
};

// The shared scene for a sensor size; thread-safe; generation takes up to a
// few hundred milliseconds for the largest sensors.
std::shared_ptr<const Scene> SceneFor(int width, int height, bool colour, SceneKind kind,
                                      bool withBlur);

} // namespace hlcam
