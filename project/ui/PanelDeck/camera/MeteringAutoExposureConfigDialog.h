#pragma once
// The automatic-exposure configuration of cameras with a metering level: the
// metering level (hundredths of a percent) and the target level, each written
// to the camera at once and read back; nothing to accept or cancel.
// GUI thread; run modally over the exposure pane while a camera is open.

#include "ModalKit.h"
#include "paneldeck_export.h"

namespace Ui {
class MeteringAutoExposureConfigDialog;
}

class PANELDECK_EXPORT MeteringAutoExposureConfigDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit MeteringAutoExposureConfigDialog(QWidget* parent = nullptr);
    ~MeteringAutoExposureConfigDialog() override;

private slots:
    void on_horizontalSliderMeteringLevel_valueChanged(int value);
    void on_horizontalSliderTargetingLevel_valueChanged(int value);
    void on_pushButtonDefault_clicked();
    void on_pushButtonClose_clicked();

private:
    void RefreshLevels();

    Ui::MeteringAutoExposureConfigDialog* ui; // owned
};
