#pragma once
// Blind deconvolution of one still image at a time.
//
// The point-spread function is estimated from the image itself and the image
// is then deconvolved with a regularised inverse filter. Images are grey (one
// sample per pixel) or colour (three interleaved samples), 8-bit (data type 0)
// or 16-bit (data type 1) unsigned, rows packed without gaps.
//
// Calling order: initDeconv, initStopFlagAndPer, deconvCalc, ... uinitDeconv.
// The state is process-wide and serves one image at a time: initDeconv,
// deconvCalc and uinitDeconv must not overlap. getCalcPer and setStopCalc are
// thread-safe and meant to be called from other threads while deconvCalc runs.
// No exception leaves these functions.

#include "deblurengine_export.h"

extern "C" {

// Sets the library up for images of height x width pixels with `channels`
// samples per pixel, `iterations` outer passes of the estimation and a square
// kernel of kernelSize pixels. Refuses images under 32 x 32 and kernels that
// do not fit inside the image. A set-up for another size frees the previous
// buffers first.
DEBLURENGINE_EXPORT bool initDeconv(int height, int width, int channels, int dataType,
                                    int iterations, int kernelSize);

// Deconvolves `data` into `out`; both hold height x width x chNum samples of
// the given data type and belong to the caller. `data` is only read; `out` is
// written only when the result is true (false on a stop request, on arguments
// that do not match the set-up, or on a failure).
DEBLURENGINE_EXPORT bool deconvCalc(const void* data, int dataType, int chNum, int height,
                                    int width, void* out);

// Frees the buffers of the set-up. Always returns true.
DEBLURENGINE_EXPORT bool uinitDeconv();

// The progress of the running deconvolution, 0 to 1 (1 once out is written).
DEBLURENGINE_EXPORT float getCalcPer();

// Asks the running (and every later) deconvolution to stop, until
// initStopFlagAndPer. Always returns true.
DEBLURENGINE_EXPORT bool setStopCalc();

// Clears the stop request and the progress. Always returns true.
DEBLURENGINE_EXPORT bool initStopFlagAndPer();

}  // extern "C"
