#pragma once
// Building blocks of the CPU path: sample conversion, intensity scale,
// borders, the Gaussian pre-filter, gradients and the PSF <-> transfer
// function conversion. Arrays are row-major without gaps; the callers own
// them and size them as each function says.
#include "workspace.h"

#include <functional>

namespace deblur {

// Samples (8-bit for data type 0, 16-bit host order for 1) to floats, exactly.
DEBLURENGINE_EXPORT void loadGray(const void* samples, int dataType, int h, int w, float* plane);
DEBLURENGINE_EXPORT void loadRgb(const void* samples, int dataType, int h, int w, float* r, float* g,
                                 float* b);

// Normalised grey image or luminance into `out` (h x w); returns the intensity
// scale, 255 when the largest sample exceeds 255 and 1 otherwise.
DEBLURENGINE_EXPORT int normalizeGray(const float* plane, int h, int w, float* out);
DEBLURENGINE_EXPORT int normalizeRgb(const float* r, const float* g, const float* b, int h, int w,
                                     float* out);

// Every element divided by 255 and then by the scale, in place.
DEBLURENGINE_EXPORT void toUnitRange(float* plane, int h, int w, int scale);

// Float planes back to samples: scale * x * 255, clamped to the sample range
// (a value that is not a number becomes 0) and truncated toward zero.
DEBLURENGINE_EXPORT void storeGray(const float* plane, int h, int w, int scale, int dataType, void* out);
DEBLURENGINE_EXPORT void storeRgb(const float* r, const float* g, const float* b, int h, int w, int scale,
                                  int dataType, void* out);

// 31-pixel mirrored border without repeating the edge pixel: h x w into
// (h + 62) x (w + 62). Needs h, w >= 32.
DEBLURENGINE_EXPORT void esBoundGray(const float* in, int h, int w, float* out);

// 31-pixel replicated border: h x w into (h + 62) x (w + 62).
DEBLURENGINE_EXPORT void gauBound(const float* in, int h, int w, float* out);

// The 7 x 7 Gaussian (sigma 1) weights, row-major.
DEBLURENGINE_EXPORT const float* gaussWeights();

// 7 x 7 Gaussian of an h2 x w2 array; the 3-pixel frame is copied unfiltered.
DEBLURENGINE_EXPORT void gaussFilterCalc(const float* in, int h2, int w2, float* out);

// The centre h x w of an (h + 62) x (w + 62) array.
DEBLURENGINE_EXPORT void takeBoundOut(const float* in, int h, int w, float* out);

// Circular forward differences along the rows (X) and the columns (Y).
DEBLURENGINE_EXPORT void gradXFilter(const float* in, int h, int w, float* out);
DEBLURENGINE_EXPORT void gradYFilter(const float* in, int h, int w, float* out);

// Transfer function (h x w) of a k x k kernel centred at (k/2, k/2); the
// imaginary parts are cleared when they are round-off. Uses the workspace's
// otfOutTemp, otfOut and psfotfInComplexFft.
DEBLURENGINE_EXPORT bool psf2otf(Workspace& ws, const float* psf, int k, int h, int w, Cpx* out);

// The k x k kernel around the origin of the inverse transform of
// ws.b.Kcomplex (h x w) into psf. Uses psfotfComplexOut, otfOutTemp, otfOut.
DEBLURENGINE_EXPORT bool otf2psf(Workspace& ws, int h, int w, int k, float* psf);

// Called at the start of every pass of the minimisation with its state: the
// tolerance tol2, the interval [a, b], the best point x and the middle xm.
using BrentPass = std::function<void(float tol2, float a, float b, float x, float xm)>;

// Bounded Brent minimisation of f on [a, b] in single precision with the
// tolerance 0.0001, ended after maxEvaluations evaluations of f at the latest.
DEBLURENGINE_EXPORT float brentMinimise(const std::function<float(float)>& f, float a, float b,
                                        int maxEvaluations, const BrentPass& onPass = {});

// The same minimisation over the logarithm of x, for 0 < a < b: returns the
// x found. For a multiplier whose useful values span many decades: a search
// over x itself takes its steps near the upper end, cannot tell values below
// its tolerance apart, and where f is flat up there may end there. onPass
// sees the logarithms.
DEBLURENGINE_EXPORT float brentMinimiseLog(const std::function<float(float)>& f, float a, float b,
                                           int maxEvaluations, const BrentPass& onPass = {});

}  // namespace deblur
