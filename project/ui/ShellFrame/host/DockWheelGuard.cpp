#include "DockWheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

DockWheelGuard* DockWheelGuard::GetInstance()
{
    static QPointer<DockWheelGuard> guard;
    if (!guard && QCoreApplication::instance()) {
        guard = new DockWheelGuard;
        guard->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
    }
    return guard;
}

void DockWheelGuard::Guard(QWidget* dock)
{
    if (!dock || docks.contains(dock))
        return;
    docks.removeAll(nullptr);
    docks.append(dock);
    // Controls already shown there give up the focus by wheel now; later
    // ones when they are shown.
    for (QWidget* control : dock->findChildren<QWidget*>())
        if (IsGuarded(control) && control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
}

bool DockWheelGuard::IsGuarded(const QWidget* control) const
{
    if (!qobject_cast<const QComboBox*>(control) && !qobject_cast<const QAbstractSpinBox*>(control))
        return false;
    for (const QPointer<QWidget>& dock : docks)
        if (dock && dock->isAncestorOf(control))
            return true;
    return false;
}

bool DockWheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the GUI thread passes here, those Qt posts from other
    // threads included: the event is looked at only when it is for a combo
    // box or spin box.
    if (!watched->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QAbstractSpinBox*>(control))
        return false;
    const QEvent::Type type = event->type();
    if ((type != QEvent::Wheel && type != QEvent::Show) || !IsGuarded(control))
        return false;
    if (type == QEvent::Show) {
        // The wheel would otherwise give the control the focus (and then
        // the value) on its way to the page.
        if (control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (control->hasFocus())
        return false;
    // Kept from the control and left unaccepted: the application hands a
    // user's wheel on to the widgets under it, up to the page that scrolls.
    event->ignore();
    return true;
}
