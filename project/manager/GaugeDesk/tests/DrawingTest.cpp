// Drawing with the mouse on an offscreen view: layers made on the first
// press, every tool, finishing, abandoning, selecting, moving, deleting and
// undeleting.
#include <gtest/gtest.h>

#include "DataGraphics.h"
#include "DeskTestSupport.h"

namespace {

// Draws, selects, moves and deletes graphics by sending mouse events to a DeskView, then reads the
// result back from the manager's counts, layers and data rows. Press, Move and Release go straight
// to the manager, while ViewMouse goes through the view so that the scene finds the item under the
// pointer. PaneStandIn counts the notifications and, when given a manager, answers a click on an
// item by making it current. The tool, the select and delete states, the calibration and Ctrl are
// shared by all views in the process.
struct Drawing : ::testing::Test
{
    static void SetUpTestSuite() { GaugeDesk::Init(); }
    void SetUp() override { GaugeDesk::SetGraphicsToolState(true); }
    void TearDown() override
    {
        // All three are process-wide: a calibration left current would scale the lengths that
        // later cases expect in pixels, and a Ctrl left on would snap their lines to an axis.
        GaugeDesk::SetGraphicsToolState(false);
        CalibrationManager::GetInstance()->SetCurrentCalibration(0);
        SetCtrl(false);
    }
    static void Use(int type) { GaugeDesk::SetCurrentGraphicsPlugin(-1); GaugeDesk::SetGraphicsPlugin(CanvasShapes::GRAPHICS_TYPE(type)); }
};

// Gives an empty list unless there is exactly one row, so a stray or missing graphic fails the
// caller's check instead of comparing the wrong row.
QStringList OnlyRow(GaugeDesk& desk)
{
    QList<QStringList> rows;
    desk.GetAllGraphicsDataInfo(rows);
    return rows.size() == 1 ? rows.first() : QStringList();
}

} // namespace

TEST_F(Drawing, NewManagerHasOnlyTheBackgroundLayer)
{
    DeskView v;
    ASSERT_EQ(v.desk->GetLayerCount(), 1);
    const LAYER_PROPERTY p = v.desk->GetLayerProperty(0);
    EXPECT_TRUE(p.visible);
    EXPECT_TRUE(p.current);
    EXPECT_EQ(p.index, 0);
    EXPECT_EQ(p.name, GaugeDesk::tr("Background"));
    EXPECT_EQ(v.view->mapToScene(QPoint(10, 20)), QPointF(10, 20));
}

TEST_F(Drawing, FirstDrawPressMakesLayer01AndALineIsMeasuredWithTheCalibration)
{
    DeskView v;
    UseCalibration(0.5, QStringLiteral("um"));
    Use(CanvasShapes::LINE);
    PaneStandIn pane;
    // Only the background layer exists, and drawing does not go there, so this press creates a
    // layer, makes it current and starts the line in it.
    v.Press({10, 20});
    ASSERT_EQ(v.desk->GetLayerCount(), 2);
    EXPECT_EQ(v.desk->GetLayerName(1), GaugeDesk::tr("Layer") + "01");
    EXPECT_TRUE(v.desk->GetLayerProperty(1).current);
    EXPECT_TRUE(v.desk->IsGraphicsDrawing());
    v.Move({60, 20});
    CanvasShapes* line = v.desk->GetCurrentGraphics();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetLayerIndex(), 1);
    // The line spans 100 pixels from x 10 to 110, and at 0.5 um per pixel gives the 50.000 below.
    // The pointer move to 60 in between leaves no trace.
    v.Press({110, 20});
    EXPECT_FALSE(v.desk->IsGraphicsDrawing());
    EXPECT_EQ(pane.Count(24), 1);
    EXPECT_TRUE(v.desk->GetLayerManager()->Layer(0)->graphics.isEmpty());
    const QStringList row = OnlyRow(*v.desk);
    ASSERT_EQ(row.size(), 18);
    EXPECT_EQ(row[0], QStringLiteral("2"));
    EXPECT_EQ(row[1], MeasureConfigManager::GetInstance()->GetGraphicsNamePrefix(2) + "1");
    EXPECT_EQ(row[DATA_TYPE_LENGTH], QStringLiteral("50.000"));
    EXPECT_EQ(row[DATA_TYPE_ANGLE], QStringLiteral("0.000"));
    EXPECT_TRUE(v.desk->IsGraphicsDrawChange());
}

