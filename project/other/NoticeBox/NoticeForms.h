#pragma once
// Small builders shared by the forms of the message dialogs.

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace noticeforms {

inline QSpacerItem* HorizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

inline QLabel* MessageLabel(QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label"));
    label->setText(QStringLiteral("TextLabel"));
    label->setAlignment(alignment);
    return label;
}

inline QPushButton* Button(QWidget* parent, const char* name, int minimumWidth)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(minimumWidth);
    return button;
}

// A horizontal row: spacer, the buttons, spacer, with the given stretch factors.
inline QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, std::initializer_list<int> stretch)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addItem(HorizontalSpacer());
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addItem(HorizontalSpacer());
    int index = 0;
    for (int factor : stretch)
        row->setStretch(index++, factor);
    return row;
}

// Appends a row with one centred OK button ("pushButtonOK") to `column`.
inline QHBoxLayout* AddOkRow(QVBoxLayout* column, QWidget* parent, int minimumWidth, QPushButton*& ok)
{
    ok = Button(parent, "pushButtonOK", minimumWidth);
    QHBoxLayout* row = ButtonRow({ok}, {3, 2, 3});
    column->addLayout(row);
    return row;
}

} // namespace noticeforms
