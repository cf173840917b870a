// The drawing protocol, naming, hit testing, dragging and painting frame of
// the base graphic, with small tools defined here.
#include <gtest/gtest.h>

#include <QGraphicsSceneHoverEvent>

#include "CanvasTestSupport.h"
#include "DataGraphics.h"

namespace {

// Drives the base graphic through drawing, naming, hit testing, dragging and painting with a small
// tool whose point count and finishing rule are set by the constructor. A press travels through
// the shared operate record: the test writes the press point there, the graphic reads it and
// writes back its draw state and point index. Mouse events go straight to the item, and a
// notification log shows what was posted. The current mode decides which actions take effect, so
// the fixture begins in draw mode with the pixel calibration and clears the mode and the Ctrl flag
// afterwards.
class CountedShape : public CanvasShapes
{
public:
    CountedShape(int type, int count, bool certain) : CanvasShapes(type), m_count(count), m_certain(certain) {}
    QRectF boundingRect() const override { return QRectF(0, 0, 1000, 1000); }
    int Count() { return getCtrlPointsCount(); }
    void EnableSnapping() { m_straightLineSnapping = true; }
    QPen Pen() const { return m_graphicsPen; }

protected:
    // For a tool with a fixed count this is the number of points that ends the drawing. For the
    // others it is the least number with which a key or a double click may end it.
    int getCtrlPointsCount() override { return m_count; }
    bool isCtrlPointsNumCertain() override { return m_certain; }

private:
    int m_count;
    bool m_certain;
};

struct ProtocolFixture : ::testing::Test
{
    void SetUp() override
    {
        MeasureConfigManager::GetInstance()->SetGraphicsDrawChecked(true);
        UsePixelCalibration();
    }
    void TearDown() override
    {
        MeasureConfigManager::GetInstance()->SetGraphicsDrawChecked(false);
        SetCtrl(false);
    }
    void Press(CanvasShapes& shape, QPointF p)
    {
        // AddControlPoint takes no position, so the press point has to be in the record before the
        // call.
        operate.pressPoint = p;
        shape.AddControlPoint();
    }
    CURRENT_GRAPHICS_OPERATE operate;
};

} // namespace

TEST_F(ProtocolFixture, TwoPointToolFinishesOnItsSecondPressAndPostsOnce)
{
    CountedShape line(CanvasShapes::LINE, 2, true);
    line.SetCurrentGraphicsOperate(&operate);
    NotificationLog log;
    Press(line, {10, 10});
    EXPECT_EQ(line.GetControlPoints().size(), 1);
    // The draw state is 2 while points are still being placed and goes back to 1 when the graphic
    // is finished.
    EXPECT_EQ(operate.drawState, 2);
    EXPECT_EQ(operate.ctrlPointIndex, 0);
    EXPECT_TRUE(line.IsGraphicsDrawing());
    Press(line, {110, 10});
    EXPECT_EQ(line.GetControlPoints(), (QVector<QPointF>{{10, 10}, {110, 10}}));
    EXPECT_EQ(operate.drawState, 1);
    EXPECT_TRUE(line.IsFinished());
    EXPECT_TRUE(line.IsGrahicsDrawFinished());
    // Notification 24 marks the end of a drawing. It is posted by the press that completes the
    // count, not by every press.
    EXPECT_EQ(log.Count(24), 1);
}

TEST_F(ProtocolFixture, VariableToolFinishesByKeyOrDoubleClickOnlyWithItsMinimum)
{
    CountedShape polygon(CanvasShapes::POLYGON, 3, false);
    polygon.SetCurrentGraphicsOperate(&operate);
    NotificationLog log;
    Press(polygon, {0, 0});
    Press(polygon, {50, 0});
    // Two of the three required points are placed, so neither the key nor the double click may end
    // the polygon yet.
    polygon.KeyFinishCtrlPoint();
    EXPECT_FALSE(polygon.IsFinished());
    polygon.FinishCtrlPoint({99, 99});
    EXPECT_FALSE(polygon.IsFinished());
    Press(polygon, {50, 50});
    polygon.FinishCtrlPoint({70, 70}); // the double-click position is not added
    EXPECT_TRUE(polygon.IsFinished());
    EXPECT_EQ(polygon.GetControlPoints().size(), 3);
    EXPECT_EQ(log.Count(24), 1);
    polygon.KeyFinishCtrlPoint(); // already finished
    EXPECT_EQ(log.Count(24), 1);

    CountedShape keyed(CanvasShapes::POLYLINE, 2, false);
    // The record is shared with the finished polygon, so a new tool can start on it without a
    // reset.
    keyed.SetCurrentGraphicsOperate(&operate);
    Press(keyed, {0, 0});
    Press(keyed, {5, 5});
    keyed.KeyFinishCtrlPoint();
    EXPECT_TRUE(keyed.IsFinished());
    // The log has been running since the start of the test, so the polygon's notification is
    // counted too.
    EXPECT_EQ(log.Count(24), 2);
}