// A press, a drag and a release draw a line as two clicks do; a click
// (release where the press was) keeps drawing by clicks, and a drag after
// the press that finished a graphic starts nothing.
TEST_F(Drawing, ADraggedLineIsFinishedByTheReleaseAndAClickKeepsDrawingByClicks)
{
    DeskView v;
    Use(CanvasShapes::LINE);
    PaneStandIn pane;
    v.Press({20, 30});
    v.Move({80, 30});
    // The release, not the last move, sets the end point: 120 - 20 gives 100 pixels, where the
    // move would give 60.
    v.Release({120, 30});
    EXPECT_FALSE(v.desk->IsGraphicsDrawing()) << "the release of the drag left the line unfinished";
    EXPECT_EQ(pane.Count(24), 1);
    EXPECT_EQ(OnlyRow(*v.desk).value(DATA_TYPE_LENGTH), QStringLiteral("100.000"));
    v.Move({150, 90}); // the finished line stays as it was
    EXPECT_EQ(OnlyRow(*v.desk).value(DATA_TYPE_LENGTH), QStringLiteral("100.000"));

    v.Press({20, 60});
    // One pixel off in each direction still counts as a click, so the line stays open and the
    // press at x 70 ends it with length 50.
    v.Release({21, 61});
    EXPECT_TRUE(v.desk->IsGraphicsDrawing()) << "a click finished the line it started";
    v.Move({60, 60});
    v.Press({70, 60});
    EXPECT_FALSE(v.desk->IsGraphicsDrawing());
    v.Move({90, 100});
    v.Release({90, 100});
    EXPECT_FALSE(v.desk->IsGraphicsDrawing()) << "the release after the finishing press started a graphic";
    QList<QStringList> rows;
    v.desk->GetAllGraphicsDataInfo(rows);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value(DATA_TYPE_LENGTH), QStringLiteral("50.000"));
    EXPECT_EQ(pane.Count(24), 2);
}

TEST_F(Drawing, CtrlSnapsTheSecondPointOfALineToTheAxis)
{
    DeskView v;
    Use(CanvasShapes::LINE);
    SetCtrl(true);
    v.Press({10, 20});
    // The second point is 100 to the right and 7 down, nearer to the horizontal, so its y becomes
    // the first point's 20 and its x stays.
    v.Press({110, 27});
    EXPECT_EQ(v.desk->GetCurrentGraphics()->GetControlPoints().at(1), QPointF(110, 20));
}

