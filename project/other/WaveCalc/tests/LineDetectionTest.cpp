// Spectral-line detection on synthetic stripes: which contours qualify, the
// measured angle, widths and edge points, and the manual choice.
#include "FrameBlock.h"
#include "WaveCalc.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr int kThreshold = 3;
constexpr float kPosition = 0.25f;

// A filled upright stripe of columns x0..x1 and rows y0..y1 (inclusive).
void Stripe(FrameBlock& frame, int x0, int x1, int y0, int y1, double value = 255)
{
    cv::Mat pixels = frame.Pixels();
    cv::rectangle(pixels, cv::Point(x0, y0), cv::Point(x1, y1), cv::Scalar::all(value), cv::FILLED);
}

} // namespace

TEST(LineDetection, ALineMustBeLongerThanAThirdOfTheImageHeight)
{
    // Image height 100: the minimum-area rectangle must be longer than 33.
    // A stripe of rows 10..43 has its boundary pixels 33 apart, 10..44 34.
    for (const auto& row : {std::pair<int, int>{43, 0}, {44, 1}}) {
        FrameBlock frame(120, 100);
        Stripe(frame, 50, 60, 10, row.first);
        WaveCalc calc;
        calc.AlgSpectralineAutoDetect(frame.Frame(), kThreshold, kPosition);
        EXPECT_EQ(row.second, calc.getAngleList().size()) << "last row " << row.first;
        EXPECT_EQ(2 * row.second, calc.getDistanceList().size());
        EXPECT_EQ(row.second, calc.getExtendRectList().size());
        EXPECT_EQ(4 * row.second, calc.getLinePointList().size());
        EXPECT_EQ(2 * row.second, calc.getEndPointList().size());
    }
}

TEST(LineDetection, AnUprightStripeIsMeasuredAtBothCrossSections)
{
    // Columns 50..64 (15 wide), rows 10..89: the edge pixels are 14 apart.
    FrameBlock frame(200, 100);
    Stripe(frame, 50, 64, 10, 89);
    WaveCalc calc;
    calc.AlgSpectralineAutoDetect(frame.Frame(), kThreshold, kPosition);
    ASSERT_EQ(1, calc.getAngleList().size());
    EXPECT_FLOAT_EQ(90.0f, calc.getAngleList()[0]);
    EXPECT_EQ((QList<float>{14.0f, 14.0f}), calc.getDistanceList());
    EXPECT_EQ((QList<QPointF>{QPointF(57, 10), QPointF(57, 89)}), calc.getEndPointList());
    // The perpendiculars are rows: 10 + 0.25 x 79 and 10 + 0.75 x 79, truncated.
    EXPECT_EQ((QList<QPoint>{QPoint(50, 29), QPoint(64, 29), QPoint(50, 69), QPoint(64, 69)}),
              calc.getLinePointList());
    const QRect box = calc.getExtendRectList()[0];
    EXPECT_NEAR(50, box.left(), 1);
    EXPECT_NEAR(64, box.right(), 1);
    EXPECT_NEAR(10, box.top(), 1);
    EXPECT_NEAR(89, box.bottom(), 1);
}

TEST(LineDetection, ATiltedLineGivesItsAngleAndTheWidthAcrossIt)
{
    // A band 21 px thick from (60, 10) to (140, 190): atan2(180, 80) = 66.04
    // degrees; across the band (perpendicular to it) the width is about 20.
    FrameBlock frame(300, 200, 2);
    cv::Mat pixels = frame.Pixels();
    cv::line(pixels, cv::Point(60, 10), cv::Point(140, 190), cv::Scalar::all(40000), 21);
    WaveCalc calc;
    calc.AlgSpectralineAutoDetect(frame.Frame(), kThreshold, kPosition);
    ASSERT_EQ(1, calc.getAngleList().size());
    EXPECT_NEAR(66.04, calc.getAngleList()[0], 1.0);
    ASSERT_EQ(2, calc.getDistanceList().size());
    for (float width : calc.getDistanceList())
        EXPECT_NEAR(20.0, width, 2.0);
    // The edge points lie on the band's two sides, left then right.
    const QList<QPoint> points = calc.getLinePointList();
    ASSERT_EQ(4, points.size());
    EXPECT_LT(points[0].x(), points[1].x());
    EXPECT_LT(points[2].x(), points[3].x());
    EXPECT_LT(points[0].y(), points[2].y()) << "first cross-section nearer the top";
}

