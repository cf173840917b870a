/*
 * Turns interleaved 8- or 16-bit samples into float planes and back, and supplies the padding,
 * smoothing and gradient steps that work on such planes. The load functions split the samples
 * unscaled. The normalize functions then derive a working image and an intensity scale of 1 or
 * 255; toUnitRange divides by that scale and the store functions multiply by it, so one image
 * needs the same scale throughout. esBoundGray and gauBound add kBorder pixels on each side, and
 * takeBoundOut cuts the original window out again. Callers own the buffers; the only state kept
 * between calls is the table of Gaussian weights.
 */
#include "parallel.h"
#include "primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace deblur {

namespace {

template <typename T>
void splitSamples(const T* in, size_t pixels, int channels, float* const* planes)
{
    // An index i touches only element i of the planes, so the ranges can run in any order. With
    // three channels, pixel 2 of channel 1 is in[7].
    parallelFor(pixels, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            for (int c = 0; c < channels; ++c)
                planes[c][i] = static_cast<float>(in[i * channels + c]);
    });
}

float largest(const float* a, size_t n)
{
    // Starting at 0 makes the result 0 for an empty or wholly negative plane. NaN fails the
    // comparison and is passed over.
    float m = 0.0f;
    for (size_t i = 0; i < n; ++i)
        if (a[i] > m)
            m = a[i];
    return m;
}

// Multiplies unit-range planes by scale * 255 and interleaves them. The cast truncates instead of
// rounding: 0.3 at scale 1 becomes 76.5 and is stored as 76.
template <typename T>
void joinSamples(const float* const* planes, int channels, size_t pixels, int scale, float limit, T* out)
{
    const float s = static_cast<float>(scale);
    parallelFor(pixels, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            for (int c = 0; c < channels; ++c) {
                float v = s * planes[c][i] * 255.0f;
                // Clamping has to precede the cast, because converting NaN or an out-of-range
                // float to an integer type is undefined. NaN becomes 0 and infinity becomes limit.
                if (std::isnan(v) || 0.0f > v)
                    v = 0.0f;
                else if (v > limit)
                    v = limit;
                out[i * channels + c] = static_cast<T>(v);
            }
        }
    });
}

// Reflects an index about the first or last element without repeating that element: for n = 5, -1
// gives 1 and 5 gives 3. It reflects once, so t must lie within -(n - 1) to 2 * (n - 1).
int mirror(int t, int n)
{
    if (t < 0)
        return -t;
    if (t >= n)
        return 2 * (n - 1) - t;
    return t;
}

}  // namespace

void loadGray(const void* samples, int dataType, int h, int w, float* plane)
{
    const size_t n = static_cast<size_t>(h) * w;
    float* planes[] = {plane};
    // A dataType of 1 means 16-bit samples; any other value is read as 8-bit.
    if (dataType == 1)
        splitSamples(static_cast<const uint16_t*>(samples), n, 1, planes);
    else
        splitSamples(static_cast<const uint8_t*>(samples), n, 1, planes);
}

void loadRgb(const void* samples, int dataType, int h, int w, float* r, float* g, float* b)
{
    const size_t n = static_cast<size_t>(h) * w;
    float* planes[] = {r, g, b};
    if (dataType == 1)
        splitSamples(static_cast<const uint16_t*>(samples), n, 3, planes);
    else
        splitSamples(static_cast<const uint8_t*>(samples), n, 3, planes);
}

int normalizeGray(const float* plane, int h, int w, float* out)
{
    const size_t n = static_cast<size_t>(h) * w;
    // The scale follows the largest value, not the sample type: a 16-bit image that peaks at 200
    // gets scale 1, just like an 8-bit one. At scale 255, 65535 maps to about 1.008, slightly
    // above 1.
    const bool wide = largest(plane, n) > 255.0f;
    for (size_t i = 0; i < n; ++i)
        out[i] = wide ? plane[i] / 255.0f / 255.0f : plane[i] / 255.0f;
    return wide ? 255 : 1;
}

int normalizeRgb(const float* r, const float* g, const float* b, int h, int w, float* out)
{
    const size_t n = static_cast<size_t>(h) * w;
    // The weights add up to 0.996, so white at 255 gives 0.996 and not 1. The sum is formed in
    // double and rounded to float once.
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<float>((0.211 * r[i] + 0.715 * g[i] + 0.07 * b[i]) / 255.0);
    // The peak is taken over the separate channels, since the weighted sum can stay below 255
    // while one channel exceeds it.
    float m = largest(r, n);
    m = std::max(m, largest(g, n));
    m = std::max(m, largest(b, n));
    if (m > 255.0f) {
        for (size_t i = 0; i < n; ++i)
            out[i] /= 255.0f;
        return 255;
    }
    return 1;
}

void toUnitRange(float* plane, int h, int w, int scale)
{
    const float s = static_cast<float>(scale);
    const size_t n = static_cast<size_t>(h) * w;
    for (size_t i = 0; i < n; ++i)
        plane[i] = plane[i] / 255.0f / s;
}

void storeGray(const float* plane, int h, int w, int scale, int dataType, void* out)
{
    const size_t n = static_cast<size_t>(h) * w;
    const float* planes[] = {plane};
    if (dataType == 1)
        joinSamples(planes, 1, n, scale, 65535.0f, static_cast<uint16_t*>(out));
    else
        joinSamples(planes, 1, n, scale, 255.0f, static_cast<uint8_t*>(out));
}

