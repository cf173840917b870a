// Unit tests of the shared stitching routines: detection, matching,
// consensus, overlap cuts, growth and blending.
#include "chamfer_distance.h"
#include "corner_detect.h"
#include "corner_match.h"
#include "overlap_measures.h"
#include "panorama_ops.h"
#include "stitch_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tile;

TEST(CornerBudget, FollowsTheCornerParameter)
{
    EXPECT_EQ(cornerBudget(8), 400);
    EXPECT_EQ(cornerBudget(15), 618);
}

TEST(GrayConversion, EveryPixelFollowsTheIntegerWeighting)
{
    cv::Mat bgr(7, 53, CV_8UC3);
    cv::randu(bgr, 0, 256);
    // Two pinned colours: white must reach 255 without overflowing, and red 1 rounds down to 0.
    bgr.at<cv::Vec3b>(0, 0) = {255, 255, 255};
    bgr.at<cv::Vec3b>(0, 1) = {0, 0, 1};
    std::vector<uint8_t> gray(7 * 53);
    ASSERT_TRUE(rgb2gray(bgr.data, 7, 53, gray.data()));
    for (int i = 0; i < 7 * 53; ++i) {
        const uint8_t* p = bgr.data + 3 * i;
        EXPECT_EQ(gray[i], (299 * p[2] + 587 * p[1] + 114 * p[0] + 500) / 1000) << i;
    }
    // Every weighted sum divides exactly.
    for (uint32_t x = 0; x <= 255500; ++x)
        ASSERT_EQ(divideBy1000(x), x / 1000) << x;
}

TEST(GrayConversion, EveryColourConvertsExactly)
{
    // All 2^24 colours, as rows of 4096 pixels (the vector path and the tail).
    const int rows = 4096, cols = 4096;
    std::vector<uint8_t> bgr(static_cast<size_t>(rows) * cols * 3), gray(static_cast<size_t>(rows) * cols);
    for (uint32_t i = 0; i < (1u << 24); ++i) {
        // The lowest byte of i is blue, so blue runs fastest and each index stands for one
        // distinct colour.
        bgr[3 * i] = static_cast<uint8_t>(i);
        bgr[3 * i + 1] = static_cast<uint8_t>(i >> 8);
        bgr[3 * i + 2] = static_cast<uint8_t>(i >> 16);
    }
    ASSERT_TRUE(rgb2gray(bgr.data(), rows, cols, gray.data()));
    // Mismatches are counted so that a faulty conversion yields one failure instead of millions.
    size_t wrong = 0;
    for (uint32_t i = 0; i < (1u << 24); ++i) {
        const uint8_t* p = &bgr[3 * i];
        wrong += gray[i] != (299 * p[2] + 587 * p[1] + 114 * p[0] + 500) / 1000;
    }
    EXPECT_EQ(wrong, 0u);
    // An odd width leaves pixels for the scalar tail.
    ASSERT_TRUE(rgb2gray(bgr.data(), 3, 1001, gray.data()));
    for (int i = 0; i < 3 * 1001; ++i) {
        const uint8_t* p = &bgr[3 * i];
        ASSERT_EQ(gray[i], (299 * p[2] + 587 * p[1] + 114 * p[0] + 500) / 1000) << i;
    }
}

TEST(GrayConversion, EmptyPixelTestFromTheBytesAgreesForEveryColour)
{
    // "Empty" means gray 0, which is more than pure black. Red 1 gives 799 / 1000 = 0 and is
    // empty, green 1 gives 1087 / 1000 = 1 and is not, and blue alone needs at least 5 (570 +
    // 500).
    for (uint32_t i = 0; i < (1u << 24); ++i) {
        const uint8_t p[3] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i >> 16)};
        ASSERT_EQ(grayAboveZeroBytes(p[0], p[1], p[2]), grayAboveZero(p)) << i;
        ASSERT_EQ(grayAboveZero(p), grayOf(p) > 0) << i;
    }
}

TEST(QuickSortDescending, SortsValuesAndCarriesTheirIndices)
{
    std::vector<float> v = {3, 9, 1, 9, 5, 0, 7};
    std::vector<int> idx = {0, 1, 2, 3, 4, 5, 6};
    // The last argument is the index of the final element, not the length.
    quickSortDescending(v.data(), idx.data(), 0, static_cast<int>(v.size()) - 1);
    EXPECT_EQ(v, (std::vector<float>{9, 9, 7, 5, 3, 1, 0}));
    // The indices of the two nines are left unchecked, since the order of equal values is not part
    // of what is tested here.
    EXPECT_EQ(idx[2], 6);
    EXPECT_EQ(idx[6], 5);
}

