#pragma once
// The auxiliary settings pane ("Auxiliary Setting"): the sensor test image,
// the work indicator light, the window heating, and the embedded mask,
// light-frequency and focus groups. Each control shows only when the camera
// supports it, writes through DeviceCore and reads the camera back.
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class AuxiliarySettingUI;
}

class CoverUI;
class FocusUI;
class LightFrequencyUI;

class PANELDECK_EXPORT AuxiliarySettingUI : public DockShell
{
    Q_OBJECT
public:
    explicit AuxiliarySettingUI(QWidget* parent = nullptr);
    ~AuxiliarySettingUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

public slots:
    void slotUpdateHardwareUI();

private slots:
    void on_comboBoxImageMode_currentIndexChanged(int index);
    void on_checkBoxWorkIndicatorLight_clicked(bool checked);
    void on_checkBoxWindowsHeating_clicked(bool checked);

private:
    // Which rows show, and the test-image list.
    void RebuildControls();
    // The switches' values and the light frequency.
    void UpdateValues();

    Ui::AuxiliarySettingUI* ui; // owned
    CoverUI* coverUI;           // child
    LightFrequencyUI* lightFrequencyUI; // child
    FocusUI* focusUI;           // child
};
