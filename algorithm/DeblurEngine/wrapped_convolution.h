#pragma once
// Circular convolution of an h x w real field with the autocorrelation of a
// k x k kernel: what multiplying the field's spectrum by the kernel's power
// spectrum does, computed at another transform size.
//
// The padded sizes of most images hold a large prime factor (2110 = 2 x 5 x
// 211, 1982 = 2 x 991), at which FFTW's transforms are several times slower
// than at a size of small factors. The autocorrelation reaches only k - 1
// elements either way, so the field continued circularly by that margin on
// each side and convolved at any larger size gives the same circular result
// in its centre. Each extent that does not suit the transforms is taken to
// the next one that does and holds it with both margins.
//
// The buffers belong to the workspace (Workspace::wrapped); not thread-safe,
// like the rest of the computation.
#include "fft.h"
#include "workspace.h"

namespace deblur {

// True for extents that FFTW transforms fast: multiples of 4 without a prime
// factor above 7 (an odd half length slows the real transforms down).
DEBLURENGINE_EXPORT bool suitsTransforms(int n);

// The transform extent for a circular extent n with margins of `reach`:
// n itself when it suits the transforms, else the smallest extent that does
// and holds n + 2 reach, or n again when that is not below 2n.
DEBLURENGINE_EXPORT int wrappedExtent(int n, int reach);

// Allocates the buffers for h x w fields and k x k kernels when an extent
// calls for another size; leaves them absent (and the caller on its own
// transforms) when none does or memory is short.
void allocateWrapped(Workspace& ws, int h, int w, int k);
void freeWrapped(Workspace& ws);

// True when the buffers are there for h x w fields and the run uses real
// transforms (the straight reference run transforms at the field's size).
inline bool wrappedServes(const Workspace& ws, int h, int w)
{
    return realTransforms() && ws.wrapped.field && ws.wrapped.height == h && ws.wrapped.width == w;
}

// The transfer function of the autocorrelation of psf (k x k) at the
// transform size, divided by the transform's element count.
DEBLURENGINE_EXPORT void setWrappedKernel(Workspace& ws, const float* psf, int k);

// The rows of field (h x w) convolved circularly with the autocorrelation of
// the kernel last set: take(y, row) receives row y (w values), called from
// several threads at once, each time for another row. Needs the buffers
// (ws.wrapped.field).
using ConvolvedRow = std::function<void(int y, const float* row)>;
DEBLURENGINE_EXPORT void convolveWrapped(Workspace& ws, const float* field, const ConvolvedRow& take);

}  // namespace deblur
