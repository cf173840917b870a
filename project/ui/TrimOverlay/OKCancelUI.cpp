/*
 * Builds two equal buttons side by side and wires their clicks to slots of the parent overlay. The
 * constructor fills the form through setupUi, which ends with the tool tips, then fixes the size
 * and connects the buttons. SetContinueMode later changes only the name and tool tip of the left
 * button; its click still reaches the same slot, and the overlay decides by its kind whether that
 * cancels or continues.
 */
#include "OKCancelUI.h"

#include "CommonKit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

void OKCancelUIForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("OKCancelUI"));
    dialog->resize(64, 40);
    dialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    dialog->setStyleSheet(QString());
    horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    pushButtonCancelROI = new QPushButton(dialog);
    pushButtonCancelROI->setObjectName(QStringLiteral("pushButtonCancelROI"));
    pushButtonCancelROI->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pushButtonFinishROI = new QPushButton(dialog);
    pushButtonFinishROI->setObjectName(QStringLiteral("pushButtonFinishROI"));
    pushButtonFinishROI->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The order of adding puts the cancel button on the left, as LeftButton() promises.
    horizontalLayout->addWidget(pushButtonCancelROI);
    horizontalLayout->addWidget(pushButtonFinishROI);
    retranslateUi(dialog);
}

void OKCancelUIForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("OKCancelUI", "Dialog"));
    pushButtonCancelROI->setToolTip(QCoreApplication::translate("OKCancelUI", "Cancel"));
    pushButtonFinishROI->setToolTip(QCoreApplication::translate("OKCancelUI", "Finish"));
}

OKCancelUI::OKCancelUI(QWidget* overlay)
    : QDialog(overlay), ui(new OKCancelUIForm)
{
    // A panel inside the overlay, not a window: no dialog window type.
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    // Room for two squares; this fixed size replaces the 64 by 40 from setupUi.
    const int side = CommonKit::GetActualSize(25);
    setFixedSize(side * 2, side);
    if (overlay) {
        // These connections are looked up by name at run time: renaming the slot in the overlay
        // would still compile but leave the button without effect.
        connect(ui->pushButtonFinishROI, SIGNAL(clicked()), overlay, SLOT(slotRegionSelectFinished()));
        connect(ui->pushButtonCancelROI, SIGNAL(clicked()), overlay, SLOT(slotRegionSelectCanceled()));
    }
}

OKCancelUI::~OKCancelUI()
{
    // Frees only the struct of pointers; the layout and buttons are children of the dialog and go
    // with it.
    delete ui;
}

void OKCancelUI::SetContinueMode(bool continueMode)
{
    QPushButton* left = ui->pushButtonCancelROI;
    if (continueMode) {
        left->setToolTip(tr("Continue"));
        left->setObjectName(QStringLiteral("pushButtonContinue"));
    } else {
        left->setToolTip(tr("Cancel"));
        left->setObjectName(QStringLiteral("pushButtonCancelROI"));
    }
    // Applies the application style sheet again for the new object name.
    left->setStyleSheet(QString());
}

QPushButton* OKCancelUI::LeftButton() const
{
    return ui->pushButtonCancelROI;
}

QPushButton* OKCancelUI::FinishButton() const
{
    return ui->pushButtonFinishROI;
}
