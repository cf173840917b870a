#pragma once
// Harris corners of a gray image on its half-size version, with response
// pruning and radius suppression. Plain functions over caller-owned buffers;
// every routine returns a success flag and writes one line to standard output
// when it fails. Exported for the library's own tests only.
#include "stitch_types.h"

#include <cstdint>
#include <vector>

namespace tile {

// Gray value (299 R + 587 G + 114 B + 500) / 1000 of blue-green-red pixels.
TILEMERGE_EXPORT bool rgb2gray(const uint8_t* bgr, int rows, int cols, uint8_t* gray);

// x / 1000 for the weighted sums 0 .. 255500 of grayOf, as ((x >> 3) / 125)
// with 125 replaced by a multiply and shift that is exact over that range.
inline uint32_t divideBy1000(uint32_t x)
{
    return ((x >> 3) * 33555u) >> 22;
}

inline uint8_t grayOf(const uint8_t* bgr)
{
    return static_cast<uint8_t>(divideBy1000(299u * bgr[2] + 587u * bgr[1] + 114u * bgr[0] + 500u));
}

// True when the gray value of a blue-green-red pixel is above 0.
inline bool grayAboveZero(const uint8_t* bgr)
{
    return 299u * bgr[2] + 587u * bgr[1] + 114u * bgr[0] >= 500u;
}

// grayAboveZero from the bytes alone: G >= 1, R >= 2 or B >= 5 each reach
// 500 by themselves; below those, only R = 1 with B >= 2 does (299 + 228).
inline bool grayAboveZeroBytes(uint8_t b, uint8_t g, uint8_t r)
{
    return g > 0 || r > 1 || b > 4 || (r == 1 && b > 1);
}

// Downscale by an integer factor (1: copy, even: sampling, odd: bilinear).
// The output size is written to outRows/outCols; `out` must be large enough.
TILEMERGE_EXPORT bool resizeByFactor(const uint8_t* in, int rows, int cols, int factor, int channels,
                                     uint8_t* out, int* outRows, int* outCols);

// Sorts values descending over [lo, hi], carrying `index` along.
TILEMERGE_EXPORT void quickSortDescending(float* value, int* index, int lo, int hi);

// Scratch of one detector; kept by a worker between jobs.
struct HarrisScratch {
    std::vector<uint8_t> half;
    std::vector<float> a, b, c, response;
    std::vector<float> candidateValues;
    std::vector<SPoint> candidatePoints;
};

// Smoothed gradient products of the half-size image of a gray image of
// rows x cols pixels: s.a = Ixx, s.c = Iyy, s.b = Ixy, (rows / 2) x (cols / 2)
// floats each.
TILEMERGE_EXPORT void findGradSquareCrossTerms(const uint8_t* gray, int rows, int cols, HarrisScratch& s);

// The corners of the h x w products in s.a, s.b, s.c (response, local
// maxima, pruning, radius suppression), appended in full-image coordinates.
// Writes emptyMessage and returns false when none was found.
TILEMERGE_EXPORT bool cornersFromProducts(HarrisScratch& s, int h, int w, int budget, HarrissCornerSPoint& corners,
                                          const char* emptyMessage);

// Finds up to `budget` corners (candidate budget 7 x budget) in a gray image
// of rows x cols pixels and appends them, in full-image coordinates, to
// `corners`. Returns true when at least one corner was found.
TILEMERGE_EXPORT bool findHarrisCornerCoordianteFun(const uint8_t* gray, int rows, int cols, int budget,
                                                    HarrisScratch& scratch, HarrissCornerSPoint& corners);

// The pruning and suppression steps, exposed for tests.
TILEMERGE_EXPORT bool goToGetRidOfSomeSPoints(std::vector<float>& values, std::vector<SPoint>& points,
                                              int budget, int candidateBudget, int* count);
TILEMERGE_EXPORT bool adaptiveSuppressSPoints(const std::vector<float>& values, const std::vector<SPoint>& points,
                                              int count, int coordinateFactor, float robustness,
                                              HarrissCornerSPoint& corners);

}  // namespace tile
