/*
 * Declares the dialog behind NoticeBox::information; the slot names must match the buttons' object
 * names, which connect them.
 */
#pragma once
// Question with Yes (result 1) and No (result 0).

#include "ModalKit.h"
#include "noticebox_export.h"

class NOTICEBOX_EXPORT HVInformationDlg : public ModalKit
{
    Q_OBJECT
public:
    HVInformationDlg(const QString& title, const QString& text, QWidget* parent = nullptr);
    ~HVInformationDlg() override;

private slots:
    void on_pushButtonYes_clicked();
    void on_pushButtonNo_clicked();

private:
    struct Form;
    Form* ui; // owned
};
