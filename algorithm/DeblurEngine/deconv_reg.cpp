#include "fft.h"
#include "ops.h"
#include "primitives.h"
#include "progress.h"
#include "stages.h"

#include "common/log_channels.h"
#include "cuda/element_ops.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace deblur {

namespace {

const float kSqrtEps = static_cast<float>(std::sqrt(2.2204e-16));

void printValue(const char* label, float value)
{
    std::ostringstream line;
    line << label << value;
    algo::stdoutLine(line.str());
}

void printFormatted(const char* format, float value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    algo::stdoutLine(text);
}

// Row or column weights: autocorrelation of a PSF projection of `length`
// values, transformed at length - 1, normalised by its largest value; the
// last weight is 1.
void projectionWeights(Cpx* in, Cpx* out, float* weights, int length)
{
    const int m = length - 1;
    fft1d(in, out, m, false);
    clear(in, static_cast<size_t>(length));
    for (int i = 0; i < m; ++i)
        in[i] = {power(out[i]), 0.0f};
    clear(out, static_cast<size_t>(length));
    fft1d(in, out, m, true);
    inverseScale(out, static_cast<size_t>(m));
    clear(weights, static_cast<size_t>(length));
    for (int i = 0; i < m; ++i)
        weights[i] = out[i].re;
    float top = 0.0f;
    for (int i = 0; i < m; ++i)
        if (weights[i] > top)
            top = weights[i];
    if (top == 0.0f)
        top = 1.0f;
    for (int i = 0; i < m; ++i)
        weights[i] /= top;
    weights[m] = 1.0f;
}

// Terms of the residual: a = |K|^4 (dX), b = |L|^4 (dY), c = 2|K|^2|L|^2 (wX)
// and N = (|G| |L|^2)^2 per plane; rY = |K|^2, rX = |L|^2.
void residualTerms(Buffers& b, size_t n)
{
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            b.rY[i] = power(b.psfotfComplexOut[i]);
            b.rX[i] = power(b.LapotfComplexOut[i]);
            b.dX[i] = b.rY[i] * b.rY[i];
            b.dY[i] = b.rX[i] * b.rX[i];
            b.wX[i] = (b.rY[i] * 2.0f) * b.rX[i];
        }
    });
}

// N of one plane from the modulus of its spectrum: (|G| |L|^2)^2.
void residualNumerator(const Cpx* spectrum, float* modulusOut, const float* lapPower, float* numerator,
                       size_t n)
{
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            modulusOut[i] = modulus(spectrum[i]);
            const float t = modulusOut[i] * lapPower[i];
            numerator[i] = t * t;
        }
    });
}

// f(lambda) = |lambda^2 S - T|, S the running float sum of N / (d + sqrt(eps))
// with d in float and the quotient in double (the three quotients of a
// colour element added together first).
float residual(const Buffers& b, float lambda, float target, size_t n, int planes,
               std::vector<double>& quotients)
{
    const float lambda2 = lambda * lambda;
    const float* numerators[3] = {b.wY, b.realBX, b.realBY};
    // The quotients are formed in parallel; the sum keeps its one running order.
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            const float d = gpu::residualDenominator(lambda, lambda2, b.dX[i], b.dY[i], b.wX[i]);
            const double den = static_cast<double>(d) + static_cast<double>(kSqrtEps);
            double q = static_cast<double>(numerators[0][i]) / den;
            if (planes == 3)
                q = q + static_cast<double>(numerators[1][i]) / den + static_cast<double>(numerators[2][i]) / den;
            quotients[i] = q;
        }
    });
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i)
        sum = static_cast<float>(static_cast<double>(sum) + quotients[i]);
    return std::fabs(lambda2 * sum - target);
}

