/*
 * Draws a rectangle with a filled corner handle and lets the mouse move or resize it. A press
 * chooses the kind of drag and stores the start point and rectangle, moves recompute regionRect
 * from those stored values, and the release ends the drag and reports the result. The item's own
 * position stays put during a drag; only regionRect changes.
 */
#include "ZoneShapes.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>

namespace {
// Size of the resize handle at the bottom-right corner, in scene units.
constexpr qreal kHandle = 12.0;
// Smallest region the user can drag out.
constexpr qreal kMinimumSize = 8.0;
} // namespace

ZoneShapes::ZoneShapes(QGraphicsScene* scene, int regionType) : type(regionType)
{
    setAcceptHoverEvents(true);
    setZValue(10);
    setVisible(false);
    if (scene)
        scene->addItem(this);
}

void ZoneShapes::Update(bool visible)
{
    prepareGeometryChange();
    setVisible(visible);
    update();
}

void ZoneShapes::SetPos(const QPointF& pos)
{
    setPos(pos);
}

// The outline is centred on the rectangle's edge, so part of the pen lies outside it; the margin
// makes the scene repaint that part too.
QRectF ZoneShapes::boundingRect() const
{
    return regionRect.adjusted(-2, -2, 2, 2);
}

void ZoneShapes::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(checked ? QColor(255, 200, 0) : QColor(0, 200, 255));
    pen.setCosmetic(true);
    pen.setWidth(checked || mouseHover ? 2 : 1);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(regionRect);
    const QRectF handle(regionRect.bottomRight() - QPointF(kHandle, kHandle), regionRect.bottomRight());
    painter->fillRect(handle, pen.color());
}

void ZoneShapes::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    mouseHover = true;
    update();
    QGraphicsObject::hoverEnterEvent(event);
}

void ZoneShapes::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    mouseHover = false;
    update();
    QGraphicsObject::hoverLeaveEvent(event);
}

void ZoneShapes::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->pos();
    // The margin of boundingRect also receives presses; one that lands there is ignored, so drag
    // stays None and an item below can take it.
    if (!regionRect.contains(p)) {
        event->ignore();
        return;
    }
    const QRectF handle(regionRect.bottomRight() - QPointF(kHandle, kHandle), regionRect.bottomRight());
    drag = handle.contains(p) ? Drag::Resize : Drag::Move;
    dragStart = p;
    rectAtStart = regionRect;
    event->accept();
}

void ZoneShapes::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (drag == Drag::None)
        return;
    const QPointF delta = event->pos() - dragStart;
    prepareGeometryChange();
    if (drag == Drag::Move) {
        regionRect = rectAtStart.translated(delta);
    } else {
        // Starting from the stored rectangle keeps the top-left corner fixed: a width of 100
        // dragged by -295 becomes 8, and dragging back widens it again.
        regionRect = rectAtStart;
        regionRect.setWidth(qMax(kMinimumSize, rectAtStart.width() + delta.x()));
        regionRect.setHeight(qMax(kMinimumSize, rectAtStart.height() + delta.y()));
    }
    update();
}

void ZoneShapes::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (drag == Drag::None) {
        QGraphicsObject::mouseReleaseEvent(event);
        return;
    }
    drag = Drag::None;
    // regionRect is relative to the item's position, so the position is added for the report.
    if (regionRect != rectAtStart)
        emit signalRegionChanged(regionRect.translated(pos()));
}
