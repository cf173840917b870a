/*
 * Declares a dialog whose widgets are kept in a Form defined with the implementation, so layout
 * changes leave this header alone.
 */
#pragma once
// Message with an OK button.

#include "ModalKit.h"
#include "noticebox_export.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

class NOTICEBOX_EXPORT HVAboutDlg : public ModalKit
{
    Q_OBJECT
public:
    HVAboutDlg(const QString& title, const QString& text, QWidget* parent = nullptr);
    ~HVAboutDlg() override;

private slots:
    void on_pushButtonOK_clicked();

private:
    struct Form;
    Form* ui; // owned
};
