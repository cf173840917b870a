/*
 * Arranges two equally wide panes in a row and mirrors pan and zoom between them. The views'
 * compare signals arrive at slotCompareMove and slotCompareScale, which ask OtherPane for the pane
 * opposite the sender and drive that one. Selection runs through signalFrameChecked into
 * slotFrameChecked, which clears the mark of the opposite pane. Hosting and releasing are passed
 * on to the panes, so no frame pointer is kept here.
 */
#include "CompareFrame.h"

#include "CommonKit.h"
#include "CompareChildFrame.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "ShellFrameLog.h"

#include <QHBoxLayout>

CompareFrame::CompareFrame(QWidget* parent) : QFrame(parent)
{
    left = new CompareChildFrame(this);
    right = new CompareChildFrame(this);
    layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(left, 1);
    layout->addWidget(right, 1);
    setStyleSheet(QStringLiteral("CompareFrame{ background: white; }"));
    connect(left, &CompareChildFrame::signalFrameChecked, this, &CompareFrame::slotFrameChecked);
    connect(right, &CompareChildFrame::signalFrameChecked, this, &CompareFrame::slotFrameChecked);
}

CompareFrame::~CompareFrame() = default;

void CompareFrame::ConnectFramePressed(QObject* receiver)
{
    if (!receiver)
        return;
    // Connected by name because the receiver is known only as a QObject; UniqueConnection keeps a
    // repeated call from delivering each press twice.
    for (CompareChildFrame* pane : {left, right}) {
        connect(pane, SIGNAL(signalFramePressed(QGraphicsScene*)), receiver,
                SLOT(slotSetGraphicsScene(QGraphicsScene*)), Qt::UniqueConnection);
    }
}

void CompareFrame::SetFirstFrame(GPUDrawFrame* frame, QObject* infoSource, const QString& title)
{
    left->SetFrame(frame, infoSource, title);
    left->SetChecked(true);
}

void CompareFrame::SetSecondFrame(GPUDrawFrame* frame, QObject* infoSource, const QString& title)
{
    right->SetFrame(frame, infoSource, title);
    right->SetChecked(false);
}

void CompareFrame::ReleaseFrames()
{
    left->Release();
    right->Release();
}

void CompareFrame::SetRightReserve(int width)
{
    // A negative width counts as 0, and an unchanged margin is not set again, which spares a new
    // layout pass.
    const int reserve = qMax(0, width);
    if (layout->contentsMargins().right() != reserve)
        layout->setContentsMargins(0, 0, reserve, 0);
}

GPUDrawFrame* CompareFrame::GetFirstFrame() const
{
    return left->GetFrame();
}

CompareChildFrame* CompareFrame::OtherPane() const
{
    // sender() is set only while a signal is being delivered, so a plain call of the compare slots
    // finds no pane and does nothing.
    QObject* from = sender();
    if (!from)
        return nullptr;
    if (left->GetView() && from == left->GetView())
        return right;
    if (right->GetView() && from == right->GetView())
        return left;
    return nullptr;
}

void CompareFrame::slotFrameChecked(QObject* frame)
{
    if (frame == left)
        right->SetChecked(false);
    else if (frame == right)
        left->SetChecked(false);
}

void CompareFrame::slotCompareMove(QPointF point)
{
    if (CommonKit::IsCtrlKeyPressed())
        return;
    qCDebug(lcShellFrame, "CompareFrame::slotCompareMove, %lf %lf", point.x(), point.y());
    if (CompareChildFrame* other = OtherPane())
        other->MoveBy(point);
}

void CompareFrame::slotCompareScale(int delta, QPointF point)
{
    if (CommonKit::IsCtrlKeyPressed())
        return;
    // `point` is the scroll position the sending view worked out for itself, not a pointer
    // position.
    if (CompareChildFrame* other = OtherPane())
        other->ScaleBy(delta, point);
}