TEST(FindMinIndex, TiesKeepTheFirstIndex)
{
    // The minimum 2 stands at 1 and 3, so the expected index 1 tells the first from the last.
    const float v[] = {4, 2, 8, 2, 8};
    float mn = 0, mx = 0;
    int at = -1;
    ASSERT_TRUE(findMinIndex(v, 5, &mn, &mx, &at));
    EXPECT_EQ(mn, 2);
    EXPECT_EQ(mx, 8);
    EXPECT_EQ(at, 1);
}

TEST(HarrisCorners, FlatAndTinyImagesHaveNoCorners)
{
    HarrisScratch scratch;
    HarrissCornerSPoint corners;
    std::vector<uint8_t> flat(200 * 200, 128);
    EXPECT_FALSE(findHarrisCornerCoordianteFun(flat.data(), 200, 200, 400, scratch, corners));
    EXPECT_TRUE(corners.empty());
    // With the 40 px margin that the next test checks, 81 rows would leave a single inner row.
    const cv::Mat small = fixture::specimen(81, 300, CV_8UC1);
    EXPECT_FALSE(findHarrisCornerCoordianteFun(small.data, 81, 300, 400, scratch, corners));
}

TEST(HarrisCorners, TexturedImageGivesAtMostTheBudgetAtEvenInnerPositions)
{
    const cv::Mat image = fixture::specimen(600, 800, CV_8UC1);
    HarrisScratch scratch;
    HarrissCornerSPoint corners;
    ASSERT_TRUE(findHarrisCornerCoordianteFun(image.data, 600, 800, 400, scratch, corners));
    EXPECT_EQ(corners.size(), 400u);
    for (const SPoint& p : corners) {
        // Positions are even, in line with the factor of 2 that adaptiveSuppressSPoints applies to
        // its points in the tests below.
        EXPECT_EQ(p.x % 2, 0);
        EXPECT_EQ(p.y % 2, 0);
        EXPECT_GE(p.x, 40);
        EXPECT_LT(p.x, 800 - 40);
        EXPECT_GE(p.y, 40);
        EXPECT_LT(p.y, 600 - 40);
    }
}

TEST(CandidatePruning, KeepsSevenTimesTheBudgetOfTheStrongest)
{
    std::vector<float> values;
    std::vector<SPoint> points;
    for (int i = 0; i < 5000; ++i) {
        // 7919 shares no factor with 5000, so the values are 0 to 4999 in scrambled order, each
        // exactly once. The expected ends follow from that: the strongest 2800 run from 4999 down
        // to 2200.
        values.push_back(static_cast<float>((i * 7919) % 5000));
        points.push_back({i % 100, i / 100});
    }
    int count = 0;
    // Values and points are cut down in place and together. 2800 candidates remain for the 400
    // corners, so the suppression that follows still has a choice.
    ASSERT_TRUE(goToGetRidOfSomeSPoints(values, points, 400, 2800, &count));
    EXPECT_EQ(count, 400);
    ASSERT_EQ(values.size(), 2800u);
    EXPECT_EQ(values.front(), 4999.0f);
    EXPECT_EQ(values.back(), 2200.0f);
    HarrissCornerSPoint corners;
    ASSERT_TRUE(adaptiveSuppressSPoints(values, points, count, 2, 0.5f, corners));
    EXPECT_EQ(corners.size(), 400u);
}

