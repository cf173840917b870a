#pragma once
// Stand-in for the maker's multi-image library, as far as live focus merging
// uses it: set up once per run for a frame geometry, merge each new frame
// into the accumulation image in place, release. One run at a time per
// process; the calls come from one thread at a time.
//
// Frame records here have their buffer pointer at the PIXELS (8 or 16-bit
// samples, 1 or 3 channels in blue, green, red order, rows of widthStep
// bytes).
#include "HvImage.h"
#include "batchpixels_export.h"

class BATCHPIXELS_EXPORT BatchPixels
{
public:
    // Frames of height x width pixels with `channels` channels; `layers`
    // pyramid levels (clamped to 0 .. 5). False for an impossible geometry,
    // among them a side below 2^layers; nothing is set up then.
    static bool InitEDF(int height, int width, int channels, int layers);
    // Merges `frame` into `accumulation` (same geometry) in place: each pixel
    // of the accumulation takes its value from the better-focused of the two.
    // Deeper than 8-bit samples keep their full values. False (the
    // accumulation unchanged) when the two do not fit the set-up.
    static bool EDF(const HVCAM_FRAME* frame, HVCAM_FRAME* accumulation);
    static void UninitEDF();
};
