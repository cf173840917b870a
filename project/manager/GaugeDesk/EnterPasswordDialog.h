#pragma once
// The password prompt of the calibration-table lock, run modally.
#include "ModalKit.h"
#include "gaugedesk_export.h"

class PasswordManager;
class QLabel;
class QLineEdit;
class QPushButton;

class GAUGEDESK_EXPORT EnterPasswordDialog : public ModalKit
{
    Q_OBJECT
public:
    EnterPasswordDialog(const QString& title, QWidget* parent = nullptr);
    ~EnterPasswordDialog() override;

    void SetPasswordManager(const PasswordManager* manager);
    void SetHint(const QString& hint);

private slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    const PasswordManager* m_manager = nullptr; // not owned
    QWidget* m_form = nullptr;                  // owned through Qt parenting
    QLineEdit* m_password = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_warning = nullptr;
};
