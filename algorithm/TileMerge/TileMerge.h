#pragma once
// Live stitching of successive camera frames into one growing panorama.
//
// One stitching run at a time per process: initJoint, then
// stichingImagedJoint for every frame (the first with continuing = 0), then
// uinitJoint. The three calls come from one caller thread and are not
// re-entrant. No exception leaves them.

#include "tilemerge_export.h"

#include <opencv2/core.hpp>

#include <cstdint>

// Per-frame result record: ten 32-bit fields, 40 bytes.
struct StitchFlags {
    float ref_mean;      // mean gray level of the reference's overlap
    float cur_mean;      // mean gray level of the current frame's overlap
    float ref_texture;   // texture level of the reference's overlap
    float cur_texture;   // texture level of the current frame's overlap
    int32_t match_num;   // consensus inliers of the last translation estimate
    struct { int32_t x, y; } offset;    // current frame relative to the reference
    struct { int32_t x, y; } position;  // panorama position of the last placed frame
    int32_t stitch_flags;               // 1 when the frame passed the acceptance check
};
static_assert(sizeof(StitchFlags) == 40, "StitchFlags is a 40-byte record");

extern "C" {

// Sets a stitching run up for frames of rows x cols pixels with `channels`
// (1 or 3, blue-green-red) channels. p sets the corner budget; the call
// returns 1 once the panorama holds at least limA x limB pixels.
// GStitchMainMode 0 checks overlap statistics, non-zero the frame difference;
// GstaticMainDynamicFlag non-zero selects the strict thresholds.
// Returns true when a path is ready.
TILEMERGE_EXPORT bool initJoint(uint32_t rows, uint32_t cols, uint32_t channels, uint32_t p,
                                uint32_t limA, uint32_t limB, uint32_t GStitchMainMode,
                                uint32_t GstaticMainDynamicFlag);

// Stitches `current` (rows x cols x channels bytes, packed; only read) into
// the panorama. With continuing = 0 a new panorama starts from `reference`
// (only read). The panorama matrix is owned by the library: *panorama is
// assigned to it and shares its pixels until growth reallocates them.
// topLeft/bottomRight receive the content box ({x, y} with x in the low
// 32 bits), *result the record. Returns -1 when no usable translation was
// found or the call was refused, 1 when the panorama reached the size limit,
// else 0. Arguments 8 to 11 are written in every case.
TILEMERGE_EXPORT int stichingImagedJoint(const unsigned char* reference, const unsigned char* current,
                                         uint32_t continuing, uint32_t scale, int32_t hintX,
                                         int32_t hintY, unsigned char overlapOnly, uint64_t* topLeft,
                                         uint64_t* bottomRight, cv::Mat* panorama, StitchFlags* result);

// Releases the run: stops and joins the workers and frees every buffer.
TILEMERGE_EXPORT bool uinitJoint();

}  // extern "C"
