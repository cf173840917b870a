/*
 * Pans over a child view that may be larger: the view emits a position in its own pixels and the
 * slot moves the hidden scroll bars there.
 */
#include "SpectrumDrawFrameBase.h"

#include "ShellFrameLog.h"
#include "SpectrumDrawViewBase.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

SpectrumDrawFrameBase::SpectrumDrawFrameBase(QWidget* parent) : QScrollArea(parent)
{
    // No frame: the scroll area's viewport is exactly the image area.
    setFrameShape(QFrame::NoFrame);
    view = new SpectrumDrawViewBase(this);
    setWidget(view);
    view->SetParentWidget(parent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(view, &SpectrumDrawViewBase::SignalSetSliderPosition, this, &SpectrumDrawFrameBase::SlotSetSliderPosition);
}

void SpectrumDrawFrameBase::SlotSetSliderPosition(QPointF point)
{
    // The bar clamps the position to its range, which follows the view's size, so the view resizes
    // itself before it emits the signal.
    horizontalScrollBar()->setSliderPosition(qRound(point.x()));
    verticalScrollBar()->setSliderPosition(qRound(point.y()));
}

void SpectrumDrawFrameBase::wheelEvent(QWheelEvent* event)
{
    // Left to the parent widget; the base class would scroll.
    event->ignore();
}

void SpectrumDrawFrameBase::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcShellFrame) << "SpectrumDrawFrameBase::resizeEvent" << event->size();
    QScrollArea::resizeEvent(event);
}
