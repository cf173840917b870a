#pragma once
// Per-pixel arithmetic of the detector's scale space, shared by the CUDA
// kernels and the host reference. Images are float rows of `pitch` elements.
#include <cmath>
#include <cstdint>

#ifdef __CUDACC__
#define AKAZE_HD __host__ __device__
#else
#define AKAZE_HD
#endif

namespace akaze {

// Below this contrast factor the conductivity would divide by (almost) zero,
// as for a constant image; the factor used is never smaller.
constexpr float kMinContrastFactor = 1e-6f;

AKAZE_HD inline int clampTo(int t, int n) { return t < 0 ? 0 : (t >= n ? n - 1 : t); }
// Mirrored without repeating the edge: -1 -> 1, n -> n - 2.
AKAZE_HD inline int mirrorTo(int t, int n) { return t < 0 ? -t : (t >= n ? 2 * n - 2 - t : t); }

// Grey value of one pixel of 8-bit samples: three channels averaged, any
// other count takes the first.
AKAZE_HD inline float greyOf(const uint8_t* px, int channels)
{
    if (channels == 3) {
        const float v = (static_cast<float>(px[0]) + static_cast<float>(px[1]) + static_cast<float>(px[2])) / 3.0f;
        return v > 255.0f ? 255.0f : v;
    }
    return static_cast<float>(px[0]);
}

// Gradient magnitude of the contrast measure at (x, y), an interior pixel.
AKAZE_HD inline float contrastMagnitude(const float* img, int pitch, int x, int y)
{
    const float* up = img + (y - 1) * pitch;
    const float* mid = img + y * pitch;
    const float* down = img + (y + 1) * pitch;
    const float tl = up[x - 1], tm = up[x], tr = up[x + 1];
    const float ml = mid[x - 1], mr = mid[x + 1];
    const float bl = down[x - 1], bm = down[x], br = down[x + 1];
    const float dx = 3.0f * (tl - tr + bl - br) + 10.0f * (ml - mr);
    const float dy = 3.0f * (tl + tr - bl - br) + 10.0f * (tm - bm);
    return sqrtf(dx * dx + dy * dy);
}

// Histogram bin of a magnitude.
AKAZE_HD inline int histogramBin(float magnitude, int bins, float inverseMaximum)
{
    const int b = static_cast<int>(static_cast<float>(bins) * magnitude * inverseMaximum);
    return b < bins - 1 ? b : bins - 1;
}

// Conductivity g of s = |grad L|^2 / k^2.
AKAZE_HD inline float conductivity(int type, float s)
{
    switch (type) {
    case 0:
        return expf(-s);
    case 1:
        return 1.0f / (1.0f + s);
    case 2: {
        const double sd = s;
        return static_cast<float>(1.0 - exp(-3.315 / (sd * sd * sd * sd)));
    }
    default:
        return 1.0f / sqrtf(1.0f + s);
    }
}

// Conductivity at (x, y) from the smoothed image, neighbours mirrored at the border.
AKAZE_HD inline float flowAt(const float* img, int pitch, int width, int height, int x, int y, int type,
                             float inverseK2)
{
    const int xl = mirrorTo(x - 1, width), xr = mirrorTo(x + 1, width);
    const int yu = mirrorTo(y - 1, height), yd = mirrorTo(y + 1, height);
    const float* up = img + yu * pitch;
    const float* mid = img + y * pitch;
    const float* down = img + yd * pitch;
    const float tl = up[xl], tm = up[x], tr = up[xr];
    const float ml = mid[xl], mr = mid[xr];
    const float bl = down[xl], bm = down[x], br = down[xr];
    const float dx = 3.0f * (tr + br - tl - bl) + 10.0f * (mr - ml);
    const float dy = 3.0f * (bl + br - tl - tr) + 10.0f * (bm - tm);
    return conductivity(type, (dx * dx + dy * dy) * inverseK2);
}

// One explicit diffusion step at (x, y), neighbours replicated at the border.
AKAZE_HD inline float diffusionStepAt(const float* img, const float* g, int pitch, int width, int height, int x,
                                      int y, float halfTau)
{
    const int c = y * pitch + x;
    const int r = y * pitch + clampTo(x + 1, width);
    const int l = y * pitch + clampTo(x - 1, width);
    const int d = clampTo(y + 1, height) * pitch + x;
    const int u = clampTo(y - 1, height) * pitch + x;
    const float lc = img[c], gc = g[c];
    return halfTau * ((gc + g[r]) * (img[r] - lc) - (gc + g[l]) * (lc - img[l]) + (gc + g[d]) * (img[d] - lc) -
                      (gc + g[u]) * (lc - img[u]));
}

// Destination (x, y) of halving a source that is exactly twice as large.
AKAZE_HD inline float halfSample2At(const float* src, int pitch, int x, int y)
{
    const float* a = src + 2 * y * pitch + 2 * x;
    const float* b = a + pitch;
    return 0.25f * (a[0] + a[1] + b[0] + b[1]);
}

// Area-weighted mean of destination (x, y) for any halving (sw x sh source
// into dw x dh): along an exact halving two taps of weight d, otherwise
// three taps of weights d - x, d, x + 1.
AKAZE_HD inline float halfSampleAt(const float* src, int pitch, int sw, int sh, int dw, int dh, int x, int y)
{
    float wx[3];
    float wy[3];
    int nx = 2;
    int ny = 2;
    if (sw == 2 * dw) {
        wx[0] = wx[1] = static_cast<float>(dw);
    } else {
        nx = 3;
        wx[0] = static_cast<float>(dw - x);
        wx[1] = static_cast<float>(dw);
        wx[2] = static_cast<float>(x + 1);
    }
    if (sh == 2 * dh) {
        wy[0] = wy[1] = static_cast<float>(dh);
    } else {
        ny = 3;
        wy[0] = static_cast<float>(dh - y);
        wy[1] = static_cast<float>(dh);
        wy[2] = static_cast<float>(y + 1);
    }
    float s = 0.0f;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            s += wy[j] * wx[i] * src[(2 * y + j) * pitch + 2 * x + i];
    return s / (static_cast<float>(sw) * static_cast<float>(sh));
}

// Row (horizontal) and column (vertical) pass of the separable Gaussian at
// (x, y), edges replicated; taps has 2R + 1 entries.
AKAZE_HD inline float rowTapsAt(const float* src, int pitch, int width, int x, int y, const float* taps, int radius)
{
    float s = 0.0f;
    for (int k = 0; k <= 2 * radius; ++k)
        s += taps[k] * src[y * pitch + clampTo(x - radius + k, width)];
    return s;
}
AKAZE_HD inline float columnTapsAt(const float* src, int pitch, int height, int x, int y, const float* taps,
                                   int radius)
{
    float s = 0.0f;
    for (int k = 0; k <= 2 * radius; ++k)
        s += taps[k] * src[clampTo(y - radius + k, height) * pitch + x];
    return s;
}

}  // namespace akaze
