#pragma once
// The cooling pane ("Temperature Control"): the sensor temperature the camera
// reports, the cooling target, the TEC switch, the fan gear or the fan's
// on/off switch, the confirmations before the choices that can harm the
// camera (fan off under water cooling, TEC on in a vacuum chamber), the
// fogging warning of the models that need it and a latched over-temperature
// alarm.
//
// The pane keeps no camera setting: each control calls TemperatureManager and
// then re-reads it, and a refresh writes its values with the controls'
// signals blocked, so it never calls a setter. GUI thread only; the
// temperature readings come from the coordinator's status poll, queued.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class TemperatureUI;
}

class PANELDECK_EXPORT TemperatureUI : public DockShell
{
    Q_OBJECT
public:
    explicit TemperatureUI(QWidget* parent = nullptr);
    ~TemperatureUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

signals:
    void sglUpdate();
    void sglAlarmFPGA();

public slots:
    // The value refresh.
    void sltUpdate();
    // Shows the over-temperature message (modal).
    void sltAlarmFPGA();
    // One reading of the sensor temperature.
    void slotUpdateCurrentTemperature(double value);

private slots:
    void on_checkBoxTec_clicked(bool checked);
    void on_spinBoxCool_valueChanged(int value);
    void on_comboBoxFan_currentIndexChanged(int index);
    void on_checkBoxFan_clicked(bool checked);

private:
    // Visibility, the fan gear list and the target range from the camera.
    void Rebuild();
    // True when the user confirms that the water circulator runs.
    bool ConfirmWaterCooling();

    Ui::TemperatureUI* ui; // owned
    bool alarmRaised = false;  // latched for the current over-temperature episode
    bool alarmShowing = false; // while the alarm message is open
};
