#pragma once
// Element-wise operations on spectra and planes, in single precision, with
// the arithmetic in the order every stage relies on.
#include "fft.h"
#include "parallel.h"
#include "workspace.h"

#include <cmath>
#include <cstring>

namespace deblur {

inline Cpx cmul(Cpx a, Cpx b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline Cpx conj(Cpx a) { return {a.re, -a.im}; }
inline float power(Cpx a) { return a.re * a.re + a.im * a.im; }
inline float modulus(Cpx a) { return std::sqrt(a.re * a.re + a.im * a.im); }

template <typename T>
void clear(T* a, size_t n)
{
    std::memset(static_cast<void*>(a), 0, n * sizeof(T));
}

inline void toComplex(const float* x, size_t n, Cpx* out)
{
    parallelFor(n, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i)
            out[i] = {x[i], 0.0f};
    });
}

// spectrum := forward transform of a real plane; the straight run stages
// it as complex values in `staging`.
inline void forwardOfReal(const float* plane, Cpx* staging, Cpx* spectrum, int h, int w)
{
    if (realTransforms()) {
        fftRealFull2d(plane, spectrum, h, w);
        return;
    }
    toComplex(plane, static_cast<size_t>(h) * w, staging);
    fft2d(staging, spectrum, h, w, false);
}

// out := real part of a / n (the scaling that follows every inverse transform).
inline void scaledRealPart(const Cpx* a, size_t n, float* out)
{
    const float count = static_cast<float>(n);
    parallelFor(n, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i)
            out[i] = a[i].re / count;
    });
}

// out := real part of the inverse transform of a conjugate-symmetric
// spectrum, divided by h x w. The real transform overwrites the spectrum;
// the straight run transforms into `scratch`.
inline void scaledInverseReal(Cpx* spectrum, Cpx* scratch, int h, int w, float* out)
{
    const size_t n = static_cast<size_t>(h) * w;
    if (!realTransforms()) {
        fft2d(spectrum, scratch, h, w, true);
        scaledRealPart(scratch, n, out);
        return;
    }
    fftInverseReal2d(spectrum, out, h, w);
    const float count = static_cast<float>(n);
    parallelFor(n, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i)
            out[i] = out[i] / count;
    });
}

// a := a / n, both parts.
inline void inverseScale(Cpx* a, size_t n)
{
    const float count = static_cast<float>(n);
    parallelFor(n, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i) {
            a[i].re /= count;
            a[i].im /= count;
        }
    });
}

inline float largestValue(const float* a, size_t n)
{
    float m = 0.0f;
    for (size_t i = 0; i < n; ++i)
        if (a[i] > m)
            m = a[i];
    return m;
}

inline float smallestValue(const float* a, size_t n)
{
    float m = a[0];
    for (size_t i = 1; i < n; ++i)
        if (a[i] < m)
            m = a[i];
    return m;
}

}  // namespace deblur
