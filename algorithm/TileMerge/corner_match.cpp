/*
 * Estimates the shift between two images from their corners. Each corner gets histograms of the
 * gradient directions around it; these are compared by squared distance, and a current corner is
 * paired with its nearest reference corner if that one is clearly nearer than the second nearest.
 * The pairs become two point lists of equal length, and a vote over them picks the displacement
 * that the largest group shares. Pairs hold indices, so each descriptor table must follow the
 * order of its corner list.
 */
#include "corner_match.h"

#include "common/log_channels.h"
#include "parallel_rows.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tile {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Largest error in pixels, itself excluded: a pair off by (2, 3) has error 3.6 and agrees, one off
// by (0, 4) does not.
constexpr float kInlierRadius = 4.0f;

// Direction of a gradient in whole degrees, 0 to 359, truncated. The angle t within the quadrant
// is mirrored by the signs: (4, 3) gives 36, (-4, 3) 144, (-4, -3) 216 and (4, -3) 324. A zero
// gradient gives 0.
int orientationDegrees(int gx, int gy)
{
    if (gx == 0)
        return gy > 0 ? 90 : (gy < 0 ? 270 : 0);
    const float a = std::atan(std::fabs(static_cast<float>(gy) / static_cast<float>(gx))) * 0.5f;
    const int t = static_cast<int>(static_cast<float>(static_cast<double>(a) / kPi * 360.0));
    // Without the test for t == 0 this would return 360, and 360 / 45 = 8 is no valid bin.
    if (gx > 0)
        return gy > 0 ? t : (t == 0 ? 0 : 360 - t);
    return gy > 0 ? 180 - t : 180 + t;
}

// Orientation bin (degrees / 45) of every gradient the descriptor can meet:
// both components are differences of two 8-bit values. Built once, with the
// same arithmetic as orientationDegrees, so the lookup changes no result.
struct OrientationBins {
    // Values from -255 to 255 for each component, hence the offset of 255 in the index.
    static constexpr int kSpan = 511;
    std::vector<uint8_t> bin;
    OrientationBins() : bin(kSpan * kSpan)
    {
        for (int gy = -255; gy <= 255; ++gy)
            for (int gx = -255; gx <= 255; ++gx)
                bin[(gy + 255) * kSpan + (gx + 255)] = static_cast<uint8_t>(orientationDegrees(gx, gy) / 45);
    }
    int operator()(int gx, int gy) const { return bin[(gy + 255) * kSpan + (gx + 255)]; }
};

const OrientationBins& orientationBins()
{
    // A local static is built on first use, and the language guarantees that this happens once
    // even if threads arrive together.
    static const OrientationBins table;
    return table;
}

}  // namespace

// Writes one row of kDescriptorLength entries per corner: 5 x 5 cells of 4 x 4 pixels, each with 8
// direction bins weighted by gradient magnitude. That fills 200 entries, which kDescriptorLength
// must cover. A null table is accepted only with no corners.
bool calcCornerDescriptorFun(const uint8_t* gray, int rows, int cols, const HarrissCornerSPoint& corners,
                             uint16_t* table)
{
    if (gray == nullptr || (table == nullptr && !corners.empty())) {
        algo::stdoutLine("src_in ptr is null");
        return false;
    }
    const int half = kDescriptorWindow / 2;
    const OrientationBins& bins8 = orientationBins();
    // Corners are independent: their descriptors are computed in parallel.
    parallelFor(cv::Range(0, static_cast<int>(corners.size())), [&](const cv::Range& range) {
        for (int k = range.start; k < range.end; ++k) {
            uint16_t* d = table + static_cast<size_t>(k) * kDescriptorLength;
            std::memset(d, 0, kDescriptorLength * sizeof(uint16_t));
            const int x = corners[k].x, y = corners[k].y;
            for (int i = 0; i < 5; ++i) {
                for (int j = 0; j < 5; ++j) {
                    // i counts cells downwards and j to the right, so the cells are stored column
                    // by column. The order is arbitrary but must be the same for both tables being
                    // compared.
                    uint16_t* bins = d + (5 * j + i) * 8;
                    for (int r = y - half + 4 * i; r <= y - half + 4 * i + 3; ++r) {
                        for (int c = x - half + 4 * j; c <= x - half + 4 * j + 3; ++c) {
                            int gx = 0, gy = 0;
                            // The gradient reaches two pixels to each side. Where that would leave
                            // the image it stays 0, and its magnitude of 0 adds nothing to bin 0.
                            if (r >= 2 && r <= rows - 3 && c >= 2 && c <= cols - 3) {
                                const uint8_t* row = gray + static_cast<size_t>(r) * cols;
                                gx = row[c + 2] - row[c - 2];
                                gy = gray[static_cast<size_t>(r + 2) * cols + c] - gray[static_cast<size_t>(r - 2) * cols + c];
                            }
                            const int m = static_cast<int>(std::sqrt(static_cast<double>(gx * gx + gy * gy)));
                            const int bin = bins8(gx, gy);
                            // No overflow: a magnitude is at most 360, and the 16 pixels of a cell
                            // add up to at most 5760.
                            bins[bin] = static_cast<uint16_t>(bins[bin] + m);
                        }
                    }
                }
            }
        }
    });
    return true;
}