TEST(RadiusSuppression, KeepsTheCandidatesOfTheRadiusDefinition)
{
    // Radii by their definition (all candidates scanned, in list order),
    // sorted with the same procedure; ties of equal values included.
    cv::RNG rng(12);
    // One candidate has no stronger neighbour at all, and 1 and 7 stay below the limit of 100,
    // where every candidate must be returned.
    for (int n : {1, 7, 300, 1500}) {
        std::vector<float> values(n);
        std::vector<SPoint> points(n);
        for (int i = 0; i < n; ++i) {
            // Every fifth value is the same to force ties; the product of two random factors
            // spreads the others unevenly towards small values.
            values[i] = i % 5 == 0 ? 1000.0f : static_cast<float>(rng.uniform(1.0, 5000.0) * rng.uniform(0.0, 1.0));
            points[i] = {rng.uniform(20, 500), rng.uniform(20, 300)};
        }
        float fmax = 0.0f;
        for (float v : values)
            fmax = std::max(fmax, v);
        std::vector<float> radius(n);
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i) {
            order[i] = i;
            // 65535 stands for "no clearly stronger candidate". It also caps the squared
            // distances, which can go far beyond it here: 479 px in x alone gives 229441.
            radius[i] = 65535.0f;
            // A value above half the maximum cannot be beaten by anyone's half, so the scan can be
            // left out without changing the radius.
            if (values[i] > 0.5f * fmax)
                continue;
            int best = 65535;
            for (int j = 0; j < n; ++j) {
                if (!(0.5f * values[j] > values[i]))
                    continue;
                const int dx = points[i].x - points[j].x, dy = points[i].y - points[j].y;
                best = std::min(best, dx * dx + dy * dy);
            }
            radius[i] = static_cast<float>(best);
        }
        // Many radii are equal, and this sort decides which of them come first. The reference has
        // to use the same procedure from the same starting order, or its first 100 could differ
        // without any error.
        quickSortDescending(radius.data(), order.data(), 0, n - 1);
        const int count = std::min(n, 100);
        HarrissCornerSPoint expected, got;
        // The points are in the smaller detection scale; the factor of 2 passed to the routine
        // takes them back to image coordinates.
        for (int k = 0; k < count; ++k)
            expected.push_back({points[order[k]].x * 2, points[order[k]].y * 2});
        ASSERT_TRUE(adaptiveSuppressSPoints(values, points, count, 2, 0.5f, got));
        ASSERT_EQ(got.size(), expected.size()) << n;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].x, expected[k].x) << n << " at " << k;
            EXPECT_EQ(got[k].y, expected[k].y) << n << " at " << k;
        }
    }
}

TEST(DescriptorMatching, AmbiguousReferencesAreNotMatched)
{
    std::vector<uint16_t> ref(3 * kDescriptorLength, 0), cur(kDescriptorLength, 0);
    for (int e = 0; e < kDescriptorLength; ++e) {
        ref[e] = ref[kDescriptorLength + e] = static_cast<uint16_t>(e);   // two equal descriptors
        ref[2 * kDescriptorLength + e] = static_cast<uint16_t>(300 + e);
        // Each entry is 1 away from both twins, so the two smallest distances are equal and their
        // ratio of 1 is not below 0.98.
        cur[e] = static_cast<uint16_t>(e + 1);
    }
    std::vector<MatchPair> pairs;
    ASSERT_TRUE(calacDistanceIndexFun(ref.data(), 3, cur.data(), 1, 0.98f, pairs));
    EXPECT_TRUE(pairs.empty());
    // Without the twin the nearest one matches.
    ASSERT_TRUE(calacDistanceIndexFun(ref.data() + kDescriptorLength, 2, cur.data(), 1, 0.98f, pairs));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].reference, 0u);
}

// A distance is the sum of the squared entry differences, each square an
// integer added to a single-precision sum in entry order, so that every path
// decides alike. Two references holding the same entries in opposite orders
// are equally far in exact arithmetic, but not in that sum: with a ratio of
// 1 the one whose ordered sum is smaller is matched.
TEST(DescriptorMatching, DistancesAreSinglePrecisionSumsInEntryOrder)
{
    std::vector<uint16_t> table(2 * kDescriptorLength), cur(kDescriptorLength, 0);
    for (int e = 0; e < kDescriptorLength; ++e) {
        // The entries are large enough for the squares, 900000000 and up, to exceed the 24 bits a
        // float holds exactly, so the order of adding matters.
        table[e] = static_cast<uint16_t>(30000 + 37 * e);
        // Writes the second descriptor from its end, which gives it the same entries in reverse.
        table[2 * kDescriptorLength - 1 - e] = table[e];
    }
    float sums[2] = {0.0f, 0.0f};
    for (int i = 0; i < 2; ++i)
        for (int e = 0; e < kDescriptorLength; ++e) {
            const int64_t d = table[i * kDescriptorLength + e] - cur[e];
            sums[i] += static_cast<float>(d * d);
        }
    // Guards the test's own premise: with equal sums the ratio would be 1, and neither reference
    // could match.
    ASSERT_NE(sums[0], sums[1]) << "the orders must round differently";
    std::vector<MatchPair> pairs;
    ASSERT_TRUE(calacDistanceIndexFun(table.data(), 2, cur.data(), 1, 1.0f, pairs));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].reference, sums[0] < sums[1] ? 0u : 1u);
}