void storeRgb(const float* r, const float* g, const float* b, int h, int w, int scale, int dataType,
              void* out)
{
    const size_t n = static_cast<size_t>(h) * w;
    const float* planes[] = {r, g, b};
    if (dataType == 1)
        joinSamples(planes, 3, n, scale, 65535.0f, static_cast<uint16_t*>(out));
    else
        joinSamples(planes, 3, n, scale, 255.0f, static_cast<uint8_t*>(out));
}

// Writes (h + 2 * kBorder) x (w + 2 * kBorder) floats. Both h and w must exceed kBorder, or a
// single reflection in mirror would leave the image.
void esBoundGray(const float* in, int h, int w, float* out)
{
    const int hp = h + 2 * kBorder;
    const int wp = w + 2 * kBorder;
    for (int r = 0; r < hp; ++r) {
        const float* src = in + static_cast<size_t>(mirror(r - kBorder, h)) * w;
        float* dst = out + static_cast<size_t>(r) * wp;
        for (int c = 0; c < wp; ++c)
            dst[c] = src[mirror(c - kBorder, w)];
    }
}

void gauBound(const float* in, int h, int w, float* out)
{
    const int w2 = w + 2 * kBorder;
    for (int r = 0; r < h + 2 * kBorder; ++r) {
        // Clamping the row repeats the first and last rows outwards; with the column fills below,
        // each corner block takes the value of its corner pixel.
        const int sr = std::min(std::max(r - kBorder, 0), h - 1);
        const float* src = in + static_cast<size_t>(sr) * w;
        float* dst = out + static_cast<size_t>(r) * w2;
        for (int c = 0; c < kBorder; ++c)
            dst[c] = src[0];
        std::copy(src, src + w, dst + kBorder);
        for (int c = w + kBorder; c < w2; ++c)
            dst[c] = src[w - 1];
    }
}

const float* gaussWeights()
{
    // Built on the first call; C++ makes this initialisation thread-safe, and the returned pointer
    // stays valid until program exit.
    static const auto weights = [] {
        std::array<float, 49> g{};
        double raw[49];
        double sum = 0.0;
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j) {
                // A Gaussian with a standard deviation of one pixel. Offset (-3, -3) goes to index
                // 0 and the centre to index 24.
                raw[(i + 3) * 7 + j + 3] = std::exp(-(i * i + j * j) / 2.0);
                sum += raw[(i + 3) * 7 + j + 3];
            }
        for (int t = 0; t < 49; ++t)
            g[t] = static_cast<float>(raw[t] / sum);
        return g;
    }();
    return weights.data();
}

void gaussFilterCalc(const float* in, int h2, int w2, float* out)
{
    // The outer three rows and columns keep these copied values, as the 7 x 7 window does not fit
    // there. Since neighbours are read while results are written, in and out must be separate
    // buffers.
    std::copy(in, in + static_cast<size_t>(h2) * w2, out);
    // Fewer than 7 rows leave nothing to filter; returning here also keeps h2 - 6 from going
    // negative and wrapping in size_t.
    if (h2 - 3 < 4)
        return;
    const float* g = gaussWeights();
    const size_t rows = static_cast<size_t>(h2 - 6);
    parallelFor(
        rows,
        [&](size_t begin, size_t end) {
            for (int r = 3 + static_cast<int>(begin); r < 3 + static_cast<int>(end); ++r) {
                for (int c = 3; c < w2 - 3; ++c) {
                    float s = 0.0f;
                    for (int i = -3; i <= 3; ++i) {
                        const float* row = in + static_cast<size_t>(r + i) * w2 + c;
                        const float* gr = g + (i + 3) * 7 + 3;
                        for (int j = -3; j <= 3; ++j)
                            s += gr[j] * row[j];
                    }
                    out[static_cast<size_t>(r) * w2 + c] = s;
                }
            }
        },
        64);
}

void takeBoundOut(const float* in, int h, int w, float* out)
{
    const int w2 = w + 2 * kBorder;
    for (int r = 0; r < h; ++r) {
        const float* src = in + static_cast<size_t>(r + kBorder) * w2 + kBorder;
        std::copy(src, src + w, out + static_cast<size_t>(r) * w);
    }
}

void gradXFilter(const float* in, int h, int w, float* out)
{
    for (int r = 0; r < h; ++r) {
        const float* a = in + static_cast<size_t>(r) * w;
        float* o = out + static_cast<size_t>(r) * w;
        for (int c = 0; c < w - 1; ++c)
            o[c] = a[c + 1] - a[c];
        // The last column wraps to the first, so 1, 4, 9 gives 3, 5, -8. Working in place would
        // break this, because a[0] would already be overwritten.
        o[w - 1] = a[0] - a[w - 1];
    }
}

void gradYFilter(const float* in, int h, int w, float* out)
{
    for (int r = 0; r < h; ++r) {
        const float* a = in + static_cast<size_t>(r) * w;
        // The row after the last is row 0, matching the wrap in gradXFilter.
        const float* b = in + static_cast<size_t>(r + 1 < h ? r + 1 : 0) * w;
        float* o = out + static_cast<size_t>(r) * w;
        for (int c = 0; c < w; ++c)
            o[c] = b[c] - a[c];
    }
}

}  // namespace deblur
