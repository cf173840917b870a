/*
 * Converts small kernels to transfer functions and back, and minimises a function of one variable
 * by Brent's method. psf2otf pads the kernel, moves its centre to the origin and transforms it;
 * otf2psf runs the inverse transform first and then moves the centre back. Both use otfOut and
 * otfOutTemp as scratch, so they must not overlap on one Workspace, and each call overwrites what
 * the previous one left there. The minimiser keeps its state in local variables.
 */
#include "fft.h"
#include "ops.h"
#include "primitives.h"

#include "cuda/element_ops.h"

#include "common/log_channels.h"

#include <cmath>

namespace deblur {

namespace {

// Moves every element of the h x w array by `shift` columns, through temp,
// then every row by `shift` rows, both circularly.
void shiftCircular(float* padded, float* temp, int h, int w, int shift)
{
    // Corrects by one period only, so the size of shift must not exceed h or w. With n = 8 and a
    // shift of -1, index 0 goes to 7.
    auto wrap = [](int t, int n) { return t < 0 ? t + n : (t >= n ? t - n : t); };
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            temp[static_cast<size_t>(r) * w + wrap(c + shift, w)] = padded[static_cast<size_t>(r) * w + c];
    for (int r = 0; r < h; ++r)
        std::memcpy(padded + static_cast<size_t>(wrap(r + shift, h)) * w, temp + static_cast<size_t>(r) * w,
                    sizeof(float) * w);
}

// Clears the shift scratch and the padded array (n elements each) and returns the latter.
float* clearedShiftScratch(Workspace& ws, size_t n)
{
    clear(ws.b.otfOutTemp, n);
    clear(ws.b.otfOut, n);
    return ws.b.otfOut;
}

}  // namespace

// Needs k no larger than h or w. For k = 7 the shift is -3, which puts element (3, 3) at (0, 0)
// and element (0, 0) at (h - 3, w - 3).
bool psf2otf(Workspace& ws, const float* psf, int k, int h, int w, Cpx* out)
{
    if (!psf || !out || !ws.b.otfOut || !ws.b.otfOutTemp || !ws.b.psfotfInComplexFft) {
        algo::stdoutLine("psf2otfBuildToSize ptr is null");
        return false;
    }
    const size_t n = static_cast<size_t>(h) * w;
    float* padded = clearedShiftScratch(ws, n);
    float* temp = ws.b.otfOutTemp;
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < k; ++c)
            padded[static_cast<size_t>(r) * w + c] = psf[r * k + c];
    // The kernel's centre element lands on (0, 0).
    shiftCircular(padded, temp, h, w, -(k / 2));
    forwardOfReal(padded, ws.b.psfotfInComplexFft, out, h, w);

    static_assert(sizeof(Cpx) == sizeof(gpu::Complex), "one complex layout");
    // A kernel symmetric about its centre has a real transform, so imaginary parts that are mere
    // rounding are set to exactly zero.
    if (gpu::imaginaryIsRoundOff(reinterpret_cast<const gpu::Complex*>(out), n, k)) {
        for (size_t i = 0; i < n; ++i)
            out[i].im = 0.0f;
    }
    return true;
}

// Reads the transfer function from ws.b.Kcomplex. Values outside the k x k window are dropped, and
// the kernel is neither clipped nor renormalised here.
bool otf2psf(Workspace& ws, int h, int w, int k, float* psf)
{
    if (!psf || !ws.b.Kcomplex || !ws.b.psfotfComplexOut || !ws.b.otfOut || !ws.b.otfOutTemp) {
        algo::stdoutLine("psf2otfBuildToSize ptr is null");
        return false;
    }
    const size_t n = static_cast<size_t>(h) * w;
    float* padded = clearedShiftScratch(ws, n);
    float* temp = ws.b.otfOutTemp;
    scaledInverseReal(ws.b.Kcomplex, ws.b.psfotfComplexOut, h, w, padded);
    shiftCircular(padded, temp, h, w, k / 2);
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < k; ++c)
            psf[r * k + c] = padded[static_cast<size_t>(r) * w + c];
    return true;
}