TEST(TranslationConsensus, FindsTheCommonShiftAndDropsOutliers)
{
    std::vector<SPoint> ref, cur;
    for (int i = 0; i < 30; ++i) {
        ref.push_back({100 + 13 * i, 50 + 7 * (i % 9)});
        // The shift is reference minus current, so moving the current points by -7 and +3 must be
        // reported as 7 and -3.
        cur.push_back({ref.back().x - 7, ref.back().y + 3});
    }
    ref.push_back({500, 500});
    // This pair votes for a shift of 11, -3. Thirty inliers show that 4 px lies outside the
    // tolerance.
    cur.push_back({500 - 7 - 4, 500 + 3});   // 4 px off: not an inlier
    ref.push_back({10, 10});
    cur.push_back({300, 300});               // wild
    std::vector<SPoint> inRef, inCur;
    float tx = 0, ty = 0;
    ASSERT_TRUE(ransacMatchSPointArrayFun(ref, cur, inRef, inCur, &tx, &ty));
    EXPECT_EQ(tx, 7.0f);
    EXPECT_EQ(ty, -3.0f);
    EXPECT_EQ(inRef.size(), 30u);
    EXPECT_FALSE(ransacMatchSPointArrayFun({}, {}, inRef, inCur, &tx, &ty));
}

TEST(TranslationConsensus, ANearMissFirstMatchDoesNotBiasTheShift)
{
    // The first match is 2 px off; it has as many inliers as the exact ones.
    std::vector<SPoint> ref = {{100, 100}}, cur = {{100 - 140 + 2, 100}};
    for (int i = 0; i < 20; ++i) {
        ref.push_back({150 + 9 * i, 120 + 4 * i});
        cur.push_back({ref.back().x - 140, ref.back().y});
    }
    std::vector<SPoint> inRef, inCur;
    float tx = 0, ty = 0;
    ASSERT_TRUE(ransacMatchSPointArrayFun(ref, cur, inRef, inCur, &tx, &ty));
    EXPECT_EQ(tx, 140.0f);
    EXPECT_EQ(ty, 0.0f);
}

TEST(OverlapRegion, CropsBothFramesToTheirCommonRectangle)
{
    // The previous frame sits at (150, 150) and the new one at (120, 170). They share x from 150
    // to 220 and y from 170 to 250, which gives 70 columns and 80 rows. The shared part starts at
    // column 30 and row 0 of the new frame.
    const int R = 100, C = 100, P = 400, Q = 400, x = 150, y = 150;
    cv::Mat pano(P, Q, CV_8UC1);
    cv::randu(pano, 0, 256);
    cv::Mat cur(R, C, CV_8UC1);
    cv::randu(cur, 0, 256);
    // Sized for a whole frame, the largest overlap there can be.
    std::vector<uint8_t> a(R * C), b(R * C);
    ImageShape sa, sb;
    ASSERT_TRUE(extractOverlapRegion(pano.data, {1, P, Q}, cur.data, {1, R, C}, x, y, -30, 20, &sa, &sb, a.data(),
                                     b.data()));
    EXPECT_EQ(sa.rows, 80);
    EXPECT_EQ(sa.cols, 70);
    EXPECT_EQ(sb.rows, 80);
    EXPECT_EQ(a[0], pano.at<uint8_t>(y + 20, x));
    EXPECT_EQ(b[0], cur.at<uint8_t>(0, 30));
    // An offset of a full frame width leaves no common column, which is refused rather than
    // returned as an empty region.
    EXPECT_FALSE(extractOverlapRegion(pano.data, {1, P, Q}, cur.data, {1, R, C}, x, y, 100, 0, &sa, &sb, a.data(),
                                      b.data()));
}

TEST(RegionCopies, WindowsBeyondTheLargeImageAreRefused)
{
    std::vector<uint8_t> big(10 * 10, 1), small(4 * 4, 9);
    ImageShape s;
    // Windows are given as row start, row end, column start and column end, with the ends
    // exclusive. 8 to 12 passes the last row and 7 to 11 the last column, while 6 to 10 ends
    // exactly on the edge and is allowed.
    EXPECT_FALSE(bigImgToSmallImgByRowCol(big.data(), 8, 12, 0, 4, 10, 10, 1, &s, small.data()));
    EXPECT_FALSE(willSmallImgToBigImgAssignRowCol(small.data(), 4, 0, 4, 7, 11, 10, 10, 1, big.data()));
    EXPECT_TRUE(willSmallImgToBigImgAssignRowCol(small.data(), 4, 6, 10, 6, 10, 10, 10, 1, big.data()));
    EXPECT_EQ(big[99], 9);
}

