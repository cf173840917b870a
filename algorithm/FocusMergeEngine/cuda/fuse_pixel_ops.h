#pragma once
// Per-element arithmetic of the GPU pyramid fusion. Each device kernel of the
// fusion computes one element (x, y) of its image by calling one function of
// this file; the host kernel set runs the same functions in loops, so the
// host reference computes what the device computes.
//
// Images are 16-bit signed (or 8-bit for the inputs and the result) with the
// channels of a pixel interleaved and rows stored one after another without
// gaps: element c of pixel (x, y) of a W-wide image is at (y * W + x) * C + c.
// With three channels the measure and both choices use channel 1 (green).
#include <cmath>
#include <cstdint>

#if defined(__CUDACC__)
#define FUSE_FN __host__ __device__ inline
#else
#define FUSE_FN inline
#endif

namespace fuse {

using i16 = int16_t;
using u8 = uint8_t;

FUSE_FN long at(int x, int y, int W, int C)
{
    return (static_cast<long>(y) * W + x) * C;
}

FUSE_FN int clampIndex(int i, int n)
{
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// Index of padded coordinate p in the source of n elements placed after
// `before` margin elements, mirrored without repeating the edge element.
FUSE_FN int mirrorSource(int p, int n, int before)
{
    const int r = p - before;
    const int s = r < 0 ? -r : (r >= n ? 2 * n - 2 - r : r);
    return clampIndex(s, n);
}

// Rounds half away from zero.
FUSE_FN int roundHalfAway(float v)
{
    return static_cast<int>(roundf(v));
}

FUSE_FN int clamp255(int v)
{
    return v > 255 ? 255 : (v < 0 ? 0 : v);
}

// Algcopydata: every element of a rows x cols image widened.
FUSE_FN void copyElement(const u8* src, int cols, int C, i16* dst, int x, int y)
{
    const long i = at(x, y, cols, C);
    for (int c = 0; c < C; ++c)
        dst[i + c] = static_cast<i16>(src[i + c]);
}

// AlgmirrorRowExtensionBoundRgbCuda: padded row y (0 .. paddedRows - 1),
// image column x, from the source row mirrored into the image.
FUSE_FN void mirrorRowElement(const u8* src, int rows, int cols, int C, int top, int left, int paddedCols,
                              i16* dst, int x, int y)
{
    const long s = at(x, mirrorSource(y, rows, top), cols, C);
    const long d = at(left + x, y, paddedCols, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = static_cast<i16>(src[s + c]);
}

// AlgmirrorColExtensionBoundRgbCuda, in place: element x of the wider margin
// fills left margin column x and right margin column left + cols + x where
// they exist. Only image columns are read.
FUSE_FN void mirrorColElement(i16* buf, int cols, int C, int left, int paddedCols, int x, int y)
{
    const int right = paddedCols - cols - left;
    if (x < left) {
        const long s = at(left + mirrorSource(x, cols, left), y, paddedCols, C);
        const long d = at(x, y, paddedCols, C);
        for (int c = 0; c < C; ++c)
            buf[d + c] = buf[s + c];
    }
    if (x < right) {
        const int p = left + cols + x;
        const long s = at(left + mirrorSource(p, cols, left), y, paddedCols, C);
        const long d = at(p, y, paddedCols, C);
        for (int c = 0; c < C; ++c)
            buf[d + c] = buf[s + c];
    }
}

// The 5-tap sum at position i of n along a pass whose elements lie `step`
// apart from `base`: a tap outside the image takes the element mirrored
// about the output element.
FUSE_FN int gaussianSum(const i16* base, long step, int i, int n)
{
    const int w[5] = {1, 4, 6, 4, 1};
    int sum = 0;
    for (int j = -2; j <= 2; ++j) {
        int p = i + j;
        if (p < 0 || p >= n)
            p = clampIndex(i - j, n);
        sum += w[j + 2] * base[p * step];
    }
    return sum;
}

FUSE_FN i16 gaussianValue(int sum, int gain)
{
    return static_cast<i16>(clamp255(roundHalfAway(static_cast<float>(sum) * static_cast<float>(gain) * 0.0625f)));
}

// AlgGaussianRow2Cuda: the horizontal pass.
FUSE_FN void gaussianRowElement(const i16* src, int cols, int C, int gain, i16* dst, int x, int y)
{
    const long row = at(0, y, cols, C);
    for (int c = 0; c < C; ++c)
        dst[row + static_cast<long>(x) * C + c] = gaussianValue(gaussianSum(src + row + c, C, x, cols), gain);
}

// AlgGaussianCol2Cuda: the vertical pass.
FUSE_FN void gaussianColElement(const i16* src, int rows, int cols, int C, int gain, i16* dst, int x, int y)
{
    const long column = at(x, 0, cols, C);
    const long step = static_cast<long>(cols) * C;
    for (int c = 0; c < C; ++c)
        dst[column + y * step + c] = gaussianValue(gaussianSum(src + column + c, step, y, rows), gain);
}

// AlgPush0Cuda: the element where row and column are even, else 0.
FUSE_FN void push0Element(const i16* src, int cols, int C, i16* dst, int x, int y)
{
    const long i = at(x, y, cols, C);
    const bool keep = (x % 2 == 0) && (y % 2 == 0);
    for (int c = 0; c < C; ++c)
        dst[i + c] = keep ? src[i + c] : static_cast<i16>(0);
}

// AlgDiffCuda: a - b with 16-bit wrap-around.
FUSE_FN void diffElement(const i16* a, const i16* b, int cols, int C, i16* dst, int x, int y)
{
    const long i = at(x, y, cols, C);
    for (int c = 0; c < C; ++c)
        dst[i + c] = static_cast<i16>(static_cast<uint16_t>(static_cast<uint16_t>(a[i + c]) -
                                                            static_cast<uint16_t>(b[i + c])));
}

// The channel the measure and the choices look at.
FUSE_FN int decisionChannel(int C)
{
    return C == 3 ? 1 : 0;
}

// AlgFreBlurCuda: mean of |src| over the k x k window starting k / 2 before
// the element, coordinates clamped into the image, rounded; written into
// the decision channel only.
FUSE_FN void measureElement(const i16* src, int rows, int cols, int C, int k, i16* dst, int x, int y)
{
    const int ch = decisionChannel(C);
    float sum = 0.0f;
    for (int j = 0; j < k; ++j) {
        const int yy = clampIndex(y - k / 2 + j, rows);
        for (int i = 0; i < k; ++i) {
            const int xx = clampIndex(x - k / 2 + i, cols);
            const int v = src[at(xx, yy, cols, C) + ch];
            sum += static_cast<float>(v < 0 ? -v : v);
        }
    }
    dst[at(x, y, cols, C) + ch] = static_cast<i16>(roundHalfAway(sum / static_cast<float>(k * k)));
}

// True where B's measure wins; ties keep A. One channel compares the
// absolute values.
FUSE_FN bool bWins(const i16* measureA, const i16* measureB, long i, int C)
{
    if (C == 3)
        return measureA[i + 1] < measureB[i + 1];
    const int ma = measureA[i] < 0 ? -measureA[i] : measureA[i];
    const int mb = measureB[i] < 0 ? -measureB[i] : measureB[i];
    return ma < mb;
}

// AlgDetailMergeCuda.
FUSE_FN void detailMergeElement(const i16* detailA, const i16* detailB, const i16* measureA, const i16* measureB,
                                int cols, int C, i16* dst, int x, int y)
{
    const long i = at(x, y, cols, C);
    const i16* from = bWins(measureA, measureB, i, C) ? detailB : detailA;
    for (int c = 0; c < C; ++c)
        dst[i + c] = from[i + c];
}

// AlgDownsample: element (x, y) of the cols-wide source at even x and y
// goes to (x / 2, y / 2) of the cols / 2-wide destination.
FUSE_FN void downsampleElement(const i16* src, int cols, int C, i16* dst, int x, int y)
{
    if (x % 2 != 0 || y % 2 != 0)
        return;
    const long s = at(x, y, cols, C);
    const long d = at(x / 2, y / 2, cols / 2, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = src[s + c];
}

// AlgBaseMergeCuda: over the measures' rows x cols; bases and destination
// are cols / 2 wide.
FUSE_FN void baseMergeElement(const i16* baseA, const i16* baseB, const i16* measureA, const i16* measureB, int cols,
                              int C, i16* dst, int x, int y)
{
    if (x % 2 != 0 || y % 2 != 0)
        return;
    const long d = at(x / 2, y / 2, cols / 2, C);
    const i16* from = bWins(measureA, measureB, at(x, y, cols, C), C) ? baseB : baseA;
    for (int c = 0; c < C; ++c)
        dst[d + c] = from[d + c];
}

// AlgUpsample: (x, y) of the cols-wide source to (2x, 2y) of the 2 cols-wide
// destination.
FUSE_FN void upsampleElement(const i16* src, int cols, int C, i16* dst, int x, int y)
{
    const long s = at(x, y, cols, C);
    const long d = at(2 * x, 2 * y, 2 * cols, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = src[s + c];
}

// hResultMergeCuda: up + detail clamped to 0 .. 255.
FUSE_FN void resultMergeElement(const i16* up, const i16* detail, int cols, int C, i16* dst, int x, int y)
{
    const long i = at(x, y, cols, C);
    for (int c = 0; c < C; ++c)
        dst[i + c] = static_cast<i16>(clamp255(up[i + c] + detail[i + c]));
}

// AlgtakeOutBoundCuda: the low byte of padded element (left + x, top + y).
FUSE_FN void takeOutElement(const i16* src, int cols, int C, int top, int left, int paddedCols, u8* dst, int x,
                            int y)
{
    const long s = at(left + x, top + y, paddedCols, C);
    const long d = at(x, y, cols, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = static_cast<u8>(src[s + c] & 0xFF);
}

}  // namespace fuse
