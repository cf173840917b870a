/*
 * Turns each kernel call into a per-element function object and a launch over a vector or an
 * image, so the arithmetic exists once for both back ends. A method packs its pointers and scalars
 * into a body, picks the index range and returns the launcher's result; the set itself holds no
 * state. Data passes between kernels only through the caller's buffers, so the caller must run
 * them in dependency order: for example a residual is started, stepped and then used for the next
 * direction. Elements may run in any order, so a body must not depend on what another index has
 * written.
 */
#pragma once
// The kernel set written once over a launcher: each kernel is a small body
// (one output element per call, on the element functions of element_ops.h)
// handed to Launch::vector (n elements) or Launch::image (rows x cols). The
// host launcher loops over the elements, the CUDA one runs the bodies on the
// device; both compute the same numbers.
//
// Launch provides:
//   template <class F> static bool vector(int n, const F& body);      body(i)
//   template <class F> static bool image(int rows, int cols, const F& body); body(r, c)
//   static bool sum(const float* x, int n, float* result);
//   static const float* gaussWeights(const float* host);  the weights as the bodies read them
#include "cuda/kernel_set.h"

#include <cstdint>

namespace deblur::gpu {

namespace body {

// The second and third planes are touched only with three channels, so a grey image needs just p0.
struct LoadSamples {
    const void* staging;
    int dataType, channels;
    float *p0, *p1, *p2;
    DEBLUR_HD void operator()(int i) const
    {
        p0[i] = sampleAt(staging, dataType, channels, i, 0);
        if (channels == 3) {
            p1[i] = sampleAt(staging, dataType, channels, i, 1);
            p2[i] = sampleAt(staging, dataType, channels, i, 2);
        }
    }
};

struct StoreSamples {
    const float *p0, *p1, *p2;
    int channels;
    float scale;
    int dataType;
    void* staging;
    // The position counts samples, not bytes or pixels. A dataType of 1 stores 16-bit samples and
    // every other value 8-bit ones, each with the largest value of its type passed as the limit.
    DEBLUR_HD void put(int at, float x) const
    {
        if (dataType == 1)
            static_cast<uint16_t*>(staging)[at] = static_cast<uint16_t>(sampleValue(x, scale, 65535.0f));
        else
            static_cast<uint8_t*>(staging)[at] = static_cast<uint8_t>(sampleValue(x, scale, 255.0f));
    }
    DEBLUR_HD void operator()(int i) const
    {
        // The stride is the channel count, so with three channels pixel 2 fills samples 6, 7 and
        // 8, while with one channel it fills sample 2.
        put(i * channels, p0[i]);
        if (channels == 3) {
            put(i * 3 + 1, p1[i]);
            put(i * 3 + 2, p2[i]);
        }
    }
};

struct Luminance {
    const float *r, *g, *b;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = gpu::luminance(r[i], g[i], b[i]); }
};

// Two divisions in sequence, not one by the product, which could round differently. Each element
// reads only its own index, which is what makes in and out interchangeable.
struct Divide {
    const float* in;
    float first, second;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = in[i] / first / second; }
};

struct BuildComplex {
    const float* real;
    Complex* out;
    DEBLUR_HD void operator()(int i) const { out[i] = {real[i], 0.0f}; }
};

// Undoes the growth of an unscaled forward and inverse pair: over 4 points a value of 1 comes back
// as 4 and is divided by 4. The count must be that of the whole transform, rows times cols for an
// image.
struct ScaleInverse {
    Complex* values;
    float count;
    DEBLUR_HD void operator()(int i) const { values[i] = {values[i].re / count, values[i].im / count}; }
};

struct RealPart {
    const Complex* values;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = values[i].re; }
};

// Drops the imaginary part in place, so the buffer can go on as the complex form of a real signal
// without another copy.
struct ClearImaginary {
    Complex* values;
    DEBLUR_HD void operator()(int i) const { values[i].im = 0.0f; }
};

