#pragma once
// The live adjustment pane ("Basic"): hue, saturation, brightness, contrast,
// gamma, sharpness, permeability and offset of the live camera as slider
// rows, its negative, grey and HDR modes, the image enhancement applied to
// saved images ("Shooting Adjustment") and a Default button.
//
// The pane keeps no settings: every control writes through the current
// camera object or ImageProcessManager and then reads everything back, so a
// value the camera refuses shows as the camera keeps it. Others that change
// these values emit DeviceProfile::signalUpdateAdjustUI, which refreshes the
// pane. Every handler does nothing while no camera is open. GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class CameraAdjustUI;
}

class PANELDECK_EXPORT CameraAdjustUI : public DockShell
{
    Q_OBJECT
public:
    explicit CameraAdjustUI(QWidget* parent = nullptr);
    ~CameraAdjustUI() override;

    void UpdatePanelDeck() override;
    // A GenICam camera without the custom interface offers the pane only
    // when it is monochrome; every other camera (and no camera) offers it.
    bool IsSupport() override;

public slots:
    void sltUpdate();

private slots:
    void on_horizontalSliderHue_valueChanged(int value);
    void on_horizontalSliderSaturation_valueChanged(int value);
    void on_horizontalSliderLight_valueChanged(int value);
    void on_horizontalSliderContrast_valueChanged(int value);
    void on_horizontalSliderGamma_valueChanged(int value);
    void on_horizontalSliderSharpness_valueChanged(int value);
    void on_horizontalSliderStrength_valueChanged(int value);
    void on_horizontalSliderBlacklevel_valueChanged(int value);
    void on_checkBoxUSM_clicked(bool checked);
    void on_horizontalSliderAmount_valueChanged(int value);
    void on_horizontalSliderThreshold_valueChanged(int value);
    void on_checkBoxNegative_clicked(bool checked);
    void on_checkBoxMono_clicked(bool checked);
    void on_checkBoxHDR_clicked(bool checked);
    void on_pushButtonDefault_clicked();

private:
    // Visibility of the rows and boxes, slider ranges (per camera).
    void InitControls();
    // Reads every value back from the camera and the manager.
    void UpdateUI();
    void SetBlockSignal(bool block);

    Ui::CameraAdjustUI* ui; // owned
};
