// The detector's keypoint, descriptor and matcher rules on the host
// reference, and the whole host pipeline recovering a known warp.
#include "akaze/akaze_detect_ops.h"
#include "akaze/akaze_host_detect.h"
#include "cpu_fusion.h"

#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <random>
#include <string>
#include <vector>

using namespace akaze;

namespace {

RawKeypoint raw(float x, float y, float size, float response, int level = 0)
{
    RawKeypoint k;
    k.x = x;
    k.y = y;
    k.size = size;
    k.response = response;
    k.level = level;
    return k;
}

// Kept keypoints of sorted raw keypoints, ordered by level.
std::vector<cv::KeyPoint> suppress(const std::vector<RawKeypoint>& sorted)
{
    std::vector<int> ends(static_cast<size_t>(sorted.empty() ? 1 : sorted.back().level + 1), 0);
    for (const RawKeypoint& k : sorted)
        for (size_t l = static_cast<size_t>(k.level); l < ends.size(); ++l)
            ++ends[l];
    const auto status = HostSuppressionStatus(sorted, HostFindNeighbours(sorted, ends));
    return HostCompact(sorted, status, sorted);
}

TEST(DetectorKeypoints, StepsMaximaAndRefinement)
{
    DetectorOptions options = DetectorOptions::forImage(1024, 1024);
    const auto levels = BuildScaleLevels(options);
    const int steps[4] = {2, 3, 3, 4};
    for (size_t l = 0; l < levels.size(); ++l)
        EXPECT_EQ(derivativeStep(levels[l].sigma, options.derivativeFactor, static_cast<int>(levels[l].octave)),
                  steps[l % 4])
            << l;

    struct Case {
        const char* what;
        int x, y;
        float neighbour;  // value of the right neighbour
        bool plateau;
        bool expected;
    };
    for (const Case& c : {Case{"peak", 4, 4, 1.0f, false, true}, Case{"equal neighbour", 4, 4, 5.0f, false, false},
                          Case{"plateau", 4, 4, 5.0f, true, false}, Case{"second column", 1, 4, 1.0f, false, false},
                          Case{"second row from the end", 4, 8, 1.0f, false, false},
                          Case{"third column", 2, 4, 1.0f, false, true}, Case{"below threshold", 4, 4, 0.1f, false, false}}) {
        SCOPED_TRACE(c.what);
        cv::Mat r = cv::Mat::zeros(10, 10, CV_32F);
        const float v = std::string(c.what) == "below threshold" ? 0.5f : 5.0f;
        if (c.plateau)
            r(cv::Rect(2, 2, 6, 6)).setTo(5.0f);
        r.at<float>(c.y, c.x) = v;
        r.at<float>(c.y, c.x + 1) = c.neighbour;
        EXPECT_EQ(isExtremum(r.ptr<float>(), 10, 10, 10, c.x, c.y, 1.0f), c.expected);
    }
    // An offset of exactly 1 is valid, beyond it the refinement fails.
    for (const auto& [left, ok] : {std::make_pair(7.0f, true), std::make_pair(7.2f, false)}) {
        cv::Mat r(3, 3, CV_32F, cv::Scalar(9.0f));
        r.at<float>(1, 1) = 10.0f;
        r.at<float>(1, 2) = 11.0f;
        r.at<float>(1, 0) = left;
        const Offset o = refineExtremum(r.ptr<float>(), 3, 1, 1);
        EXPECT_EQ(o.ok, ok) << o.ox;
        if (ok) {
            EXPECT_EQ(o.ox, 1.0f);
        }
    }
}

TEST(DetectorKeypoints, SuppressionKeepsTheStrongerOfCloseMaxima)
{
    // Closer than half the size of the later one: the stronger survives,
    // equal responses keep the earlier.
    EXPECT_EQ(suppress({raw(10, 10, 8, 5), raw(13, 10, 8, 7)}).size(), 1u);
    EXPECT_EQ(suppress({raw(10, 10, 8, 5), raw(13, 10, 8, 7)})[0].response, 7.0f);
    const auto equal = suppress({raw(10, 10, 8, 5), raw(13, 10, 8, 5)});
    ASSERT_EQ(equal.size(), 1u);
    EXPECT_EQ(equal[0].pt.x, 10.0f);
    EXPECT_EQ(suppress({raw(10, 10, 8, 5), raw(14, 10, 8, 7)}).size(), 2u);  // exactly half the size apart
    // A failed refinement still suppresses a weaker neighbour, and is dropped itself.
    EXPECT_TRUE(suppress({raw(10, 10, -8, 9), raw(12, 10, 8, 3)}).empty());
    // A keypoint of the next coarser level suppresses a weaker one of the finer level below it.
    const auto across = suppress({raw(10, 10, 8, 5, 0), raw(11, 11, 12, 9, 1)});
    ASSERT_EQ(across.size(), 1u);
    EXPECT_EQ(across[0].class_id, 1);
    // A chain: b suppresses a, c (far from b) stays.
    EXPECT_EQ(suppress({raw(10, 10, 8, 5), raw(13, 10, 8, 7), raw(15, 10, 8, 6)}).size(), 1u);
    // A neighbour row holds 48 neighbours: many close keypoints do not spill into the next row.
    std::vector<RawKeypoint> crowd;
    for (int i = 0; i < 60; ++i)
        crowd.push_back(raw(100 + (i % 8), 100 + static_cast<float>(i / 8), 40, static_cast<float>(i)));
    const auto rows = HostFindNeighbours(crowd, {60});
    EXPECT_EQ(rows[59 * kNeighbourRow], 49);
    EXPECT_EQ(suppress(crowd).size(), 1u);
    // Final positions: 2^o ((int)(p / 2^o + 0.5) + offset), octave and level as ints.
    RawKeypoint k = raw(40, 24, 12, 4, 5);
    k.octave = 1;
    k.ox = 1.0f;  // kept apart from the octave: no carry into octave 2
    k.oy = -0.25f;
    const auto kept = suppress({k});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].pt.x, 42.0f);
    EXPECT_EQ(kept[0].pt.y, 23.5f);
    EXPECT_EQ(kept[0].octave, 1);
    EXPECT_EQ(kept[0].class_id, 5);
}

