#pragma once
// The "Light Frequency" group of the auxiliary settings pane: the mains
// frequency that the camera's exposure follows against flicker, 50 Hz (the
// minimum of the camera's light-frequency property), 60 Hz (its maximum) or
// DC (the power-frequency switch off; offered only where the property is
// not a 0/1 choice). Reads the camera back on each update. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

class QRadioButton;

namespace Ui {
class LightFrequencyUI;
}

class PANELDECK_EXPORT LightFrequencyUI : public QWidget
{
    Q_OBJECT
public:
    explicit LightFrequencyUI(QWidget* parent = nullptr);
    ~LightFrequencyUI() override;

    // Shows the group when the camera has the power-frequency switch and the
    // light-frequency property, then the value refresh; else hides it.
    void UpdateLightFrequencyUI();
    // Checks the button of the camera's present choice.
    void UpdateLightFrequencyValue();

private slots:
    void on_radioButton60Hz_clicked();
    void on_radioButton50Hz_clicked();
    void on_radioButtonDC_clicked();

private:
    // Switches the power frequency on at the property's maximum (60 Hz) or
    // minimum (50 Hz).
    void ChooseMains(bool sixty);
    // Checks `button` alone; null unchecks all three.
    void CheckOnly(QRadioButton* button);

    Ui::LightFrequencyUI* ui; // owned
};
