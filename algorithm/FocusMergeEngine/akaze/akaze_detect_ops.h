#pragma once
// Per-keypoint and per-pixel rules of the detector's keypoints, orientations,
// descriptors and matcher, shared by the CUDA kernels and the host reference.
#include "akaze/akaze_pixel_ops.h"

#include <cstdint>

namespace akaze {

constexpr int kNeighbourRow = 49;       // entry 0: 1 + count, then up to 48 indices
constexpr int kDescriptorBytes = 61;
constexpr int kComparisons = 486;
constexpr int kValuesPerKeypoint = 87;  // 29 cells x 3 channels
constexpr int kOrientationBins = 42;
constexpr int kKeepStrongest = 3072;

// Derivative step of a level: (int)(sigma x factor / 2^o + 0.5) in float.
AKAZE_HD inline int derivativeStep(float sigma, float derivativeFactor, int octave)
{
    return static_cast<int>(sigma * derivativeFactor / static_cast<float>(1 << octave) + 0.5f);
}

// Sample columns (rows) d to the left and right of x, mirrored without repeating the edge.
AKAZE_HD inline int stepBack(int x, int d) { return x < d ? d - x : x - d; }
AKAZE_HD inline int stepForward(int x, int d, int n) { return x < n - d ? x + d : 2 * n - 2 - d - x; }

constexpr float kDerivA = 0.09375f;  // 3 / 32
constexpr float kDerivB = 0.3125f;   // 10 / 32

// Scaled Scharr x and y differences of `img` at (x, y) with step d.
AKAZE_HD inline float xDifference(const float* img, int pitch, int width, int height, int x, int y, int d)
{
    const int xl = stepBack(x, d), xr = stepForward(x, d, width);
    const int yu = stepBack(y, d), yd = stepForward(y, d, height);
    return kDerivA * (img[yu * pitch + xr] + img[yd * pitch + xr] - img[yu * pitch + xl] - img[yd * pitch + xl]) +
           kDerivB * (img[y * pitch + xr] - img[y * pitch + xl]);
}
AKAZE_HD inline float yDifference(const float* img, int pitch, int width, int height, int x, int y, int d)
{
    const int xl = stepBack(x, d), xr = stepForward(x, d, width);
    const int yu = stepBack(y, d), yd = stepForward(y, d, height);
    return kDerivA * (img[yd * pitch + xl] + img[yd * pitch + xr] - img[yu * pitch + xl] - img[yu * pitch + xr]) +
           kDerivB * (img[yd * pitch + x] - img[yu * pitch + x]);
}
AKAZE_HD inline float hessianAt(const float* lx, const float* ly, int pitch, int width, int height, int x, int y,
                                int d)
{
    const float lxx = xDifference(lx, pitch, width, height, x, y, d);
    const float lxy = yDifference(lx, pitch, width, height, x, y, d);
    const float lyy = yDifference(ly, pitch, width, height, x, y, d);
    return lxx * lyy - lxy * lxy;
}

// A strict local maximum above the threshold, at least 2 pixels inside.
AKAZE_HD inline bool isExtremum(const float* r, int pitch, int width, int height, int x, int y, float threshold)
{
    if (x < 2 || y < 2 || x > width - 3 || y > height - 3)
        return false;
    const float v = r[y * pitch + x];
    if (!(v > threshold))
        return false;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            if ((i || j) && !(v > r[(y + j) * pitch + x + i]))
                return false;
    return true;
}

struct Offset {
    float ox, oy;
    bool ok;  // both within -1 ... 1
};
AKAZE_HD inline Offset refineExtremum(const float* r, int pitch, int x, int y)
{
    const float* c = r + y * pitch + x;
    const float v = c[0], R = c[1], L = c[-1], D = c[pitch], U = c[-pitch];
    const float DR = c[pitch + 1], UL = c[-pitch - 1], DL = c[pitch - 1], UR = c[-pitch + 1];
    const float dx = (R - L) / 2.0f, dy = (D - U) / 2.0f;
    const float dxx = R + L - 2.0f * v, dyy = D + U - 2.0f * v;
    const float dxy = (DR + UL - DL - UR) / 4.0f;
    const float det = dxx * dyy - dxy * dxy;
    const float inv = det == 0.0f ? 0.0f : 1.0f / det;
    Offset o;
    o.ox = inv * (dy * dxy - dx * dyy);
    o.oy = inv * (dx * dxy - dy * dxx);
    o.ok = fabsf(o.ox) <= 1.0f && fabsf(o.oy) <= 1.0f;
    return o;
}

// Whether keypoint j lies within half the size s of keypoint i.
AKAZE_HD inline bool isNeighbour(float xi, float yi, float xj, float yj, float s)
{
    const float sum = (xi - xj) * (xi - xj) + (yi - yj) * (yi - yj);
    return static_cast<double>(sum) < static_cast<double>(s) * static_cast<double>(s) / 4.0;
}

// Final position along one axis: 2^o x ((int)(p / 2^o + 0.5) + offset).
AKAZE_HD inline float keptCoordinate(float p, float scale, float offset)
{
    return scale * (static_cast<float>(static_cast<int>(p / scale + 0.5f)) + offset);
}

// Orientation bin of a gradient direction a (radians).
AKAZE_HD inline int orientationBin(float a)
{
    const int b = static_cast<int>(a * static_cast<float>(kOrientationBins) / (2.0f * 3.14159265358979f)) + 21;
    return b < 0 ? 0 : (b > kOrientationBins - 1 ? kOrientationBins - 1 : b);
}

// Sample position of descriptor sample (u, v) around (xf, yf) at spacing s.
AKAZE_HD inline int sampleX(float xf, float s, float c, float sn, float u, float v)
{
    return static_cast<int>(xf + s * (c * u - sn * v) + 0.5f);
}
AKAZE_HD inline int sampleY(float yf, float s, float c, float sn, float u, float v)
{
    return static_cast<int>(yf + s * (sn * u + c * v) + 0.5f);
}

// The cells of descriptor sample (i, j) in grids A, B, C (-1 outside a grid).
struct SampleCells {
    int a, b, c;
};
AKAZE_HD inline SampleCells cellsOf(int i, int j, int p, int q, int r)
{
    SampleCells s;
    s.a = (i < 2 * p && j < 2 * p) ? 2 * (i / p) + j / p : -1;
    s.b = (i < 3 * q && j < 3 * q) ? 4 + 3 * (i / q) + j / q : -1;
    s.c = (i < 4 * r && j < 4 * r) ? 13 + 4 * (i / r) + j / r : -1;
    return s;
}

// Byte b of a descriptor from its 87 values and the comparison tables.
AKAZE_HD inline uint8_t descriptorByte(const float* values, const int* first, const int* second, int b)
{
    uint8_t byte = 0;
    const int bits = b == kDescriptorBytes - 1 ? kComparisons - 8 * (kDescriptorBytes - 1) : 8;
    for (int k = 0; k < bits; ++k)
        if (values[first[8 * b + k]] > values[second[8 * b + k]])
            byte = static_cast<uint8_t>(byte | (1u << k));
    return byte;
}

AKAZE_HD inline int popcount64(uint64_t v)
{
#ifdef __CUDA_ARCH__
    return __popcll(v);
#else
    return __builtin_popcountll(v);
#endif
}

// Hamming distance of two 64-byte rows.
AKAZE_HD inline int hammingDistance(const uint64_t* a, const uint64_t* b)
{
    int d = 0;
    for (int w = 0; w < 8; ++w)
        d += popcount64(a[w] ^ b[w]);
    return d;
}

// A matcher thread's nearest and second-nearest train rows.
struct Candidates {
    int d1 = 512, i1 = 0, d2 = 512, i2 = 0;
};
AKAZE_HD inline void offer(Candidates& c, int d, int j)
{
    if (d < c.d1) {
        c.d2 = c.d1;
        c.i2 = c.i1;
        c.d1 = d;
        c.i1 = j;
    } else if (d < c.d2) {
        c.d2 = d;
        c.i2 = j;
    }
}
AKAZE_HD inline void mergeCandidates(Candidates& own, const Candidates& partner)
{
    if (partner.d1 < own.d1) {
        own.d2 = own.d1;
        own.i2 = own.i1;
        own.d1 = partner.d1;
        own.i1 = partner.i1;
    } else if (partner.d1 < own.d2) {
        own.d2 = partner.d1;
        own.i2 = partner.i1;
    }
    if (partner.d2 < own.d2) {
        own.d2 = partner.d2;
        own.i2 = partner.i2;
    }
}

// A level image as the orientation and descriptor read it: samples outside
// are taken at the nearest edge pixel.
struct LevelView {
    const float* pixels;
    int width, height, pitch;
    AKAZE_HD float at(int x, int y) const { return pixels[clampTo(y, height) * pitch + clampTo(x, width)]; }
};

// Orientation in 0 ... 2 pi of a keypoint (octave-0 position and size) from
// the derivative images of its level.
AKAZE_HD inline float orientationOf(float px, float py, float size, int octave, LevelView lx, LevelView ly)
{
    const int s = static_cast<int>(size / 2.0f + 0.5f) >> octave;
    const int cx = static_cast<int>(px + 0.5f) >> octave;
    const int cy = static_cast<int>(py + 0.5f) >> octave;
    float sx[kOrientationBins], sy[kOrientationBins];
    for (int b = 0; b < kOrientationBins; ++b)
        sx[b] = sy[b] = 0.0f;
    for (int t = 0; t < 208; ++t) {
        const int dx = t % 16 - 6, dy = t / 16 - 6;
        if (dx * dx + dy * dy > 35)
            continue;
        const float w = expf(-static_cast<float>(dx * dx + dy * dy) / 12.5f);
        const float gx = w * lx.at(cx + dx * s, cy + dy * s);
        const float gy = w * ly.at(cx + dx * s, cy + dy * s);
        const int bin = orientationBin(atan2f(gy, gx));
        sx[bin] += gx;
        sy[bin] += gy;
    }
    float bestX = 0.0f, bestY = 0.0f, best = -1.0f;
    for (int t = 0; t < kOrientationBins; ++t) {
        float wx = 0.0f, wy = 0.0f;
        for (int k = 0; k < 7; ++k) {
            wx += sx[(t + k) % kOrientationBins];
            wy += sy[(t + k) % kOrientationBins];
        }
        const float len = wx * wx + wy * wy;
        if (len > best) {
            best = len;
            bestX = wx;
            bestY = wy;
        }
    }
    double a = atan2(static_cast<double>(bestY), static_cast<double>(bestX));
    if (a < 0.0)
        a += 2.0 * 3.141592653589793;
    return static_cast<float>(a);
}

// The 87 cell sums (3 x cell + channel) of one keypoint's descriptor.
AKAZE_HD inline void descriptorValues(float px, float py, float size, int octave, float angle, LevelView lt,
                                      LevelView lx, LevelView ly, int p, float* values)
{
    const int q = static_cast<int>(ceilf(static_cast<float>(2 * p) / 3.0f));
    const int r = static_cast<int>(ceilf(static_cast<float>(p) / 2.0f));
    const float inv = 1.0f / static_cast<float>(1 << octave);
    const int s = static_cast<int>(size / 2.0f * inv + 0.5f);
    const float xf = px * inv, yf = py * inv;
    const float c = cosf(angle), sn = sinf(angle);
    const int n = 3 * q > 4 * r ? 3 * q : 4 * r;
    for (int v = 0; v < kValuesPerKeypoint; ++v)
        values[v] = 0.0f;
    for (int sample = 0; sample < n * n; ++sample) {
        const int i = sample / n, j = sample % n;
        const float u = static_cast<float>(i - p), w = static_cast<float>(j - p);
        const int x = sampleX(xf, static_cast<float>(s), c, sn, u, w);
        const int y = sampleY(yf, static_cast<float>(s), c, sn, u, w);
        const float gx = lx.at(x, y), gy = ly.at(x, y);
        const float channel[3] = {lt.at(x, y), c * gy - sn * gx, c * gx + sn * gy};
        const SampleCells cells = cellsOf(i, j, p, q, r);
        const int list[3] = {cells.a, cells.b, cells.c};
        for (int g = 0; g < 3; ++g)
            if (list[g] >= 0)
                for (int ch = 0; ch < 3; ++ch)
                    values[3 * list[g] + ch] += channel[ch];
    }
}

// Neighbour row i (1 + count, then up to 48 indices) of sorted keypoints:
// close keypoints earlier on the same level and on the next finer level.
// levelEnds[l] is the end of level l's keypoints. Rec has x, y, size and a
// levelOf() overload.
template <typename Rec>
AKAZE_HD inline void neighbourRow(const Rec* sorted, const int* levelEnds, int i, int* row)
{
    int count = 0;
    const Rec& k = sorted[i];
    const int level = levelOf(k);
    const float half = k.size / 2.0f;
    if (k.size > 0.0f) {
        const int begin = level == 0 ? 0 : levelEnds[level - 1];
        for (int j = i - 1; j >= begin && count < kNeighbourRow - 1; --j) {
            if (k.y - sorted[j].y > half)
                break;
            if (isNeighbour(k.x, k.y, sorted[j].x, sorted[j].y, k.size))
                row[1 + count++] = j;
        }
        if (level >= 1) {
            const int first = level == 1 ? 0 : levelEnds[level - 2];
            for (int j = levelEnds[level - 1] - 1; j >= first && count < kNeighbourRow - 1; --j) {
                if (sorted[j].y - k.y > half)
                    continue;
                if (k.y - sorted[j].y > half)
                    break;
                if (isNeighbour(k.x, k.y, sorted[j].x, sorted[j].y, k.size))
                    row[1 + count++] = j;
            }
        }
    }
    // A row holds 48 neighbours: the surplus is dropped.
    row[0] = count + 1;
}

}  // namespace akaze
