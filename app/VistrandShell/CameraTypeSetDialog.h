#pragma once
// The first-start question "Select Camera Type": the camera-type boxes and a
// Set button. Set hands the stored mask to the camera layer and accepts
// (result 1); any other close gives 0, on which the program ends.

#include "vistrandshell_export.h"

#include <QDialog>

class CameraTypeSetWidget;

class VISTRANDSHELL_EXPORT CameraTypeSetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CameraTypeSetDialog(QWidget* parent = nullptr);

private slots:
    void on_pushButtonSet_clicked();

private:
    CameraTypeSetWidget* typeWidget;
};
