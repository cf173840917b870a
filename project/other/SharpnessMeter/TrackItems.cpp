/*
 * Draws two overlays on a graphics scene: a pair of horizontal band lines and grey shading outside
 * a list of tracks. For the lines, the setter sorts two points by height, a press picks at most
 * one line, moves shift it within its limits and emit the new rows, and the release drops the
 * grip. The shading keeps no rectangles: it derives them from the track list at each paint. The
 * two share no state; both take their bounds from SceneView.
 */
#include "TrackItems.h"

#include "SceneView.h"
#include "SharpnessMeterLog.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

LineItem::LineItem(QGraphicsScene* scene, bool manual)
    : manual(manual)
{
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
    if (scene)
        scene->addItem(this);
}

double LineItem::SceneWidth() const
{
    return SceneView::Rect(scene()).width();
}

QRectF LineItem::boundingRect() const
{
    // A scene without a rectangle of its own computes it from its items' bounds, so asking for
    // sceneRect() here could recurse.
    return SceneView::Covered(scene());
}

// Limits mouse hits to 20 units around each line: a line at y 100 is grabbed from 90 to 110.
// Presses elsewhere pass to the items below, although the bounds cover the scene.
QPainterPath LineItem::shape() const
{
    const int width = int(SceneWidth());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // overlapping bands stay grabbable
    for (const QPointF& point : {top, bottom})
        path.addRect(QRect(0, int(point.y() - 10), width, 20));
    return path;
}

void LineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double width = scene() ? scene()->sceneRect().width() : 0.0;
    QPen pen;
    // Speeding hides the lines through the pen alone; the item stays visible and its rows are
    // untouched.
    pen.setWidthF(speeding ? 0.001 : 10.0);
    pen.setColor(speeding ? QColor(Qt::transparent) : QColor(Qt::red));
    pen.setStyle(Qt::DashLine);
    // Dash lengths count in pen widths: 5 at width 10 gives dashes and gaps of 50 units.
    pen.setDashPattern({5, 5});
    painter->setPen(pen);
    painter->drawLine(QPointF(0, top.y()), QPointF(width, top.y()));
    pen.setColor(speeding ? QColor(Qt::transparent) : QColor(Qt::yellow));
    pen.setStyle(Qt::DashDotDotLine);
    painter->setPen(pen);
    painter->drawLine(QPointF(0, bottom.y()), QPointF(width, bottom.y()));
}

// Keeps top.y() <= bottom.y() whatever the order of the arguments; the drag limits rely on it.
void LineItem::SetFVBArea(QPointF a, QPointF b)
{
    prepareGeometryChange();
    if (b.y() < a.y()) {
        top = b;
        bottom = a;
    } else {
        top = a;
        bottom = b;
    }
}

void LineItem::SlotFVBManualFlagChanged(bool value)
{
    manual = value;
}

void LineItem::SlotFVBSpeedingFlagChanged(bool value)
{
    speeding = value;
    if (QGraphicsView* view = SceneView::Of(scene()))
        view->viewport()->update();
}

void LineItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    if (manual)
        setCursor(Qt::ClosedHandCursor);
}

void LineItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    if (manual)
        setCursor(Qt::ArrowCursor);
}

// Compares only y, with both edges included; x plays no part.
bool LineItem::IsHitLine(const QPointF& position, const QPointF& linePoint)
{
    const QRectF band(QPointF(0, int(linePoint.y() - 10)), QPointF(int(SceneWidth()), int(linePoint.y() + 10)));
    qCDebug(lcSharpnessMeter, "reference:[%lf, %lf], hit rect[%lf, %lf, %lf, %lf]", position.x(), position.y(),
            band.left(), band.top(), band.right(), band.bottom());
    setCursor(Qt::ClosedHandCursor);
    return position.y() >= band.top() && position.y() <= band.bottom();
}

void LineItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qCDebug(lcSharpnessMeter, "LineItem::mousePressEvent");
    if (!manual)
        return;
    pressed = true;
    lastPos = event->scenePos();
    setCursor(Qt::ClosedHandCursor);
    // The bottom line wins when both are within reach.
    moveBottom = IsHitLine(event->scenePos(), bottom);
    // At most one line is grabbed per press, so a drag cannot shift both.
    if (!moveBottom)
        moveTop = IsHitLine(event->scenePos(), top);
    qCDebug(lcSharpnessMeter) << "top:" << top << ", bottomPoint:" << bottom;
}

void LineItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    prepareGeometryChange();
    if (!pressed)
        return;
    // The step counts from the previous event, not from the press, so lastPos must be renewed
    // after each move or the shift would add up twice.
    const double dy = event->scenePos().y() - lastPos.y();
    const double height = scene() ? scene()->sceneRect().height() : 0.0;
    // With top 100 and bottom 200, a step of 160 gives min(260, 200) = 200.
    if (moveTop)
        top.setY(std::min(std::max(top.y() + dy, 0.0), bottom.y()));
    if (moveBottom)
        bottom.setY(std::min(std::max(bottom.y() + dy, top.y()), height));
    lastPos = event->scenePos();
    emit SignalTopBottomChanged(int(std::lround(top.y())), int(std::lround(bottom.y())));
    event->accept();
}

void LineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    qCDebug(lcSharpnessMeter, "LineItem::mouseReleaseEvent");
    pressed = false;
    // A press that hits the bottom line does not reset moveTop, so a flag left set here would make
    // the next drag move both lines.
    moveTop = false;
    moveBottom = false;
    setCursor(Qt::ArrowCursor);
}

MultiTrackItem::MultiTrackItem(QGraphicsScene* scene)
    : sceneRef(scene)
{
    if (scene)
        scene->addItem(this);
}

QRectF MultiTrackItem::boundingRect() const
{
    return SceneView::Covered(sceneRef);
}

// Expects the tracks sorted from top to bottom. Tracks at 50-70 and 120-150 in a scene 300 high
// give strips 0-50, 70-120 and 150-300. An empty list shades nothing.
QList<QRectF> MultiTrackItem::ShadeRects() const
{
    QList<QRectF> shade;
    if (tracks.isEmpty())
        return shade;
    const QRectF& first = tracks.first();
    shade.append(QRectF(0, 0, first.width(), first.top()));
    for (int i = 1; i < tracks.size(); ++i)
        shade.append(QRectF(0, tracks[i - 1].bottom(), tracks[i].width(), tracks[i].top() - tracks[i - 1].bottom()));
    const QRectF& last = tracks.last();
    // Without a scene the last strip has zero height.
    const double sceneBottom = sceneRef ? sceneRef->sceneRect().bottom() : last.bottom();
    shade.append(QRectF(0, last.bottom(), last.width(), sceneBottom - last.bottom()));
    return shade;
}

void MultiTrackItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(Qt::transparent, 1));
    painter->setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    for (const QRectF& rect : ShadeRects())
        painter->drawRect(rect);
}