TEST(PanoramaGrowth, GrowsByOneFrameOnTheSideTheFrameReaches)
{
    struct Case { SPoint offset; cv::Size grown; SPoint shift; };
    // The frame is 5 x 6 at (10, 8) on 20 rows and 30 columns. Offset y = -10 puts it at -2, so 5
    // rows are added on top and the coordinates move down by 5. In the third case it ends at
    // column 24 + 6 = 30 and row 15 + 5 = 20: touching the edge already makes the canvas grow, but
    // on these sides nothing shifts.
    for (const Case c : {Case{{0, -10}, {30, 25}, {0, 5}},     // top
                         Case{{-12, 0}, {36, 20}, {6, 0}},     // left
                         Case{{14, 7}, {36, 25}, {0, 0}},      // bottom and right
                         Case{{2, 2}, {30, 20}, {0, 0}}}) {    // stays inside
        cv::Mat pano(20, 30, CV_8UC1, cv::Scalar(7));
        SPoint position{10, 8};
        ContentBox box{{10, 8}, {16, 13}};
        growPanoramaCanvas(pano, 5, 6, c.offset, position, box);
        EXPECT_EQ(pano.size(), c.grown);
        EXPECT_EQ(position.x, 10 + c.shift.x);
        EXPECT_EQ(position.y, 8 + c.shift.y);
        EXPECT_EQ(box.topLeft.y, 8 + c.shift.y);
        // The old canvas was filled with 7, so the shifted position must still point at old
        // content.
        EXPECT_EQ(pano.at<uint8_t>(position.y, position.x), 7);
    }
}

TEST(ContentBox, WidensToTheUnionWithTheFrame)
{
    ContentBox box{{100, 100}, {200, 180}};
    // The frame has 80 rows and 100 columns and covers x 150 to 250 and y 60 to 140. It moves the
    // top and right sides of the box; the left 100 and the bottom 180 already reach further and
    // must not shrink.
    updateStitchedBox(box, 80, 100, {150, 60});
    EXPECT_EQ(box.topLeft.y, 60);
    EXPECT_EQ(box.bottomRight.x, 250);
    EXPECT_EQ(box.topLeft.x, 100);
    EXPECT_EQ(box.bottomRight.y, 180);
}

TEST(FeatherBlend, EmptyPanoramaTakesTheFrameAndTheFrameBorderKeepsThePanorama)
{
    for (int channels : {1, 3}) {
        const int R = 20, C = 20;
        std::vector<uint8_t> oldPatch(R * C * channels, 0), frame(R * C * channels, 255);
        // Left half of the patch has content of 255.
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C / 2; ++c)
                for (int k = 0; k < channels; ++k)
                    oldPatch[(r * C + c) * channels + k] = 255;
        std::vector<uint8_t> orig = oldPatch;
        blendFrameIntoPatch(oldPatch.data(), frame.data(), R, C, channels);
        // Where the panorama was empty the frame comes through unchanged,
        // also for one channel (a weight of 0 divides 255 * 255 by 255).
        EXPECT_EQ(oldPatch[(10 * C + 15) * channels], 255) << channels;
        // Where both are 255 the result stays 255.
        EXPECT_EQ(oldPatch[(10 * C + 5) * channels], 255) << channels;
        // The blend is written back into the frame buffer as well, so a caller that still needs
        // the original frame has to keep a copy.
        EXPECT_EQ(frame, oldPatch);
    }
    // The frame's border ring keeps the panorama's content; inside, the
    // frame's share grows with the distance from its border.
    std::vector<uint8_t> oldPatch(200 * 200, 40), frame(200 * 200, 200);
    blendFrameIntoPatch(oldPatch.data(), frame.data(), 200, 200, 1);
    EXPECT_EQ(oldPatch[0], 40);
    EXPECT_EQ(oldPatch[100 * 200 + 199], 40);
    // Column 100 is much farther from the frame's border than column 20, so it takes more of the
    // brighter frame.
    EXPECT_GT(oldPatch[100 * 200 + 100], oldPatch[100 * 200 + 20]);
    EXPECT_GT(oldPatch[100 * 200 + 100], 40);
}

