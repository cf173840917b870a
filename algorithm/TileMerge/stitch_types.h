#pragma once
// Types shared by every stitching path.
#include "tilemerge_export.h"

#include <cstdint>
#include <vector>

namespace tile {

// Corner point: column and row; packed as one 64-bit word (x low) at the
// exported interface.
struct SPoint {
    int32_t x;
    int32_t y;
};
static_assert(sizeof(SPoint) == 8, "a corner point is one 64-bit word");

using HarrissCornerSPoint = std::vector<SPoint>;

// Channels, rows and cols of an image that a region routine produced.
struct ImageShape {
    int channels = 0;
    int rows = 0;
    int cols = 0;
};

// Match pair: index of the current-frame corner and of the reference corner.
struct MatchPair {
    uint32_t current;
    uint32_t reference;
};

constexpr int kDescriptorLength = 200;
constexpr int kDescriptorWindow = 20;

// Corner budget N for the corner parameter p (internal scale 1).
inline int cornerBudget(int p)
{
    return ((p + 8) * 500) / 16 - 100;
}

inline uint64_t packPoint(int32_t x, int32_t y)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(x)) | (static_cast<uint64_t>(static_cast<uint32_t>(y)) << 32);
}

}  // namespace tile
