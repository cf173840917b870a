/*
 * Merges two images by driving a GpuKernels object through an image pyramid: pad, split each input
 * into detail levels and a small base, fuse both, rebuild and crop. Steps hand their data on
 * through the shared buffer set, so each launch relies on what earlier ones left there. Details
 * are chosen by local activity, while the base is blended with weights that the guided filter
 * derives from a cleaned decision map. Level, blur and filter planes are reused for new content,
 * so the order of launches must be kept.
 */
#include "gpu_merge_sequence.h"

#include "region_clean.h"

#include <opencv2/core.hpp>

namespace edf {

void cleanDecisionMap(unsigned char* map, int rows, int cols)
{
    // The region cleaning works on maps of 0 and 255.
    cv::Mat m(rows, cols, CV_8UC1, map);
    const size_t n = m.total();
    for (size_t i = 0; i < n; ++i)
        map[i] = map[i] ? 255 : 0;
    // m shares the bytes of map, so the result is read back through map below. Zeros go first: a
    // region of 1 with 990 pixels around a hole of 30 grows to 1020 and stays, while the other
    // order would delete it.
    removeSmallRegions(m, kRegionLimit, 0, Connect4);
    removeSmallRegions(m, kRegionLimit, 1, Connect4);
    for (size_t i = 0; i < n; ++i)
        map[i] = map[i] ? 1 : 0;
}

bool runGpuGuidedFilter(GpuKernels& k, const GpuBufferSet& b, GpuHandle guide, GpuHandle map, bool inverted,
                        GpuHandle q, int Hb, int Wb)
{
    // The && chain stops at the first failed launch. PlaneTemp holds one product at a time, and
    // MeanIp and MeanII are overwritten once Cov and Var are formed. A flat guide gives Cov = Var
    // = 0, so a = 0, b = meanP and q is the averaged map.
    return k.guideInput(guide, map, Hb, Wb, inverted, b[PlaneI], b[PlaneP]) &&
           k.meanBlur(b[PlaneI], b[PlaneP], Hb, Wb, b[MeanI], b[MeanP]) &&
           k.product(b[PlaneI], b[PlaneP], Hb, Wb, b[PlaneTemp]) && k.meanBlurSingle(b[PlaneTemp], Hb, Wb, b[MeanIp]) &&
           k.product(b[MeanI], b[MeanP], Hb, Wb, b[PlaneTemp]) && k.subtract(b[MeanIp], b[PlaneTemp], Hb, Wb, b[Cov]) &&
           k.product(b[PlaneI], b[PlaneI], Hb, Wb, b[PlaneTemp]) && k.meanBlurSingle(b[PlaneTemp], Hb, Wb, b[MeanII]) &&
           k.product(b[MeanI], b[MeanI], Hb, Wb, b[PlaneTemp]) && k.subtract(b[MeanII], b[PlaneTemp], Hb, Wb, b[Var]) &&
           // a = cov / (var + eps) into MeanIp, b = meanP - a * meanI into MeanII
           k.divide(b[Cov], b[Var], Hb, Wb, b[MeanIp]) && k.product(b[MeanIp], b[MeanI], Hb, Wb, b[PlaneTemp]) &&
           k.subtract(b[MeanP], b[PlaneTemp], Hb, Wb, b[MeanII]) &&
           // mean of a into Cov, mean of b into Var; q = I * mean(a) + mean(b)
           k.meanBlur(b[MeanIp], b[MeanII], Hb, Wb, b[Cov], b[Var]) &&
           k.product(b[PlaneI], b[Cov], Hb, Wb, b[PlaneTemp]) && k.add(b[PlaneTemp], b[Var], Hb, Wb, q);
}

bool runGpuMergeSequence(GpuKernels& k, const GpuGeometry& g, const GpuBufferSet& b, const char** failedStep)
{
    const char* step = "";
    // Sets step before done() copies it out, which is why failures return done(fail(...)).
    auto fail = [&](const char* name) {
        step = name;
        return false;
    };
    auto done = [&](bool ok) {
        if (failedStep != nullptr)
            *failedStep = ok ? nullptr : step;
        return ok;
    };
    const int Hp = g.paddedRows, Wp = g.paddedCols;

    // Level 0: the inputs padded by mirroring.
    for (auto [in, level] : {std::pair{InputA, LevelA}, std::pair{InputB, LevelB}}) {
        // Rows go first: the column pass also reads the filled margin rows, which gives the
        // corners their pixels.
        if (!k.mirrorRows(b[in], g.rows, g.cols, g.top, g.left, b[level], Hp, Wp) ||
            !k.mirrorCols(b[level], g.rows, g.cols, g.top, g.left, Hp, Wp))
            return done(fail("padding"));
    }

    struct Side {
        GpuBuffer level, row, blurred, decimated, predicted, detail, firstPass, activity;
    };
    const Side sides[2] = {{LevelA, RowPassA, BlurredA, DecimatedA, PredictedA, DetailA, FirstPassA, ActivityA},
                           {LevelB, RowPassB, BlurredB, DecimatedB, PredictedB, DetailB, FirstPassB, ActivityB}};
    for (int l = 0; l < g.levels; ++l) {
        const int H = g.levelRows(l), W = g.levelCols(l);
        for (const Side& s : sides) {
            // keepEven zeroes three of four pixels, so the second blur uses s = 2, a gain of 2 per
            // pass. A flat 100 gives (800 + 4) >> 3 = 100 in both passes, hence detail 0.
            if (!k.gauss5Rows(b[s.level], H, W, 1, b[s.row]) || !k.gauss5Cols(b[s.row], H, W, 1, b[s.blurred]) ||
                !k.keepEven(b[s.blurred], H, W, b[s.decimated]) || !k.gauss5Rows(b[s.decimated], H, W, 2, b[s.row]) ||
                !k.gauss5Cols(b[s.row], H, W, 2, b[s.predicted]) ||
                !k.difference(b[s.level], b[s.predicted], H, W, b[s.detail]) ||
                !k.activityCols(b[s.detail], H, W, b[s.firstPass]) ||
                !k.activityRows(b[s.firstPass], H, W, b[s.activity]))
                return done(fail("pyramid level"));
        }
        if (!k.chooseDetail(b[DetailA], b[DetailB], b[ActivityA], b[ActivityB], H, W, b[Fused0 + l]))
            return done(fail("detail choice"));
        // Overwrites the level, so the detail must be taken before; after the last round LevelA
        // and LevelB hold the base.
        if (!k.downSample(b[BlurredA], H, W, b[LevelA]) || !k.downSample(b[BlurredB], H, W, b[LevelB]))
            return done(fail("pyramid level"));
    }

    // The base: decision map, cleaned on the host, guided filter, blend.
    const int Hb = g.baseRows(), Wb = g.baseCols();
    // A one-channel base is its own guide; the blend below uses the level buffers in either case.
    GpuHandle guideA = b[LevelA], guideB = b[LevelB];
    if (g.colour()) {
        if (!k.toGray(b[LevelA], Hb, Wb, b[GrayA]) || !k.toGray(b[LevelB], Hb, Wb, b[GrayB]))
            return done(fail("gray base"));
        guideA = b[GrayA];
        guideB = b[GrayB];
    }
    if (!k.maxContrast(guideA, guideB, Hb, Wb, b[DecisionMap]))
        return done(fail("decision map"));
    GpuHandle map = nullptr;
    if (!k.cleanMap(b[DecisionMap], Hb, Wb, &map))
        return done(fail("decision map cleaning"));

    // Both runs share the scratch planes, so they must not overlap.
    if (!runGpuGuidedFilter(k, b, guideA, map, false, b[WeightsA], Hb, Wb) ||
        !runGpuGuidedFilter(k, b, guideB, map, true, b[WeightsB], Hb, Wb))
        return done(fail("guided filter"));
    if (!k.composeBase(b[LevelA], b[LevelB], b[WeightsA], b[WeightsB], Hb, Wb, b[MergedBase]))
        return done(fail("base composition"));

    // Collapse the pyramid.
    for (int l = g.levels - 1; l >= 0; --l) {
        // Size of the coarser image; doubled, it must equal level l, or Fused0 + l would be read
        // with the wrong row length.
        const int H = g.levelRows(l + 1), W = g.levelCols(l + 1);
        // upSample writes one target pixel in four, so stale content must be zeroed first.
        // MergedBase is both source and result and doubles per round, so it needs room for the
        // full padded image.
        if (!k.zero(b[UpsampleTarget], 2 * H, 2 * W) || !k.upSample(b[MergedBase], H, W, b[UpsampleTarget]) ||
            !k.gauss5Rows(b[UpsampleTarget], 2 * H, 2 * W, 2, b[RowPassA]) ||
            !k.gauss5Cols(b[RowPassA], 2 * H, 2 * W, 2, b[BlurredA]) ||
            !k.addDetail(b[BlurredA], b[Fused0 + l], 2 * H, 2 * W, b[MergedBase]))
            return done(fail("reconstruction"));
    }
    if (!k.takeOut(b[MergedBase], g.rows, g.cols, g.top, g.left, b[Result], Hp, Wp))
        return done(fail("crop"));
    return done(true);
}

}  // namespace edf
