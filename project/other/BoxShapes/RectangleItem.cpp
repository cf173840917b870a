/*
 * Draws one ROI rectangle and turns hover and mouse events into moves and resizes of it. Hovering
 * picks a grip, a press records the start position, each move applies one DragStep with that grip,
 * and the release reports the final rectangle through changeRect. SetRect is the one place that
 * changes the rectangle: it clamps it to the view and recomputes the corner handles, so code that
 * alters the geometry has to go through it. Handles, number and outline are sized by dividing by
 * the view's scale, which keeps them constant on screen.
 */
#include "RectangleItem.h"

#include "BoxShapesLog.h"
#include "SceneViewGeometry.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using SceneViewGeometry::ViewScale;
using SceneViewGeometry::ViewSceneRect;

namespace {
// Smallest side of a rectangle resized by a corner drag.
constexpr int kMinDragSide = 8;
// Side of a new item's first rectangle.
constexpr qreal kFirstSide = 60;
// Screen sizes drawn whatever the zoom.
constexpr qreal kHandleScreenSize = 8;
constexpr qreal kNumberPointSize = 12;
// A click reports the rectangle only after this many seconds since the last report.
constexpr double kClickReportSeconds = 1.5;
} // namespace

RectangleItem::RectangleItem(QGraphicsItem* parent, int number, QGraphicsScene* scene)
    : QObject(nullptr), QGraphicsItem(parent), m_number(number), m_scene(scene)
{
    // ItemIsMovable is left out because a drag changes m_rect and not the item's position; with
    // it, Qt would move the item as well and item and scene coordinates would no longer coincide.
    // Hover events are off by default, and the grip choice depends on them.
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);

    QRectF region;
    // Inside the constructor the item has a scene only through its parent; without one the region
    // stays empty and the first rectangle is (0, 0, 60, 60).
    if (this->scene()) {
        region = m_region.isEmpty() ? ViewSceneRect(this->scene()) : m_region;
        region.adjust(m_margin, m_margin, -m_margin, -m_margin);
    }
    SetRect(QRectF(region.width() * 0.5, region.height() * 0.5, kFirstSide, kFirstSide));
    if (m_scene && this->scene() != m_scene)
        m_scene->addItem(this);
    m_lastChangeTime = QDateTime::currentDateTime();
}

RectangleItem::~RectangleItem() = default;

void RectangleItem::SetNumber(int number)
{
    m_number = number;
    update();
}

void RectangleItem::changedParentBoundingRect(QRectF bounding)
{
    m_region = bounding;
}

void RectangleItem::SetRect(const QRectF& rect)
{
    // Qt requires this before the bounding rectangle changes, or the scene's index keeps the old
    // area.
    prepareGeometryChange();
    if (const QGraphicsScene* itemScene = scene()) {
        const QRectF r = ViewSceneRect(itemScene);
        // Size is settled before position, since the position below relies on a width that fits.
        // In a 1000x1000 view, (-100, 200, 5000, 300) gets width 1000, and its right edge of 4900
        // lies outside, so x becomes 1000 - 1000 = 0.
        const qreal width = std::max<qreal>(1, std::min(r.width(), rect.width()));
        const qreal height = std::max<qreal>(1, std::min(r.height(), rect.height()));
        const qreal x = rect.right() > r.right() ? r.right() - width : std::max(rect.left(), r.left());
        const qreal y = rect.bottom() > r.bottom() ? r.bottom() - height : std::max(rect.top(), r.top());
        m_rect = QRectF(x, y, width, height);
    } else {
        m_rect = rect;
    }
    // The order matches the Grip values 1 to 4, so handle q - 1 belongs to grip q.
    m_handles = {m_rect.topLeft(), m_rect.topRight(), m_rect.bottomLeft(), m_rect.bottomRight()};
}

