#pragma once
// Frameless notice whose opacity falls from 1 to 0 over the given seconds;
// it closes when the fade ends and is then deleted.

#include "noticebox_export.h"

#include <QDialog>

class QPropertyAnimation;

class NOTICEBOX_EXPORT HVFadeDlg : public QDialog
{
    Q_OBJECT
public:
    HVFadeDlg(const QString& text, QWidget* parent = nullptr, double seconds = 2.0);
    ~HVFadeDlg() override;

    QPropertyAnimation* Animation() const { return m_animation; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Form;
    Form* ui;                        // owned
    QPropertyAnimation* m_animation; // child of this dialog
};
