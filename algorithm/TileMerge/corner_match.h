#pragma once
// Corner descriptors, ratio-tested matching and the translation consensus.
// Exported for the library's own tests only.
#include "stitch_types.h"

#include <cstdint>
#include <vector>

namespace tile {

// Gradient-orientation descriptors (200 16-bit entries per corner, 5 x 5
// cells of 8 bins over a 20 x 20 window) of every corner, in list order,
// into `table` (corners.size() x 200 entries, overwritten).
TILEMERGE_EXPORT bool calcCornerDescriptorFun(const uint8_t* gray, int rows, int cols,
                                              const HarrissCornerSPoint& corners, uint16_t* table);

// Smallest and largest value of an array and the index of the smallest;
// ties keep the first index.
TILEMERGE_EXPORT bool findMinIndex(const float* values, int length, float* minimum, float* maximum, int* index);

// For every current corner, the nearest reference descriptor when its
// distance is below `ratio` times the second nearest. A distance is the sum
// of the squared entry differences, each an integer added to a
// single-precision sum in entry order. Appends the pairs in current-corner
// order.
TILEMERGE_EXPORT bool calacDistanceIndexFun(const uint16_t* referenceTable, int referenceCount,
                                            const uint16_t* currentTable, int currentCount, float ratio,
                                            std::vector<MatchPair>& pairs);

TILEMERGE_EXPORT void collectMatchedSPoints(const HarrissCornerSPoint& reference, const HarrissCornerSPoint& current,
                                            const std::vector<MatchPair>& pairs, std::vector<SPoint>& referencePoints,
                                            std::vector<SPoint>& currentPoints);

// Deterministic consensus: every match is tried as the translation
// (reference minus current); the first with the most inliers (< 4 px) wins,
// and the translation is the median displacement of its inliers.
TILEMERGE_EXPORT bool ransacMatchSPointArrayFun(const std::vector<SPoint>& referencePoints,
                                                const std::vector<SPoint>& currentPoints,
                                                std::vector<SPoint>& inlierReference,
                                                std::vector<SPoint>& inlierCurrent, float* tx, float* ty);

}  // namespace tile
