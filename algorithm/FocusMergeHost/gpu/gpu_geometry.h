#pragma once
// Geometry and buffer plan shared by the two GPU paths of the stack merge.
#include "focusmergehost_export.h"

#include <array>
#include <cstddef>

namespace edf {

// Image size of a set-up, its padding to a multiple of 2^levels and the
// sizes of the pyramid levels.
struct GpuGeometry {
    int rows = 0, cols = 0, channels = 0, levels = 0;
    int padRows = 0, padCols = 0;
    int paddedRows = 0, paddedCols = 0;
    int top = 0, left = 0;  // margins above and to the left; the rest goes below and right

    bool colour() const { return channels >= 2; }
    int pixelChannels() const { return colour() ? 3 : 1; }
    int levelRows(int l) const { return paddedRows >> l; }
    int levelCols(int l) const { return paddedCols >> l; }
    int baseRows() const { return levelRows(levels); }
    int baseCols() const { return levelCols(levels); }
};

// Pads rows and cols up to a multiple of 2^levels (computed in double and
// truncated); the odd row or column of margin goes below or to the right.
FOCUSMERGEHOST_EXPORT GpuGeometry planGpuGeometry(int rows, int cols, int channels, int levels);

// Every buffer a GPU merge works on, by role.
enum GpuBuffer : int {
    InputA, InputB,            // the inputs (C x rows x cols)
    LevelA, LevelB,            // current pyramid level (level 0: the padded input)
    RowPassA, RowPassB,        // output of the vertical 5-tap passes
    BlurredA, BlurredB,        // blurred level; BlurredA is also the expanded image of the reconstruction
    DecimatedA, DecimatedB,
    PredictedA, PredictedB,
    DetailA, DetailB,          // 16-bit details
    FirstPassA, FirstPassB,    // float activity after the horizontal pass
    ActivityA, ActivityB,      // 32-bit activities
    Fused0, Fused1, Fused2, Fused3, Fused4,  // fused detail of levels 0 .. 4
    GrayA, GrayB,              // gray bases (colour only)
    DecisionMap,
    WeightsA, WeightsB,
    PlaneI, PlaneP, MeanI, MeanP, PlaneTemp, MeanIp, Cov, MeanII, Var,  // guided filter planes
    MergedBase,                // fused base, then the running reconstruction
    UpsampleTarget,
    Result,                    // the cropped result (C x rows x cols)
    StagingA, StagingB,        // page-locked host copies of the inputs (CUDA only)
    DecisionMapHost,           // page-locked host copy of the map (CUDA only)
    GpuBufferCount
};

constexpr int kMaxGpuLevels = 5;

struct GpuBufferSpec {
    size_t bytes = 0;     // 0: not used with this geometry
    bool host = false;    // page-locked host memory rather than device memory
};

// Bytes of every buffer of the CUDA merge for a geometry (the OpenCL path
// uses the device buffers of the same plan).
FOCUSMERGEHOST_EXPORT std::array<GpuBufferSpec, GpuBufferCount> gpuBufferPlan(const GpuGeometry& g);

}  // namespace edf