// Ties go to the lowest index, since only a strictly smaller value replaces the minimum.
bool findMinIndex(const float* values, int length, float* minimum, float* maximum, int* index)
{
    if (values == nullptr || length <= 0) {
        algo::stdoutLine("findMinIndex ptr is null");
        return false;
    }
    float mn = values[0], mx = values[0];
    int at = 0;
    for (int i = 1; i < length; ++i) {
        if (values[i] < mn) {
            mn = values[i];
            at = i;
        }
        if (values[i] > mx)
            mx = values[i];
    }
    *minimum = mn;
    *maximum = mx;
    *index = at;
    return true;
}

// Appends a pair for each current corner that passes the ratio test. Several current corners may
// share one reference corner.
bool calacDistanceIndexFun(const uint16_t* referenceTable, int referenceCount, const uint16_t* currentTable,
                           int currentCount, float ratio, std::vector<MatchPair>& pairs)
{
    if (referenceTable == nullptr || currentTable == nullptr) {
        algo::stdoutLine("calacDistanceIndexFun ptr is null");
        return false;
    }
    if (referenceCount <= 0 || currentCount <= 0)
        return true;
    // The reference table entry-major (entry e of every reference corner in
    // a row): each distance is a single-precision sum of the integer squares
    // in ascending entry order, and the rows let every reference corner's
    // sum advance by one entry at a time, side by side.
    const size_t n = static_cast<size_t>(referenceCount);
    std::vector<int32_t> byEntry(n * kDescriptorLength);
    for (size_t i = 0; i < n; ++i)
        for (int e = 0; e < kDescriptorLength; ++e)
            byEntry[static_cast<size_t>(e) * n + i] = referenceTable[i * kDescriptorLength + e];
    // Every current corner is matched on its own (rows of the distance
    // table in parallel); the pairs are collected in current-corner order.
    std::vector<int> nearest(static_cast<size_t>(currentCount), -1);
    parallelFor(cv::Range(0, currentCount), [&](const cv::Range& range) {
        std::vector<float> distance(n);
        for (int j = range.start; j < range.end; ++j) {
            const uint16_t* cur = currentTable + static_cast<size_t>(j) * kDescriptorLength;
            std::fill(distance.begin(), distance.end(), 0.0f);
            float* d = distance.data();
            for (int e = 0; e < kDescriptorLength; ++e) {
                const int32_t c = cur[e];
                const int32_t* ref = byEntry.data() + static_cast<size_t>(e) * n;
                for (size_t i = 0; i < n; ++i) {
                    // |diff| < 2^16, so its square fits 32 unsigned bits.
                    const uint32_t diff = static_cast<uint32_t>(ref[i] - c);
                    // A negative difference wraps around, but its square comes out right: -3 gives
                    // 9 modulo 2^32.
                    d[i] += static_cast<float>(diff * diff);
                }
            }
            float d1 = 0, dmax = 0, d2 = 0, unused = 0;
            int i1 = 0, i2 = 0;
            findMinIndex(distance.data(), referenceCount, &d1, &dmax, &i1);
            // Raising the nearest entry to the maximum lets the same search find the second
            // nearest.
            distance[i1] = dmax;
            findMinIndex(distance.data(), referenceCount, &d2, &unused, &i2);
            // The distances are squared, so the ratio is too: 100 against 400 gives 0.25. Two
            // references at distance 0 give 0 / 0, which fails the comparison, so the ambiguous
            // corner stays unmatched. With a single reference d2 equals d1, and a ratio of 1 or
            // less rejects it.
            if (ratio > d1 / d2)
                nearest[j] = i1;
        }
    });
    for (int j = 0; j < currentCount; ++j)
        if (nearest[j] >= 0)
            pairs.push_back({static_cast<uint32_t>(j), static_cast<uint32_t>(nearest[j])});
    return true;
}