// The multiplier used is the one the search found, where the residual of the
// filtered image matches the noise power (a multiple of it left the residual
// many times the noise and the image as blurred as before); wX := |K|^2 +
// lam |L|^2, floored at sqrt(eps).
float multiplierAndDenominator(Buffers& b, float lambda, size_t n, bool& stopped)
{
    printFormatted("%.10f", lambda);
    const float lam = lambda;
    stopped = stopRequested();
    if (stopped)
        return lam;
    printFormatted("1:::::::%.10f", lam);
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            float d = lam * b.rX[i] + b.rY[i];
            if (!(d > kSqrtEps))
                d = kSqrtEps;
            b.wX[i] = d;
        }
    });
    return lam;
}

// plane := real(IFFT(conj(K) . spectrum / wX)) / n; `product` receives the
// quotient and `result` serves the straight run's transform.
void filterPlane(Buffers& b, const Cpx* spectrum, Cpx* product, Cpx* result, int h, int w, float* plane)
{
    const size_t n = static_cast<size_t>(h) * w;
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            b.otfConjComplexOut[i] = conj(b.psfotfComplexOut[i]);
            const Cpx t = cmul(b.otfConjComplexOut[i], spectrum[i]);
            product[i] = {t.re / b.wX[i], t.im / b.wX[i]};
        }
    });
    scaledInverseReal(product, result, h, w, plane);
}

}  // namespace

float searchLagrange(Workspace& ws, float lower, float upper, float target, int h, int w, int planes)
{
    const size_t n = static_cast<size_t>(h) * w;
    std::vector<double> quotients(n);
    return brentMinimiseLog([&](float lambda) { return residual(ws.b, lambda, target, n, planes, quotients); },
                            lower, upper, kMaxSearchEvaluations);
}

namespace {
// The multiplier search over the whole interval, then the filter's
// denominator; false when a stop was requested in between.
bool searchMultiplier(Workspace& ws, float target, int h, int w, int planes)
{
    const float lambda = searchLagrange(ws, 1e-9f, 1e9f, target, h, w, planes);
    bool stopped = false;
    multiplierAndDenominator(ws.b, lambda, static_cast<size_t>(h) * w, stopped);
    return !stopped;
}
}  // namespace

bool edgetaperPrepare(Workspace& ws, int h, int w, int k)
{
    Buffers& b = ws.b;
    if (!b.debOutCpu) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    clear(b.latentgYComplexIn, static_cast<size_t>(h));
    clear(b.latentgYComplexOut, static_cast<size_t>(h));
    clear(b.latentgXComplexIn, static_cast<size_t>(w));
    clear(b.latentgXComplexOut, static_cast<size_t>(w));
    for (int r = 0; r < k; ++r) {
        float s = 0.0f;
        for (int c = 0; c < k; ++c)
            s += b.debOutCpu[r * k + c];
        b.latentgYComplexIn[r].re = s;
    }
    for (int c = 0; c < k; ++c) {
        float s = 0.0f;
        for (int r = 0; r < k; ++r)
            s += b.debOutCpu[r * k + c];
        b.latentgXComplexIn[c].re = s;
    }
    if (stopRequested())
        return false;
    projectionWeights(b.latentgYComplexIn, b.latentgYComplexOut, b.latentgYConjMulOut, h);
    projectionWeights(b.latentgXComplexIn, b.latentgXComplexOut, b.latentgXConjMulOut, w);
    if (stopRequested())
        return false;
    const float* roww = b.latentgYConjMulOut;
    const float* colw = b.latentgXConjMulOut;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            b.lambda_lOut[static_cast<size_t>(r) * w + c] = (1.0f - colw[c]) * (1.0f - roww[r]);
    if (stopRequested())
        return false;
    psf2otf(ws, b.debOutCpu, k, h, w, b.psfotfComplexOut);
    if (stopRequested())
        return false;
    clear(b.LapotfComplexOut, static_cast<size_t>(h) * w);
    static const float laplacian[9] = {0, 1, 0, 1, -4, 1, 0, 1, 0};
    psf2otf(ws, laplacian, 3, h, w, b.LapotfComplexOut);
    return true;
}

