#pragma once
// Photometric measures of the acceptance check and the distance-weighted
// blend. Images are 8-bit, packed, 1 or 3 interleaved channels (blue, green,
// red). Exported for the library's own tests only.
#include "stitch_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tile {

// Mean gray of both overlap crops (rows x cols each) after a 3 x 3 binomial
// smoothing, on the grid of every second row and column 2 .. n-3. Not a
// number when a crop has fewer than 5 rows or columns. The smoothed gray
// crops are left in smoothedRef / smoothedCur at their even rows and columns
// only ((rows / 2) x (cols / 2) pixels), as the texture measure reads them.
TILEMERGE_EXPORT void overlapGrayMean(const uint8_t* ref, const uint8_t* cur, int rows, int cols, int channels,
                                      float* refMean, float* curMean, std::vector<uint8_t>& smoothedRef,
                                      std::vector<uint8_t>& smoothedCur);

// overlapGrayMean of two gray windows of rows x cols pixels, each given by
// its first pixel and its row stride in bytes; no copy of either is made.
TILEMERGE_EXPORT void overlapGrayMeanOfGray(const uint8_t* refGray, size_t refStride, const uint8_t* curGray,
                                            size_t curStride, int rows, int cols, float* refMean, float* curMean,
                                            std::vector<uint8_t>& smoothedRef, std::vector<uint8_t>& smoothedCur);

// Texture level of one gray crop: the mean of the band-pass responses above
// 10 on the halved crop; not a number when there is none.
TILEMERGE_EXPORT float overlapTextureLevel(const uint8_t* gray, int rows, int cols);

// Texture levels of the two crops of rows x cols pixels from the halved
// smoothed crops that overlapGrayMean leaves behind.
TILEMERGE_EXPORT void overlapTextureMean(const uint8_t* refHalf, const uint8_t* curHalf, int rows, int cols,
                                         float* refTexture, float* curTexture);

// Integer mean absolute difference of two frames after a 5-tap smoothing.
TILEMERGE_EXPORT int meanAbsFrameDiff(const uint8_t* previous, const uint8_t* current, int rows, int cols,
                                      int channels);

// The two steps of meanAbsFrameDiff: the 5-tap smoothing of a gray image
// (rows x cols, packed) and the integer mean absolute difference of two
// smoothed images (255 when they differ in size or are empty).
TILEMERGE_EXPORT void smoothGray5(const uint8_t* gray, int rows, int cols, std::vector<uint8_t>& smoothed);
TILEMERGE_EXPORT int meanAbsDifference(const std::vector<uint8_t>& p, const std::vector<uint8_t>& q);

// Working memory of the blend, kept by a caller that blends every frame so
// that the frame-sized maps are not allocated anew each time.
struct BlendScratch {
    std::vector<float> oldDistance, newDistance;
    std::vector<uint8_t> weights;
    // Distance map of a frame without empty pixels depends on its size only
    // (the zeros are its outer ring): kept for frames of frameRows x frameCols.
    std::vector<float> fullFrameDistance;
    int frameRows = 0, frameCols = 0;
};

// Blend weight per pixel (255: keep the old panorama, 0: take the new frame).
TILEMERGE_EXPORT void featherWeightMap(const uint8_t* oldPatch, const uint8_t* newFrame, int rows, int cols,
                                       int channels, std::vector<uint8_t>& weights, BlendScratch* scratch = nullptr);

// Blends newFrame into oldPatch with featherWeightMap's weights; the result
// replaces both buffers.
TILEMERGE_EXPORT void blendFrameIntoPatch(uint8_t* oldPatch, uint8_t* newFrame, int rows, int cols, int channels,
                                          BlendScratch* scratch = nullptr);

// blendFrameIntoPatch on a window of a larger image (rows windowStride bytes
// apart), blended in place; the result also goes to newFrame and, when
// given, to `copy` (packed, rows x cols x channels).
TILEMERGE_EXPORT void blendFrameIntoWindow(uint8_t* window, size_t windowStride, uint8_t* newFrame, int rows,
                                           int cols, int channels, BlendScratch* scratch, uint8_t* copy);

}  // namespace tile
