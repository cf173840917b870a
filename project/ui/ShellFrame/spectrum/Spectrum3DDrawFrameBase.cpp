/*
 * Stays attached as a global observer from constructor to destructor, ignores the messages, and
 * passes each resize on to its child view.
 */
#include "Spectrum3DDrawFrameBase.h"

#include "Spectrum3DDrawViewBase.h"
#include "SignalHub.h"
#include "view/ShellFrameLog.h"

#include <QResizeEvent>

Spectrum3DDrawFrameBase::Spectrum3DDrawFrameBase(QWidget* parent) : QWidget(parent)
{
    view = new Spectrum3DDrawViewBase(this);
    GlobalAttachObserver(this);
}

Spectrum3DDrawFrameBase::~Spectrum3DDrawFrameBase()
{
    GlobalDetachObserver(this);
}

void Spectrum3DDrawFrameBase::UpdateObserver(int, void*) {}

void Spectrum3DDrawFrameBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    qCDebug(lcShellFrame) << "Spectrum3DDrawFrameBase::resizeEvent:" << event->size();
    // No layout manages the view; its size comes from here.
    view->resize(event->size());
}
