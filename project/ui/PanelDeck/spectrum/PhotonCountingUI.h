#pragma once
// The photon counting pane ("Photon Counting"): photon counting on or off,
// the number of frames summed into one photon-count image, the photon energy
// and recognition range, and "Superposition", which saves at least that many
// spectra while the spectrum manager sums them into a 32-bit TIFF.
//
// The pane keeps no settings: each control calls one setter of the spectrum
// or save settings and the refresh reads the kept values back with the
// controls' signals blocked. Without an open camera (no frame size to count
// with) the frame count and "Superposition" are disabled. Camera view only.
// GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class PhotonCountingUI;
}

class PANELDECK_EXPORT PhotonCountingUI : public DockShell
{
    Q_OBJECT
public:
    explicit PhotonCountingUI(QWidget* parent = nullptr);
    ~PhotonCountingUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

public slots:
    void slotUpdateUI();
    void slotSpinBoxEditingFinished();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_checkBoxOn_clicked(bool checked);
    void on_pushButtonSuperposition_clicked();
    void on_lineEditEnergy_editingFinished();
    void on_lineEditRecognitionRange_editingFinished();

private:
    void UpdateUI();
    // Enabled with a camera, unless `saveRunning` or the last save has not
    // finished (a start is refused until then).
    void UpdateSuperpositionButton(bool saveRunning);

    Ui::PhotonCountingUI* ui; // owned
};
