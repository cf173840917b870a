/*
 * Wraps a DrawViewBase in a scroll area and turns the view's requests into scroll bar positions. A
 * drag arrives as a relative step in slotMoveImage, a wheel zoom as an absolute target in
 * slotSetSliderPosition. SetCPUDraw switches the bar policy and the view's drawing mode together.
 */
#include "DrawFrameBase.h"

#include "DrawViewBase.h"
#include "GaugeDesk.h"

#include <QMouseEvent>
#include <QScrollBar>

DrawFrameBase::DrawFrameBase(QWidget* parent) : QScrollArea(parent)
{
    setMouseTracking(true);
    // No border: a fitted image fills the area without scroll bars.
    setFrameShape(QFrame::NoFrame);
    // The view's constructor takes this area's parent as its drawing frame, so it must run before
    // setWidget moves the view under the viewport.
    view = new DrawViewBase(this);
    setWidget(view);
    connect(view, &DrawViewBase::signalMoveImage, this, &DrawFrameBase::slotMoveImage);
    connect(view, &DrawViewBase::signalSetSliderPosition, this, &DrawFrameBase::slotSetSliderPosition);
}

void DrawFrameBase::SetCPUDraw(bool cpu)
{
    const Qt::ScrollBarPolicy policy = cpu ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    view->SetCPUDraw(cpu);
}

void DrawFrameBase::MoveByValue(QPointF delta)
{
    // A pan to the right lowers the value: 100 with a delta of 12.5 gives 87.5, cut to 87. The bar
    // clamps to its range.
    horizontalScrollBar()->setValue(int(horizontalScrollBar()->value() - delta.x()));
    verticalScrollBar()->setValue(int(verticalScrollBar()->value() - delta.y()));
}

void DrawFrameBase::slotMoveImage(QPointF delta)
{
    horizontalScrollBar()->setSliderPosition(int(horizontalScrollBar()->sliderPosition() - delta.x()));
    verticalScrollBar()->setSliderPosition(int(verticalScrollBar()->sliderPosition() - delta.y()));
}

void DrawFrameBase::slotSetSliderPosition(QPointF point)
{
    // The target already puts the image point back under the pointer.
    horizontalScrollBar()->setSliderPosition(int(point.x()));
    verticalScrollBar()->setSliderPosition(int(point.y()));
}

void DrawFrameBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!GaugeDesk::IsMeasuring())
        emit signalEnableScaleFactor(event->pos());
    QScrollArea::mouseMoveEvent(event);
}

void DrawFrameBase::resizeEvent(QResizeEvent* event)
{
    // A view 400 pixels wide in a 1000 pixel area gets 300 on either side.
    setAlignment(Qt::AlignCenter);
    QScrollArea::resizeEvent(event);
}
