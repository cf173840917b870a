// Grid, ruler and scale bar.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "GridGraphics.h"
#include "RulerGraphics.h"
#include "ScaleGraphics.h"

namespace {

// Checks the grid, the ruler and the scale bar drawn over a view, mostly through the lines, rects
// and texts they compute. Distances in units become pixels through the current calibration, so
// many tests choose one first and then compare pixel positions. The ruler and the bar are also
// dragged with synthetic mouse events. Calibration and grid look are held in singletons, so the
// fixture returns to the pixel calibration after each test, and tests that edit the grid look put
// the saved one back.
struct Overlays : ::testing::Test
{
    void TearDown() override { UsePixelCalibration(); }
};

// Picks the lines of one direction by their equal end coordinates and returns that coordinate. The
// input order is kept, so the comparisons below also check the order in which lines are made.
QList<double> Positions(const QVector<QLineF>& lines, bool horizontal)
{
    QList<double> at;
    for (const QLineF& l : lines) {
        if (horizontal && l.y1() == l.y2())
            at.append(l.y1());
        if (!horizontal && l.x1() == l.x2())
            at.append(l.x1());
    }
    return at;
}

} // namespace

TEST_F(Overlays, GridOfRowsAndColumnsDividesTheView)
{
    // Defaults: type 0, 8 rows, 8 columns.
    const QVector<QLineF> lines = GridGraphics::GridLines(1600, 1200);
    // Eight rows need seven lines, since the borders get none: 1200 / 8 = 150 apart, and 1600 / 8
    // = 200 for the columns.
    EXPECT_EQ(Positions(lines, true), (QList<double>{150, 300, 450, 600, 750, 900, 1050}));
    EXPECT_EQ(Positions(lines, false), (QList<double>{200, 400, 600, 800, 1000, 1200, 1400}));
}

TEST_F(Overlays, GridAtAnIntervalFollowsTheCalibration)
{
    GridDrawPropertyManager* grid = GridDrawPropertyManager::GetInstance();
    auto property = grid->GetGridDrawProperty();
    // The test of rows and columns relies on the default look, so the changed one must not stay
    // behind.
    const auto saved = property;
    property.Type = 1;
    property.Interval = 100;
    grid->SetGridDrawProperty(property);
    UseCalibration(0.5, QStringLiteral("um"));
    // An interval of 100 um at 0.5 um per pixel is 200 pixels. The line that would fall on the
    // border at 1000 is left out.
    EXPECT_EQ(Positions(GridGraphics::GridLines(1000, 500), false), (QList<double>{200, 400, 600, 800}));
    EXPECT_EQ(Positions(GridGraphics::GridLines(1000, 500), true), (QList<double>{200, 400}));
    UseCalibration(250, QStringLiteral("um"));
    EXPECT_TRUE(GridGraphics::GridLines(1000, 500).isEmpty());
    grid->SetGridDrawProperty(saved);
}

TEST_F(Overlays, RulerStartsAtTheCentreWithLongTicksEveryTenth)
{
    TestView tv(1000, 800);
    auto* ruler = new RulerGraphics(tv.scene);
    tv.scene->addItem(ruler);
    tv.Render();
    EXPECT_EQ(ruler->GetOrigin(), QPointF(500, 400));
    const QVector<QLineF> ticks = ruler->TickLines(1000, 800);
    int longTicks = 0;
    for (const QLineF& l : ticks) {
        // Ticks are centred on their axis, so half the length is the reach to each side: 20 for a
        // long one, 10 for a short one.
        const double half = l.length() / 2;
        if (half == 20)
            ++longTicks;
        else
            EXPECT_EQ(half, 10);
    }
    // Every 10 pixels: 50 left, 49 right, 40 up, 39 down; every tenth is long.
    EXPECT_EQ(ticks.size(), 50 + 49 + 40 + 39);
    // Long ticks are 100 pixels apart. To the left they stand at 400, 300, 200, 100 and 0, but to
    // the right only at 600 to 900, as 1000 is the far border.
    EXPECT_EQ(longTicks, 5 + 4 + 4 + 3);
    EXPECT_TRUE(ticks.contains(QLineF(400, 420, 400, 380))); // 100 px left of the origin: long
    EXPECT_TRUE(ticks.contains(QLineF(490, 410, 490, 390)));
}

