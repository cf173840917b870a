#pragma once
// The calibration pane ("Calibration"): "Draw" asks the measuring tool pane
// (notification 11) for the calibration line; the line's length in pixels
// comes back with notification 9; Apply (behind the calibration password)
// turns the typed real length and unit into a new current calibration,
// announces it (notification 12) and removes the line. "Data Table" shows or
// hides the calibration table pane.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class CalibrationUI;
}

class PANELDECK_EXPORT CalibrationUI : public DockShell
{
    Q_OBJECT
public:
    explicit CalibrationUI(QWidget* parent = nullptr);
    ~CalibrationUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

private slots:
    void on_pushButtonCalibration_clicked(bool checked);
    void on_pushButtonApply_clicked();
    void on_checkBoxDataTable_clicked(bool checked);

private:
    Ui::CalibrationUI* ui; // owned
};
