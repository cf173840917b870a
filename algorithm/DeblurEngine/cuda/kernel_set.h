#pragma once
// The GPU path's kernels as one interface: the CUDA implementation launches
// them (16 x 16 blocks for images, 16 threads for vectors), the host one runs
// the same element functions in loops. Pointers are device (or pinned)
// memory of the device the set belongs to. Each returns false when its
// launch fails.
#include "cuda/element_ops.h"
#include "deblurengine_export.h"

namespace deblur::gpu {

class DEBLURENGINE_EXPORT KernelSet {
public:
    virtual ~KernelSet() = default;
    // (value, 0) for each of rows x cols values.
    virtual bool buildFftComplex(const float* real, int rows, int cols, Complex* out) = 0;
    // Both parts divided by n (the scaling of an inverse transform).
    virtual bool scaleInverse(Complex* values, int n) = 0;
    virtual bool realPart(const Complex* values, int rows, int cols, float* out) = 0;
    virtual bool clearImaginary(Complex* values, int n) = 0;
    // Zero-padded k x k kernel shifted so that its centre lands on (0, 0), into
    // out (rows x cols, cleared by the caller); scratch is the shift buffer.
    virtual bool psf2otfBuild(const float* psf, int k, int rows, int cols, float* scratch, float* out) = 0;
    // The k x k kernel around the origin of a rows x cols real array.
    virtual bool otf2psfBuild(const float* real, float* scratch, int rows, int cols, int k, float* psf) = 0;

    // Borders, pre-filter and gradients (rows x cols sources; bordered
    // outputs of (rows + 62) x (cols + 62)).
    virtual bool mirroredBorder(const float* src, int rows, int cols, float* dst) = 0;
    virtual bool replicatedBorder(const float* src, int rows, int cols, float* dst) = 0;
    virtual bool gaussian(const float* src, const float* weights, int h2, int w2, float* dst) = 0;
    virtual bool gradients(const float* src, int rows, int cols, float* gx, float* gy) = 0;

    // Vector kernels of the latent step, the taper and the multiplier search.
    virtual bool weights(const float* lx, const float* ly, float p, int n, float* wx, float* wy) = 0;
    virtual bool taper(const float* alpha, const float* plane, const float* blurred, float mx, float mn, int n,
                       float* out) = 0;
    virtual bool searchTerms(const float* lapPower, const float* psfPower, const float* planeModulus, int n,
                             float* outN, float* outA, float* outB, float* outC) = 0;
    virtual bool denominator(const float* lapPower, const float* psfPower, float lam, float floor, int n,
                             float* out) = 0;
};

// The host implementation (pairs with hostDevice()).
DEBLURENGINE_EXPORT KernelSet& hostKernels();
// The CUDA implementation (pairs with cudaDevice()); without CUDA in the
// build every launch fails.
DEBLURENGINE_EXPORT KernelSet& cudaKernels();

}  // namespace deblur::gpu