TEST(FeatherBlend, KeptScratchGivesTheWeightsOfAFreshComputation)
{
    // A frame without empty pixels reuses the distance map of its size; a
    // frame with an empty pixel inside, or of another size, must not.
    for (int channels : {1, 3}) {
        // Kept across all the steps on purpose: a map left over from one step must not leak into
        // the next.
        BlendScratch kept;
        const cv::Mat old = fixture::specimen(90, 130, channels == 1 ? CV_8UC1 : CV_8UC3, 21);
        cv::Mat oldPatch = old.clone();
        oldPatch(cv::Rect(0, 0, 50, 90)).setTo(cv::Scalar::all(0));
        for (int step = 0; step < 5; ++step) {
            // Step 0 fills the scratch and step 3 changes the width. Step 4 returns to the first
            // size with an empty pixel, so matching sizes alone must not lead to reuse.
            const int cols = step == 3 ? 120 : 130;
            cv::Mat frame = fixture::specimen(90, cols, old.type(), 40 + step);
            // Zeros that the specimen happens to contain are raised first, so the empty pixels are
            // just those placed below.
            frame.setTo(cv::Scalar::all(1), frame == 0);
            // Three bytes are cleared: one pixel in colour, three neighbouring pixels in gray.
            if (step == 1 || step == 4)
                frame.at<uint8_t>(45, 60 * channels) = 0, frame.at<uint8_t>(45, 60 * channels + 1) = 0,
                frame.at<uint8_t>(45, 60 * channels + 2) = 0;  // one empty pixel inside
            // The frame's border ring counts as empty anyway, so zeros there must leave the
            // weights unchanged.
            if (step == 2)
                frame.row(0).setTo(cv::Scalar::all(0));  // on the ring only
            // The clone packs the rows; a view into oldPatch would keep the wider row step, which
            // the routine is never told about.
            const cv::Mat patch = oldPatch(cv::Rect(0, 0, cols, 90)).clone();
            std::vector<uint8_t> fresh, reused;
            featherWeightMap(patch.data, frame.data, 90, cols, channels, fresh);
            featherWeightMap(patch.data, frame.data, 90, cols, channels, reused, &kept);
            EXPECT_EQ(fresh, reused) << "channels " << channels << " step " << step;
        }
    }
}

TEST(FeatherBlend, WeightsAndBlendFollowTheirDefinition)
{
    // Masks, distance maps, weights and the blend written out per pixel,
    // for both channel counts and widths that leave vector tails.
    for (int channels : {1, 3})
        for (const cv::Size size : {cv::Size(37, 23), cv::Size(130, 61)}) {
            const int R = size.height, C = size.width, type = channels == 1 ? CV_8UC1 : CV_8UC3;
            cv::Mat old = fixture::specimen(R, C, type, 51);
            // An empty left third makes the panorama's distance zero there, so the weight 0 occurs
            // as well as mixed ones.
            old(cv::Rect(0, 0, C / 3, R)).setTo(cv::Scalar::all(0));
            cv::Mat frame = fixture::specimen(R, C, type, 52);
            frame.setTo(cv::Scalar::all(1), frame == 0);
            auto gray = [&](const cv::Mat& m, int r, int c) {
                const uint8_t* p = m.ptr<uint8_t>(r) + c * channels;
                return channels == 1 ? p[0] : grayOf(p);
            };
            cv::Mat mo(R, C, CV_32F), mn(R, C, CV_32F);
            for (int r = 0; r < R; ++r)
                for (int c = 0; c < C; ++c) {
                    mo.at<float>(r, c) = gray(old, r, c) > 0 ? 255.0f : 0.0f;
                    // The ring is cleared in the frame's mask only. On the border the frame's
                    // distance is therefore 0: panorama content gets weight 255 and stays, and
                    // where the panorama is empty too, the sum is 0 and the frame is taken.
                    const bool ring = r == 0 || c == 0 || r == R - 1 || c == C - 1;
                    mn.at<float>(r, c) = !ring && gray(frame, r, c) > 0 ? 255.0f : 0.0f;
                }
            chamferDistance(mo.ptr<float>(), R, C, 1);
            chamferDistance(mn.ptr<float>(), R, C, 1);
            std::vector<uint8_t> weights;
            featherWeightMap(old.data, frame.data, R, C, channels, weights);
            // The blend overwrites both of its buffers, and the expected values below need the
            // original pixels.
            std::vector<uint8_t> blendedOld(old.data, old.data + old.total() * old.elemSize());
            std::vector<uint8_t> blendedNew(frame.data, frame.data + frame.total() * frame.elemSize());
            blendFrameIntoPatch(blendedOld.data(), blendedNew.data(), R, C, channels);
            for (int r = 0; r < R; ++r)
                for (int c = 0; c < C; ++c) {
                    const float a = mo.at<float>(r, c), sum = a + mn.at<float>(r, c);
                    // The weight is truncated, not rounded, and so is the division in the blend.
                    // With w = 127, bytes 40 and 200 give (5080 + 25600) / 255 = 120.
                    const int w = sum == 0.0f ? 0 : static_cast<int>(255.0f * a / sum);
                    ASSERT_EQ(weights[r * C + c], w) << size << " " << r << "," << c;
                    for (int k = 0; k < channels; ++k) {
                        const size_t j = (static_cast<size_t>(r) * C + c) * channels + k;
                        const int expected = (w * old.data[j] + (255 - w) * frame.data[j]) / 255;
                        ASSERT_EQ(blendedOld[j], expected) << size << " " << r << "," << c;
                        ASSERT_EQ(blendedNew[j], expected);
                    }
                }
        }
}