TEST_F(Overlays, RulerDragStopsAtTheBorderAndAResizeCentresItAgain)
{
    TestView tv(1000, 800);
    auto* ruler = new RulerGraphics(tv.scene);
    tv.scene->addItem(ruler);
    tv.Render();
    SendMouse(tv.scene, ruler, QEvent::GraphicsSceneMousePress, {500, 400});
    EXPECT_TRUE(RulerGraphics::GetMoveState());
    SendMouse(tv.scene, ruler, QEvent::GraphicsSceneMouseMove, {1600, 300});
    // Each axis is limited by itself: x stops at the width of 1000 while y still follows the mouse
    // to 300.
    EXPECT_EQ(ruler->GetOrigin(), QPointF(1000, 300));
    SendMouse(tv.scene, ruler, QEvent::GraphicsSceneMouseRelease, {1600, 300});
    EXPECT_FALSE(RulerGraphics::GetMoveState());
    tv.Render();
    EXPECT_EQ(ruler->GetOrigin(), QPointF(1000, 300)); // same size: stays
    tv.view->setSceneRect(0, 0, 600, 400);
    tv.scene->setSceneRect(0, 0, 600, 400);
    tv.Render();
    // The changed size makes the next paint centre the origin again: 600 / 2 and 400 / 2.
    EXPECT_EQ(ruler->GetOrigin(), QPointF(300, 200));
    // After the reset the next paint centres the ruler although the size is unchanged, so the drag
    // to (310, 210) is undone by it.
    ruler->ResetRulerPos();
    SendMouse(tv.scene, ruler, QEvent::GraphicsSceneMousePress, {300, 200});
    SendMouse(tv.scene, ruler, QEvent::GraphicsSceneMouseMove, {310, 210});
    tv.Render();
    EXPECT_EQ(ruler->GetOrigin(), QPointF(300, 200));
}

TEST(ScaleLength, AutomaticLengthRoundsUpFromTheFirstDigit)
{
    // The first digit is raised by one and the rest become zeros, even for a round value: 37 gives
    // 40, but 30 gives 40 too. Values below 1 give 0.
    struct { double a, length; } cases[] = {
        {37, 40}, {30, 40}, {9, 10}, {120, 200}, {10, 20}, {1, 2}, {0.99, 0}, {0, 0}, {-5, 0}, {999, 1000}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScaleGraphics::AutoLengthFor(c.a), c.length) << c.a;
}

TEST_F(Overlays, ScaleBarOfAutomaticLengthOnATwoThousandPixelView)
{
    TestView tv(2000, 1000);
    UseCalibration(0.1, QStringLiteral("um"));
    auto* bar = new ScaleGraphics;
    tv.scene->addItem(bar);
    EXPECT_DOUBLE_EQ(bar->CalcAutoScaleLength(), 20.0);
    tv.Render();
    // 20 um at 0.1 um per pixel is 200 pixels. The tolerance is there because 0.1 has no exact
    // binary form.
    EXPECT_NEAR(bar->GetScaleLineDrawRect().width(), 200.0, 1e-9);
    const int precision = CalibrationManager::GetInstance()->GetPrecision();
    EXPECT_EQ(bar->GetText(), QString::number(20.0, 'f', precision) + QStringLiteral(" um"));
    EXPECT_TRUE(bar->GetTextDrawRect().isValid());
}

TEST_F(Overlays, ScaleBarCaptionCarriesItsNameAndPenWidthCodesMapOnlyWhenDrawn)
{
    TestView tv(1000, 1000);
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    UseCalibration(1.0, QStringLiteral("mm"));
    SCALE_DRAW_PROPERTY p = calibration->GetScaleDrawProperty();
    p.Name = QStringLiteral("Bar");
    // With type 1 the bar uses the given length instead of the automatic one: 300 mm at 1 mm per
    // pixel is 300 pixels.
    p.Type = 1;
    p.Length = 300;
    p.ScaleWidth = 7;
    calibration->EditScaleDrawProperty(p);
    auto* bar = new ScaleGraphics;
    tv.scene->addItem(bar);
    // The comparison ends at the decimal point, so it holds for different numbers of decimals.
    EXPECT_TRUE(bar->GetText().startsWith(QStringLiteral("Bar: 300.")));
    // Read before any paint, the pen still has the stored code 7 as its width.
    EXPECT_EQ(bar->GetScalePen().widthF(), 7.0);
    tv.Render();
    EXPECT_NEAR(bar->GetScaleLineDrawRect().width(), 300.0, 1e-9);
    p.Name.clear();
    calibration->EditScaleDrawProperty(p);
    // An empty name takes the colon and the space with it.
    EXPECT_TRUE(bar->GetText().startsWith(QStringLiteral("300.")));
}