struct ComplexMul {
    const Complex *a, *b;
    Complex* out;
    DEBLUR_HD void operator()(int i) const { out[i] = mul(a[i], b[i]); }
};

struct Conjugate {
    const Complex* in;
    Complex* out;
    DEBLUR_HD void operator()(int i) const { out[i] = conjugate(in[i]); }
};

struct Power {
    const Complex* in;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = power(in[i]); }
};

struct Modulus {
    const Complex* in;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = modulus(in[i]); }
};

struct DivideComplex {
    Complex* num;
    const float* den;
    DEBLUR_HD void operator()(int i) const { num[i] = {num[i].re / den[i], num[i].im / den[i]}; }
};

// Scatters the kernel: the loop runs over kernel positions and computes the destination. Only k x
// k elements of out are written, so leftovers from an earlier use would survive in the rest and
// enter the transform; this is why out has to be cleared first.
struct Psf2OtfBuild {
    const float* psf;
    int k, rows, cols;
    float* out;
    DEBLUR_HD void operator()(int r, int c) const { out[otfSlot(r, c, k, rows, cols)] = psf[r * k + c]; }
};

// The gathering counterpart of Psf2OtfBuild. Both use otfSlot with the same arguments, so a kernel
// written by one is read back in place by the other as long as k, rows and cols agree.
struct Otf2PsfBuild {
    const float* real;
    int rows, cols, k;
    float* psf;
    DEBLUR_HD void operator()(int r, int c) const { psf[r * k + c] = real[otfSlot(r, c, k, rows, cols)]; }
};

// The border is 31 elements on each side, so a 100 x 200 source gives 162 x 262. Here rows and
// cols are the source size, while r and c run over the bordered output, whose row stride is cols +
// 62.
struct MirroredBorder {
    const float* src;
    int rows, cols;
    float* dst;
    DEBLUR_HD void operator()(int r, int c) const { dst[r * (cols + 62) + c] = mirroredBorder(src, rows, cols, r, c); }
};

struct ReplicatedBorder {
    const float* src;
    int rows, cols;
    float* dst;
    DEBLUR_HD void operator()(int r, int c) const
    {
        dst[r * (cols + 62) + c] = replicatedBorder(src, rows, cols, r, c);
    }
};

// Skips the 31 border rows and columns. With cols = 200 the source stride is 262, so output (0, 0)
// reads element 31 x 262 + 31 = 8153.
struct Centre {
    const float* src;
    int cols;
    float* dst;
    DEBLUR_HD void operator()(int r, int c) const { dst[r * cols + c] = src[(r + 31) * (cols + 62) + c + 31]; }
};

// The size is that of the array as given, border included. The element function gets the whole
// source and not one value, so dst has to be a separate buffer.
struct Gaussian {
    const float* src;
    const float* weights;
    int h2, w2;
    float* dst;
    DEBLUR_HD void operator()(int r, int c) const { dst[r * w2 + c] = gaussianAt(src, weights, h2, w2, r, c); }
};

struct Gradients {
    const float* src;
    int rows, cols;
    float *gx, *gy;
    DEBLUR_HD void operator()(int r, int c) const
    {
        gx[r * cols + c] = gradX(src, rows, cols, r, c);
        gy[r * cols + c] = gradY(src, rows, cols, r, c);
    }
};

// The power is never negative, so with a positive beta the factor is at least beta and can be
// divided by even where the kernel's spectrum vanishes. For k = (3, -4) and beta = 0.5 the outputs
// are (3, 4), 25 and 25.5.
struct ConjCalc {
    const Complex* k;
    float beta;
    Complex* conjOut;
    float *powerOut, *factorOut;
    DEBLUR_HD void operator()(int i) const
    {
        conjOut[i] = conjugate(k[i]);
        powerOut[i] = power(k[i]);
        factorOut[i] = power(k[i]) + beta;
    }
};

