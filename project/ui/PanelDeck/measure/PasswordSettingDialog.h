#pragma once
// The dialog that sets the calibration password: password, confirmation and
// hint, with a red warning for what is missing. OK stores the password
// through the measurement manager's lock (which keeps only a salted slow
// digest of it); the typed text is handed over unchanged and never logged.

#include "ModalKit.h"
#include "paneldeck_export.h"

class GaugeDesk;

namespace Ui {
class PasswordSettingDialog;
}

class PANELDECK_EXPORT PasswordSettingDialog : public ModalKit
{
    Q_OBJECT
public:
    PasswordSettingDialog(const QString& title, QWidget* parent = nullptr);
    ~PasswordSettingDialog() override;

    // The measurement manager of the asking view (may be null: the lock is
    // process-wide); set by the caller before exec().
    GaugeDesk* gaugeDesk = nullptr;

private slots:
    void on_pushButtonCancel_clicked();
    void on_pushButtonOK_clicked();

private:
    Ui::PasswordSettingDialog* ui; // owned
};
