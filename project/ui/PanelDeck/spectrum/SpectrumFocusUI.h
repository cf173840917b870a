#pragma once
// The spectral focusing pane ("Spectral Focusing"): focus assistance (the
// live detection of spectral lines that helps focusing the spectrograph) on
// or off, with its crosshair lines, detection threshold, spectrum selection
// (all lines or one chosen by hand) and measurement position.
//
// The pane keeps no settings: each control calls one setter of the spectrum
// settings facade and every refresh reads all values back with the
// controls' signals blocked. Switching focus assistance on first sets the
// camera to read its whole sensor unbinned and the display mode to General.
// Camera view only. GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class SpectrumFocusUI;
}

class PANELDECK_EXPORT SpectrumFocusUI : public DockShell
{
    Q_OBJECT
public:
    explicit SpectrumFocusUI(QWidget* parent = nullptr);
    ~SpectrumFocusUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

private slots:
    void on_checkBoxFocusAssistance_clicked(bool checked);
    void on_checkBoxCrosshairLines_clicked(bool checked);
    void on_horizontalSliderThreshold_valueChanged(int value);
    void on_radioButtonAll_clicked(bool checked);
    void on_checkBoxSpectralSelection_clicked(bool checked);
    void on_spinBoxMeasurementPosition_valueChanged(int value);
    void on_radioButtonManual_clicked(bool checked);

public slots:
    void slotUpdateUI();
    // Blocks (or unblocks) the slider, the position box and the two check
    // boxes at the top; no refresh.
    void BlockSignal(bool value);

private:
    void UpdateUI();

    Ui::SpectrumFocusUI* ui; // owned
};
