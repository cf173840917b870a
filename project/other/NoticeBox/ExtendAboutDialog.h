#pragma once
// Message with a "Don't show again." check box and OK. The result is 1 when
// OK was pressed with the box checked, else 0.

#include "ModalKit.h"
#include "noticebox_export.h"

class NOTICEBOX_EXPORT ExtendAboutDialog : public ModalKit
{
    Q_OBJECT
public:
    ExtendAboutDialog(const QString& title, const QString& text, QWidget* parent = nullptr);
    ~ExtendAboutDialog() override;

private slots:
    void on_pushButtonOK_clicked();

private:
    struct Form;
    Form* ui; // owned
};