TEST_F(Drawing, EveryToolCanBeDrawnAndMeasuredWithTheMouse)
{
    enum Finish { Auto, Double, Key };
    struct Case
    {
        int type;
        QVector<QPointF> presses;
        Finish finish;
        int column;
        QString value;
    };
    // The points are chosen so that results are round. The polyline adds 50 and 60 to 110, the
    // polygon is a square of side 100, and two points on a diameter of 20 give the four-point
    // double circle a first radius of 10.
    const QList<Case> cases = {
        {CanvasShapes::CALIBRATION, {{0, 0}, {30, 40}}, Auto, 2, "50.000"},
        {CanvasShapes::DOT, {{10, 20}}, Auto, 16, "20.000"},
        {CanvasShapes::LINE, {{0, 100}, {100, 0}}, Auto, 9, "45.000"},
        {CanvasShapes::PARALLEL, {{0, 0}, {100, 0}, {50, 40}}, Auto, 11, "40.000"},
        {CanvasShapes::PERPENDICULAR, {{0, 0}, {100, 0}, {50, 40}}, Auto, 11, "40.000"},
        {CanvasShapes::POLYLINE, {{0, 0}, {30, 40}, {30, 100}}, Key, 2, "110.000"},
        {CanvasShapes::RECTANGLE, {{10, 10}, {110, 60}}, Auto, 6, "5000.000"},
        {CanvasShapes::POLYGON, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, Double, 6, "10000.000"},
        {CanvasShapes::RADIUS_CIRCLE, {{100, 100}, {130, 140}}, Auto, 7, "50.000"},
        {CanvasShapes::THREE_POINT_CIRCLE, {{150, 100}, {100, 150}, {50, 100}}, Auto, 8, "100.000"},
        {CanvasShapes::DIAMETER_CIRCLE, {{0, 0}, {100, 0}}, Auto, 7, "50.000"},
        {CanvasShapes::CONCENTRIC_CIRCLES, {{100, 100}, {110, 100}, {100, 120}}, Auto, 7, "10.000"},
        {CanvasShapes::ARC, {{150, 100}, {100, 50}, {50, 100}}, Auto, 9, "180.000"},
        {CanvasShapes::THREE_POINT_ANGLE, {{100, 0}, {0, 0}, {0, 100}}, Auto, 9, "90.000"},
        {CanvasShapes::FOUR_POINT_ANGLE, {{0, 0}, {100, 0}, {0, 0}, {100, 100}}, Auto, 9, "45.000"},
        {CanvasShapes::FOUR_POINT_DOUBLE_CIRCLE, {{0, 50}, {20, 50}, {100, 50}, {140, 50}}, Auto, 7, "10.000"},
        {CanvasShapes::SIX_POINT_DOUBLE_CIRCLE, {{110, 100}, {100, 110}, {90, 100}, {210, 100}, {200, 110}, {190, 100}}, Auto, 8, "20.000"},
        {CanvasShapes::ELLIPSE, {{0, 0}, {200, 100}}, Auto, 12, "200.000"},
        {CanvasShapes::ARROW, {{0, 0}, {60, 80}}, Auto, 2, "100.000"},
        {CanvasShapes::TEXT, {{5, 5}}, Auto, 2, " "},
        {CanvasShapes::H_SHAPED_LINE, {{0, 0}, {0, 10}}, Auto, 2, "10.000"},
        {CanvasShapes::THREE_POINT_LINE, {{0, 0}, {100, 0}, {50, 40}}, Auto, 11, "40.000"},
        {CanvasShapes::MULTI_POINT_LINE, {{0, 0}, {10, 0}, {10, 20}}, Double, 2, "10.000"},
        {CanvasShapes::PEN, {{0, 0}}, Double, 2, "10.000"},
        {CanvasShapes::ROUNDNESS, {{150, 100}, {100, 150}, {50, 100}, {100, 50}}, Key, 8, "100.000"},
    };
    QSet<int> covered;
    for (const Case& c : cases) {
        DeskView v;
        Use(c.type);
        ASSERT_TRUE(GaugeDesk::GetCurrentGraphicsPlugin()) << c.type;
        for (const QPointF& p : c.presses) {
            v.Move(p);
            v.Press(p);
        }
        // The pen collects points from moves: two steps of 5 pixels each, (0, 0) to (3, 4) to (6,
        // 8), make the expected 10.
        if (c.type == CanvasShapes::PEN) {
            v.Move({3, 4});
            v.Move({6, 8});
        }
        // Half a pixel from the last point, the double click only ends the graphic; a point added
        // there would change the polygon's area from 10000.
        if (c.finish == Double)
            v.DoubleClick(c.presses.last() + QPointF(0.5, 0.5));
        else if (c.finish == Key)
            v.desk->KeyFinishGraphicsDraw();
        CanvasShapes* item = v.desk->GetCurrentGraphics();
        ASSERT_TRUE(item) << c.type;
        EXPECT_EQ(item->GetGraphicsType(), c.type);
        EXPECT_TRUE(item->IsFinished()) << c.type;
        EXPECT_FALSE(v.desk->IsGraphicsDrawing()) << c.type;
        QList<QStringList> rows;
        v.desk->GetAllGraphicsDataInfo(rows);
        ASSERT_FALSE(rows.isEmpty()) << c.type;
        EXPECT_EQ(rows[0][0], QString::number(c.type));
        EXPECT_EQ(rows[0][c.column], c.value) << "type " << c.type;
        v.view->viewport()->grab(); // paints every item once
        covered.insert(c.type);
    }
    // Fails as soon as a tool is added without a case in the list.
    EXPECT_EQ(covered.size(), CanvasShapes::GRAPHICS_TYPE_COUNT);
}

TEST_F(Drawing, RightPressAbandonsTheGraphicBeingDrawnThenAsksForTheOtherTool)
{
    DeskView v;
    Use(CanvasShapes::POLYLINE);
    PaneStandIn pane;
    v.Press({10, 10});
    v.Press({50, 10});
    EXPECT_EQ(v.desk->GetGraphicsCount(), 1);
    // While a graphic is being drawn the right press only discards it, two points and all, and
    // sends no notification 14.
    v.Press({0, 0}, Qt::RightButton);
    EXPECT_EQ(v.desk->GetGraphicsCount(), 0);
    EXPECT_FALSE(v.desk->IsGraphicsDrawing());
    EXPECT_EQ(pane.Count(14), 0);
    // With nothing left to discard, the same press sends 14 instead, in draw and in select state.
    // In delete state it sends nothing, so the count stays at 2.
    v.Press({0, 0}, Qt::RightButton);
    EXPECT_EQ(pane.Count(14), 1);
    GaugeDesk::SetGraphicsSelectState(true);
    v.Press({0, 0}, Qt::RightButton);
    EXPECT_EQ(pane.Count(14), 2);
    GaugeDesk::SetGraphicsDeleteState(true);
    v.Press({0, 0}, Qt::RightButton);
    EXPECT_EQ(pane.Count(14), 2);
}

