// The numeric constants of the CPU stitching path pinned by hand-computed
// values: the 5-tap smoothing of the frame-difference measure and the
// distance-ratio test of the descriptor matching.
#include "flow/stitch_flow.h"
#include "overlap_measures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tile;

namespace {

// Hand computation with g1 = (0.0554487, 0.244201, 0.40262, 0.244201,
// 0.0554487), columns first, each pass truncated to a byte.
TEST(FiveTapSmoothing, ImpulseSpreadsByTheKernelWeights)
{
    // The column pass turns 255 into 14, 62, 102, 62, 14 (255 g1, truncated);
    // the row pass spreads each of those by g1 again, e.g. 102 x 0.40262 = 41.07.
    std::vector<uint8_t> image(9 * 9, 0);
    image[4 * 9 + 4] = 255;
    std::vector<uint8_t> out;
    smoothGray5(image.data(), 9, 9, out);
    const uint8_t block[5][5] = {{0, 3, 5, 3, 0},
                                 {3, 15, 24, 15, 3},
                                 {5, 24, 41, 24, 5},
                                 {3, 15, 24, 15, 3},
                                 {0, 3, 5, 3, 0}};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const bool inside = r >= 2 && r <= 6 && c >= 2 && c <= 6;
            EXPECT_EQ(out[r * 9 + c], inside ? block[r - 2][c - 2] : 0) << r << ", " << c;
        }
}

TEST(FiveTapSmoothing, StepFollowsTheCumulativeWeights)
{
    // Columns 0..4 dark, 5..9 at 200: the row pass gives 200 times the sum of
    // the weights that reach the bright side (0.0554487 -> 11.09, 0.2996497 ->
    // 59.93, 0.7022697 -> 140.45, 0.9464707 -> 189.29); a flat run keeps 200
    // because the weights sum to one in single precision.
    std::vector<uint8_t> image(6 * 10, 0);
    for (int r = 0; r < 6; ++r)
        for (int c = 5; c < 10; ++c)
            image[r * 10 + c] = 200;
    std::vector<uint8_t> out;
    smoothGray5(image.data(), 6, 10, out);
    const uint8_t row[10] = {0, 0, 0, 11, 59, 140, 189, 200, 200, 200};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(out[r * 10 + c], row[c]) << r << ", " << c;
}

// One current descriptor and two reference ones at squared distances d1 and
// 10000: the CPU path keeps the nearest only when d1 / d2 lies below its ratio.
TEST(CpuDescriptorMatching, RatioJustBelowMatchesAndJustAboveDoesNot)
{
    struct Case {
        int differences[4]; // entries 0..3 of the nearest reference minus the current descriptor
        bool matched;
    };
    const Case cases[] = {
        {{98, 13, 4, 1}, true},   // d1 = 9790: ratio 0.979
        {{98, 14, 3, 1}, false},  // d1 = 9810: ratio 0.981
        {{100, 0, 0, 0}, false},  // equal distances
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> current(kDescriptorLength, 1000), reference(2 * kDescriptorLength, 1000);
        for (int e = 0; e < 4; ++e)
            reference[e] = static_cast<uint16_t>(1000 + c.differences[e]);
        reference[kDescriptorLength + 10] = 1100; // second nearest: 100^2
        std::vector<MatchPair> pairs;
        matchCpuDescriptors(reference.data(), 2, current.data(), 1, pairs);
        ASSERT_EQ(pairs.size(), c.matched ? 1u : 0u) << c.differences[0] << " " << c.differences[1];
        if (c.matched) {
            EXPECT_EQ(pairs[0].reference, 0u);
        }
    }
}

}  // namespace
