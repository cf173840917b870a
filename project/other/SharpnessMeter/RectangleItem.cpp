/*
 * Shows a selectable frame and turns a mouse release over it into a signal plus a change of its
 * pick. The bounding rectangle spans the scene, so it is shape() that confines hits to the region,
 * its interior included. The constructor does not enter the scene; the creator adds the item.
 */
#include "RectangleItem.h"
#include "SceneView.h"

#include "SharpnessMeterLog.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>

RectangleItem::RectangleItem(QGraphicsScene* scene)
    : sceneRef(scene)
{
    setFlags(ItemIsSelectable);
    setAcceptHoverEvents(true);
}

QRectF RectangleItem::boundingRect() const
{
    return SceneView::Covered(sceneRef);
}

QPainterPath RectangleItem::shape() const
{
    QPainterPath path;
    path.addRect(region);
    return path;
}

void RectangleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (region.isNull())
        return;
    QPen pen(Qt::white, 5);
    // Dash lengths count in pen widths: 10 at width 5 gives dashes and gaps of 50 units.
    if (!picked)
        pen.setDashPattern({10, 10});
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(region);
}

void RectangleItem::SetRect(const QRectF& rect)
{
    prepareGeometryChange();
    region = rect;
}

void RectangleItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    qCDebug(lcSharpnessMeter, "RectangleItem::hoverEnterEvent");
    setCursor(Qt::ClosedHandCursor);
}

void RectangleItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    qCDebug(lcSharpnessMeter, "RectangleItem::hoverLeaveEvent");
    setCursor(Qt::ArrowCursor);
}

// Empty: the press stays accepted, so the frame grabs the mouse and gets the release.
void RectangleItem::mousePressEvent(QGraphicsSceneMouseEvent*) {}

void RectangleItem::mouseMoveEvent(QGraphicsSceneMouseEvent*) {}

void RectangleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    qCDebug(lcSharpnessMeter, "RectangleItem::mouseReleaseEvent");
    // Read before the signal, because SharpnessMeter's slot clears the pick of all frames, this
    // one too. Toggling the saved value lets a second release on a picked frame unpick it.
    const bool wasPicked = picked;
    emit SignalRectangleItemPresse(this);
    prepareGeometryChange();
    picked = !wasPicked;
}
