#pragma once
// The ROI pane ("ROI"): the camera's readout region chosen as a centred
// preset fraction of the frame, as four typed numbers applied with "Set ROI"
// (the same button reads "Set Full" while a region is on and switches it
// off), or drawn on the live image ("Fast ROI"); and single or multiple
// regions on cameras that read out several.
//
// The pane keeps no ROI state: the region, the mode and the indexes live in
// ROIManager. Changes go through ROIManager, through LiveView (preview
// stopped around the change) or, for a typed region, through the
// coordinator's camera thread; every change comes back as an update signal
// and the refresh redraws all controls with their signals blocked. GUI
// thread only; signals of the camera thread and the save thread's running
// flag arrive queued.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class ROIUI;
}

class PANELDECK_EXPORT ROIUI : public DockShell
{
    Q_OBJECT
public:
    explicit ROIUI(QWidget* parent = nullptr);
    ~ROIUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

public slots:
    void slotStopManualROI();
    void slotUpdateUI();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_radioButtonPresetSize_clicked();
    void on_comboBoxPresetSize_currentIndexChanged(int index);
    void on_radioButtonManual_clicked();
    void on_comboBoxManual_currentIndexChanged(int index);
    void on_checkBoxManualROI_clicked(bool checked);
    void on_pushButtonSetROI_clicked();

private:
    Ui::ROIUI* ui; // owned
};
