#include "ShapeMath.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The points of a segment: both ends, one point per step along the longer
// axis, every step to an 8-neighbour.
TEST(ShapeMathLine, SegmentPointsAreConnectedAndIncludeBothEnds)
{
    struct Case
    {
        QPointF a, b;
        int count;
    };
    const Case cases[] = {
        {{0, 0}, {5, 0}, 6},     {{5, 0}, {0, 0}, 6},   {{2, 7}, {2, 1}, 7},   {{0, 0}, {4, 4}, 5},
        {{10, 3}, {1, 6}, 10},   {{3.9, 2.7}, {3.1, 2.2}, 1}, {{-3, -1}, {2, 4}, 6},
    };
    for (const Case& c : cases) {
        QVector<QPoint> list{QPoint(99, 99)};
        ShapeMath::CalculateCoordinateListOnLine(c.a, c.b, list);
        ASSERT_EQ(list.size(), c.count) << c.a.x() << "," << c.a.y();
        EXPECT_EQ(list.front(), QPoint(int(c.a.x()), int(c.a.y())));
        EXPECT_EQ(list.back(), QPoint(int(c.b.x()), int(c.b.y())));
        for (int i = 1; i < list.size(); ++i) {
            EXPECT_LE(std::abs(list[i].x() - list[i - 1].x()), 1);
            EXPECT_LE(std::abs(list[i].y() - list[i - 1].y()), 1);
            EXPECT_NE(list[i], list[i - 1]);
        }
    }
}