// Skips a pair if either index is out of range, so both lists grow together and entry k of one
// belongs to entry k of the other.
void collectMatchedSPoints(const HarrissCornerSPoint& reference, const HarrissCornerSPoint& current,
                           const std::vector<MatchPair>& pairs, std::vector<SPoint>& referencePoints,
                           std::vector<SPoint>& currentPoints)
{
    for (const MatchPair& m : pairs) {
        if (m.reference >= reference.size() || m.current >= current.size())
            continue;
        referencePoints.push_back(reference[m.reference]);
        currentPoints.push_back(current[m.current]);
    }
}

// Tries the displacement of every pair in turn, with no random choice, so equal input gives equal
// output; the cost grows with the square of the pair count. tx and ty are what must be added to a
// current point to reach its reference point. The inlier vectors are cleared before the inputs are
// read again, so they must not be the input vectors.
bool ransacMatchSPointArrayFun(const std::vector<SPoint>& ref, const std::vector<SPoint>& cur,
                               std::vector<SPoint>& inlierReference, std::vector<SPoint>& inlierCurrent, float* tx,
                               float* ty)
{
    if (ref.empty() || cur.empty() || ref.size() != cur.size()) {
        algo::stdoutLine("ransacMatchSPointArrayFun size 0");
        return false;
    }
    const size_t n = ref.size();
    size_t bestCount = 0, bestIndex = 0;
    for (size_t k = 0; k < n; ++k) {
        const float hx = static_cast<float>(ref[k].x - cur[k].x);
        const float hy = static_cast<float>(ref[k].y - cur[k].y);
        size_t count = 0;
        for (size_t m = 0; m < n; ++m) {
            const float ex = static_cast<float>(cur[m].x) + hx - static_cast<float>(ref[m].x);
            const float ey = static_cast<float>(cur[m].y) + hy - static_cast<float>(ref[m].y);
            if (std::sqrt(ex * ex + ey * ey) < kInlierRadius)
                ++count;
        }
        // The first of equally supported pairs wins. Each pair agrees with itself, so the best
        // count is at least 1 and the medians below have an element to read.
        if (count > bestCount) {
            bestCount = count;
            bestIndex = k;
        }
    }
    const float hx = static_cast<float>(ref[bestIndex].x - cur[bestIndex].x);
    const float hy = static_cast<float>(ref[bestIndex].y - cur[bestIndex].y);
    inlierReference.clear();
    inlierCurrent.clear();
    for (size_t m = 0; m < n; ++m) {
        const float ex = static_cast<float>(cur[m].x) + hx - static_cast<float>(ref[m].x);
        const float ey = static_cast<float>(cur[m].y) + hy - static_cast<float>(ref[m].y);
        if (std::sqrt(ex * ex + ey * ey) < kInlierRadius) {
            inlierReference.push_back(ref[m]);
            inlierCurrent.push_back(cur[m]);
        }
    }
    // The winning hypothesis is a single match and may lie up to the inlier
    // radius off while its inliers agree on the true shift: report the
    // median displacement of the inliers instead.
    std::vector<int32_t> dxs, dys;
    for (size_t m = 0; m < inlierReference.size(); ++m) {
        dxs.push_back(inlierReference[m].x - inlierCurrent[m].x);
        dys.push_back(inlierReference[m].y - inlierCurrent[m].y);
    }
    // For an even count this is the upper of the two middle values: 3, 4, 6, 9 gives 6. x and y
    // are taken separately, so the result need not be the displacement of one pair.
    const size_t mid = dxs.size() / 2;
    std::nth_element(dxs.begin(), dxs.begin() + mid, dxs.end());
    std::nth_element(dys.begin(), dys.begin() + mid, dys.end());
    *tx = static_cast<float>(dxs[mid]);
    *ty = static_cast<float>(dys[mid]);
    return true;
}

}  // namespace tile
