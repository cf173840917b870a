#pragma once
// Region copies, overlap cuts, zero bands, content box and panorama growth.
// Images are 8-bit, packed, channels interleaved; rectangles are half-open.
// Exported for the library's own tests only.
#include "stitch_types.h"

#include <opencv2/core.hpp>

#include <cstdint>

namespace tile {

// Copies rows [r0, r1) x cols [c0, c1) of a large packed image into `out`.
TILEMERGE_EXPORT bool bigImgToSmallImgByRowCol(const uint8_t* big, int r0, int r1, int c0, int c1, int bigRows,
                                               int bigCols, int channels, ImageShape* shape, uint8_t* out);

// Writes a packed small image into rows [r0, r1) x cols [c0, c1) of `big`.
TILEMERGE_EXPORT bool willSmallImgToBigImgAssignRowCol(const uint8_t* small, int smallCols, int r0, int r1, int c0,
                                                       int c1, int bigRows, int bigCols, int channels, uint8_t* big);

// The overlap of the reference at (x, y) in the panorama and the current
// frame at (x + dx, y + dy): both crops, of one size. Fails when the buffers
// are missing or the two frames do not overlap.
TILEMERGE_EXPORT bool extractOverlapRegion(const uint8_t* panorama, const ImageShape& panoramaShape,
                                           const uint8_t* current, const ImageShape& currentShape, int x, int y,
                                           int dx, int dy, ImageShape* referenceCrop, ImageShape* currentCrop,
                                           uint8_t* referenceOut, uint8_t* currentOut);

// Zero bands: columns [c0, c1) of every row, or rows [r0, r1).
TILEMERGE_EXPORT bool corresRowAllColZero(uint8_t* image, int rows, int rowLength, int c0, int c1);
TILEMERGE_EXPORT bool corresRowAllColZero(float* image, int rows, int rowLength, int c0, int c1);
TILEMERGE_EXPORT bool corresColAllRowZero(uint8_t* image, int rows, int rowLength, int r0, int r1);
TILEMERGE_EXPORT bool corresColAllRowZero(float* image, int rows, int rowLength, int r0, int r1);

// Content box: top-left {x0, y0} and exclusive bottom-right {x1, y1}.
struct ContentBox {
    SPoint topLeft{0, 0};
    SPoint bottomRight{0, 0};
};

TILEMERGE_EXPORT void updateStitchedBox(ContentBox& box, int frameRows, int frameCols, SPoint framePosition);

// Grows the panorama by one frame size on a side the new frame at
// position + offset would reach, shifting position and box with it.
TILEMERGE_EXPORT void growPanoramaCanvas(cv::Mat& panorama, int frameRows, int frameCols, SPoint offset,
                                         SPoint& position, ContentBox& box);

}  // namespace tile
