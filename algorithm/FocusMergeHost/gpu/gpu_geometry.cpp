/*
 * Works out how far an image must be padded for its pyramid and how many bytes each GPU buffer
 * then needs. planGpuGeometry comes first, since gpuBufferPlan reads the padded and per-level
 * sizes from its result. Neither allocates device memory, and the CPU set-up takes its margins
 * from the same plan.
 */
#include "gpu_geometry.h"

#include <cmath>

namespace edf {

GpuGeometry planGpuGeometry(int rows, int cols, int channels, int levels)
{
    GpuGeometry g;
    g.rows = rows;
    g.cols = cols;
    g.channels = channels;
    g.levels = levels;
    const int factor = static_cast<int>(std::pow(2.0, levels));
    g.padRows = rows % factor == 0 ? 0 : factor - rows % factor;
    g.padCols = cols % factor == 0 ? 0 : factor - cols % factor;
    g.paddedRows = rows + g.padRows;
    g.paddedCols = cols + g.padCols;
    g.top = g.padRows / 2;
    g.left = g.padCols / 2;
    return g;
}

std::array<GpuBufferSpec, GpuBufferCount> gpuBufferPlan(const GpuGeometry& g)
{
    const size_t C = static_cast<size_t>(g.pixelChannels());
    const size_t P = static_cast<size_t>(g.paddedRows) * g.paddedCols;
    const size_t T = static_cast<size_t>(g.baseRows()) * g.baseCols();
    const size_t image = C * g.rows * g.cols;

    std::array<GpuBufferSpec, GpuBufferCount> plan{};
    // Fills an inclusive range of the enum, so the sizes depend on the order of the GpuBuffer
    // enumerators.
    auto set = [&plan](int first, int last, size_t bytes) {
        for (int b = first; b <= last; ++b)
            plan[b].bytes = bytes;
    };
    set(InputA, InputB, image);
    set(LevelA, PredictedB, C * P);
    set(DetailA, DetailB, 2 * C * P);
    set(FirstPassA, FirstPassB, 4 * P);
    set(ActivityA, ActivityB, 4 * P);
    // Two bytes per channel and pixel of the level: 64 x 64 colour with 2 levels gives 24576 and
    // 6144, and Fused2 to Fused4 stay 0.
    for (int l = 0; l < g.levels && l < kMaxGpuLevels; ++l)
        plan[Fused0 + l].bytes = 2 * C * static_cast<size_t>(g.levelRows(l)) * g.levelCols(l);
    if (g.colour())
        set(GrayA, GrayB, T);
    plan[DecisionMap].bytes = T;
    set(WeightsA, Var, 4 * T);
    set(MergedBase, UpsampleTarget, C * P);
    plan[Result].bytes = image;
    set(StagingA, StagingB, image);
    plan[DecisionMapHost].bytes = T;
    for (int b : {StagingA, StagingB, DecisionMapHost})
        plan[b].host = true;
    return plan;
}

}  // namespace edf
