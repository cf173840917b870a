/*
 * Checks the offset, clamping, snapping, corner and arrow-head functions of ShapeMath against
 * fixed expected values. Each test builds its own input and shares nothing with the others.
 * Computed arrow-head coordinates get a tolerance of 1e-9 because they come out of a division by
 * the segment length.
 */
#include <gtest/gtest.h>

#include "ShapeMath.h"

TEST(ShapeMath, OffsetIsLimitedSoThatEveryPointStaysInTheRegion)
{
    const QRectF region(0, 0, 100, 50);
    const QVector<QPointF> points{{10, 10}, {90, 40}};
    // The points span 10 to 90 and 10 to 40, so x may shift by -10 to 10 and y by -10 to 10.
    struct Case { QPointF wanted, expected; } cases[] = {
        {{5, 5}, {5, 5}},          // fits
        {{20, 0}, {10, 0}},        // right edge stops it
        {{-30, -30}, {-10, -10}},  // left and top edges
        {{0, 20}, {0, 10}},        // bottom edge
    };
    for (const Case& c : cases) {
        QPointF offset = c.wanted;
        ShapeMath::CalculateActualOffsetInRegion(offset, region, points);
        EXPECT_EQ(offset, c.expected) << c.wanted.x() << "," << c.wanted.y();
    }
}

TEST(ShapeMath, PointsWiderThanTheRegionDoNotMoveOnThatAxisAndNoPointsKeepTheOffset)
{
    QPointF offset(7, 3);
    // On x the points span 90 in a region of 50, so that axis gives 0. On y they may shift by -10
    // to 30, so 3 survives.
    ShapeMath::CalculateActualOffsetInRegion(offset, QRectF(0, 0, 50, 50),
                                             {{-10, 10}, {80, 20}});
    EXPECT_EQ(offset, QPointF(0, 3));
    QPointF untouched(4, 4);
    ShapeMath::CalculateActualOffsetInRegion(untouched, QRectF(0, 0, 1, 1), {});
    EXPECT_EQ(untouched, QPointF(4, 4));
}

TEST(ShapeMath, PointIsClampedIntoRegion)
{
    const QRectF r(0, 0, 200, 100);
    EXPECT_EQ(ShapeMath::CorrectPointToRegion({-5, 50}, r), QPointF(0, 50));
    EXPECT_EQ(ShapeMath::CorrectPointToRegion({250, 150}, r), QPointF(200, 100));
    EXPECT_EQ(ShapeMath::CorrectPointToRegion({20, 30}, r), QPointF(20, 30));
}

TEST(ShapeMath, SegmentSnapsToTheNearerAxis)
{
    // The extents are 100 and 4, so y is replaced; for q they are 4 and 80, so x is.
    QPointF p(110, 104);
    ShapeMath::ChangePointToHorizontalOrVertical({10, 100}, p);
    EXPECT_EQ(p, QPointF(110, 100));
    QPointF q(14, 180);
    ShapeMath::ChangePointToHorizontalOrVertical({10, 100}, q);
    EXPECT_EQ(q, QPointF(10, 180));
}

TEST(ShapeMath, CornersWidenToIncludeEveryPoint)
{
    // Both corners start on one point. The first call gives (5,10) and (10,20), the second moves
    // only the top and the right.
    QPointF lt(10, 10), rb(10, 10);
    ShapeMath::GetRectLTRB(lt, rb, {5, 20});
    ShapeMath::GetRectLTRB(lt, rb, {30, -2});
    EXPECT_EQ(lt, QPointF(5, -2));
    EXPECT_EQ(rb, QPointF(30, 20));
}

TEST(ShapeMath, ArrowHeadPointsLieBehindTheTipSymmetrically)
{
    QPointF l, r;
    ShapeMath::CalcLineSymmetryPoint({0, 0}, {100, 0}, 10, 5, l, r);
    EXPECT_NEAR(l.x(), 90, 1e-9);
    EXPECT_NEAR(r.x(), 90, 1e-9);
    EXPECT_NEAR(l.y(), 5, 1e-9);
    EXPECT_NEAR(r.y(), -5, 1e-9);
    // Equal ends take the early return, so length and half width have no effect.
    ShapeMath::CalcLineSymmetryPoint({3, 3}, {3, 3}, 10, 5, l, r);
    EXPECT_EQ(l, QPointF(3, 3));
    EXPECT_EQ(r, QPointF(3, 3));
}
