#pragma once
// The Vantor automatic-exposure configuration: which of exposure time and
// gain the camera adjusts by itself (adjust type 0 both, 1 exposure, 2 gain),
// the upper limits of the automatic exposure and gain and, on the Vantor
// 23V2, the metering level and the target grey level (sliders in tenths).
// Every change goes to the camera at once and all controls are read back,
// except the gain limit, which "OK" writes. GUI thread; run modally over the
// exposure pane while a camera is open.

#include "ModalKit.h"
#include "paneldeck_export.h"

namespace Ui {
class VantorAutoExposureConfigDialog;
}

class PANELDECK_EXPORT VantorAutoExposureConfigDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit VantorAutoExposureConfigDialog(QWidget* parent = nullptr);
    ~VantorAutoExposureConfigDialog() override;

private slots:
    void on_radioButtonFullyAuto_clicked();
    void on_radioButtonAutoAdjustExposure_clicked();
    void on_radioButtonAutoAdjustGain_clicked();
    void on_spinBoxExposureUpperLimit_valueChanged(int value);
    void on_spinBoxGainUpperLimit_valueChanged(int value);
    void on_pushButtonDefault_clicked();
    void on_pushButtonClose_clicked();
    void on_horizontalSliderMeteringLevel_valueChanged(int value);
    void on_horizontalSliderTargetingLevel_valueChanged(int value);

private:
    void InitRanges();
    void RefreshValues();
    void ApplyAdjustType(int type);

    Ui::VantorAutoExposureConfigDialog* ui; // owned
};
