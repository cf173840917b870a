/*
 * Draws the marks in image coordinates while keeping their size on screen. CrossItem divides its
 * arm length by the zoom of the first view on its scene, and DrawAreaItem draws the rectangle
 * spanned by its points. Both give the whole scene rectangle as bounds, so a mark may move
 * anywhere in it.
 */
#include "SpectrumItems.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

namespace {

double ScaleOfViews(const QGraphicsItem* item)
{
    if (!item->scene() || item->scene()->views().isEmpty())
        return 1.0;
    const double s = item->scene()->views().first()->transform().m11();
    // A scale of zero or below, as a mirrored or quarter-turned view gives, becomes 1, so paint
    // cannot divide by zero.
    return s > 0.0 ? s : 1.0;
}

QPen ScreenPen(const QColor& color, int width)
{
    // A cosmetic pen is measured in screen pixels: the same at any zoom.
    QPen pen(color, width);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

CrossItem::CrossItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setZValue(2);
}

void CrossItem::SetPoint(QPointF p)
{
    prepareGeometryChange();
    point = p;
    update();
}

QPointF CrossItem::Centre() const
{
    return QPointF(std::floor(point.x()) + 0.5, std::floor(point.y()) + 0.5);
}

double CrossItem::ViewScale() const
{
    return ScaleOfViews(this);
}

QRectF CrossItem::boundingRect() const
{
    if (scene())
        return scene()->sceneRect();
    return QRectF(0, 0, armLength, armLength);
}

void CrossItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double s = ViewScale();
    const QPointF c = Centre();
    // At zoom 4 this is 16 / 4 = 4 image units, which the view scales back to 16 screen pixels.
    const double half = kHalfLength / s;
    painter->setPen(ScreenPen(color, penWidth));
    painter->drawLine(QLineF(c.x() - half, c.y(), c.x() + half, c.y()));
    painter->drawLine(QLineF(c.x(), c.y() - half, c.x(), c.y() + half));
}

DrawAreaItem::DrawAreaItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setZValue(1);
}

void DrawAreaItem::AddPoint(QPointF p)
{
    points.append(p);
}

QRectF DrawAreaItem::DrawnRect() const
{
    if (currentPoint.isNull() || points.isEmpty())
        return QRectF();
    // The second added point fixes the far corner, which follows the current point until then.
    // Normalizing lets a drag run up or left: (50, 40) to (10, 20) gives a 40 by 20 rectangle at
    // (10, 20).
    const QPointF end = points.size() > 1 ? points[1] : currentPoint;
    return QRectF(points.first(), end).normalized();
}

QRectF DrawAreaItem::boundingRect() const
{
    return scene() ? scene()->sceneRect() : QRectF();
}

void DrawAreaItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF rect = DrawnRect();
    if (rect.isNull())
        return;
    painter->setPen(ScreenPen(Qt::white, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
}
