/*
 * Lets the user move, resize and scale a selection rectangle that is itself a child widget, so its
 * geometry is the selection in parent coordinates. Moving without a button pressed records which
 * edges lie under the pointer, and a later drag uses those flags to choose between moving and
 * resizing. A press stores the starting point and edges that the drag works from. Changes are
 * announced by signal and the parent is repainted, and a double click ends the selection.
 */
#include "CropRect.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

CropRect::CropRect(QWidget* parent)
    : QFrame(parent, Qt::FramelessWindowHint)
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking, no move events arrive before a press, and the edge flags that decide the
    // kind of drag would not be set.
    setMouseTracking(true);
    setGeometry(QRect());
}

void CropRect::RepaintParent()
{
    if (QWidget* parent = parentWidget())
        parent->update();
}

// The press point is in widget coordinates, the four edges in parent coordinates. The edge flags
// are not touched here; they come from the last move without a pressed left button.
void CropRect::mousePressEvent(QMouseEvent* event)
{
    pressPoint = event->pos();
    pressed = event->button() == Qt::LeftButton;
    const QRect g = geometry();
    left = g.left();
    right = g.right();
    top = g.top();
    bottom = g.bottom();
}

void CropRect::mouseReleaseEvent(QMouseEvent*)
{
    pressed = false;
}

void CropRect::mouseDoubleClickEvent(QMouseEvent*)
{
    emit signalRegionSelectFinished();
}

void CropRect::UpdateEdgeCursor(const QPoint& local)
{
    const QRect r(0, 0, width(), height());
    // Within 7 pixels counts as on the edge: in a widget 100 wide, x from 0 to 6 is the left edge
    // and 93 to 99 the right one.
    onLeft = std::abs(local.x() - r.left()) < 7;
    onRight = std::abs(local.x() - r.right()) < 7;
    onTop = std::abs(local.y() - r.top()) < 7;
    onBottom = std::abs(local.y() - r.bottom()) < 7;
    const bool horizontal = onLeft || onRight;
    const bool vertical = onTop || onBottom;
    if (horizontal && !vertical)
        setCursor(Qt::SizeHorCursor);
    else if (vertical && !horizontal)
        setCursor(Qt::SizeVerCursor);
    else if ((onLeft && onTop) || (onRight && onBottom))
        setCursor(Qt::SizeFDiagCursor);
    else if (horizontal && vertical)
        setCursor(Qt::SizeBDiagCursor);
    else
        setCursor(Qt::SizeAllCursor);
}

void CropRect::ResizeByEdges(const QPoint& local)
{
    const int dx = local.x() - pressPoint.x();
    const int dy = local.y() - pressPoint.y();
    // On a very narrow rectangle both flags can be set, and then the left edge is the one dragged.
    if (onLeft)
        left += dx;
    else if (onRight)
        right += dx;
    if (onTop)
        top += dy;
    if (onBottom)
        bottom += dy;
    // A dragged edge may cross the opposite one, so the corners are sorted: left 250 and right 200
    // give a rectangle from 200 to 250.
    const QRect rect(QPoint(std::min(left, right), std::min(top, bottom)),
                     QPoint(std::max(left, right), std::max(top, bottom)));
    // The next delta is taken from here where the widget's origin does not
    // follow the pointer (the dragged edge is the far one).
    if ((onRight && left < right) || (!onRight && left > right))
        pressPoint.setX(local.x());
    if ((onBottom && top < bottom) || (!onBottom && top > bottom))
        pressPoint.setY(local.y());
    if (parentWidget() && parentWidget()->rect().contains(rect))
        setGeometry(rect);
    emit signalSelectRegionChanged();
}

void CropRect::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint local = event->pos();
    emit signalUpdateMousePosition(mapToParent(local));
    if (!pressed) {
        UpdateEdgeCursor(local);
    } else if (!onLeft && !onRight && !onTop && !onBottom) {
        // The press point stays unchanged during a move because the widget follows the pointer. At
        // position 50, pressed at 10 and now at 25, the target is 65.
        QPoint target = pos() + local - pressPoint;
        if (QWidget* parent = parentWidget()) {
            // Keeps the whole rectangle inside the parent: 100 wide in a parent of 640, x ends at
            // 540.
            target.setX(std::min(std::max(target.x(), 0), parent->width() - width()));
            target.setY(std::min(std::max(target.y(), 0), parent->height() - height()));
        }
        move(target);
        emit signalSelectRegionChanged();
    } else {
        ResizeByEdges(local);
    }
    RepaintParent();
}

void CropRect::wheelEvent(QWheelEvent* event)
{
    const int step = event->angleDelta().y() > 0 ? 20 : -20;
    const int w = width();
    const int h = height();
    // An empty rectangle has no aspect ratio, and the height formula below divides by the width.
    if (w == 0)
        return;
    const int newWidth = w + step;
    // The height changes in proportion: 200 x 100 with a step of 20 aims for 220 x 110.
    // Multiplying before dividing keeps the integer result from dropping to 0.
    const int newHeight = h + h * step / w;
    const QPoint c = geometry().center();
    const int parentWidth = parentWidget() ? parentWidget()->width() : c.x() + newWidth;
    const int parentHeight = parentWidget() ? parentWidget()->height() : c.y() + newHeight;
    // Grows or shrinks around the centre, and each side is cut off at the parent's border on its
    // own, so near a border the proportions can change.
    const int l = std::max(0, c.x() - newWidth / 2);
    const int r = std::min(c.x() + newWidth / 2, parentWidth - 1);
    const int t = std::max(0, c.y() - newHeight / 2);
    const int b = std::min(c.y() + newHeight / 2, parentHeight - 1);
    setGeometry(l, t, r - l + 1, b - t + 1);
    emit signalSelectRegionChanged();
    RepaintParent();
}