TEST(DetectorKeypoints, KeepStrongestAndNoCandidates)
{
    std::vector<cv::KeyPoint> many(5000);
    for (int i = 0; i < 5000; ++i) {
        many[static_cast<size_t>(i)].response = static_cast<float>((i * 7919) % 1000);
        many[static_cast<size_t>(i)].class_id = i;
    }
    const auto kept = HostKeepStrongest(many, 3072);
    ASSERT_EQ(kept.size(), 3072u);
    for (size_t i = 1; i < kept.size(); ++i) {
        ASSERT_GE(kept[i - 1].response, kept[i].response);
        if (kept[i - 1].response == kept[i].response) {
            ASSERT_LT(kept[i - 1].class_id, kept[i].class_id);
        }
    }
    EXPECT_EQ(kept[0].response, 999.0f);
    const std::vector<cv::KeyPoint> few(many.begin(), many.begin() + 3072);
    const auto same = HostKeepStrongest(few, 3072);
    for (size_t i = 0; i < few.size(); ++i)
        ASSERT_EQ(same[i].class_id, few[i].class_id);

    const cv::Mat flat(256, 256, CV_8U, cv::Scalar(100));
    DetectorOptions options = DetectorOptions::forImage(256, 256);
    const auto space = BuildHostScaleSpace(flat, options);
    const auto detection = HostDetectKeypoints(space, options);
    EXPECT_TRUE(detection.keypoints.empty());
    std::vector<cv::KeyPoint> described;
    cv::Mat descriptors;
    HostDescribe(space, detection, options, described, descriptors);
    EXPECT_TRUE(described.empty());
    EXPECT_EQ(descriptors.rows, 0);
}

