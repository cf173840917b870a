// The region item: showing, hiding and the rectangle reported after a drag.
#include "ZoneShapes.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Delivers one mouse event to the item through its scene, so no view is needed; pos is in item
// coordinates. A release reports no button as still held, as Qt does for a single button.
void SendMouse(QGraphicsScene& scene, ZoneShapes& item, QEvent::Type type, QPointF pos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setPos(pos);
    event.setScenePos(item.mapToScene(pos));
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    scene.sendEvent(&item, &event);
}

TEST(ZoneShapesTest, ItemJoinsTheSceneHiddenAndUpdateShowsAndHidesIt)
{
    QGraphicsScene scene;
    // The scene takes ownership of the item, so the test does not delete it.
    auto* item = new ZoneShapes(&scene, 4);
    EXPECT_EQ(&scene, item->scene());
    EXPECT_EQ(4, item->GetType());
    EXPECT_FALSE(item->isVisible());
    item->regionRect = QRectF(10, 20, 150, 150);
    item->Update(true);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(QRectF(10, 20, 150, 150), item->regionRect);
    item->Update(false);
    EXPECT_FALSE(item->isVisible());
}

TEST(ZoneShapesTest, DraggingTheRegionReportsTheMovedRectangleInSceneCoordinates)
{
    QGraphicsScene scene;
    auto* item = new ZoneShapes(&scene, 0);
    item->SetPos(QPointF(5, 5));
    item->regionRect = QRectF(10, 10, 100, 100);
    item->Update(true);
    QSignalSpy spy(item, &ZoneShapes::signalRegionChanged);

    // The press at 50,50 is off the handle, which starts at 98,98, so this is a move by 20,10. The
    // item's position 5,5 is added in the report: 10+20+5 = 35 and 10+10+5 = 25.
    SendMouse(scene, *item, QEvent::GraphicsSceneMousePress, QPointF(50, 50));
    SendMouse(scene, *item, QEvent::GraphicsSceneMouseMove, QPointF(70, 60));
    SendMouse(scene, *item, QEvent::GraphicsSceneMouseRelease, QPointF(70, 60));
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(QRectF(35, 25, 100, 100), spy.at(0).at(0).toRectF());
}

TEST(ZoneShapesTest, DraggingTheCornerHandleResizesAndAClickWithoutMovingReportsNothing)
{
    QGraphicsScene scene;
    auto* item = new ZoneShapes(&scene, 3);
    item->regionRect = QRectF(0, 0, 100, 100);
    item->Update(true);
    QSignalSpy spy(item, &ZoneShapes::signalRegionChanged);

    // With no move in between, the rectangle still equals the one stored at the press, so there is
    // nothing to report.
    SendMouse(scene, *item, QEvent::GraphicsSceneMousePress, QPointF(40, 40));
    SendMouse(scene, *item, QEvent::GraphicsSceneMouseRelease, QPointF(40, 40));
    EXPECT_EQ(0, spy.count());

    // The handle covers 88 to 100 on both axes, so 95,95 starts a resize by -295,50: the width
    // stops at the minimum 8 and the height becomes 150.
    SendMouse(scene, *item, QEvent::GraphicsSceneMousePress, QPointF(95, 95));
    SendMouse(scene, *item, QEvent::GraphicsSceneMouseMove, QPointF(-200, 145));
    SendMouse(scene, *item, QEvent::GraphicsSceneMouseRelease, QPointF(-200, 145));
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(QRectF(0, 0, 8, 150), spy.at(0).at(0).toRectF());
}

} // namespace