TEST(OverlapMeasures, TooSmallOrFlatOverlapsGiveNotANumber)
{
    std::vector<uint8_t> a(4 * 50, 100), b(4 * 50, 100), sa, sb;
    float ma = 0, mb = 0;
    // With 4 rows no sample lies two pixels away from both the top and the bottom, so the mean is
    // taken over nothing.
    overlapGrayMean(a.data(), b.data(), 4, 50, 1, &ma, &mb, sa, sb);
    EXPECT_TRUE(std::isnan(ma));
    std::vector<uint8_t> c(40 * 60, 100), d(40 * 60, 100);
    overlapGrayMean(c.data(), d.data(), 40, 60, 1, &ma, &mb, sa, sb);
    EXPECT_FLOAT_EQ(ma, 100.0f);
    float ta = 0, tb = 0;
    // Reads the smoothed images that overlapGrayMean has just left in sa and sb, so the two calls
    // must come in this order and with the same size.
    overlapTextureMean(sa.data(), sb.data(), 40, 60, &ta, &tb);
    EXPECT_TRUE(std::isnan(ta));
    const cv::Mat textured = fixture::specimen(80, 120, CV_8UC1);
    EXPECT_FALSE(std::isnan(overlapTextureLevel(textured.data, 80, 120)));
}

TEST(OverlapMeasures, FrameDifferenceIsTheMeanAbsoluteGrayChange)
{
    const cv::Mat a = fixture::specimen(60, 80, CV_8UC3);
    cv::Mat b = a.clone();
    b.setTo(cv::Scalar::all(0));
    cv::Mat brighter;
    cv::add(a, cv::Scalar::all(6), brighter);
    EXPECT_EQ(meanAbsFrameDiff(a.data, a.data, 60, 80, 3), 0);
    // Adding 6 saturates near white and the result is an integer, so the measured change may fall
    // to 5 but cannot exceed 6.
    const int d = meanAbsFrameDiff(a.data, brighter.data, 60, 80, 3);
    EXPECT_GE(d, 5);
    EXPECT_LE(d, 6);
}

namespace {
// Straightforward full-resolution 3 x 3 binomial smoothing with reflect-101
// borders, as a reference for the measures.
std::vector<uint8_t> binomialReference(const cv::Mat& gray)
{
    cv::Mat padded;
    cv::copyMakeBorder(gray, padded, 1, 1, 1, 1, cv::BORDER_REFLECT_101);
    std::vector<uint8_t> out(gray.total());
    for (int r = 0; r < gray.rows; ++r)
        for (int c = 0; c < gray.cols; ++c) {
            int sum = 0;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    sum += (dy == 1 ? 2 : 1) * (dx == 1 ? 2 : 1) * padded.at<uint8_t>(r + dy, c + dx);
            out[r * gray.cols + c] = static_cast<uint8_t>(sum >> 4);
        }
    return out;
}
}  // namespace

