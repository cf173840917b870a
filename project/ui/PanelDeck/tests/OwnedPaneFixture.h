// Test fixture: a pane built by its factory (top level, owned by the test)
// on one simulated camera of PaneFixture, shown, with a look-up of the
// form's controls by object name.
#pragma once

#include "PaneFixture.h"

#include <QApplication>
#include <QSize>
#include <QWheelEvent>
#include <QWidget>

#include <memory>

template <typename Pane, typename Camera> class OwnedPaneFixture : public PaneFixture<Camera>
{
protected:
    OwnedPaneFixture(const char* cameras, QWidget* (*factory)(QWidget*), QSize size)
        : PaneFixture<Camera>(cameras), factory(factory), size(size)
    {
    }

    void SetUp() override
    {
        PaneFixture<Camera>::SetUp();
        if (this->HasFatalFailure())
            return;
        pane.reset(static_cast<Pane*>(factory(nullptr)));
        pane->resize(size);
        pane->show();
    }
    void TearDown() override
    {
        pane.reset();
        PaneFixture<Camera>::TearDown();
    }

    template <typename T> T* Find(const char* name) const { return Child<T>(pane.get(), name); }

    // Turns the mouse wheel one notch up over `widget`.
    static void WheelOver(QWidget* widget)
    {
        const QPoint at(widget->width() / 2, widget->height() / 2);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(0, 120), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

    QWidget* (*factory)(QWidget*);
    QSize size;
    std::unique_ptr<Pane> pane;
};