QRectF RectangleItem::boundingRect() const
{
    const qreal hw = m_handleSize.width();
    const qreal hh = m_handleSize.height();
    // Handles are centred on the corners and reach half their size outside, so the area grows by
    // that much on each side; a 32x32 rectangle with handles of 8 takes 40x40.
    return QRectF(m_rect.left() - hw / 2, m_rect.top() - hh / 2, m_rect.width() + hw, m_rect.height() + hh);
}

void RectangleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    QPen pen(m_color, m_penWidth);
    // One screen pixel at any zoom: at scale 4 the pen is 0.25 scene units wide. m_penWidth
    // applies only without a scene.
    if (scene())
        pen.setWidthF(1.0 / ViewScale(scene()));
    painter->setPen(pen);
    painter->drawRects(&m_rect, 1);
    PaintHandles(painter);
    PaintNumber(painter);
}

void RectangleItem::PaintHandles(QPainter* painter)
{
    if (!isSelected())
        return;
    const qreal side = kHandleScreenSize / ViewScale(scene());
    // The size is stored because DetectGrip and boundingRect use it too, so the area that reacts
    // matches the square drawn. At scale 2 it is 4 scene units; before the first paint while
    // selected it is still the initial 20.
    m_handleSize = QSizeF(side, side);
    const float d = static_cast<float>(m_handleSize.width()) / 2.0f;
    for (const QPointF& h : qAsConst(m_handles))
        painter->fillRect(QRectF(h.x() - d, h.y() - d, m_handleSize.width(), m_handleSize.height()),
                          QBrush(m_color, Qt::SolidPattern));
}

void RectangleItem::PaintNumber(QPainter* painter)
{
    QFont font = painter->font();
    font.setPointSizeF(kNumberPointSize / ViewScale(scene()));
    painter->setFont(font);
    const QString text = QString::number(m_number);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    painter->drawText(QRectF(m_rect.topLeft(), size), text, QTextOption());
}

void RectangleItem::DetectGrip(const QPointF& p)
{
    const QPointF c = m_rect.center();
    // The quadrant around the centre names the only corner worth testing: 1 and 2 above, 3 and 4
    // below, the even ones to the right. The centre itself counts as bottom right, 3 + 1 = 4.
    const int q = (p.y() < c.y() ? 1 : 3) + (p.x() >= c.x() ? 1 : 0);
    if (m_handles.size() >= q) {
        const QPointF h = m_handles.at(q - 1);
        const QRectF square(h.x() - m_handleSize.width() / 2, h.y() - m_handleSize.height() / 2,
                            m_handleSize.width(), m_handleSize.height());
        // Off the handle, the pointer is on the inside and a drag moves the rectangle.
        m_grip = square.contains(p) ? q : GripMove;
    }
    SetCursorForGrip();
}

void RectangleItem::SetCursorForGrip()
{
    switch (m_grip) {
    case GripTopLeft:
    case GripBottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case GripTopRight:
    case GripBottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case GripMove:
        setCursor(Qt::SizeAllCursor);
        break;
    // GripNone leaves the cursor as it was.
    default:
        break;
    }
}

void RectangleItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    DetectGrip(event->pos());
    emit itemPress(true);
}

void RectangleItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    DetectGrip(event->pos());
}

void RectangleItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_grip = GripNone;
    // During a drag the pointer may slip off the item; the leave is not reported then.
    if (!m_moved)
        emit itemPress(false);
}

void RectangleItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Holds only when left is the sole button down, so a right click or a chord neither reports
    // nor starts a drag.
    if (event->buttons() == Qt::LeftButton) {
        BOXSHAPES_DEBUG("RectangleItem::mousePressEvent", "RectangleItem::mousePressEvent (%g, %g)",
                        event->pos().x(), event->pos().y());
        const QDateTime now = QDateTime::currentDateTime();
        // secsTo counts whole seconds, so the limit of 1.5 is passed from 2 on: 1 is not enough.
        const qint64 seconds = m_lastChangeTime.secsTo(now);
        BOXSHAPES_DEBUG("RectangleItem::mousePressEvent", "secsTo :%d", static_cast<int>(seconds));
        if (static_cast<double>(seconds) > kClickReportSeconds) {
            m_lastChangeTime = now;
            emit changeRect(this, m_rect);
        }
        // The first DragStep measures its offset from here.
        m_lastMousePos = event->pos();
    }
    // The base class does the selecting, which in turn makes the handles appear.
    QGraphicsItem::mousePressEvent(event);
}

void RectangleItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        // DragStep needs the previous position, so m_lastMousePos is updated only afterwards.
        DragStep(event->pos());
        m_moved = true;
        m_lastMousePos = event->pos();
        update();
        if (scene())
            scene()->update();
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void RectangleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    BOXSHAPES_DEBUG("RectangleItem::mouseReleaseEvent", "RectangleItem::mouseReleaseEvent");
    if (m_moved) {
        // A release without a preceding move does not report; a plain click is reported at the
        // press instead.
        m_moved = false;
        emit changeRect(this, m_rect);
    }
    QGraphicsItem::mouseReleaseEvent(event);
}

// Qt's default handler would call mousePressEvent again and with it the click report.
void RectangleItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A double click only ends the click; it never starts a second press.
    QGraphicsItem::mouseReleaseEvent(event);
}

void RectangleItem::DragStep(const QPointF& p)
{
    prepareGeometryChange();
    const QRectF r = ViewSceneRect(scene());
    if (m_grip >= GripTopLeft && m_grip <= GripBottomRight) {
        if (!scene())
            return;
        // std::clamp needs its upper limit to be no less than the lower one; the inner max
        // guarantees that even for a rectangle of negative size.
        const qreal x = std::clamp(p.x(), r.left(), std::max(r.left(), r.right()));
        const qreal y = std::clamp(p.y(), r.top(), std::max(r.top(), r.bottom()));
        const QPointF corner(static_cast<int>(x), static_cast<int>(y));
        QPointF opposite;
        // The corner opposite the grip stays fixed, and the new rectangle spans from it to the
        // pointer.
        switch (m_grip) {
        case GripTopLeft: opposite = m_rect.bottomRight(); break;
        case GripTopRight: opposite = m_rect.bottomLeft(); break;
        case GripBottomLeft: opposite = m_rect.topRight(); break;
        default: opposite = m_rect.topLeft(); break;
        }
        // Taking the smaller coordinate and the absolute distance keeps the rectangle upright when
        // the pointer crosses the fixed corner. With (400, 400) fixed, the pointer at (300, 650)
        // gives (300, 400, 100, 250).
        const int left = static_cast<int>(std::min(corner.x(), opposite.x()));
        const int top = static_cast<int>(std::min(corner.y(), opposite.y()));
        const int width = static_cast<int>(std::max<qreal>(kMinDragSide, std::abs(corner.x() - opposite.x())));
        const int height = static_cast<int>(std::max<qreal>(kMinDragSide, std::abs(corner.y() - opposite.y())));
        SetRect(QRectF(left, top, width, height));
        // A corner dragged across the opposite one hands over to the corner
        // that is now under the pointer.
        const QPointF b = m_rect.bottomRight();
        // Compares the new bottom-right corner with the pointer. In the example above it is (400,
        // 650): 650 is not greater than 650, so a bottom grip, and 400 is greater than 300, so the
        // left one, 3.
        m_grip = (b.y() > y ? GripTopLeft : GripBottomLeft) + (b.x() <= x ? 1 : 0);
        SetCursorForGrip();
    } else if (m_grip == GripMove) {
        // The offset since the last event is added, so the rectangle keeps its place relative to
        // the pointer. The clamp bounds only the top-left corner; SetRect then pulls in the right
        // and bottom edges with the size kept.
        QPointF topLeft = m_rect.topLeft() + (p - m_lastMousePos);
        topLeft.setX(std::clamp(topLeft.x(), r.left(), std::max(r.left(), r.right())));
        topLeft.setY(std::clamp(topLeft.y(), r.top(), std::max(r.top(), r.bottom())));
        SetRect(QRectF(topLeft, m_rect.size()));
    }
}
