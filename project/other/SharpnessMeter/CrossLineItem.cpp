/*
 * Places, hit-tests and drags the two lines from one static crossing point. shape() narrows mouse
 * hits to the bands, a press stores the scene position, and each move adds the distance since then
 * to the point. paint() uses the result and also resets a point that does not fit the current
 * scene.
 */
#include "CrossLineItem.h"

#include "SceneView.h"
#include "SharpnessMeterLog.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>

QPointF CrossLineItem::crossPoint;

CrossLineItem::CrossLineItem(QGraphicsScene* scene)
    : sceneRef(scene)
{
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
    if (scene)
        scene->addItem(this);
}

QRectF CrossLineItem::boundingRect() const
{
    return SceneView::Covered(sceneRef);
}

// Three rectangles that touch without overlapping. With the crossing at (500, 400) in a 1000 x 800
// scene they span x 0-460 and 540-1000 at y 360-440, and x 460-540 over the full height.
QPainterPath CrossLineItem::shape() const
{
    const QRectF rect = sceneRef ? sceneRef->sceneRect() : QRectF();
    const double x = crossPoint.x();
    const double y = crossPoint.y();
    const int w = int(rect.width());
    const int h = int(rect.height());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(0, y - 40, x - 40, 80));
    path.addRect(QRectF(x + 40, y - 40, w - (x + 40), 80));
    path.addRect(QRectF(x - 40, 0, 80, h));
    return path;
}

void CrossLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    sceneRectCopy = sceneRef ? sceneRef->sceneRect() : QRectF();
    if (sceneRectCopy.isNull())
        return;
    if (crossPoint.isNull() || !sceneRectCopy.contains(crossPoint))
        crossPoint = sceneRectCopy.center();
    QPen pen = painter->pen();
    pen.setColor(Qt::red);
    // Dividing by the view scale cancels the zoom: at scale 2 the pen is 0.5 scene units wide.
    pen.setWidthF(1.0 / SceneView::Scale(sceneRef));
    painter->setPen(pen);
    painter->drawLine(QPointF(0, crossPoint.y()), QPointF(sceneRectCopy.width(), crossPoint.y()));
    painter->drawLine(QPointF(crossPoint.x(), 0), QPointF(crossPoint.x(), sceneRectCopy.height()));
}

void CrossLineItem::SlotCrossLineVisiable(bool value)
{
    // Out of the scene the item has no owner there, so whoever holds it must delete it.
    if (QGraphicsScene* current = scene())
        current->removeItem(this);
    if (value && sceneRef)
        sceneRef->addItem(this);
    setVisible(value);
}

void CrossLineItem::SlotCrossLineEnable(bool value)
{
    setEnabled(value);
}

void CrossLineItem::SlotImageSizeChanged()
{
    // A null point makes the next paint() choose the centre of the new scene rectangle.
    crossPoint = QPointF(0, 0);
}

void CrossLineItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setCursor(Qt::ClosedHandCursor);
}

void CrossLineItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void CrossLineItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isEnabled())
        return;
    qCDebug(lcSharpnessMeter, "CrossLineItem::mousePressEvent");
    pressed = true;
    lastPos = event->scenePos();
    setCursor(Qt::ClosedHandCursor);
}

void CrossLineItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isEnabled())
        return;
    // shape() depends on crossPoint, so the scene must be told before it moves; this also
    // schedules the repaint.
    prepareGeometryChange();
    if (!pressed)
        return;
    const QPointF d = event->scenePos() - lastPos;
    const QRectF rect = sceneRef ? sceneRef->sceneRect() : QRectF();
    crossPoint = QPointF(std::min(std::max(crossPoint.x() + d.x(), 0.0), rect.width()),
                         std::min(std::max(crossPoint.y() + d.y(), 0.0), rect.height()));
    // Taken from the pointer even when the point was clamped, so moving back from beyond the edge
    // shifts the line at once.
    lastPos = event->scenePos();
    event->accept();
}

void CrossLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    if (!isEnabled())
        return;
    qCDebug(lcSharpnessMeter, "CrossLineItem::mouseReleaseEvent");
    if (pressed)
        setCursor(Qt::ArrowCursor);
    pressed = false;
}
