// The zoom model as a table: minimum scale, the power-of-two steps, fit, one
// to one, typed factors, and the visible region of GL drawing.
#include "ZoomModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the zoom arithmetic with plain numbers and no widget. A row of the step table gives an
// image size, a zoom code, the current scale and the frame size. The test derives the minimum
// scale from the image size and passes it on with the rest. The remaining tests cover that
// minimum, typed factors and the part of the image in view.
struct StepCase
{
    const char* what;
    int width;
    int height;
    int code; // 0 in, 1 out, 2 one to one, 3 fit
    double current;
    // The frame size matters only to fit, so the rows with other codes leave it at 0.
    double frameWidth;
    double frameHeight;
    double expected;
};

TEST(ZoomModel, MinimumScaleShrinksTheLongerSideTo256PixelsButNoSideBelowOnePixel)
{
    EXPECT_DOUBLE_EQ(0.0625, ZoomModel::MinimumScale(4096, 3000));
    EXPECT_DOUBLE_EQ(2.56, ZoomModel::MinimumScale(100, 50));
    // 256 / 10000 = 0.0256 would leave the side of 20 only 0.512 pixels, so 1 / 20 = 0.05 wins.
    EXPECT_DOUBLE_EQ(1.0 / 20, ZoomModel::MinimumScale(10000, 20));
    // The same image standing up: its width would shrink to half a pixel.
    EXPECT_DOUBLE_EQ(1.0 / 20, ZoomModel::MinimumScale(20, 10000));
    EXPECT_DOUBLE_EQ(0.0, ZoomModel::MinimumScale(0, 100));
}

TEST(ZoomModel, StepsFollowThePowersOfTwoBetweenTheMinimumAnd32)
{
    const StepCase cases[] = {
        {"in from 1", 4096, 3000, 0, 1.0, 0, 0, 2.0},
        {"out from 1", 4096, 3000, 1, 1.0, 0, 0, 0.5},
        {"fit, height-limited", 4096, 3000, 3, 1.0, 1000, 700, 700.0 / 3000},
        {"in from the fit scale", 4096, 3000, 0, 700.0 / 3000, 0, 0, 0.5},
        {"out from the fit scale: no step between", 4096, 3000, 1, 700.0 / 3000, 0, 0, 350.0 / 3000},
        {"out from 0.5", 4096, 3000, 1, 0.5, 0, 0, 0.25},
        {"in at 32 stays", 4096, 3000, 0, 32.0, 0, 0, 32.0},
        {"in from 16", 4096, 3000, 0, 16.0, 0, 0, 32.0},
        {"in from 20 stops at 32", 4096, 3000, 0, 20.0, 0, 0, 32.0},
        {"out at the minimum stays", 4096, 3000, 1, 0.0625, 0, 0, 0.0625},
        {"one to one of a large image", 4096, 3000, 2, 0.3, 0, 0, 1.0},
        {"one to one of a small image", 100, 50, 2, 4.0, 0, 0, 2.0},
        {"out from 4 of a small image", 100, 50, 1, 4.0, 0, 0, 2.56},
        {"in from the small minimum", 100, 50, 0, 2.56, 0, 0, 8.0},
        {"fit never above 32", 100, 50, 3, 1.0, 10000, 10000, 32.0},
        {"fit never below the minimum", 4096, 3000, 3, 1.0, 10, 10, 0.0625},
        {"codes other than 0, 1, 3 are one to one", 4096, 3000, 7, 4.0, 0, 0, 1.0},
        {"in on a tiny image never shrinks it", 4, 4, 0, 64.0, 0, 0, 64.0},
    };
    // Zooming in doubles the scale and goes up to a power of two: 2.56 gives 5.12, then 8. Zooming
    // out halves it exactly, down to the minimum. One to one of the 100x50 image gives 2.0, which
    // is below its minimum of 2.56.
    for (const StepCase& c : cases) {
        const double minimum = ZoomModel::MinimumScale(c.width, c.height);
        const double result =
            ZoomModel::ForCode(c.code, c.current, minimum, c.frameWidth, c.frameHeight, c.width, c.height);
        EXPECT_NEAR(c.expected, result, 1e-12) << c.what;
    }
}

TEST(ZoomModel, TypedFactorsHaveOnlyALowerLimit)
{
    EXPECT_DOUBLE_EQ(0.0625, ZoomModel::Typed(0.01, 0.0625));
    EXPECT_DOUBLE_EQ(50.0, ZoomModel::Typed(50.0, 0.0625));
}

TEST(ZoomModel, VisibleRegionOfAScrolledHalfScaleImage)
{
    const ZoomModel::Region r = ZoomModel::VisibleRegion(100, 50, 0.5f, 2048, 2048, 800, 600);
    ASSERT_TRUE(r.valid);
    EXPECT_DOUBLE_EQ(0.09765625, r.edges.x());
    EXPECT_DOUBLE_EQ(0.048828125, r.edges.y());
    // The width and height fields hold the far edges and not the extent. The scaled image is 2048
    // x 0.5 = 1024 wide, so the left edge is 100 / 1024 and the right one (100 + 800) / 1024 =
    // 0.87890625.
    EXPECT_DOUBLE_EQ(0.87890625, r.edges.width());
    EXPECT_DOUBLE_EQ(0.634765625, r.edges.height());
}

TEST(ZoomModel, VisibleRegionOfAnImageSmallerThanTheViewportIsTheWholeImage)
{
    const ZoomModel::Region r = ZoomModel::VisibleRegion(40, 40, 0.25f, 1024, 1024, 256, 256);
    ASSERT_TRUE(r.valid);
    // The scaled image is 1024 x 0.25 = 256, just the viewport's size, so the offset of 40 is
    // ignored.
    EXPECT_EQ(QRectF(0, 0, 1, 1), r.edges);
    EXPECT_FALSE(ZoomModel::VisibleRegion(0, 0, 0.0f, 1024, 1024, 256, 256).valid);
    // A position beyond the image is refused.
    EXPECT_FALSE(ZoomModel::VisibleRegion(2048, 0, 1.0f, 1024, 1024, 256, 256).valid);
}

} // namespace