TEST_F(ProtocolFixture, PressesOutsideDrawModeAddNothingOnceAGraphicIsBeingDrawn)
{
    // Three points are asked for so that the graphic is still unfinished when the mode changes.
    CountedShape line(CanvasShapes::LINE, 3, true);
    line.SetCurrentGraphicsOperate(&operate);
    Press(line, {1, 1});
    MeasureConfigManager::GetInstance()->SetGraphicsSelectChecked(true);
    Press(line, {2, 2});
    EXPECT_EQ(line.GetControlPoints().size(), 1);
}

TEST_F(ProtocolFixture, AllPointsAtOnceFinishWithoutNotification)
{
    CountedShape line(CanvasShapes::LINE, 2, true);
    line.SetCurrentGraphicsOperate(&operate);
    NotificationLog log;
    line.AddAllCtrlPoint({{1, 2}, {3, 4}});
    EXPECT_TRUE(line.IsFinished());
    // Placing all points in one call finishes the graphic silently, unlike a last press, which
    // posts 24.
    EXPECT_EQ(log.Count(24), 0);
}

TEST_F(ProtocolFixture, CtrlSnapsOnlyTheSecondPointOfASnappingTool)
{
    SetCtrl(true);
    CountedShape polyline(CanvasShapes::POLYLINE, 2, false);
    polyline.EnableSnapping();
    polyline.SetCurrentGraphicsOperate(&operate);
    Press(polyline, {10, 10});
    // From (10, 10) this press lies 90 across and 4 down, so the line counts as horizontal and y
    // is taken from the first point: (100, 10).
    Press(polyline, {100, 14});
    // Ctrl is still on, yet the third point stays where it was pressed.
    Press(polyline, {150, 90});
    EXPECT_EQ(polyline.GetControlPoints(), (QVector<QPointF>{{10, 10}, {100, 10}, {150, 90}}));

    CountedShape plain(CanvasShapes::LINE, 3, true);
    plain.SetCurrentGraphicsOperate(&operate);
    // The polyline was never finished and left the shared record at 2, so the state is put back
    // before another tool draws.
    operate.drawState = 1;
    Press(plain, {10, 10});
    Press(plain, {100, 14});
    EXPECT_EQ(plain.GetControlPoints().at(1), QPointF(100, 14));
}

TEST_F(ProtocolFixture, NamesFollowThePrefixAndNumberRules)
{
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    CountedShape line(CanvasShapes::LINE, 2, true);
    // The name a graphic has before one is set.
    EXPECT_EQ(line.GetGraphicsName(), QStringLiteral("Graphics"));
    line.SetGraphicsName(QStringLiteral("Edge"), -1);
    EXPECT_EQ(line.GetGraphicsName(), QStringLiteral("Edge"));
    // A number of 0 or more, here 3, gives the type's prefix followed by that number instead of
    // the text.
    line.SetGraphicsName(QString(), 3);
    EXPECT_EQ(line.GetGraphicsName(), config->GetGraphicsNamePrefix(CanvasShapes::LINE) + "3");
    CountedShape calibration(CanvasShapes::CALIBRATION, 2, true);
    calibration.SetGraphicsName(QStringLiteral("Edge"), -1);
    // A calibration graphic is always called by its bare prefix, whether a text or a number is
    // given.
    EXPECT_EQ(calibration.GetGraphicsName(), config->GetGraphicsNamePrefix(CanvasShapes::CALIBRATION));
    calibration.SetGraphicsName(QString(), 5);
    EXPECT_EQ(calibration.GetGraphicsName(), config->GetGraphicsNamePrefix(CanvasShapes::CALIBRATION));
}

