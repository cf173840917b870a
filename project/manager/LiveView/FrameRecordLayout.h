// What the live view's sources know of the camera library's frame record:
// the two formats a frame is asked for in and where the record keeps the
// pointer to the camera's histograms.
#pragma once

#include "HvImage.h"

#include <cstddef>
#include <cstdint>

namespace liveview {

constexpr uint8_t kRawFormat = 16;   // the sensor's samples as they come
constexpr uint8_t kUsualFormat = 17; // the frame as the live view shows it
// Offset of the histogram pointer in the frame record (4 channels x 65536 u32 behind it).
constexpr size_t kHistogramPointer = offsetof(HVCAM_FRAME, buffer2);

} // namespace liveview