// Keeps the product before the division as well as the quotient, so one pass gives both the
// undivided right-hand side and the latent estimate. The factor must be non-zero at each
// frequency, which a positive beta in conjCalc provides.
struct LatentSpectrum {
    const Complex *conjK, *b;
    const float* factor;
    Complex *productOut, *latentOut;
    DEBLUR_HD void operator()(int i) const
    {
        const Complex t = mul(b[i], conjK[i]);
        productOut[i] = t;
        latentOut[i] = {t.re / factor[i], t.im / factor[i]};
    }
};

struct Weights {
    const float *lx, *ly;
    float p;
    float *wx, *wy;
    DEBLUR_HD void operator()(int i) const
    {
        wx[i] = latentWeight(lx[i], p);
        wy[i] = latentWeight(ly[i], p);
    }
};

// The factor is real, so both parts scale alike and the phase stays. This applies the blur and its
// adjoint in one multiplication per frequency.
struct ScaleByPower {
    Complex *x, *y;
    const float* pk;
    DEBLUR_HD void operator()(int i) const
    {
        x[i] = {x[i].re * pk[i], x[i].im * pk[i]};
        y[i] = {y[i].re * pk[i], y[i].im * pk[i]};
    }
};

// Adds to what outX and outY already hold, so the power-scaled part must be there first and a
// repeated call would add the term twice. With outX = 2, beta = 0.5, wX = 4 and xX = 3 the result
// is 2 + 6 = 8.
struct AddWeighted {
    float *outX, *outY;
    const float *xX, *xY, *wX, *wY;
    float beta;
    DEBLUR_HD void operator()(int i) const
    {
        outX[i] = outX[i] + beta * wX[i] * xX[i];
        outY[i] = outY[i] + beta * wY[i] * xY[i];
    }
};

// The residual is the right-hand side minus the operator applied to the current estimate, and the
// first search direction is that residual. The ax arrays must therefore belong to the estimate
// that cgStep will go on to update.
struct CgStart {
    const float *bX, *bY, *axX, *axY;
    float *rX, *rY, *dX, *dY;
    DEBLUR_HD void operator()(int i) const
    {
        rX[i] = bX[i] - axX[i];
        rY[i] = bY[i] - axY[i];
        dX[i] = rX[i];
        dY[i] = rY[i];
    }
};

// Writes one term per element; the norm itself needs a sum over out afterwards. Adding x and y
// here makes the two gradient fields one unknown vector, sharing one step length.
struct SquaredNorm {
    const float *x, *y;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = x[i] * x[i] + y[i] * y[i]; }
};

// Gives the terms of the direction times the operator applied to it. In conjugate gradients their
// sum is the divisor of the step length, with the squared residual norm above it.
struct DotProducts {
    const float *dX, *dY, *adX, *adY;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = dX[i] * adX[i] + dY[i] * adY[i]; }
};

struct CgStep {
    const float *dX, *dY, *adX, *adY;
    float *xX, *xY, *rX, *rY;
    float alpha;
    DEBLUR_HD void operator()(int i) const
    {
        xX[i] += alpha * dX[i];
        xY[i] += alpha * dY[i];
        rX[i] -= alpha * adX[i];
        rY[i] -= alpha * adY[i];
    }
};

// Reads the new residual and the old direction, so it belongs after cgStep. The ratio is that of
// the new to the old squared residual norm in conjugate gradients; a ratio of 0 restarts from the
// residual alone.
struct CgDirection {
    float *dX, *dY;
    const float *rX, *rY;
    float ratio;
    DEBLUR_HD void operator()(int i) const
    {
        dX[i] = rX[i] + ratio * dX[i];
        dY[i] = rY[i] + ratio * dY[i];
    }
};

// Overwrites the spectrum, so the unconjugated values are gone afterwards. A second call would
// bring them back and give the same power.
struct ConjugateAndPower {
    Complex* spectrum;
    float* powerOut;
    DEBLUR_HD void operator()(int i) const
    {
        powerOut[i] = power(spectrum[i]);
        spectrum[i] = conjugate(spectrum[i]);
    }
};

