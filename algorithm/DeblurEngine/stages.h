#pragma once
// The stages of one deconvolution on the CPU: blind PSF estimation, then edge
// tapering and the regularised inverse filter. Each returns false when the
// stop flag was seen (or a buffer is missing); the pipelines then leave the
// caller's output alone.
#include "workspace.h"

#include <functional>

namespace deblur {

// Estimates the k x k PSF of the padded image esGuiYiData (h x w = Hp x Wp)
// with `iterations` outer passes into debOutCpu.
DEBLURENGINE_EXPORT bool estimatePsf(Workspace& ws, int h, int w, unsigned iterations);

// Row and column taper weights, the taper blend alpha and the transfer
// functions of the PSF and of the regularisation operator at h x w.
DEBLURENGINE_EXPORT bool edgetaperPrepare(Workspace& ws, int h, int w, int k);
// plane (h x w) blended with its PSF-blurred copy near the border into out.
DEBLURENGINE_EXPORT bool edgetaper(Workspace& ws, float* plane, int h, int w, float* out);

// Regularised deconvolution of rOut (grey) or rOut, gOut, bOut (colour) in place.
DEBLURENGINE_EXPORT bool deconvreg(Workspace& ws, float noisePower, int h, int w);
DEBLURENGINE_EXPORT bool deconvregRgb(Workspace& ws, float noisePower, int h, int w);

// The multiplier search on [lower, upper] over the residual terms the
// deconvolution prepared (planes = 1 grey, 3 colour): the multiplier at which
// the residual energy of the filtered image meets the target, searched on a
// logarithmic scale.
DEBLURENGINE_EXPORT float searchLagrange(Workspace& ws, float lower, float upper, float target, int h,
                                         int w, int planes);

// Evaluations after which the multiplier search returns its best point.
constexpr int kMaxSearchEvaluations = 500;

}  // namespace deblur
