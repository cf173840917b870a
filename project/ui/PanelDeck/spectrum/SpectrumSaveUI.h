#pragma once
// The spectrum save pane ("Save"): how many spectra the next save writes,
// whether TIF and CSV copies are written beside the SPE file, the start of
// that save, and the background and reference spectrum files subtracted from
// the spectra while their boxes are checked.
//
// The pane keeps no settings: each control calls one setter of the spectrum
// or save settings and the refresh reads the kept values back with the
// controls' signals blocked. "Save" is disabled from the click that starts a
// save until that save has finished, while multi-track is on without a
// track, and without an open camera (no frame size to count with). Camera
// view only. GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class SpectrumSaveUI;
}

class PANELDECK_EXPORT SpectrumSaveUI : public DockShell
{
    Q_OBJECT
public:
    explicit SpectrumSaveUI(QWidget* parent = nullptr);
    ~SpectrumSaveUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

public slots:
    void slotSpectralSaveUpdate();
    void slotUpdateUI();
    void slotStitchFinish(QString filePath);
    void slotMultiTrackOnFlagChanged();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_spinBoxNumber_valueChanged(int value);
    void on_pushButtonSave_clicked(bool checked);
    void on_pushButtonBackground_clicked(bool checked);
    void on_pushButtonReference_clicked(bool checked);
    void on_checkBoxBackground_stateChanged(int value);
    void on_checkBoxReference_stateChanged(int value);
    void on_checkBoxTIF_clicked(bool checked);
    void on_checkCSV_clicked(bool checked);

private:
    void UpdateUI();
    void UpdateSaveButton(bool saveRunning);
    // An existing SPE file chosen by the user; empty when cancelled.
    QString ChooseSpectrumFile();

    Ui::SpectrumSaveUI* ui; // owned
};
