#pragma once
// Per-element arithmetic of the GPU kernels, shared by the CUDA kernels and
// the host implementation of the device: each function computes one output
// element exactly as the CPU operation it mirrors.
#include <cmath>
#include <cstdint>

#ifdef __CUDACC__
#define DEBLUR_HD __host__ __device__
#else
#define DEBLUR_HD
#endif

namespace deblur::gpu {

// Imaginary parts of a transfer function below the operation count times this,
// relative to its largest modulus, are round-off of the single-precision
// transform and are cleared.
constexpr double kImaginaryRoundOff = 1.1920928955078125e-07;

struct Complex {
    float re;
    float im;
};

DEBLUR_HD inline Complex mul(Complex a, Complex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
DEBLUR_HD inline Complex conjugate(Complex a) { return {a.re, -a.im}; }
DEBLUR_HD inline float power(Complex a) { return a.re * a.re + a.im * a.im; }
DEBLUR_HD inline float modulus(Complex a) { return sqrtf(a.re * a.re + a.im * a.im); }

// Mirrored border without repeating the edge pixel: source index of t in [0, n).
DEBLUR_HD inline int mirrorIndex(int t, int n) { return t < 0 ? -t : (t >= n ? 2 * (n - 1) - t : t); }

// Replicated border: source index of t in [0, n).
DEBLUR_HD inline int clampIndex(int t, int n) { return t < 0 ? 0 : (t >= n ? n - 1 : t); }

// Element (r, c) of the (rows + 62) x (cols + 62) mirrored border of src.
DEBLUR_HD inline float mirroredBorder(const float* src, int rows, int cols, int r, int c)
{
    return src[mirrorIndex(r - 31, rows) * cols + mirrorIndex(c - 31, cols)];
}

// Element (r, c) of the replicated border of src.
DEBLUR_HD inline float replicatedBorder(const float* src, int rows, int cols, int r, int c)
{
    return src[clampIndex(r - 31, rows) * cols + clampIndex(c - 31, cols)];
}

// The 7 x 7 Gaussian at (r, c) of an h2 x w2 array, accumulated row by row;
// the 3-pixel frame keeps its value.
DEBLUR_HD inline float gaussianAt(const float* in, const float* weights, int h2, int w2, int r, int c)
{
    if (h2 - 3 < 4 || r < 3 || r >= h2 - 3 || c < 3 || c >= w2 - 3)
        return in[r * w2 + c];
    float s = 0.0f;
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j)
            s += weights[(i + 3) * 7 + j + 3] * in[(r + i) * w2 + c + j];
    return s;
}

// Circular forward differences along a row (X) and a column (Y).
DEBLUR_HD inline float gradX(const float* in, int rows, int cols, int r, int c)
{
    (void)rows;
    return in[r * cols + (c + 1 < cols ? c + 1 : 0)] - in[r * cols + c];
}
DEBLUR_HD inline float gradY(const float* in, int rows, int cols, int r, int c)
{
    (void)cols;
    return in[(r + 1 < rows ? r + 1 : 0) * cols + c] - in[r * cols + c];
}

// Where element (r, c) of a k x k kernel lands in the rows x cols padded,
// centre-shifted array of psf2otf.
DEBLUR_HD inline int otfSlot(int r, int c, int k, int rows, int cols)
{
    int rr = r - k / 2;
    int cc = c - k / 2;
    if (rr < 0)
        rr += rows;
    if (cc < 0)
        cc += cols;
    return rr * cols + cc;
}

// Reweighting weight of one latent gradient value.
DEBLUR_HD inline float latentWeight(float g, float p)
{
    float a = fabsf(g);
    if (!(a > 0.01f))
        a = 0.01f;
    return powf(a, p - 2.0f);
}

// Terms of the multiplier search from |L|^2, |K|^2 and |G|.
struct SearchTerms {
    float n;
    float a;
    float b;
    float c;
};
DEBLUR_HD inline SearchTerms searchTerms(float lapPower, float psfPower, float planeModulus)
{
    const float t = planeModulus * lapPower;
    return {t * t, psfPower * psfPower, lapPower * lapPower, (psfPower * 2.0f) * lapPower};
}

// |K|^2 + lam |L|^2 floored at `floor` (also where it is not a number).
DEBLUR_HD inline float regularisedDenominator(float lapPower, float psfPower, float lam, float floor)
{
    const float d = lam * lapPower + psfPower;
    return d > floor ? d : floor;
}

// Edge-taper blend and its blend weight.
DEBLUR_HD inline float taperAlpha(float colWeight, float rowWeight) { return (1.0f - colWeight) * (1.0f - rowWeight); }
DEBLUR_HD inline float taperBlend(float alpha, float plane, float blurred, float mx, float mn)
{
    float j = (1.0f - alpha) * blurred + alpha * plane;
    if (j > mx)
        j = mx;
    else if (mn > j)
        j = mn;
    return j;
}

// Float sample value back to a sample: scale x 255, clamped, not-a-number to 0.
DEBLUR_HD inline float sampleValue(float x, float scale, float limit)
{
    float v = scale * x * 255.0f;
    if (!(v == v) || 0.0f > v)
        return 0.0f;
    return v > limit ? limit : v;
}

// Sample i of channel c of 8-bit (data type 0) or 16-bit (1) interleaved samples, exactly.
DEBLUR_HD inline float sampleAt(const void* samples, int dataType, int channels, int i, int c)
{
    const int at = i * channels + c;
    return dataType == 1 ? static_cast<float>(static_cast<const uint16_t*>(samples)[at])
                         : static_cast<float>(static_cast<const uint8_t*>(samples)[at]);
}

// Luminance of one pixel in 0..1 for samples of 0..255, formed in double.
DEBLUR_HD inline float luminance(float r, float g, float b)
{
    return static_cast<float>((0.211 * r + 0.715 * g + 0.07 * b) / 255.0);
}

// The multiplier search's denominator of one element: lambda c + a + lambda^2 b.
DEBLUR_HD inline float residualDenominator(float lambda, float lambda2, float a, float b, float c)
{
    return lambda * c + a + lambda2 * b;
}

// Colour residual of one element added to the float sum: the denominator
// plus sqrt(eps) rounded to float once, each plane's quotient in float.
DEBLUR_HD inline float addColourQuotients(float sum, float d, float sqrtEps, float n0, float n1, float n2)
{
    const float den = static_cast<float>(static_cast<double>(d) + static_cast<double>(sqrtEps));
    sum += n0 / den;
    sum += n1 / den;
    sum += n2 / den;
    return sum;
}

// Kernel values below this fraction of the largest are cleared after every
// kernel update. Small enough to keep the tails of a wide blur; large enough
// to clear the low values that noise scatters over a large kernel, which
// would otherwise add up to a blur much wider than the real one.
constexpr double kKernelThreshold = 0.01;

// Host routine of the kernel update: clears the values below `factor` times
// the largest (the largest taken from 0) and returns the float sum of what
// remains, in element order.
inline float thresholdKernel(float* k, int count, double factor)
{
    float m = 0.0f;
    for (int i = 0; i < count; ++i)
        if (k[i] > m)
            m = k[i];
    const float t = static_cast<float>(static_cast<double>(m) * factor);
    float s = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (t > k[i])
            k[i] = 0.0f;
        s += k[i];
    }
    return s;
}

// Host routine of the transfer-function test: true when the imaginary parts
// of the n values are round-off for a k x k kernel (largest |imaginary part|
// over largest modulus below the operation count times kImaginaryRoundOff).
inline bool imaginaryIsRoundOff(const Complex* values, size_t n, int k)
{
    float mi = 0.0f;
    float ma = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        mi = fabsf(values[i].im) > mi ? fabsf(values[i].im) : mi;
        ma = modulus(values[i]) > ma ? modulus(values[i]) : ma;
    }
    // Each term in double, each partial sum kept as float.
    const double kd = k;
    float nOps = 0.0f;
    nOps = static_cast<float>(nOps + kd * std::log2(kd) * kd);
    nOps = static_cast<float>(nOps + kd * std::log2(kd) * kd);
    return static_cast<double>(nOps) * kImaginaryRoundOff >= static_cast<double>(mi / ma);
}

}  // namespace deblur::gpu
