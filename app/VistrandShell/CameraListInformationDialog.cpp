/*
 * Builds a dialog around a single centred label, which is also the only store of the message, so
 * GetMessage returns what is on display.
 */
#include "CameraListInformationDialog.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 20;
constexpr int kPointSize = 14;
} // namespace

CameraListInformationDialog::CameraListInformationDialog(const QString& title, const QString& message,
                                                         QWidget* parent)
    : ModalKit(parent), labelMessage(new QLabel)
{
    labelMessage->setObjectName(QStringLiteral("labelMessage"));
    labelMessage->setAlignment(Qt::AlignCenter);
    labelMessage->setFont(QFont(QStringLiteral("Arial"), kPointSize));
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(labelMessage);
    // Label and layout are created without a parent; Qt gives the label one when its layout is set
    // on a widget.
    SetFrameLayout(layout, title, false);
    labelMessage->setText(message);
    AddStretch();
}

QString CameraListInformationDialog::GetMessage() const
{
    return labelMessage->text();
}
