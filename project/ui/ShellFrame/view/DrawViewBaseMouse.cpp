// Mouse handling of the view: panning by dragging, zoom about the pointer,
// and every event forwarded as a signal.
#include "DrawViewBase.h"

#include "GaugeDesk.h"
#include "SettingsHub.h"
#include "SheetWriter.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

void DrawViewBase::PublishPointer(const QPointF& scenePos)
{
    emit signalUpdateMousePosition(scenePos);
    // Stored before signalImageInfoChanged, so its listeners read the new position, rounded to
    // whole pixels (10.6 becomes 11).
    if (viewManager)
        viewManager->pos = scenePos.toPoint();
    emit SettingsHub::GetInstance()->signalImageInfoChanged();
}

void DrawViewBase::mousePressEvent(QMouseEvent* event)
{
    emit signalGraphicsViewPressed(scene());
    // Kept in the parent's coordinates, because scrolling the area moves the view under a resting
    // pointer and would change view coordinates without any mouse movement.
    lastDragPos = QPointF(mapToParent(event->pos()));
    if (MayPan()) {
        dragging = true;
        viewport()->setCursor(Qt::SizeAllCursor);
    }
    // The receivers get the event object itself, which lives only during this call, so they must
    // be connected directly and not queued.
    emit signalMousePressEvent(event, mapToScene(event->pos()));
    QGraphicsView::mousePressEvent(event);
}

void DrawViewBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!GaugeDesk::IsMeasuring())
        emit signalEnableScaleFactor(event->pos());
    // MayPan is asked again on each move, so a drag stops panning as soon as a tool takes the
    // mouse.
    if (dragging && MayPan()) {
        const QPointF p = QPointF(mapToParent(event->pos()));
        const QPointF delta = p - lastDragPos;
        lastDragPos = p;
        emit signalMoveImage(delta);
        emit signalCompareMove(delta);
        // Scrolls the GL drawing, where the view's own bars hold the position: a bar at 100 and a
        // delta of 12 give 88. In CPU drawing signalMoveImage has already scrolled the area.
        SetGPUViewport(horizontalScrollBar()->value() - int(delta.x()),
                       verticalScrollBar()->value() - int(delta.y()));
    }
    PublishPointer(mapToScene(event->pos()));
    emit signalUpdateImageGrayValueInfo();
    emit signalMouseMoveEvent(event);
    QGraphicsView::mouseMoveEvent(event);
}

void DrawViewBase::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a drag changed the cursor here, so without one the cursor is left alone.
    if (dragging)
        viewport()->setCursor(Qt::ArrowCursor);
    dragging = false;
    emit signalMouseReleaseEvent(event);
    QGraphicsView::mouseReleaseEvent(event);
}

void DrawViewBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here and not to mousePressEvent, so it starts
    // no drag.
    emit signalMouseDoubleClickEvent(event);
    QGraphicsView::mouseDoubleClickEvent(event);
}

void DrawViewBase::wheelEvent(QWheelEvent* event)
{
    // One zoom step per event; the view never scrolls by wheel.
    event->accept();
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const QPointF pointer = event->position();
    if (!glItem) {
        const QPointF p(mapToParent(pointer.toPoint()));
        const QPointF scenePos = mapToScene(pointer.toPoint());
        const QRectF rect = sceneRect();
        // The pointer's place as a fraction of the image must be taken before the zoom changes the
        // view's size.
        const double fx = rect.width() > 0 ? scenePos.x() / rect.width() : 0.0;
        const double fy = rect.height() > 0 ? scenePos.y() / rect.height() : 0.0;
        if (delta > 0)
            slotZoomIn();
        else
            slotZoomOut();
        // width() is already the new size. With the pointer at 0.4 of the image and 150 in the
        // parent, a view grown from 500 to 1000 gives 1000 * 0.4 - 150 = 250, which puts the same
        // image point back at 150.
        const QPointF target(width() * fx - p.x(), height() * fy - p.y());
        emit signalSetSliderPosition(target);
        emit signalCompareScale(delta, target);
        return;
    }
    const QPointF q = mapToScene(pointer.toPoint());
    const float fx = width() > 0 ? float(pointer.x()) / float(width()) : 0.0f;
    const float fy = height() > 0 ? float(pointer.y()) / float(height()) : 0.0f;
    if (delta > 0)
        slotZoomIn();
    else
        slotZoomOut();
    // The point under the pointer is mapped with the new scale, then moved back by the pointer's
    // share of the viewport: mapped to 1000, at a quarter of 800 pixels, it gives 1000 - 200 =
    // 800.
    const QPointF m = transform().map(q);
    SetGPUViewport(int(m.x() - viewport()->width() * fx), int(m.y() - viewport()->height() * fy));
    // Read back from the bars, so the other pane gets the clamped position.
    emit signalCompareScale(delta, QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()));
}

void DrawViewBase::slotUpdateMousePosition(QPoint point)
{
    PublishPointer(mapToScene(point));
}