TEST_F(Drawing, SelectMoveDeleteAndUndeleteThroughTheView)
{
    DeskView v;
    Use(CanvasShapes::RECTANGLE);
    PaneStandIn pane(v.desk.get());
    v.Press({100, 100});
    v.Press({300, 200});
    CanvasShapes* first = v.desk->GetCurrentGraphics();
    v.Press({400, 300});
    v.Press({500, 400});
    CanvasShapes* second = v.desk->GetCurrentGraphics();
    ASSERT_NE(first, second);
    EXPECT_FALSE(first->IsControlPointsChecked());
    // Labels out of the way, so that the presses below reach the shapes.
    first->GetDataGraphics()->Move(QPointF(600, 20));
    second->GetDataGraphics()->Move(QPointF(600, 300));

    GaugeDesk::SetGraphicsSelectState(true);
    EXPECT_EQ(v.view->viewport()->cursor().shape(), Qt::OpenHandCursor);
    v.ViewMouse(QEvent::MouseButtonPress, QPoint(300, 200)); // the first one's corner
    EXPECT_EQ(v.desk->GetCurrentGraphics(), first);
    EXPECT_TRUE(first->IsControlPointsChecked());
    EXPECT_EQ(pane.Count(6), 1);
    v.ViewMouse(QEvent::MouseMove, QPoint(320, 230));
    v.ViewMouse(QEvent::MouseButtonRelease, QPoint(320, 230), Qt::NoButton);
    EXPECT_EQ(first->GetControlPoints().at(1), QPointF(320, 230));

    v.ViewMouse(QEvent::MouseButtonPress, QPoint(200, 100)); // on an edge: the whole graphic
    // The first rectangle now runs from (100, 100) to (320, 230), and (200, 100) lies on its top
    // edge away from both corners. The step of (10, 5) is added to both points.
    v.ViewMouse(QEvent::MouseMove, QPoint(210, 105));
    v.ViewMouse(QEvent::MouseButtonRelease, QPoint(210, 105), Qt::NoButton);
    EXPECT_EQ(first->GetControlPoints(), (QVector<QPointF>{{110, 105}, {330, 235}}));

    GaugeDesk::SetGraphicsDeleteState(true);
    v.ViewMouse(QEvent::MouseButtonPress, QPoint(500, 400));
    v.ViewMouse(QEvent::MouseButtonRelease, QPoint(500, 400), Qt::NoButton);
    EXPECT_EQ(v.desk->GetGraphicsCount(), 1);
    EXPECT_EQ(v.desk->GetCurrentGraphics(), nullptr);
    // The deleted object is kept outside the scene for UnDeleteGraphics, which is why the pointer
    // may still be used here and below.
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->scene(), nullptr);

    v.desk->CreateLayer(QStringLiteral("Other"));
    v.desk->UnDeleteGraphics();
    EXPECT_EQ(v.desk->GetGraphicsCount(), 2);
    EXPECT_EQ(v.desk->GetCurrentGraphics(), second);
    EXPECT_EQ(second->GetLayerIndex(), 2); // into the present layer
    EXPECT_TRUE(v.desk->GetLayerManager()->Layer(2)->graphics.contains(second));
    EXPECT_EQ(second->scene(), v.scene);
}

TEST_F(Drawing, DeletingAnUnfinishedGraphicLeavesNothingToUndelete)
{
    DeskView v;
    Use(CanvasShapes::POLYGON);
    v.Press({10, 10});
    v.Press({50, 10});
    // An unfinished polygon is not kept for undeleting, so the later UnDeleteGraphics finds
    // nothing and the count stays at 0.
    v.desk->DeleteCurrentGraphics();
    EXPECT_EQ(v.desk->GetGraphicsCount(), 0);
    EXPECT_FALSE(v.desk->IsGraphicsDrawing());
    v.desk->UnDeleteGraphics();
    EXPECT_EQ(v.desk->GetGraphicsCount(), 0);
}

