#pragma once
// The geometry and buffer plan of the GPU pyramid fusion, fixed for one
// image size, channel count and level count. Plain host code.
#include "focusmergeengine_export.h"

#include <cstddef>
#include <string>

namespace fuse {

struct FOCUSMERGEENGINE_EXPORT FusePlan {
    int rows = 0, cols = 0, channels = 0, levels = 0;
    int padRows = 0, padCols = 0;        // up to the next multiple of 2^levels
    int paddedRows = 0, paddedCols = 0;  // rows + padRows, cols + padCols
    int top = 0, bottom = 0, left = 0, right = 0;  // the smaller half first

    // Bytes of one 8-bit image of the call (input copies, staging buffers).
    size_t inputBytes() const;
    // Bytes of one full-size 16-bit working buffer.
    size_t planeBytes() const;
    // Bytes of the fused detail of level l.
    size_t detailBytes(int l) const;
    // Width and height of level l.
    int levelCols(int l) const { return paddedCols >> l; }
    int levelRows(int l) const { return paddedRows >> l; }
    // Device bytes: the two input copies, the sixteen working buffers and
    // the fused details.
    size_t deviceBytes() const;
};

// The plan of rows x cols x channels images over `levels` levels.
FOCUSMERGEENGINE_EXPORT FusePlan MakeFusePlan(int rows, int cols, int channels, int levels);

// "EDF allocating  <MB> Mbytes of gpu memory" (without the line end).
FOCUSMERGEENGINE_EXPORT std::string AllocationMessage(const FusePlan& plan);

// The number of 16-bit working buffers of the plan (level, blurred, row
// pass, decimated, predicted, detail and measure of each input, the result
// and the upsample target).
constexpr int kWorkingBuffers = 16;

}  // namespace fuse
