/*
 * Declares a dialog that only displays the text it is given; the caller supplies the memory
 * figures already formatted.
 */
#pragma once
// Memory information with an OK button.

#include "ModalKit.h"
#include "noticebox_export.h"

class NOTICEBOX_EXPORT HVPhysicalInfoDlg : public ModalKit
{
    Q_OBJECT
public:
    HVPhysicalInfoDlg(const QString& title, const QString& text, QWidget* parent = nullptr);
    ~HVPhysicalInfoDlg() override;

private slots:
    void on_pushButtonOK_clicked();

private:
    struct Form;
    Form* ui; // owned
};