// Both gradient directions vote for one kernel: numerators and powers are added before the single
// division. The gamma term holds the denominator up where the gradients have little power; if all
// three terms are 0 the result is not finite. With numX = (2, 1), numY = (4, -3), both powers 1,
// gamma = 0.5 and lap = 4, the denominator is 4 and the output (1.5, -0.5).
struct KernelSpectrum {
    const Complex *numX, *numY;
    const float *powX, *powY, *lap;
    float gamma;
    Complex* out;
    DEBLUR_HD void operator()(int i) const
    {
        const float den = powY[i] + powX[i] + gamma * lap[i];
        out[i] = {(numX[i].re + numY[i].re) / den, (numX[i].im + numY[i].im) / den};
    }
};

// The power goes out as a complex value so that it can be fed straight to an inverse transform,
// which turns it into the circular autocorrelation of the projection.
struct ProjectionPower {
    const Complex* spectrum;
    Complex* out;
    DEBLUR_HD void operator()(int i) const { out[i] = {power(spectrum[i]), 0.0f}; }
};

// The last element is set and never read, so it need not be filled beforehand. With length 4 and
// maximum 4, {4, 2, 1, ?} becomes {1, 0.5, 0.25, 1}. It closes the period: a circular
// autocorrelation repeats its first value, which is also its largest. The maximum must not be 0.
struct ProjectionWeights {
    float* v;
    float maximum;
    int length;
    DEBLUR_HD void operator()(int i) const { v[i] = i == length - 1 ? 1.0f : v[i] / maximum; }
};

// The column weights need w entries and the row weights h. A weight of 1 in either gives alpha 0,
// so the outermost lines have none; 0.5 and 0.2 give 0.5 x 0.8 = 0.4.
struct TaperWeights {
    const float *colw, *roww;
    int w;
    float* alpha;
    DEBLUR_HD void operator()(int r, int c) const { alpha[r * w + c] = taperAlpha(colw[c], roww[r]); }
};

struct Taper {
    const float *alpha, *plane, *blurred;
    float mx, mn;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = taperBlend(alpha[i], plane[i], blurred[i], mx, mn); }
};

// The multiplier is not an input, so the four terms are computed once per plane and the search can
// try many multipliers on them without launching this again.
struct Terms {
    const float *lapPower, *psfPower, *planeModulus;
    float *outN, *outA, *outB, *outC;
    DEBLUR_HD void operator()(int i) const
    {
        const SearchTerms t = searchTerms(lapPower[i], psfPower[i], planeModulus[i]);
        outN[i] = t.n;
        outA[i] = t.a;
        outB[i] = t.b;
        outC[i] = t.c;
    }
};

// Takes the multiplier as a parameter and leaves both power arrays as they are, so the same arrays
// serve any number of multipliers.
struct Denominator {
    const float *lapPower, *psfPower;
    float lam, floor;
    float* out;
    DEBLUR_HD void operator()(int i) const { out[i] = regularisedDenominator(lapPower[i], psfPower[i], lam, floor); }
};

}  // namespace body