// x is the best point so far, w the second best and v the previous w. f runs at least once, even
// if maxEvaluations is 0, and the result is the point, not its function value.
float brentMinimise(const std::function<float(float)>& f, float a, float b, int maxEvaluations,
                    const BrentPass& onPass)
{
    // The golden section fraction, about 0.382: on 0 to 10 the first probe is at 3.82.
    const float c = static_cast<float>((3.0 - std::sqrt(5.0)) / 2.0);
    const float sqrtEps = static_cast<float>(std::sqrt(2.2204e-16));
    // The absolute part of the tolerance; it outweighs sqrtEps * |x| until |x| reaches roughly
    // 2200.
    const float tolThird = 3.33333324912625e-5f;

    float x = a + c * (b - a);
    float v = x;
    float w = x;
    float d = 0.0f;
    float e = 0.0f;
    float fx = f(x);
    int evaluations = 1;
    float fv = fx;
    float fw = fx;
    float xm = (a + b) / 2.0f;
    float tol1 = sqrtEps * std::fabs(x) + tolThird;
    float tol2 = 2.0f * tol1;
    // In single precision the interval cannot shrink below the float spacing
    // around x (64 near 1e9), so the evaluation cap is what ends the search there.
    while (std::fabs(x - xm) > tol2 - (b - a) / 2.0f && evaluations < maxEvaluations) {
        if (onPass)
            onPass(tol2, a, b, x, xm);
        bool golden = true;
        // A parabola through x, w and v is tried only if the step before last was larger than the
        // tolerance.
        if (std::fabs(e) > tol1) {
            float r = (x - w) * (fx - fv);
            float q = (x - v) * (fx - fw);
            float p = (x - v) * q - (x - w) * r;
            q = 2.0f * (q - r);
            // Moving the sign into p leaves q non-negative, so the bounds can be tested without
            // dividing. A q of zero fails the first test and leads to a golden section step.
            if (q > 0.0f)
                p = -p;
            q = std::fabs(q);
            r = e;
            e = d;
            // The parabolic step must stay inside (a, b) and be shorter than half the step before
            // last, which forces the steps to shrink.
            if (std::fabs(p) < std::fabs(q * r / 2.0f) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const float u = x + d;
                if (u - a < tol2 || b - u < tol2)
                    d = xm >= x ? tol1 : -tol1;
                golden = false;
            }
        }
        if (golden) {
            e = x >= xm ? a - x : b - x;
            d = c * e;
        }
        // Moves at least tol1, since closer points could not be told apart reliably.
        const float step = std::max(std::fabs(d), tol1);
        const float u = x + (d >= 0.0f ? step : -step);
        const float fu = f(u);
        ++evaluations;
        if (fu <= fx) {
            if (u >= x)
                a = x;
            else
                b = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            if (u < x)
                a = u;
            else
                b = u;
            // The equality tests cover the start, when x, w and v coincide and their values must
            // be replaced whatever fu is.
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
        xm = (a + b) / 2.0f;
        tol1 = sqrtEps * std::fabs(x) + tolThird;
        tol2 = 2.0f * tol1;
    }
    return x;
}

float brentMinimiseLog(const std::function<float(float)>& f, float a, float b, int maxEvaluations,
                       const BrentPass& onPass)
{
    // Both bounds must be positive. The tolerance acts on the logarithm and so is relative in the
    // result, and onPass also receives logarithms. From 1e-9 to 1e9 the first probe is near
    // 0.0075.
    const float t = brentMinimise([&f](float logX) { return f(std::exp(logX)); }, std::log(a), std::log(b),
                                  maxEvaluations, onPass);
    return std::exp(t);
}

}  // namespace deblur