TEST_F(ProtocolFixture, PressOnAControlPointHitsTheLastPlacedOneWithinFiveUnits)
{
    TestView tv(400, 300);
    auto* shape = new CountedShape(CanvasShapes::POLYLINE, 2, false);
    tv.scene->addItem(shape);
    shape->SetCurrentGraphicsOperate(&operate);
    shape->AddAllCtrlPoint({{100, 100}, {103, 103}, {200, 200}});
    MeasureConfigManager::GetInstance()->SetGraphicsSelectChecked(true);
    NotificationLog log;

    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMousePress, {99, 99});
    EXPECT_EQ(operate.operate, 2);
    // The press is 1 unit from the first point and 4 from the second on both axes.
    EXPECT_EQ(operate.ctrlPointIndex, 1); // both within reach: the later one wins
    EXPECT_EQ(log.ids, (QList<int>{4, 6}));
    EXPECT_EQ(log.params.first(), static_cast<void*>(shape));

    // The reach is measured on each axis and includes the limit: 5 and 5 still hit the point at
    // 100, although the straight distance is about 7. The point at 103 is 8 away and is missed.
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMousePress, {95, 95});
    EXPECT_EQ(operate.ctrlPointIndex, 0);
    // Within reach of both again, 5 and 0 from the first point, 2 and 3 from the second, so index
    // 1 is chosen.
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMousePress, {105, 100});
    EXPECT_EQ(operate.ctrlPointIndex, 1);
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMousePress, {110, 100});
    // At 7 units or more from every point nothing is hit, so the press takes hold of the whole
    // graphic and the index falls back to 0.
    EXPECT_EQ(operate.operate, 1);
    EXPECT_EQ(operate.ctrlPointIndex, 0);

    MeasureConfigManager::GetInstance()->SetGraphicsDeleteChecked(true);
    log.ids.clear();
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMousePress, {150, 150});
    EXPECT_EQ(log.ids, (QList<int>{4})); // no selection change in delete mode
}

TEST_F(ProtocolFixture, DraggingInSelectModeMovesAPointOrTheWholeGraphicInsideTheView)
{
    TestView tv(400, 300);
    auto* shape = new CountedShape(CanvasShapes::LINE, 2, true);
    tv.scene->addItem(shape);
    shape->SetCurrentGraphicsOperate(&operate);
    shape->AddAllCtrlPoint({{100, 100}, {200, 150}});
    MeasureConfigManager::GetInstance()->SetGraphicsSelectChecked(true);

    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMousePress, {100, 100});
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMouseMove, {-50, 120});
    // Only the held point moves, and x = -50 is cut to 0 while y = 120 is kept.
    EXPECT_EQ(shape->GetControlPoints().at(0), QPointF(0, 120)); // clamped into the view

    // The points are now at (0, 120) and (200, 150), both too far away to be hit, so the following
    // move shifts the graphic as a whole.
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMousePress, {150, 140});
    EXPECT_EQ(operate.operate, 1);
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMouseMove, {450, 140});
    // The right end stops at the border: the whole graphic moved by 200 only.
    EXPECT_EQ(shape->GetControlPoints(), (QVector<QPointF>{{200, 120}, {400, 150}}));

    MeasureConfigManager::GetInstance()->SetGraphicsDrawChecked(true);
    // No release came before this move, so it is the mode alone that stops the drag.
    SendMouse(tv.scene, shape, QEvent::GraphicsSceneMouseMove, {10, 10});
    EXPECT_EQ(shape->GetControlPoints().at(0), QPointF(200, 120)); // ignored in draw mode
}

TEST_F(ProtocolFixture, PenWidthCodesSixAndSevenArePaintedAsTenAndFifteen)
{
    TestView tv(100, 100);
    // Width 3 is the ordinary case, which must come through unchanged beside the two codes.
    for (auto [code, drawn] : {std::pair{6, 10}, std::pair{7, 15}, std::pair{3, 3}}) {
        auto* shape = new CountedShape(CanvasShapes::LINE, 2, true);
        tv.scene->addItem(shape);
        GRAPHICS_DRAW_PROPERTY property = GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty();
        property.graphicsPen.setWidth(code);
        shape->SetDrawProperty(property, GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty());
        tv.Render();
        // After a paint the graphic's own property holds the painted width and no longer the code.
        EXPECT_EQ(shape->GetGraphicsDrawProperty().graphicsPen.width(), drawn) << code;
        // Deleting the item also takes it out of the scene, so each round paints just one graphic.
        delete shape;
    }
}

TEST_F(ProtocolFixture, OperationsWithoutSharedRecordChangeNothing)
{
    CountedShape line(CanvasShapes::LINE, 2, true);
    // Without a record there is no press point to read, so the call has to leave the graphic as it
    // is.
    line.AddControlPoint();
    line.ChangeCtrlPoint({5, 5});
    EXPECT_TRUE(line.GetControlPoints().isEmpty());
    // The state reported without a record is 1, the same value as for taking hold of a whole
    // graphic.
    EXPECT_EQ(line.GetOperateState(), 1);
    line.SetCurrentGraphicsOperate(&operate);
    operate.ctrlPointIndex = 7;
    line.AddAllCtrlPoint({{1, 1}, {2, 2}});
    // Set once more after the points are in, so the index is out of range whatever AddAllCtrlPoint
    // left there.
    operate.ctrlPointIndex = 7;
    line.ChangeCtrlPoint({5, 5}); // index past the points
    EXPECT_EQ(line.GetControlPoints(), (QVector<QPointF>{{1, 1}, {2, 2}}));
}
