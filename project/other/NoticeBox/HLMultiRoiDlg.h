#pragma once
// Frameless Continue (result 0) / Finish (result 1) choice while several
// regions of interest are drawn.

#include "noticebox_export.h"

#include <QDialog>

class NOTICEBOX_EXPORT HLMultiRoiDlg : public QDialog
{
    Q_OBJECT
public:
    explicit HLMultiRoiDlg(const QString& text, QWidget* parent = nullptr);
    ~HLMultiRoiDlg() override;

private slots:
    void on_pushButtonContinue_clicked();
    void on_pushButtonFinish_clicked();

private:
    struct Form;
    Form* ui; // owned
};