TEST(DetectorDescriptors, ComparisonTablesGridsAndSamples)
{
    const ComparisonTables& t = BuildComparisonTables();
    // Grid A compares values of cells 0..3, B of 4..12, C of 13..28.
    auto cellOf = [&](int m) { return t.first[static_cast<size_t>(m)] / 3; };
    for (int m = 0; m < 18; ++m)
        ASSERT_LT(cellOf(m), 4);
    for (int m = 18; m < 126; ++m)
        ASSERT_TRUE(cellOf(m) >= 4 && cellOf(m) < 13) << m;
    for (int m = 126; m < 486; ++m)
        ASSERT_GE(cellOf(m), 13) << m;
    const int pairs[8][2] = {{0, 3}, {0, 6}, {0, 9}, {3, 6}, {3, 9}, {6, 9}, {1, 4}, {1, 7}};
    for (int m = 0; m < 8; ++m) {
        EXPECT_EQ(t.first[static_cast<size_t>(m)], pairs[m][0]) << m;
        EXPECT_EQ(t.second[static_cast<size_t>(m)], pairs[m][1]) << m;
    }
    EXPECT_EQ(t.first[485], 3 * 27 + 2);
    EXPECT_EQ(t.second[485], 3 * 28 + 2);

    std::array<float, 87> equal{};
    equal.fill(3.0f);
    uint8_t row[61];
    HostBuildDescriptor(equal, row);
    for (uint8_t b : row)
        EXPECT_EQ(b, 0);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int trial = 0; trial < 20; ++trial) {
        std::array<float, 87> values{};
        for (float& v : values)
            v = u(rng);
        HostBuildDescriptor(values, row);
        EXPECT_LT(row[60], 64);
    }

    // Octave 0, size 4.8, angle 0: samples every 2 pixels over 21 x 21 around the keypoint.
    const int s = static_cast<int>(4.8f / 2.0f + 0.5f);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(sampleX(50.0f, 2.0f, 1.0f, 0.0f, -10.0f, 0.0f), 30);
    EXPECT_EQ(sampleX(50.0f, 2.0f, 1.0f, 0.0f, 10.0f, 0.0f), 70);
    EXPECT_EQ(sampleY(60.0f, 2.0f, 1.0f, 0.0f, 0.0f, 10.0f), 80);
    // Cells: the 21 x 21 samples fall into 4, 9 and 16 cells; grid B covers all of them.
    EXPECT_EQ(cellsOf(0, 0, 10, 7, 5).a, 0);
    EXPECT_EQ(cellsOf(20, 20, 10, 7, 5).a, -1);
    EXPECT_EQ(cellsOf(20, 20, 10, 7, 5).b, 12);
    EXPECT_EQ(cellsOf(19, 19, 10, 7, 5).c, 28);
    // The orientation of a gradient along x is 0, along y a quarter turn;
    // samples beyond the image are taken at its edge.
    cv::KeyPoint kp(cv::Point2f(3, 3), 4.8f, -1, 1, 0, 0);
    const cv::Mat one(20, 20, CV_32F, cv::Scalar(1)), zero = cv::Mat::zeros(20, 20, CV_32F);
    EXPECT_NEAR(HostOrientation(kp, one, zero), 0.0, 1e-5);
    EXPECT_NEAR(HostOrientation(kp, zero, one), M_PI / 2, 1e-5);
}

cv::Mat rowsOf(std::initializer_list<std::vector<uint8_t>> rows)
{
    cv::Mat m(static_cast<int>(rows.size()), 61, CV_8U, cv::Scalar(0));
    int r = 0;
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i)
            m.at<uint8_t>(r, static_cast<int>(i)) = row[i];
        ++r;
    }
    return m;
}

