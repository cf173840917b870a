/*
 * Stacks a page bar under one wrapped view and turns bar movements into image changes. A new frame
 * count sets up the bar, and each value the bar reports goes to the coordinator's current picture
 * store, if there is one.
 */
#include "MultiImageWidget.h"

#include "Coordinator.h"
#include "MultiImageToolUI.h"
#include "PictureStore.h"
#include "ShellFrameLog.h"

#include <QVBoxLayout>

MultiImageWidget::MultiImageWidget(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    pageBar = new MultiImageToolUI();
    layout->addWidget(pageBar);
    pageBar->hide();
    connect(pageBar, &MultiImageToolUI::SignalScrollbarValueChanged, this,
            &MultiImageWidget::SlotScrollValueChanged);
}

MultiImageWidget::~MultiImageWidget()
{
    delete pageBar;
    delete layout;
}

void MultiImageWidget::SetWidget(QWidget* widget)
{
    wrapped = widget;
    layout->insertWidget(0, widget);
}

void MultiImageWidget::SlotCurrentFileFrameNumber(int count)
{
    pageBar->raise();
    pageBar->setVisible(count > 1);
    // The range must be set before the page, since the bar limits its value to the current range.
    pageBar->SetPageCount(count);
    pageBar->SetCurrentPage(0);
}

void MultiImageWidget::SlotScrollValueChanged(int value)
{
    qCDebug(lcShellFrame, "SlotScrollValueChanged:%d", value);
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->SetImage(value);
}
