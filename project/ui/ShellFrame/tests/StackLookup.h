// The toolbar buttons and read-out labels of a view stack, by object name.
#pragma once

#include "ImageInfoUI.h"
#include "StackedWidgetBase.h"
#include "ViewToolBar.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace stacklookup {

inline QPushButton* Button(const StackedWidgetBase* stack, const char* name)
{
    auto* button = stack->GetViewToolBar()->findChild<QPushButton*>(name);
    EXPECT_TRUE(button) << name;
    return button;
}

inline QString ReadOut(const StackedWidgetBase* stack, const char* name)
{
    auto* label = stack->GetImageInfoUI()->findChild<QLabel*>(name);
    EXPECT_TRUE(label) << name;
    return label ? label->text() : QString();
}

} // namespace stacklookup
