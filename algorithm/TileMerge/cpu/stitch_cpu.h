#pragma once
// CPU stitching path: two corner workers, the per-frame offset step with its
// acceptance check, and the blend into the growing panorama.
//
// One instance serves one stitching run; calls come from one thread.
#include "TileMerge.h"
#include "corner_worker.h"
#include "overlap_measures.h"
#include "panorama_ops.h"
#include "stitch_types.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

namespace tile {

struct StitchModes {
    uint32_t mainMode = 0;      // 0: overlap statistics, else frame difference
    uint32_t strict = 0;        // non-zero: static (strict) thresholds
};

// The descriptor matching of the CPU path: for every current corner the
// nearest reference descriptor, kept when the path's distance-ratio test
// passes. Appends the pairs in current-corner order. Exported for the
// library's own tests.
TILEMERGE_EXPORT void matchCpuDescriptors(const uint16_t* referenceTable, int referenceCount,
                                          const uint16_t* currentTable, int currentCount,
                                          std::vector<MatchPair>& pairs);

class CpuStitcher {
public:
    CpuStitcher();
    ~CpuStitcher();
    CpuStitcher(const CpuStitcher&) = delete;
    CpuStitcher& operator=(const CpuStitcher&) = delete;

    // Starts both workers and sizes the run; false when a worker cannot start.
    bool init(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB);
    int stitch(const uint8_t* reference, const uint8_t* current, uint32_t continuing, uint32_t scale, int32_t hintX,
               int32_t hintY, bool overlapOnly, const StitchModes& modes, uint64_t* topLeft, uint64_t* bottomRight,
               cv::Mat* panoramaOut, StitchFlags* result);
    // Stops and joins the workers and frees every buffer.
    void release();

private:
    bool offsetStep(const uint8_t* reference, const uint8_t* current, uint32_t continuing, const StitchModes& modes);
    int matchStep();
    void overlapStatistics();
    void restoreReference();
    bool blend();
    void writeOutputs(uint64_t* topLeft, uint64_t* bottomRight, cv::Mat* panoramaOut, StitchFlags* result) const;

    CornerWorker templateWorker_;
    CornerWorker searchWorker_;
    bool ready_ = false;

    int rows_ = 0, cols_ = 0, channels_ = 0, budget_ = 0;
    uint64_t limA_ = 0, limB_ = 0;
    int32_t hintX_ = 0, hintY_ = 0;
    bool overlapOnly_ = false;

    std::vector<uint8_t> keptReference_;  // last accepted frame as the panorama holds it
    bool haveReference_ = false;
    // A continuing call moves the kept reference into template_ instead of
    // copying it; restoreReference() moves it back unless the blend replaced
    // the kept reference (referenceWritten_).
    bool referenceInTemplate_ = false;
    bool referenceWritten_ = false;
    std::vector<uint8_t> current_;
    std::vector<uint8_t> template_;
    std::vector<uint8_t> previous_;
    // Smoothed gray of previous_ for the frame-difference check, valid once
    // a check ran on the current panorama; the current frame's beside it.
    std::vector<uint8_t> previousSmoothed_, currentSmoothed_;
    bool previousSmoothedValid_ = false;
    std::vector<uint8_t> overlapRefGray_;             // gray of the reference's overlap (colour runs)
    std::vector<uint8_t> smoothedRef_, smoothedCur_;  // smoothed overlaps at even rows and columns
    BlendScratch blendScratch_;

    cv::Mat panorama_;   // owned; shared with the caller through its header
    ContentBox box_;
    StitchFlags flags_{};
};

}  // namespace tile