TEST(DetectorMatcher, RatioMatchCases)
{
    // 48 bytes of ones: 384 bits.
    const std::vector<uint8_t> ones47(47, 0xFF), ones48(48, 0xFF);
    std::vector<std::vector<cv::DMatch>> result;
    const cv::Mat zero = rowsOf({{}});
    HostRatioMatch(zero, cv::Mat(0, 61, CV_8U), 0.75f, result);
    EXPECT_TRUE(result.empty());
    HostRatioMatch(cv::Mat(0, 61, CV_8U), zero, 0.75f, result);
    EXPECT_TRUE(result.empty());
    HostRatioMatch(zero, rowsOf({ones47}), 0.75f, result);  // 376 < 384
    EXPECT_EQ(result.size(), 1u);
    HostRatioMatch(zero, rowsOf({ones48}), 0.75f, result);  // 384 / 512 = 0.75
    EXPECT_TRUE(result.empty());
    HostRatioMatch(zero, rowsOf({{0x0F}, {}}), 0.75f, result);  // identical row, second at 4
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0][0].trainIdx, 1);
    EXPECT_EQ(result[0][0].distance, 0.0f);
    EXPECT_EQ(result[0][0].imgIdx, 0);
    HostRatioMatch(zero, rowsOf({{0x01}, {0x02}}), 0.75f, result);  // two at the same distance
    EXPECT_TRUE(result.empty());
    // Ties keep the smaller train index, across threads too.
    std::vector<std::vector<uint8_t>> rows(40, std::vector<uint8_t>(1, 0xFF));
    rows[5] = {0x01};
    rows[37] = {0x01};
    cv::Mat train(40, 61, CV_8U, cv::Scalar(0));
    for (int r = 0; r < 40; ++r)
        train.at<uint8_t>(r, 0) = rows[static_cast<size_t>(r)][0];
    HostRatioMatch(zero, train, 1.5f, result);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0][0].trainIdx, 5);
    EXPECT_EQ(result[0][1].trainIdx, 37);
}

cv::Mat texture(int side, unsigned seed)
{
    cv::Mat noise(side, side, CV_32F);
    cv::RNG rng(seed);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 255.0);
    cv::Mat smooth;
    cv::GaussianBlur(noise, smooth, cv::Size(0, 0), 3.0);
    cv::normalize(smooth, smooth, 0, 255, cv::NORM_MINMAX);
    cv::Mat out;
    smooth.convertTo(out, CV_8U);
    return out;
}

double cornerError(const cv::Mat& estimate, const cv::Mat& truth, int side)
{
    std::vector<cv::Point2f> corners = {{0, 0}, {float(side), 0}, {0, float(side)}, {float(side), float(side)}};
    std::vector<cv::Point2f> a, b;
    cv::perspectiveTransform(corners, a, estimate);
    cv::perspectiveTransform(corners, b, truth);
    double worst = 0;
    for (size_t i = 0; i < 4; ++i)
        worst = std::max(worst, cv::norm(a[i] - b[i]));
    return worst;
}

TEST(DetectorPipeline, HostReferenceRecoversAKnownWarpAsTheCpuPathDoes)
{
    const int side = 512;
    const cv::Mat a = texture(side, 11);
    // b is a seen through a small rotation, scale and shift: a point of b maps to a by `truth`.
    const cv::Mat toB = (cv::Mat_<double>(3, 3) << 0.99, -0.05, 9.0, 0.05, 0.99, -6.0, 0.0, 0.0, 1.0);
    cv::Mat b;
    cv::warpPerspective(a, b, toB, a.size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
    const cv::Mat truth = toB.inv();

    DetectorOptions options = DetectorOptions::forImage(side, side);
    std::vector<cv::KeyPoint> ka, kb;
    cv::Mat da, db;
    auto describe = [&](const cv::Mat& img, std::vector<cv::KeyPoint>& kp, cv::Mat& d) {
        const auto space = BuildHostScaleSpace(img, options);
        HostDescribe(space, HostDetectKeypoints(space, options), options, kp, d);
    };
    describe(a, ka, da);
    describe(b, kb, db);
    ASSERT_GT(ka.size(), 100u);
    std::vector<std::vector<cv::DMatch>> matches;
    HostRatioMatch(da, db, 0.75f, matches);
    ASSERT_GT(matches.size(), 20u);
    std::vector<cv::Point2f> from, to;
    for (const auto& m : matches) {
        from.push_back(kb[static_cast<size_t>(m[0].trainIdx)].pt);
        to.push_back(ka[static_cast<size_t>(m[0].queryIdx)].pt);
    }
    const cv::Mat estimate = cv::findHomography(from, to, cv::RANSAC, 3.0);
    ASSERT_FALSE(estimate.empty());
    EXPECT_LT(cornerError(estimate, truth, side), 1.0);

    // The CPU path's OpenCV registration on the same pair.
    cv::Mat step, referenceDescriptors;
    std::vector<cv::KeyPoint> referenceKeypoints;
    edfengine::CpuRegister(a, b, step, referenceDescriptors, referenceKeypoints);
    EXPECT_LT(cornerError(step, truth, side), 1.0);
}

}  // namespace