TEST_F(Overlays, DraggingTheScaleBarPostsPositionsKeptInsideTheView)
{
    TestView tv(800, 600);
    auto* bar = new ScaleGraphics;
    tv.scene->addItem(bar);
    tv.Render();
    const QRectF box = bar->GetScaleRect();
    NotificationLog log;
    SendMouse(tv.scene, bar, QEvent::GraphicsSceneMousePress, box.center());
    EXPECT_TRUE(ScaleGraphics::GetMoveState());
    SendMouse(tv.scene, bar, QEvent::GraphicsSceneMouseMove, box.center() + QPointF(5000, 0));
    // The checks after this read the recorded position, so the test stops here if none was posted.
    ASSERT_EQ(log.Count(29), 1);
    // The posted position is the box's left edge, so its limit is the view width less the box
    // width.
    EXPECT_DOUBLE_EQ(log.lastScalePosition.x(), 800 - box.width());
    SendMouse(tv.scene, bar, QEvent::GraphicsSceneMouseMove, box.center() - QPointF(9000, 0));
    EXPECT_DOUBLE_EQ(log.lastScalePosition.x(), 0.0);
    EXPECT_EQ(bar->GetScaleRect().topLeft(), box.topLeft()); // the bar does not move itself
    SendMouse(tv.scene, bar, QEvent::GraphicsSceneMouseRelease, box.center());
    EXPECT_FALSE(ScaleGraphics::GetMoveState());

    CalibrationManager::GetInstance()->SetScalePosition(QPointF(700, 550));
    // A drag only posts positions. The bar takes a new place when the manager holds it and this
    // call fetches it, and a box reaching over the border is pulled back.
    bar->UpdatePosition();
    EXPECT_DOUBLE_EQ(bar->GetScaleRect().right(), 800);
    EXPECT_DOUBLE_EQ(bar->GetScaleRect().bottom(), 600);
    // The position is kept in the manager, beyond the life of this bar.
    CalibrationManager::GetInstance()->SetScalePosition(QPointF(0, 0));
}

TEST_F(Overlays, NothingIsPaintedOnATinyScene)
{
    TestView tv(1, 1);
    auto* bar = new ScaleGraphics;
    tv.scene->addItem(bar);
    tv.Render();
    EXPECT_FALSE(bar->GetScaleLineDrawRect().isValid());
}

TEST_F(Overlays, ZeroUnitsPerPixelOrANegativeIntervalDrawNoStepsAndNeverLoop)
{
    TestView tv(400, 300);
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    // Built by hand because UseCalibration multiplies by the units per pixel and would turn the
    // second argument into 0 as well.
    calibration->AddCalibration(calibration->CreateCalibration(QStringLiteral("Zero"), 1.0, 1.0,
                                                               QStringLiteral("um"), 0.0, QString(), QString()));
    ASSERT_EQ(calibration->GetScaleUnitPixel(), 0.0);
    auto* bar = new ScaleGraphics;
    auto* ruler = new RulerGraphics(tv.scene);
    auto* grid = new GridGraphics(tv.scene);
    tv.scene->addItem(bar);
    tv.scene->addItem(ruler);
    tv.scene->addItem(grid);
    // Reaching the next line is part of the check: a loop whose step is not a positive finite
    // number might never get to the border.
    tv.Render();
    EXPECT_DOUBLE_EQ(bar->GetScaleLineDrawRect().width(), 0.0);
    EXPECT_TRUE(bar->GetText().startsWith(QStringLiteral("0.")));
    EXPECT_TRUE(ruler->TickLines(400, 300).isEmpty());

    // Back to pixels, so that the negative interval is the only unusual input from here on.
    UsePixelCalibration();
    GridDrawPropertyManager* gridLook = GridDrawPropertyManager::GetInstance();
    auto p = gridLook->GetGridDrawProperty();
    const auto saved = p;
    p.Type = 1;
    p.Interval = -20;
    gridLook->SetGridDrawProperty(p);
    EXPECT_TRUE(GridGraphics::GridLines(400, 300).isEmpty());
    tv.Render();
    gridLook->SetGridDrawProperty(saved);
}
