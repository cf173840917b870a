#pragma once
// The stages of the GPU path on the buffers and plans of the GPU set-up:
// blind PSF estimation on the padded image, edge taper, and the regularised
// deconvolution with its multiplier search. Each returns false on a stop
// request seen at one of its checks, on a failed transform and on a missing
// buffer ("ptr is null"); the caller's output is never touched by them.
#include "cuda/device_api.h"
#include "cuda/kernel_set.h"

namespace deblur::gpu {

struct GpuRun {
    DeviceApi& device;
    KernelSet& kernels;
    int kernel;    // side of the square PSF
    int channels;  // as given to the set-up
};

// Smooths the padded image (rows x cols) in place and leaves the k x k PSF in
// psfOut (pinned); with no iterations the centred single-pixel kernel.
DEBLURENGINE_EXPORT bool psfEstimationCuda(GpuRun& run, float* image, int rows, int cols, int iterations,
                                           float* psfOut);
// Taper weights into lambda_lOutCuda and the transfer functions of the PSF
// (otfComplexOutCuda) and of the regularisation operator
// (LapotfComplexOutCuda) at h x w, from the PSF in psf (pinned).
DEBLURENGINE_EXPORT bool edgetaperPrepareCuda(GpuRun& run, const float* psf, int h, int w);
// The plane (h x w) blended with its PSF-blurred copy near the border, in place.
DEBLURENGINE_EXPORT bool edgetaperCuda(GpuRun& run, float* plane, int h, int w);
// Regularised deconvolution of one plane, or of three with one multiplier, in place.
DEBLURENGINE_EXPORT bool deconvregCuda(GpuRun& run, float* plane, float noisePower, int h, int w);
DEBLURENGINE_EXPORT bool deconvregRgbCuda(GpuRun& run, float* const planes[3], float noisePower, int h, int w);

// The multiplier searches over the terms in the pinned search buffers: the
// grey residual, and the colour one (which prints two lines per pass).
DEBLURENGINE_EXPORT float searchLagrangeCuda(float lower, float upper, float target, int h, int w);
DEBLURENGINE_EXPORT float searchLagrangeRgbCuda(float lower, float upper, float target, int h, int w);

}  // namespace deblur::gpu
