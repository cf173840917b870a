#pragma once
// The full vertical binning pane ("Full Vertical Binning"): FVB on or off,
// how the band is found (all rows, or around the detected spectral line,
// optionally with typed top and bottom rows) and speeding up, which narrows
// the camera's readout to the band.
//
// The pane keeps no settings: each control calls one setter of the spectrum
// settings facade and every refresh reads all values back with the
// controls' signals blocked. Switching FVB on first sets the camera to read
// its whole sensor unbinned and the direction to horizontal. Camera view
// only. GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class FVBUI;
}

class PANELDECK_EXPORT FVBUI : public DockShell
{
    Q_OBJECT
public:
    explicit FVBUI(QWidget* parent = nullptr);
    ~FVBUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;
    // Message 90 (the band changed elsewhere) refreshes; others are ignored.
    void UpdateObserver(int message, void* param) override;

public slots:
    void slotUpdateUI();
    void slotSpinboxTopEditingFinished();
    void slotSpinboxBottomEditingFinished();

private slots:
    void on_checkBoxOn_clicked(bool checked);
    void on_radioButtonFVB_clicked(bool);
    void on_radioButtonAutoFVB_clicked(bool);
    void on_checkBoxManualFVB_clicked(bool checked);
    void on_checkBoxSpeedingUp_clicked(bool checked);

private:
    void UpdateUI();

    Ui::FVBUI* ui; // owned
};