bool edgetaper(Workspace& ws, float* plane, int h, int w, float* out)
{
    Buffers& b = ws.b;
    const size_t n = static_cast<size_t>(h) * w;
    clear(b.blurredXComplexOut, n);
    forwardOfReal(plane, b.blurredXComplexIn, b.blurredXComplexOut, h, w);
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i)
            b.blurredXComplexIn[i] = cmul(b.blurredXComplexOut[i], b.psfotfComplexOut[i]);
    });
    scaledInverseReal(b.blurredXComplexIn, b.blurredXComplexOut, h, w, b.realBX);
    const float mx = largestValue(plane, n);
    const float mn = smallestValue(plane, n);
    printValue("imgColorshowInMax", mx);
    printValue("imgColorshowInMin", mn);
    const float* alpha = b.lambda_lOut;
    parallelFor(n, [&](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            float j = (1.0f - alpha[i]) * b.realBX[i] + alpha[i] * plane[i];
            if (j > mx)
                j = mx;
            else if (mn > j)
                j = mn;
            out[i] = j;
        }
    });
    return true;
}

bool deconvreg(Workspace& ws, float noisePower, int h, int w)
{
    Buffers& b = ws.b;
    const size_t n = static_cast<size_t>(h) * w;
    if (!b.rOut || !b.psfotfComplexOut) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    forwardOfReal(b.rOut, b.latentgXComplexIn, b.latentgXComplexOut, h, w);
    if (stopRequested())
        return false;
    residualTerms(b, n);
    residualNumerator(b.latentgXComplexOut, b.lambda_lOut, b.rX, b.wY, n);
    const float target = static_cast<float>(h) * noisePower * static_cast<float>(w);
    printValue("ScaledNP", target);
    setProgress(0.75f);
    if (stopRequested())
        return false;
    if (!searchMultiplier(ws, target, h, w, 1))
        return false;
    filterPlane(b, b.latentgXComplexOut, b.latentgYComplexOut, b.latentgXComplexOut, h, w, b.rOut);
    if (stopRequested())
        return false;
    setProgress(0.9f);
    return true;
}

bool deconvregRgb(Workspace& ws, float noisePower, int h, int w)
{
    Buffers& b = ws.b;
    const size_t n = static_cast<size_t>(h) * w;
    if (!b.rOut || !b.gOut || !b.bOut || !b.psfotfComplexOut) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    forwardOfReal(b.rOut, b.latentgXComplexIn, b.latentgXComplexOut, h, w);
    forwardOfReal(b.gOut, b.latentgYComplexIn, b.latentgYComplexOut, h, w);
    forwardOfReal(b.bOut, b.blurredXComplexIn, b.blurredXComplexOut, h, w);
    if (stopRequested())
        return false;
    residualTerms(b, n);
    residualNumerator(b.latentgXComplexOut, b.lambda_lOut, b.rX, b.wY, n);
    residualNumerator(b.latentgYComplexOut, b.latentXOut, b.rX, b.realBX, n);
    residualNumerator(b.blurredXComplexOut, b.latentYOut, b.rX, b.realBY, n);
    if (stopRequested())
        return false;
    // The noise power of a colour image already counts its three planes.
    const float target = static_cast<float>(h) * noisePower * static_cast<float>(w);
    printValue("ScaledNP", target);
    algo::stdoutLine("ppppppppppppppppppppin");
    setProgress(0.75f);
    if (!searchMultiplier(ws, target, h, w, 3))
        return false;
    filterPlane(b, b.latentgXComplexOut, b.latentgXComplexIn, b.latentComplexXOut, h, w, b.rOut);
    filterPlane(b, b.latentgYComplexOut, b.latentgYComplexIn, b.latentComplexYOut, h, w, b.gOut);
    filterPlane(b, b.blurredXComplexOut, b.blurredXComplexIn, b.blurredYComplexOut, h, w, b.bOut);
    if (stopRequested())
        return false;
    setProgress(0.9f);
    return true;
}

}  // namespace deblur
