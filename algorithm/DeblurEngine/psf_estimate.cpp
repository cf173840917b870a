/*
 * Estimates the blur kernel from the image gradients by alternating two solves. estimatePsf starts
 * from a single-point kernel and transforms the gradients once; each pass then finds the sharp
 * gradients for the current kernel (estimateLatentGradients, by reweighted conjugate gradients)
 * and refits the kernel to them (estimateKernel). The steps hand over through workspace buffers:
 * latentXOut and latentYOut carry the gradients, debOutCpu the kernel, and the blurred spectra
 * must survive unchanged from pass to pass.
 */
#include "fft.h"
#include "ops.h"
#include "primitives.h"
#include "progress.h"
#include "stages.h"
#include "wrapped_convolution.h"

#include "common/log_channels.h"
#include "cuda/element_ops.h"

#include <cmath>

namespace deblur {

namespace {

constexpr float kBeta = 0.0005f;
constexpr float kP = 0.1f;
constexpr float kGamma = 0.001f;
constexpr float kCgTolerance = 0.0001f;
constexpr float kWeightFloor = 0.01f;
constexpr int kReweightPasses = 5;
constexpr int kCgIterations = 5;

// out := A(f) = real(IFFT(ConjMul . FFT(f))) / n + beta . weight . f for one field.
void applyOperator(Workspace& ws, const float* f, const float* weight, Cpx* in, Cpx* spectrum,
                   float* out, int h, int w, float beta)
{
    const size_t n = static_cast<size_t>(h) * w;
    const float* pk = ws.b.ConjMul;
    // Here a convolution replaces the transforms; it needs the kernel that estimateLatentGradients
    // gave to setWrappedKernel under the same test.
    if (wrappedServes(ws, h, w)) {
        convolveWrapped(ws, f, [&](int y, const float* row) {
            const size_t at = static_cast<size_t>(y) * w;
            for (int x = 0; x < w; ++x)
                out[at + x] = row[x] + beta * weight[at + x] * f[at + x];
        });
        return;
    }
    if (realTransforms()) {
        // The power of K is even in frequency, so the half spectrum of the
        // real field carries the whole product.
        const int half = w / 2 + 1;
        fftReal2d(f, spectrum, h, w);
        parallelFor(
            static_cast<size_t>(h),
            [&](size_t r0, size_t r1) {
                for (size_t r = r0; r < r1; ++r)
                    for (int c = 0; c < half; ++c) {
                        // The two arrays have different row lengths: with w = 8, half is 5, so row
                        // 2, column 3 is element 13 of the spectrum but 19 of the power.
                        const size_t i = r * half + c;
                        const float p = pk[r * w + c];
                        in[i].re = spectrum[i].re * p;
                        in[i].im = spectrum[i].im * p;
                    }
            },
            64);
        fftRealInverse2d(in, out, h, w);
        const float count = static_cast<float>(n);
        parallelFor(n, [&](size_t b, size_t e) {
            for (size_t i = b; i < e; ++i)
                out[i] = out[i] / count + beta * weight[i] * f[i];
        });
        return;
    }
    forwardOfReal(f, in, spectrum, h, w);
    parallelFor(n, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i) {
            in[i].re = spectrum[i].re * pk[i];
            in[i].im = spectrum[i].im * pk[i];
        }
    });
    fft2d(in, spectrum, h, w, true);
    const float count = static_cast<float>(n);
    parallelFor(n, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i)
            out[i] = spectrum[i].re / count + beta * weight[i] * f[i];
    });
}

void applyBoth(Workspace& ws, const float* fx, const float* fy, int h, int w, float beta)
{
    applyOperator(ws, fx, ws.b.wX, ws.b.latentComplexXIn, ws.b.latentComplexXOut, ws.b.latentXYOut, h,
                  w, beta);
    applyOperator(ws, fy, ws.b.wY, ws.b.latentComplexYIn, ws.b.latentComplexYOut, ws.b.latentYYOut, h,
                  w, beta);
}

float sumOfSquares(const float* x, const float* y, size_t n)
{
    return orderedSum(n, [&](size_t i) { return x[i] * x[i] + y[i] * y[i]; });
}

