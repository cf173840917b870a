#pragma once
// Gives a widget its object name where it is made, so that the style sheets
// and the tests find it: `layout->addWidget(Named(new QLabel, "labelValue"))`.
#include <QString>

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
