#pragma once
// The GPU path's kernels as one interface: the CUDA implementation launches
// them (16 x 16 blocks for images, 16 threads for vectors), the host one runs
// the same element functions in loops (kernel_set_on.h holds both). Pointers
// are device (or pinned) memory of the device the set belongs to; n counts
// elements. Each returns false when its launch fails.
#include "cuda/element_ops.h"
#include "deblurengine_export.h"

namespace deblur::gpu {

class DEBLURENGINE_EXPORT KernelSet {
public:
    virtual ~KernelSet() = default;

    // Samples of the staging buffer (interleaved, 8- or 16-bit) into one or
    // three float planes, and back: trunc(clamp(scale x value x 255)).
    virtual bool loadSamples(const void* staging, int dataType, int channels, int n, float* p0, float* p1,
                             float* p2) = 0;
    virtual bool storeSamples(const float* p0, const float* p1, const float* p2, int channels, int n, float scale,
                              int dataType, void* staging) = 0;
    // Luminance of three planes in 0..1.
    virtual bool luminance(const float* r, const float* g, const float* b, int n, float* out) = 0;
    // out := in / first / second (in place allowed).
    virtual bool divide(const float* in, int n, float first, float second, float* out) = 0;

    // (value, 0) for each of rows x cols values.
    virtual bool buildFftComplex(const float* real, int rows, int cols, Complex* out) = 0;
    // Both parts divided by n (the scaling of an inverse transform).
    virtual bool scaleInverse(Complex* values, int n) = 0;
    virtual bool realPart(const Complex* values, int rows, int cols, float* out) = 0;
    virtual bool clearImaginary(Complex* values, int n) = 0;
    virtual bool complexMul(const Complex* a, const Complex* b, int n, Complex* out) = 0;
    virtual bool conjugateOf(const Complex* in, int n, Complex* out) = 0;
    virtual bool powerOf(const Complex* in, int n, float* out) = 0;
    virtual bool modulusOf(const Complex* in, int n, float* out) = 0;
    // num := num / den, both parts, in place.
    virtual bool divideComplex(Complex* num, const float* den, int n) = 0;

    // Zero-padded k x k kernel shifted so that its centre lands on (0, 0), into
    // out (rows x cols, cleared by the caller); scratch is the shift buffer.
    virtual bool psf2otfBuild(const float* psf, int k, int rows, int cols, float* scratch, float* out) = 0;
    // The k x k kernel around the origin of a rows x cols real array.
    virtual bool otf2psfBuild(const float* real, float* scratch, int rows, int cols, int k, float* psf) = 0;

    // Borders, pre-filter and gradients (rows x cols sources; bordered
    // outputs of (rows + 62) x (cols + 62)); centre takes the rows x cols
    // middle of a bordered array back out.
    virtual bool mirroredBorder(const float* src, int rows, int cols, float* dst) = 0;
    virtual bool replicatedBorder(const float* src, int rows, int cols, float* dst) = 0;
    virtual bool centre(const float* src, int rows, int cols, float* dst) = 0;
    virtual bool gaussian(const float* src, const float* weights, int h2, int w2, float* dst) = 0;
    virtual bool gradients(const float* src, int rows, int cols, float* gx, float* gy) = 0;

    // The latent step: conj(K), |K|^2 and |K|^2 + beta; conj(K) B and its
    // quotient by that factor; the operator's spectra times |K|^2 and its
    // weighted term; the conjugate-gradient updates.
    virtual bool conjCalc(const Complex* k, int n, float beta, Complex* conjOut, float* powerOut,
                          float* factorOut) = 0;
    virtual bool latentSpectrum(const Complex* conjK, const Complex* b, int n, const float* factor,
                                Complex* productOut, Complex* latentOut) = 0;
    virtual bool weights(const float* lx, const float* ly, float p, int n, float* wx, float* wy) = 0;
    virtual bool scaleByPower(Complex* x, Complex* y, const float* pk, int n) = 0;
    virtual bool addWeighted(float* outX, float* outY, const float* xX, const float* xY, const float* wX,
                             const float* wY, float beta, int n) = 0;
    virtual bool cgStart(const float* bX, const float* bY, const float* axX, const float* axY, int n, float* rX,
                         float* rY, float* dX, float* dY) = 0;
    virtual bool squaredNorm(const float* x, const float* y, int n, float* out) = 0;
    virtual bool dotProducts(const float* dX, const float* dY, const float* adX, const float* adY, int n,
                             float* out) = 0;
    virtual bool cgStep(const float* dX, const float* dY, const float* adX, const float* adY, float* xX, float* xY,
                        float* rX, float* rY, float alpha, int n) = 0;
    virtual bool cgDirection(float* dX, float* dY, const float* rX, const float* rY, float ratio, int n) = 0;
    // The float sum of n values with their signs into *result (host memory).
    virtual bool sum(const float* x, int n, float* result) = 0;

    // The kernel update: spectrum := conj(spectrum) with its power; the new
    // kernel's spectrum (numX + numY) / (powY + powX + gamma lap).
    virtual bool conjugateAndPower(Complex* spectrum, int n, float* powerOut) = 0;
    virtual bool kernelSpectrum(const Complex* numX, const Complex* numY, const float* powX, const float* powY,
                                const float* lap, float gamma, int n, Complex* out) = 0;

    // The taper: (power, 0) of a projection spectrum; the first length - 1
    // values divided by the maximum and the last set to 1; the blend weight
    // (1 - colw) (1 - roww); the blend itself.
    virtual bool projectionPower(const Complex* spectrum, int n, Complex* out) = 0;
    virtual bool projectionWeights(float* v, float maximum, int length) = 0;
    virtual bool taperWeights(const float* colw, const float* roww, int h, int w, float* alpha) = 0;
    virtual bool taper(const float* alpha, const float* plane, const float* blurred, float mx, float mn, int n,
                       float* out) = 0;

    // The regularised filter: the search terms and the floored denominator.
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