// Conjugate gradients on A(f) = realB, with both gradient fields as one unknown: alpha and ratio
// come from sums over X and Y together. It improves latentXOut and latentYOut in place, so each
// reweighting pass continues from the previous result.
bool conjGradLatent(Workspace& ws, int h, int w, float tolerance, float beta)
{
    const size_t n = static_cast<size_t>(h) * w;
    Buffers& b = ws.b;
    applyBoth(ws, b.latentXOut, b.latentYOut, h, w, beta);
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            b.rX[i] = b.realBX[i] - b.latentXYOut[i];
            b.rY[i] = b.realBY[i] - b.latentYYOut[i];
            b.dX[i] = b.rX[i];
            b.dY[i] = b.rY[i];
        }
    });
    float rho = sumOfSquares(b.rX, b.rY, n);
    for (int t = 0; t < kCgIterations; ++t) {
        applyBoth(ws, b.dX, b.dY, h, w, beta);
        const float dAd =
            orderedSum(n, [&](size_t i) { return b.dX[i] * b.latentXYOut[i] + b.dY[i] * b.latentYYOut[i]; });
        const float alpha = rho / dAd;
        parallelFor(n, [&](size_t s, size_t e) {
            for (size_t i = s; i < e; ++i) {
                b.latentXOut[i] += alpha * b.dX[i];
                b.latentYOut[i] += alpha * b.dY[i];
                // latentXYOut and latentYYOut still hold A(d) from applyBoth, so the residual
                // follows without another application of the operator.
                b.rX[i] -= alpha * b.latentXYOut[i];
                b.rY[i] -= alpha * b.latentYYOut[i];
            }
        });
        const float rhoNext = sumOfSquares(b.rX, b.rY, n);
        // rhoNext is the squared residual, so its root is compared; without this early end the
        // loop runs all five steps.
        if (tolerance > std::sqrt(rhoNext))
            break;
        const float ratio = rhoNext / rho;
        parallelFor(n, [&](size_t s, size_t e) {
            for (size_t i = s; i < e; ++i) {
                b.dX[i] = b.rX[i] + ratio * b.dX[i];
                b.dY[i] = b.rY[i] + ratio * b.dY[i];
            }
        });
        rho = rhoNext;
    }
    return true;
}

// Finds sparse gradients that, blurred with psf, explain the observed ones. The penalty with power
// p is replaced by a weighted quadratic whose weights are refreshed from the last result in every
// pass; the first guess is a plain regularised division in the frequency domain. False means a
// null pointer or a stop request.
bool estimateLatentGradients(Workspace& ws, const float* psf, int h, int w, int k, float beta, float p)
{
    const size_t n = static_cast<size_t>(h) * w;
    Buffers& b = ws.b;
    if (!psf || !b.psfotfComplexOut) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    psf2otf(ws, psf, k, h, w, b.psfotfComplexOut);
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            const Cpx kk = b.psfotfComplexOut[i];
            b.otfConjComplexOut[i] = conj(kk);
            b.ConjMul[i] = power(kk);
            // beta keeps the divisor at 0.0005 or more where the kernel's response vanishes.
            b.lambda_lOut[i] = power(kk) + beta;
            b.otfX[i] = cmul(b.blurredXComplexOut[i], b.otfConjComplexOut[i]);
            b.LXComplex[i] = {b.otfX[i].re / b.lambda_lOut[i], b.otfX[i].im / b.lambda_lOut[i]};
            b.otfY[i] = cmul(b.blurredYComplexOut[i], b.otfConjComplexOut[i]);
            b.LYComplex[i] = {b.otfY[i].re / b.lambda_lOut[i], b.otfY[i].im / b.lambda_lOut[i]};
        }
    });
    if (wrappedServes(ws, h, w))
        setWrappedKernel(ws, psf, k);
    scaledInverseReal(b.LXComplex, b.blurredXComplexOutInTemp, h, w, b.latentXOut);
    scaledInverseReal(b.LYComplex, b.blurredYComplexOutInTemp, h, w, b.latentYOut);
    if (stopRequested())
        return false;
    addProgress(0.05);

    // The right-hand sides depend on the PSF only: the same for every pass.
    scaledInverseReal(b.otfX, b.otfXComplexOut, h, w, b.realBX);
    scaledInverseReal(b.otfY, b.otfYComplexOut, h, w, b.realBY);

    // p = 0.1 gives -1.9: a gradient of 1 gets weight 1, and one at the floor of 0.01 about 6310,
    // so small gradients are pulled towards zero far harder than edges. The floor keeps the power
    // finite at zero.
    const float exponent = p - 2.0f;
    for (int j = 0; j < kReweightPasses; ++j) {
        parallelFor(n, [&](size_t s, size_t e) {
            for (size_t i = s; i < e; ++i) {
                float gx = std::fabs(b.latentXOut[i]);
                // Written as a negated test so that a NaN is also replaced by the floor.
                if (!(gx > kWeightFloor))
                    gx = kWeightFloor;
                b.wX[i] = std::pow(gx, exponent);
                float gy = std::fabs(b.latentYOut[i]);
                if (!(gy > kWeightFloor))
                    gy = kWeightFloor;
                b.wY[i] = std::pow(gy, exponent);
            }
        });
        conjGradLatent(ws, h, w, kCgTolerance, beta);
        // Adds 0, 0.02, 0.04, 0.06 and 0.08, so 0.2 over the five passes.
        addProgress(0.02 * j);
        if (stopRequested())
            return false;
    }
    return true;
}