TEST_F(Drawing, SelectingIsIgnoredWhileAGraphicIsBeingDrawn)
{
    DeskView v;
    Use(CanvasShapes::LINE);
    v.Press({10, 10});
    v.Press({90, 10});
    CanvasShapes* done = v.desk->GetCurrentGraphics();
    // Begins a second line. Until it is finished, a request to make the finished one current is
    // ignored, so that later presses keep going to the line in progress.
    v.Press({10, 50});
    CanvasShapes* drawing = v.desk->GetCurrentGraphics();
    v.desk->SetCurrentGraphics(done);
    EXPECT_EQ(v.desk->GetCurrentGraphics(), drawing);
}

TEST_F(Drawing, StartingAGraphicAfterACalibrationLineRemovesOnlyTheCalibrationLine)
{
    // Two managers are needed because the calibration line is one per process: starting a graphic
    // in b has to remove the line that a holds.
    DeskView a;
    DeskView b;
    Use(CanvasShapes::LINE);
    b.Press({10, 10});
    b.Press({90, 10});
    CanvasShapes* lineInB = b.desk->GetCurrentGraphics();

    Use(CanvasShapes::CALIBRATION);
    a.Press({0, 0});
    a.Press({100, 0});
    ASSERT_EQ(GraphicsDrawManager::CalibrationGraphic(), a.desk->GetCurrentGraphics());
    EXPECT_EQ(a.desk->GetGraphicsCount(), 1);

    Use(CanvasShapes::RECTANGLE);
    b.Press({200, 200}); // B's current graphic is its line: it must stay
    EXPECT_EQ(a.desk->GetGraphicsCount(), 0);
    EXPECT_EQ(GraphicsDrawManager::CalibrationGraphic(), nullptr);
    EXPECT_EQ(b.desk->GetGraphicsCount(), 2);
    EXPECT_TRUE(b.desk->GetLayerManager()->Layer(1)->graphics.contains(lineInB));

    // A second calibration line replaces the first in the same view.
    Use(CanvasShapes::CALIBRATION);
    a.Press({0, 0});
    a.Press({50, 0});
    // The third press starts another calibration line and drops the first, so 1 graphic is left
    // after four presses.
    a.Press({0, 10});
    a.Press({80, 10});
    EXPECT_EQ(a.desk->GetGraphicsCount(), 1);
    a.desk->DeleteCalibrationGraphics();
    EXPECT_EQ(a.desk->GetGraphicsCount(), 0);
}

TEST_F(Drawing, NamesCountAcrossLayersAndStartAgainAfterDeletingAllLayers)
{
    DeskView v;
    Use(CanvasShapes::DOT);
    const QString prefix = MeasureConfigManager::GetInstance()->GetGraphicsNamePrefix(CanvasShapes::DOT);
    v.Press({1, 1});
    v.desk->CreateLayer(QStringLiteral("Second"));
    // The first dot of its layer, yet named 2: the number counts the tool's graphics in the whole
    // view.
    v.Press({2, 2});
    EXPECT_EQ(v.desk->GetCurrentGraphicsName(), prefix + "2");
    EXPECT_TRUE(v.desk->DeleteAllLayers());
    EXPECT_EQ(v.desk->GetLayerCount(), 1);
    EXPECT_EQ(v.desk->GetGraphicsCount(), 0);
    // The background layer survived the deletion, and this press builds Layer01 again, with the
    // numbering back at 1.
    v.Press({3, 3});
    EXPECT_EQ(v.desk->GetLayerCount(), 2);
    EXPECT_EQ(v.desk->GetLayerName(1), GaugeDesk::tr("Layer") + "01");
    EXPECT_EQ(v.desk->GetCurrentGraphicsName(), prefix + "1");
    v.desk->SetCurrentGraphicsName(QStringLiteral("Mark"));
    EXPECT_EQ(v.desk->GetCurrentGraphicsName(), QStringLiteral("Mark"));
}

TEST_F(Drawing, NoCurrentToolCreatesNothing)
{
    DeskView v;
    // The tool choice outlives the view that used it, so it has to be cleared here; the press then
    // finds no tool to start.
    GaugeDesk::SetCurrentGraphicsPlugin(-1);
    v.Press({5, 5});
    EXPECT_EQ(v.desk->GetGraphicsCount(), 0);
}