TEST(OverlapMeasures, BrightnessAndTextureMatchAFullResolutionReference)
{
    // The sizes mix odd and even sides. The 9 x 6 one leaves just three samples: row 2 with
    // columns 2, 4 and 6.
    for (const cv::Size size : {cv::Size(61, 37), cv::Size(200, 120), cv::Size(9, 6)}) {
        const cv::Mat a = fixture::specimen(size.height, size.width, CV_8UC1, 31);
        const cv::Mat b = fixture::specimen(size.height, size.width, CV_8UC1, 32);
        std::vector<uint8_t> sa, sb;
        float ma = 0, mb = 0, ta = 0, tb = 0;
        overlapGrayMean(a.data, b.data, a.rows, a.cols, 1, &ma, &mb, sa, sb);
        overlapTextureMean(sa.data(), sb.data(), a.rows, a.cols, &ta, &tb);

        const auto full = binomialReference(a);
        float sum = 0;
        int count = 0;
        // The mean uses every second row and column, starting two pixels from the border. The sums
        // stay far below 2^24, so they are exact in single precision.
        for (int r = 2; r <= a.rows - 3; r += 2)
            for (int c = 2; c <= a.cols - 3; c += 2) {
                sum += full[r * a.cols + c];
                ++count;
            }
        EXPECT_FLOAT_EQ(ma, sum / count) << size;
        const float reference = overlapTextureLevel(full.data(), a.rows, a.cols);
        // Not-a-number never compares equal, so a frame too small for the texture measure has to
        // be checked separately.
        if (std::isnan(reference))
            EXPECT_TRUE(std::isnan(ta)) << size;
        else
            EXPECT_FLOAT_EQ(ta, reference) << size;
    }
}

TEST(ChamferDistance, StripPipelineGivesTheSerialResult)
{
    cv::Mat mask(300, 700, CV_32F, cv::Scalar(255.0f));
    cv::RNG rng(5);
    for (int i = 0; i < 40; ++i)
        mask.at<float>(rng.uniform(0, 300), rng.uniform(0, 700)) = 0.0f;
    // A zero first row gives the last check its known distance: the pixel at row 1 is one straight
    // step from a zero.
    mask.row(0).setTo(0.0f);
    cv::Mat serial = mask.clone(), piped = mask.clone();
    chamferDistance(serial.ptr<float>(), 300, 700, 1);
    chamferDistance(piped.ptr<float>(), 300, 700, 4);
    // Exact equality is required: splitting the work into strips must not change even the
    // rounding.
    EXPECT_EQ(cv::norm(serial, piped, cv::NORM_INF), 0.0);
    // One step from a zero costs 0.2, a diagonal step below-right 0.3.
    EXPECT_FLOAT_EQ(serial.at<float>(1, 350), 0.2f);
}

TEST(ChamferDistance, MatchesTheTwoPassDefinitionForAnySize)
{
    // The passes as defined, pixel by pixel, against the blocked and
    // pipelined implementation; sizes leave partial row blocks and strips.
    auto reference = [](cv::Mat m) {
        const int R = m.rows, C = m.cols;
        // Works in place, so the left and upper neighbours read here already hold their new
        // values. The first row and the two outer columns are never updated.
        for (int r = 1; r <= R - 1; ++r)
            for (int c = 1; c <= C - 2; ++c) {
                float& v = m.at<float>(r, c);
                if (v != 0.0f)
                    v = std::min({v, m.at<float>(r, c - 1) + 0.2f, m.at<float>(r - 1, c) + 0.2f,
                                  m.at<float>(r - 1, c - 1) + 0.3f});
            }
        // Runs backwards over the result of the first pass, reading the right and lower
        // neighbours. Pixels in the outer columns still serve as sources.
        for (int r = R - 2; r >= 0; --r)
            for (int c = C - 2; c >= 1; --c) {
                float& v = m.at<float>(r, c);
                if (v != 0.0f)
                    v = std::min({v, m.at<float>(r, c + 1) + 0.2f, m.at<float>(r + 1, c) + 0.2f,
                                  m.at<float>(r + 1, c + 1) + 0.3f});
            }
        return m;
    };
    cv::RNG rng(8);
    // The smallest mask is 3 wide and 2 high: one inner column, one row per pass, and fewer rows
    // than strips.
    for (const cv::Size size : {cv::Size(3, 2), cv::Size(5, 7), cv::Size(131, 66), cv::Size(600, 203)}) {
        cv::Mat mask(size, CV_32F, cv::Scalar(255.0f));
        // The + 1 guarantees at least one zero even in the smallest mask.
        for (int i = 0; i < size.area() / 50 + 1; ++i)
            mask.at<float>(rng.uniform(0, size.height), rng.uniform(0, size.width)) = 0.0f;
        // A cv::Mat passed by value still shares its pixels, so without the clone the reference
        // would overwrite the mask that the strip runs start from.
        const cv::Mat expected = reference(mask.clone());
        for (int strips : {1, 3, 4}) {
            cv::Mat got = mask.clone();
            chamferDistance(got.ptr<float>(), size.height, size.width, strips);
            EXPECT_EQ(cv::norm(expected, got, cv::NORM_INF), 0.0) << size << " strips " << strips;
        }
    }
}