// Bodies are filled by position, and many neighbouring members share a type, so a swapped argument
// or a reordered member still compiles but computes something else. They hold only raw pointers
// and scalars; the buffers must stay valid until the launch has finished with them.
template <typename Launch>
class KernelSetOn final : public KernelSet {
public:
    bool loadSamples(const void* staging, int dataType, int channels, int n, float* p0, float* p1,
                     float* p2) override
    {
        return Launch::vector(n, body::LoadSamples{staging, dataType, channels, p0, p1, p2});
    }
    bool storeSamples(const float* p0, const float* p1, const float* p2, int channels, int n, float scale,
                      int dataType, void* staging) override
    {
        return Launch::vector(n, body::StoreSamples{p0, p1, p2, channels, scale, dataType, staging});
    }
    bool luminance(const float* r, const float* g, const float* b, int n, float* out) override
    {
        return Launch::vector(n, body::Luminance{r, g, b, out});
    }
    bool divide(const float* in, int n, float first, float second, float* out) override
    {
        return Launch::vector(n, body::Divide{in, first, second, out});
    }
    bool buildFftComplex(const float* real, int rows, int cols, Complex* out) override
    {
        // The product is an int, so an image must have fewer than 2^31 elements.
        return Launch::vector(rows * cols, body::BuildComplex{real, out});
    }
    bool scaleInverse(Complex* values, int n) override
    {
        return Launch::vector(n, body::ScaleInverse{values, static_cast<float>(n)});
    }
    bool realPart(const Complex* values, int rows, int cols, float* out) override
    {
        return Launch::vector(rows * cols, body::RealPart{values, out});
    }
    bool clearImaginary(Complex* values, int n) override { return Launch::vector(n, body::ClearImaginary{values}); }
    bool complexMul(const Complex* a, const Complex* b, int n, Complex* out) override
    {
        return Launch::vector(n, body::ComplexMul{a, b, out});
    }
    bool conjugateOf(const Complex* in, int n, Complex* out) override
    {
        return Launch::vector(n, body::Conjugate{in, out});
    }
    bool powerOf(const Complex* in, int n, float* out) override { return Launch::vector(n, body::Power{in, out}); }
    bool modulusOf(const Complex* in, int n, float* out) override { return Launch::vector(n, body::Modulus{in, out}); }
    bool divideComplex(Complex* num, const float* den, int n) override
    {
        return Launch::vector(n, body::DivideComplex{num, den});
    }
    bool psf2otfBuild(const float* psf, int k, int rows, int cols, float*, float* out) override
    {
        // The launch covers the kernel and not the image, so a 15 x 15 kernel costs 225 elements
        // at any image size. The shift is done by index in one step, which leaves the scratch
        // buffer untouched.
        return Launch::image(k, k, body::Psf2OtfBuild{psf, k, rows, cols, out});
    }
    bool otf2psfBuild(const float* real, float*, int rows, int cols, int k, float* psf) override
    {
        return Launch::image(k, k, body::Otf2PsfBuild{real, rows, cols, k, psf});
    }
    bool mirroredBorder(const float* src, int rows, int cols, float* dst) override
    {
        return Launch::image(rows + 62, cols + 62, body::MirroredBorder{src, rows, cols, dst});
    }
    bool replicatedBorder(const float* src, int rows, int cols, float* dst) override
    {
        return Launch::image(rows + 62, cols + 62, body::ReplicatedBorder{src, rows, cols, dst});
    }
    bool centre(const float* src, int rows, int cols, float* dst) override
    {
        // Launches over the size without the border, the reverse of the border kernels, so no
        // element of the border is visited.
        return Launch::image(rows, cols, body::Centre{src, cols, dst});
    }
    bool gaussian(const float* src, const float* weights, int h2, int w2, float* dst) override
    {
        // The weights may have to be made readable for the bodies first. If the launcher returns
        // null, nothing is launched, dst stays as it was and the call fails.
        const float* table = Launch::gaussWeights(weights);
        return table && Launch::image(h2, w2, body::Gaussian{src, table, h2, w2, dst});
    }
    bool gradients(const float* src, int rows, int cols, float* gx, float* gy) override
    {
        return Launch::image(rows, cols, body::Gradients{src, rows, cols, gx, gy});
    }
    bool conjCalc(const Complex* k, int n, float beta, Complex* conjOut, float* powerOut, float* factorOut) override
    {
        return Launch::vector(n, body::ConjCalc{k, beta, conjOut, powerOut, factorOut});
    }
    bool latentSpectrum(const Complex* conjK, const Complex* b, int n, const float* factor, Complex* productOut,
                        Complex* latentOut) override
    {
        return Launch::vector(n, body::LatentSpectrum{conjK, b, factor, productOut, latentOut});
    }
    bool weights(const float* lx, const float* ly, float p, int n, float* wx, float* wy) override
    {
        return Launch::vector(n, body::Weights{lx, ly, p, wx, wy});
    }
    bool scaleByPower(Complex* x, Complex* y, const float* pk, int n) override
    {
        return Launch::vector(n, body::ScaleByPower{x, y, pk});
    }
    bool addWeighted(float* outX, float* outY, const float* xX, const float* xY, const float* wX, const float* wY,
                     float beta, int n) override
    {
        return Launch::vector(n, body::AddWeighted{outX, outY, xX, xY, wX, wY, beta});
    }
    bool cgStart(const float* bX, const float* bY, const float* axX, const float* axY, int n, float* rX, float* rY,
                 float* dX, float* dY) override
    {
        return Launch::vector(n, body::CgStart{bX, bY, axX, axY, rX, rY, dX, dY});
    }
    bool squaredNorm(const float* x, const float* y, int n, float* out) override
    {
        return Launch::vector(n, body::SquaredNorm{x, y, out});
    }
    bool dotProducts(const float* dX, const float* dY, const float* adX, const float* adY, int n,
                     float* out) override
    {
        return Launch::vector(n, body::DotProducts{dX, dY, adX, adY, out});
    }
    bool cgStep(const float* dX, const float* dY, const float* adX, const float* adY, float* xX, float* xY, float* rX,
                float* rY, float alpha, int n) override
    {
        return Launch::vector(n, body::CgStep{dX, dY, adX, adY, xX, xY, rX, rY, alpha});
    }
    bool cgDirection(float* dX, float* dY, const float* rX, const float* rY, float ratio, int n) override
    {
        return Launch::vector(n, body::CgDirection{dX, dY, rX, rY, ratio});
    }
    // A sum combines all elements into one value and cannot be written as a body with one output
    // per index, so the launcher supplies it.
    bool sum(const float* x, int n, float* result) override { return Launch::sum(x, n, result); }
    bool conjugateAndPower(Complex* spectrum, int n, float* powerOut) override
    {
        return Launch::vector(n, body::ConjugateAndPower{spectrum, powerOut});
    }
    bool kernelSpectrum(const Complex* numX, const Complex* numY, const float* powX, const float* powY,
                        const float* lap, float gamma, int n, Complex* out) override
    {
        return Launch::vector(n, body::KernelSpectrum{numX, numY, powX, powY, lap, gamma, out});
    }
    bool projectionPower(const Complex* spectrum, int n, Complex* out) override
    {
        return Launch::vector(n, body::ProjectionPower{spectrum, out});
    }
    bool projectionWeights(float* v, float maximum, int length) override
    {
        // The length is needed twice: as the range of the launch and inside the body to recognise
        // the last element.
        return Launch::vector(length, body::ProjectionWeights{v, maximum, length});
    }
    bool taperWeights(const float* colw, const float* roww, int h, int w, float* alpha) override
    {
        return Launch::image(h, w, body::TaperWeights{colw, roww, w, alpha});
    }
    bool taper(const float* alpha, const float* plane, const float* blurred, float mx, float mn, int n,
               float* out) override
    {
        return Launch::vector(n, body::Taper{alpha, plane, blurred, mx, mn, out});
    }
    bool searchTerms(const float* lapPower, const float* psfPower, const float* planeModulus, int n, float* outN,
                     float* outA, float* outB, float* outC) override
    {
        return Launch::vector(n, body::Terms{lapPower, psfPower, planeModulus, outN, outA, outB, outC});
    }
    bool denominator(const float* lapPower, const float* psfPower, float lam, float floor, int n,
                     float* out) override
    {
        return Launch::vector(n, body::Denominator{lapPower, psfPower, lam, floor, out});
    }
};

}  // namespace deblur::gpu
