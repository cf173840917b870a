#pragma once
// A turn of the mouse wheel as the window system hands a user's wheel to the
// program: a spontaneous event at a point of the window, which the
// application delivers to the widget under the pointer and, while no widget
// takes it, to that widget's parents in turn (a wheel event sent to a widget
// by the program itself goes to that widget alone). `notches` > 0 turns the
// wheel away from the user (up), < 0 towards the user (down); `at` is a
// point of `widget` (its middle by default). False when the widget has no
// window on the screen.
//
// Needs the Qt GUI private headers (Qt5::GuiPrivate).
#include <QCoreApplication>
#include <QPoint>
#include <QWidget>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

#include <cstdlib>

inline bool TurnWheelOver(QWidget* widget, int notches, QPoint at = QPoint(-1, -1))
{
    if (!widget || !widget->isVisible())
        return false;
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window)
        return false;
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    const QPointF local = widget->mapTo(top, at);
    const QPointF global = widget->mapToGlobal(at);
    const QPoint step(0, notches > 0 ? 120 : -120);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWindowSystemInterface::handleWheelEvent(window, local, global, QPoint(), step);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    QCoreApplication::processEvents();
    return true;
}
