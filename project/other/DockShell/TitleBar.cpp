/*
 * Builds the strip that shows a pane's title between two thin lines. The form creates the child
 * widgets and fills in placeholder texts; the bar then fixes its height and writes the real title
 * into the label, which is also where the title is read back from.
 */
#include "TitleBar.h"

#include "CommonKit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// One of the two line buttons: no text, stretched, one pixel high.
QPushButton* LineButton(QWidget* form, const char* name)
{
    auto* button = new QPushButton(form);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only the height is really limited; the width limit is Qt's largest widget size, so the line
    // can stretch.
    button->setMaximumSize(16777215, 1);
    button->setStyleSheet(QStringLiteral("border:1px solid;\nborder-color: rgb(80, 80, 80);"));
    return button;
}

} // namespace

void TitleBarForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("TitleBar"));
    form->resize(400, 50);
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    pushButton = LineButton(form, "pushButton");
    horizontalLayout->addWidget(pushButton);
    labelTitle = new QLabel(form);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    labelTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    labelTitle->setStyleSheet(QStringLiteral("font:bold;\ncolor: rgb(80, 80, 80);"));
    labelTitle->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(labelTitle);
    pushButton_2 = LineButton(form, "pushButton_2");
    horizontalLayout->addWidget(pushButton_2);
    // Has to come last, because it writes to the label created above.
    retranslateUi(form);
}

void TitleBarForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("TitleBar", "Form"));
    labelTitle->setText(QCoreApplication::translate("TitleBar", "TextLabel"));
}

TitleBar::TitleBar(const QString& title, QWidget* parent)
    : QWidget(parent), ui(new TitleBarForm)
{
    ui->setupUi(this);
    // Replaces the height of 50 that setupUi gave the form.
    setFixedHeight(CommonKit::GetActualSize(60));
    ui->labelTitle->setText(title);
}

TitleBar::~TitleBar()
{
    // Frees only the struct of pointers; the widgets are children of the bar and go with it.
    delete ui;
}

QString TitleBar::Title() const
{
    return ui->labelTitle->text();
}
