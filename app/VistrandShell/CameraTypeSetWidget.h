#pragma once
// The five camera-type check boxes (the network-stream box hidden). Each
// click stores its flag at once through CameraTypeSetManager; the GigE box
// also sets the network-stream flag. Used by the first-start dialog and the
// Device dialog.

#include "vistrandshell_export.h"

#include <QWidget>

class QCheckBox;

class VISTRANDSHELL_EXPORT CameraTypeSetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CameraTypeSetWidget(QWidget* parent = nullptr);

    // Sets every box from its flag.
    void UpdateUI();

private slots:
    void on_checkBoxUSB_clicked(bool checked);
    void on_checkBoxGigE_clicked(bool checked);
    void on_checkBoxRTSP_clicked(bool checked);
    void on_checkBoxCL_clicked(bool checked);
    void on_checkBoxCXP_clicked(bool checked);

private:
    QCheckBox* AddBox(const char* name, const QString& text, int stretch);
    void Store(bool& flag, bool checked);

    QCheckBox* checkBoxUSB;
    QCheckBox* checkBoxGigE;
    QCheckBox* checkBoxRTSP;
    QCheckBox* checkBoxCL;
    QCheckBox* checkBoxCXP;
};
