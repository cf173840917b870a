/*
 * Hosts a DrawFrameBase in grid cell (0, 0) and passes scrolling between the outside and the
 * form's own two bars. When a bar's value changes, the matching signal*ScrollBarValueChanged goes
 * out; the outside sends its state back through the slotUpdate* slots, which mirror another bar
 * with signals blocked so that the exchange does not loop. Callers decide when the bars are
 * visible, except that switching to CPU drawing hides both.
 */
#include "GPUDrawFrame.h"

#include "DrawFrameBase.h"
#include "DrawViewBase.h"
#include "ui_GPUDrawFrame.h"

#include <QScrollBar>
#include <QSignalBlocker>

GPUDrawFrame::GPUDrawFrame(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::GPUDrawFrame>())
{
    ui->setupUi(this);
    // Parented to this widget, so Qt deletes it together with the frame.
    frameBase = new DrawFrameBase(this);
    ui->gridLayout->addWidget(frameBase, 0, 0);
    connect(ui->horizontalScrollBar, &QScrollBar::valueChanged, this,
            &GPUDrawFrame::slotHorizontalScrollBarValueChanged);
    connect(ui->verticalScrollBar, &QScrollBar::valueChanged, this,
            &GPUDrawFrame::slotVerticalScrollBarValueChanged);
    ui->horizontalScrollBar->hide();
    ui->verticalScrollBar->hide();
}

GPUDrawFrame::~GPUDrawFrame() = default;

DrawViewBase* GPUDrawFrame::GetDrawView() const
{
    return frameBase->GetDrawView();
}

QScrollBar* GPUDrawFrame::GetHorizontalScrollBar() const
{
    return ui->horizontalScrollBar;
}

QScrollBar* GPUDrawFrame::GetVerticalScrollBar() const
{
    return ui->verticalScrollBar;
}

void GPUDrawFrame::ConnectBrush(QObject* viewManager)
{
    if (!viewManager)
        return;
    // String-based connections are resolved at run time: renaming a signal or slot still compiles
    // and only logs a warning. Calling this twice for one manager would run each slot twice per
    // signal.
    connect(viewManager, SIGNAL(signalSetBrush()), GetDrawView(), SLOT(slotSetBrush()));
    connect(GetDrawView(), SIGNAL(signalFinishSetBrush()), viewManager, SLOT(slotFinishSetBrush()));
}

void GPUDrawFrame::MoveBy(QPointF delta)
{
    frameBase->MoveByValue(delta);
    // The bars run against the pan: value 100 with delta.x() 30 goes to 70, and the bar clamps the
    // result to its range. Signals are not blocked here, so listeners hear of the move.
    ui->horizontalScrollBar->setSliderPosition(int(ui->horizontalScrollBar->value() - delta.x()));
    ui->verticalScrollBar->setSliderPosition(int(ui->verticalScrollBar->value() - delta.y()));
}

void GPUDrawFrame::slotSetCPUDraw(bool cpuFlag)
{
    // Leaving CPU drawing does not show the bars again; that takes the visibility slots.
    if (cpuFlag) {
        ui->horizontalScrollBar->hide();
        ui->verticalScrollBar->hide();
    }
    frameBase->SetCPUDraw(cpuFlag);
}

void GPUDrawFrame::slotSetHorizontalScrollBarVisible(bool value)
{
    ui->horizontalScrollBar->setVisible(value);
}

void GPUDrawFrame::slotSetVerticalScrollBarVisible(bool value)
{
    ui->verticalScrollBar->setVisible(value);
}

namespace {

// Copies range, page step and position; the copy is not a user move, so it
// does not travel back to the view.
void CopyBar(const QScrollBar* from, QScrollBar* to)
{
    if (!from)
        return;
    const QSignalBlocker blocker(to);
    to->setRange(from->minimum(), from->maximum());
    to->setPageStep(from->pageStep());
    to->setSliderPosition(from->sliderPosition());
}

} // namespace

void GPUDrawFrame::slotUpdateHorizontalScrollBar(QScrollBar* scrollBar)
{
    CopyBar(scrollBar, ui->horizontalScrollBar);
}

void GPUDrawFrame::slotUpdateVerticalScrollBar(QScrollBar* scrollBar)
{
    CopyBar(scrollBar, ui->verticalScrollBar);
}

void GPUDrawFrame::slotHorizontalScrollBarValueChanged(int value)
{
    emit signalHorizontalScrollBarValueChanged(value);
}

void GPUDrawFrame::slotVerticalScrollBarValueChanged(int value)
{
    emit signalVerticalScrollBarValueChanged(value);
}