TEST(LineDetection, EveryFrameKindGivesTheSameLines)
{
    // 8-bit mono, 16-bit mono and 8-bit colour frames of the same two stripes.
    QList<float> reference;
    for (const auto& kind : {std::pair<int, int>{1, 1}, {2, 1}, {1, 3}}) {
        FrameBlock frame(160, 90, kind.first, kind.second);
        const double value = kind.first == 1 ? 200 : 50000;
        Stripe(frame, 20, 30, 5, 80, value);
        Stripe(frame, 100, 114, 5, 80, value);
        WaveCalc calc;
        calc.AlgSpectralineAutoDetect(frame.Frame(), kThreshold, kPosition);
        ASSERT_EQ(2, calc.getAngleList().size()) << kind.first << " bytes, " << kind.second << " channels";
        QList<float> widths = calc.getDistanceList();
        std::sort(widths.begin(), widths.end());
        EXPECT_EQ((QList<float>{10, 10, 14, 14}), widths);
    }
}

TEST(LineDetection, NothingQualifyingEmptiesTheAutomaticResults)
{
    FrameBlock lines(200, 100);
    Stripe(lines, 50, 64, 10, 89);
    WaveCalc calc;
    calc.AlgSpectralineAutoDetect(lines.Frame(), kThreshold, kPosition);
    ASSERT_EQ(1, calc.getAngleList().size());
    FrameBlock dark(200, 100);
    calc.AlgSpectralineAutoDetect(dark.Frame(), kThreshold, kPosition);
    EXPECT_TRUE(calc.getAngleList().isEmpty());
    EXPECT_TRUE(calc.getDistanceList().isEmpty());
    EXPECT_TRUE(calc.getExtendRectList().isEmpty());
    EXPECT_TRUE(calc.getLinePointList().isEmpty());
    EXPECT_TRUE(calc.getEndPointList().isEmpty());
    // A stripe narrower than the 9 x 9 opening vanishes.
    FrameBlock thin(200, 100);
    Stripe(thin, 50, 56, 10, 89);
    calc.AlgSpectralineAutoDetect(thin.Frame(), kThreshold, kPosition);
    EXPECT_TRUE(calc.getAngleList().isEmpty());
    // A record without pixels gives nothing and does not crash.
    HVCAM_FRAME empty{};
    calc.AlgSpectralineAutoDetect(empty, kThreshold, kPosition);
    EXPECT_TRUE(calc.getAngleList().isEmpty());
}

TEST(LineDetection, ManualDetectionMeasuresTheLineNearestThePoint)
{
    FrameBlock frame(200, 100);
    Stripe(frame, 20, 30, 10, 89);   // 11 wide, centre x 25
    Stripe(frame, 140, 154, 10, 89); // 15 wide, centre x 147
    WaveCalc calc;
    calc.AlgSpectralineAutoDetect(frame.Frame(), kThreshold, kPosition);
    ASSERT_EQ(2, calc.getAngleList().size());
    const QList<QPointF> ends = calc.getEndPointList();

    calc.SpectralineDetectManual(frame.Frame(), QPoint(120, 50), kThreshold, kPosition);
    ASSERT_EQ(1, calc.getAngleList().size());
    EXPECT_EQ((QList<float>{14.0f, 14.0f}), calc.getDistanceList());
    ASSERT_EQ(1, calc.getExtendRectList().size());
    EXPECT_NEAR(147, calc.getExtendRectList()[0].center().x(), 1);
    EXPECT_EQ(4, calc.getLinePointList().size());
    EXPECT_EQ(ends, calc.getEndPointList()) << "the end points stay as detected";

    calc.SpectralineDetectManual(frame.Frame(), QPoint(60, 0), kThreshold, kPosition);
    EXPECT_EQ((QList<float>{10.0f, 10.0f}), calc.getDistanceList());

    // No line qualifies: the results stay.
    FrameBlock dark(200, 100);
    calc.SpectralineDetectManual(dark.Frame(), QPoint(60, 0), kThreshold, kPosition);
    EXPECT_EQ((QList<float>{10.0f, 10.0f}), calc.getDistanceList());
    EXPECT_EQ(1, calc.getAngleList().size());

    calc.ClearSharpnessMeter();
    EXPECT_TRUE(calc.getDistanceList().isEmpty());
    EXPECT_TRUE(calc.getEndPointList().isEmpty());
}

// The live-view thread detects the lines of each frame while the panes read
// the results of the last detection.
TEST(LineDetectionThreads, ResultsReadWhileAnotherThreadDetectsAreWholeLists)
{
    FrameBlock frame(200, 100);
    Stripe(frame, 50, 64, 10, 89);
    WaveCalc calc;
    std::atomic<bool> done{false};
    std::thread detector([&] {
        for (int i = 0; i < 30; ++i)
            calc.AlgSpectralineAutoDetect(frame.Frame(), kThreshold, kPosition);
        done = true;
    });
    int reads = 0, strays = 0;
    while (!done.load() || reads == 0) {
        const int lines = calc.getAngleList().size();
        strays += lines > 1 ? 1 : 0;
        strays += calc.getDistanceList().size() % 2;
        strays += calc.getLinePointList().size() % 4;
        ++reads;
    }
    detector.join();
    EXPECT_EQ(0, strays) << "of " << reads << " reads";
    EXPECT_EQ(1, calc.getAngleList().size());
}
