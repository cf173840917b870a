/*
 * Checks the typed password, its confirmation and the hint in that order and shows a warning for
 * the first that fails, leaving the dialog open. Only a complete entry is saved and accepted.
 */
#include "PasswordSettingDialog.h"

#include "ui_PasswordSettingDialog.h"

#include "GaugeDesk.h"

PasswordSettingDialog::PasswordSettingDialog(const QString& title, QWidget* parent)
    : ModalKit(parent), ui(new Ui::PasswordSettingDialog)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, title, true);
}

PasswordSettingDialog::~PasswordSettingDialog()
{
    delete ui;
}

void PasswordSettingDialog::on_pushButtonCancel_clicked()
{
    close();
}

void PasswordSettingDialog::on_pushButtonOK_clicked()
{
    const QString password = ui->lineEditPassword->text();
    // Tested before the comparison, since two empty fields would match each other.
    if (password.isEmpty()) {
        ui->labelWarning->setText(tr("Please enter password !"));
        return;
    }
    if (ui->lineEditPasswordConfirm->text() != password) {
        ui->labelWarning->setText(tr("Passwords are inconsistent !"));
        return;
    }
    const QString hint = ui->lineEditHint->text();
    if (hint.isEmpty()) {
        ui->labelWarning->setText(tr("Please enter password hint !"));
        return;
    }
    // Saved before accept(), so the password is already handed over when the caller's exec()
    // returns.
    GaugeDesk::SavePassword(password, hint);
    accept();
}