// Fits the kernel to the latent gradients by least squares, one frequency at a time: the conjugate
// latent spectra times the blurred ones, summed over X and Y, divided by the summed latent power
// plus the gamma term. The result is cut to k by k, thresholded and normalised from scratch
// memory, so psf changes only when the new kernel is usable.
bool estimateKernel(Workspace& ws, int h, int w, int k, float gamma, float* psf)
{
    const size_t n = static_cast<size_t>(h) * w;
    Buffers& b = ws.b;
    forwardOfReal(b.latentXOut, b.latentgXComplexIn, b.latentgXComplexOut, h, w);
    forwardOfReal(b.latentYOut, b.latentgYComplexIn, b.latentgYComplexOut, h, w);
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            b.latentgXConjMulOut[i] = power(b.latentgXComplexOut[i]);
            b.latentgXComplexOut[i] = conj(b.latentgXComplexOut[i]);
            b.latentgYConjMulOut[i] = power(b.latentgYComplexOut[i]);
            b.latentgYComplexOut[i] = conj(b.latentgYComplexOut[i]);
            b.latentgXComplexIn[i] = cmul(b.latentgXComplexOut[i], b.blurredXComplexOut[i]);
            b.latentgYComplexIn[i] = cmul(b.latentgYComplexOut[i], b.blurredYComplexOut[i]);
            const float den = b.latentgYConjMulOut[i] + b.latentgXConjMulOut[i] + gamma * b.RealLapotf[i];
            b.Kcomplex[i] = {(b.latentgXComplexIn[i].re + b.latentgYComplexIn[i].re) / den,
                             (b.latentgXComplexIn[i].im + b.latentgYComplexIn[i].im) / den};
        }
    });
    float* fresh = ws.psfScratch.data();
    otf2psf(ws, h, w, k, fresh);
    const int kk = k * k;
    const float s = gpu::thresholdKernel(fresh, kk, gpu::kKernelThreshold);
    // A kernel with nothing positive left cannot be normalised: the previous
    // estimate stays.
    if (!(s > 0.0f) || !std::isfinite(s))
        return true;
    for (int i = 0; i < kk; ++i)
        psf[i] = fresh[i] / s;
    return true;
}

}  // namespace

bool estimatePsf(Workspace& ws, int h, int w, unsigned iterations)
{
    Buffers& b = ws.b;
    const int k = ws.kernel;
    const size_t n = static_cast<size_t>(h) * w;
    if (!b.debOutCpu || !b.esGuiYiData) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    clear(b.debOutCpu, static_cast<size_t>(k) * k);
    // The middle of an odd kernel, 15 for k = 31, and the lower of the two middles for an even
    // one, 1 for k = 4.
    const int centre = (k + 1) / 2 - 1;
    // For odd k a single centred point is the identity blur, so the first pass starts from the
    // observed gradients nearly unchanged.
    b.debOutCpu[centre * k + centre] = 1.0f;

    // The gradients of the image itself: a smoothed copy would carry its own
    // blur into the estimate, and the deconvolution of the unsmoothed image
    // would then undo that blur too (a sharp image came out with ringing).
    gradXFilter(b.esGuiYiData, h, w, b.gradXFilterOut);
    gradYFilter(b.esGuiYiData, h, w, b.gradYFilterOut);
    forwardOfReal(b.gradXFilterOut, b.blurredXComplexIn, b.blurredXComplexOut, h, w);
    forwardOfReal(b.gradYFilterOut, b.blurredYComplexIn, b.blurredYComplexOut, h, w);
    if (stopRequested())
        return false;

    // Its transfer function is 4 - 2 cos u - 2 cos v: real because the kernel is symmetric, 0 at
    // zero frequency and at most 8. So the real part below is enough, and in estimateKernel it
    // damps fine detail most.
    static const float laplacian[9] = {0, -1, 0, -1, 4, -1, 0, -1, 0};
    psf2otf(ws, laplacian, 3, h, w, b.LapotfComplexOut);
    if (stopRequested())
        return false;
    setProgress(0.05f);
    for (size_t i = 0; i < n; ++i)
        b.RealLapotf[i] = b.LapotfComplexOut[i].re;

    for (unsigned i = 0; i < iterations; ++i) {
        // The latent step answers false only for a stop request.
        if (!estimateLatentGradients(ws, b.debOutCpu, h, w, k, kBeta, kP))
            return false;
        if (stopRequested())
            return false;
        // The kernel is replaced in place and feeds the next latent step; if the fit is rejected,
        // the old one is used again.
        estimateKernel(ws, h, w, k, kGamma, b.debOutCpu);
        addProgress(0.02 * i);
        if (stopRequested())
            return false;
    }
    return true;
}

}  // namespace deblur
