// Test fixture: a pane built by its factory (top level, owned by the test)
// on one simulated camera of PaneFixture, shown at a given size, with a
// look-up of the form's controls by object name (ShownPaneFixture, with the
// pane type first).
#pragma once

#include "PaneFixture.h"

#include <QApplication>
#include <QSize>
#include <QWheelEvent>
#include <QWidget>

template <typename Pane, typename Camera> class OwnedPaneFixture : public ShownPaneFixture<Camera, Pane>
{
protected:
    OwnedPaneFixture(const char* cameras, QWidget* (*factory)(QWidget*), QSize size)
        : ShownPaneFixture<Camera, Pane>(cameras, factory, size)
    {
    }

    // Turns the mouse wheel one notch up over the middle of `widget`.
    static void WheelOver(QWidget* widget)
    {
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(0, 120), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }
};
