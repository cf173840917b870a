#pragma once
// The binning pane ("Binning"): summation binning 1x1 to 4x4 through the
// camera's capability, and free binning with separate horizontal and
// vertical factors, the square coupling, the sum / average mode and the
// extended dynamic range switch; each group shows only where the camera has
// it.
//
// The pane keeps no binning state: each control goes through LiveView (which
// stops the preview around the change) to BinningManager, and the refresh
// reads the manager and the camera back with the controls' signals blocked,
// so a refresh never writes to the camera. GUI thread only; the save
// thread's running flag arrives queued.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class BinningUI;
}

class PANELDECK_EXPORT BinningUI : public DockShell
{
    Q_OBJECT
public:
    explicit BinningUI(QWidget* parent = nullptr);
    ~BinningUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;
    int GetUIGroup() override;

public slots:
    void sltUpdate();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_radioButtonBin1_clicked();
    void on_radioButtonBin2_clicked();
    void on_radioButtonBin3_clicked();
    void on_radioButtonBin4_clicked();
    void on_checkBoxExtendDynamicRange_clicked(bool checked);
    void on_spinBoxHorizontal_valueChanged(int);
    void on_spinBoxVertical_valueChanged(int);
    void on_comboBoxBinningMode_currentIndexChanged(int index);
    void on_checkBoxSquare_clicked(bool checked);

private:
    void SetSummation(int factor);
    // Applies both free-binning factors while `changed` is disabled.
    void ApplyFactors(QWidget* changed);

    Ui::BinningUI* ui; // owned
};
