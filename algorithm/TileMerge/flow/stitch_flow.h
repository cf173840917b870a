#pragma once
// The stitching flow of every path: two corner workers, the per-frame offset
// step with its acceptance check, and the blend into the growing panorama.
// The CPU path runs it as it is; a GPU path plugs its device in (gray image
// and gradient products of the workers, zero raise, acceptance measures,
// blend) and states where its rules differ (StitchRules).
//
// One instance serves one stitching run; calls come from one thread.
#include "TileMerge.h"
#include "corner_worker.h"
#include "gpu/device_measures.h"
#include "gpu/stitch_device.h"
#include "overlap_measures.h"
#include "panorama_ops.h"
#include "stitch_types.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <memory>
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

// Where a path's flow differs from the CPU path's.
struct StitchRules {
    const char* templateWorker = "model_pid";  // thread names in the join messages
    const char* searchWorker = "match_pid";
    const char* searchStartMessage = "findHarrisCornerCoordianteThreadTwo in";
    const char* emptyCornersMessage = "HarrissCornerSPoint size is 0";        // template worker
    const char* emptyCornersMessageTwo = "HarrissCornerSPoint size is 0";     // search worker
    int minInliers = 11;                // a translation needs at least this many inliers
    bool raiseEveryFrame = false;       // zero bytes of every current frame become 1 (in the library's copy)
    bool ignoreScale = false;           // `scale` is ignored instead of refused
    bool looseOverlapThresholds = false;  // overlap check at 128 / 128 whatever the strict flag
    bool firstFrameIsReference = false;   // a new panorama's first frame is the kept reference at once
    const char* matchFailedMessage = nullptr;  // written when the matching step fails
    const char* offsetFailedMessage = nullptr;  // written when the offset step fails
    bool printOffset = false;           // " flags.offset.x" line after every matching step
    bool logChecks = false;             // the acceptance check and its outcome on the debug channel
};

TILEMERGE_EXPORT StitchRules cpuStitchRules();

class TILEMERGE_EXPORT StitchFlow {
public:
    // `device` (may be null: the CPU) is owned by the flow.
    explicit StitchFlow(const StitchRules& rules = cpuStitchRules(), std::unique_ptr<StitchDevice> device = nullptr);
    ~StitchFlow();
    StitchFlow(const StitchFlow&) = delete;
    StitchFlow& operator=(const StitchFlow&) = delete;

    // Hands the device over (owned). Only while no job is under way: the
    // workers read it inside a job only.
    void setDevice(std::unique_ptr<StitchDevice> device);

    // Starts both workers and sizes the run; false when a worker cannot start.
    // The run's size limit is limA x limB.
    bool init(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB);
    // One frame. Nothing thrown leaves it: a failure on the way (memory for
    // a growing panorama, an OpenCV error) leaves the kept reference and the
    // panorama as before the frame, reports their state and returns -1.
    int stitch(const uint8_t* reference, const uint8_t* current, uint32_t continuing, uint32_t scale, int32_t hintX,
               int32_t hintY, bool overlapOnly, const StitchModes& modes, uint64_t* topLeft, uint64_t* bottomRight,
               cv::Mat* panoramaOut, StitchFlags* result);
    // Stops and joins the workers and frees every buffer.
    void release();

private:
    int stitchStep(const uint8_t* reference, const uint8_t* current, uint32_t continuing, uint32_t scale,
                   int32_t hintX, int32_t hintY, bool overlapOnly, const StitchModes& modes, uint64_t* topLeft,
                   uint64_t* bottomRight, cv::Mat* panoramaOut, StitchFlags* result);
    bool offsetStep(const uint8_t* reference, const uint8_t* current, uint32_t continuing, const StitchModes& modes);
    int matchStep();
    void overlapStatistics();
    void restoreReference();
    bool blend();
    void writeOutputs(uint64_t* topLeft, uint64_t* bottomRight, cv::Mat* panoramaOut, StitchFlags* result) const;

    bool deviceBlend(const SPoint& placed);
    bool raiseZeros(uint8_t* frame);  // every byte 0 of a frame-sized buffer becomes 1

    const StitchRules rules_;
    std::unique_ptr<StitchDevice> device_;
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
    // Device paths: the two overlap crops and the measures' host buffers.
    std::vector<uint8_t> overlapRef_, overlapCur_;
    DeviceMeasureScratch deviceScratch_;

    cv::Mat panorama_;   // owned; shared with the caller through its header
    ContentBox box_;
    StitchFlags flags_{};
};

}  // namespace tile
