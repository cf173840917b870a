#pragma once
// The acceptance measures and the blend of the GPU stitching paths: the
// device makes the images (smoothed crops, frame difference, masks, weights,
// blend), the host reduces them (grid means, texture levels, mean difference)
// and turns the masks into distance maps. Calls come from the stitching
// flow's caller thread.
#include "stitch_device.h"

#include <cstdint>
#include <vector>

namespace tile {

// Host buffers the measures and the blend keep between frames.
struct DeviceMeasureScratch {
    std::vector<uint8_t> grayRef, grayCur, blurRef, blurCur, difference;
    std::vector<float> distanceOld, distanceNew;
};

// Integer mean absolute difference of the smoothed gray images of two
// frames; 255 (a rejection) when the device fails.
TILEMERGE_EXPORT int deviceMeanAbsFrameDiff(StitchDevice& device, const uint8_t* previous, const uint8_t* current,
                                            int rows, int cols, int channels, DeviceMeasureScratch& scratch);

// Brightness means (blurred gray on the grid of rows and columns 2, 4, ...
// up to n - 3) and texture levels (of the unblurred gray crops) of two
// overlap crops of rows x cols; not a number where nothing is measured.
TILEMERGE_EXPORT void deviceOverlapStatistics(StitchDevice& device, const uint8_t* refCrop, const uint8_t* curCrop,
                                              int rows, int cols, int channels, float* refMean, float* curMean,
                                              float* refTexture, float* curTexture, DeviceMeasureScratch& scratch);

// Blends newFrame into oldPatch (rows x cols) with distance weights: masks
// and weights on the device, distance maps on the host. oldPatch receives
// the blend; false when the device failed (oldPatch may then be partly
// written).
TILEMERGE_EXPORT bool deviceBlend(StitchDevice& device, uint8_t* oldPatch, const uint8_t* newFrame, int rows,
                                  int cols, int channels, DeviceMeasureScratch& scratch);

// Mean of a rows x cols byte image over rows and columns 2, 4, ... up to
// n - 3, summed in single precision in row order; not a number without a
// grid point.
TILEMERGE_EXPORT float evenGridMean(const uint8_t* image, int rows, int cols);

}  // namespace tile
