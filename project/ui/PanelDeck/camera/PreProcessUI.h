#pragma once
// The pre-processing pane of the live image ("Pre-Processing"): the
// camera's defect pixel correction level and 3D noise level, its flat-field
// calibration (switch and wizard), the live dark-field correction of the
// acquisition loop (switch, frames, wizard, import and export of the
// coefficient file), and the embedded background subtraction and image
// arithmetic widgets.
//
// The pane keeps nothing: the camera, DarkFieldCorrectManager,
// ImageCalculateManager and DeviceProfile hold every value, and the
// refresh reads them back with the value controls' signals blocked. The
// wizard buttons follow the start and stop of the live preview.
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

class MathUI;
class SubtractBackgroudUI;

namespace Ui {
class PreProcessUI;
}

class PANELDECK_EXPORT PreProcessUI : public DockShell
{
    Q_OBJECT
public:
    explicit PreProcessUI(QWidget* parent = nullptr);
    ~PreProcessUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

signals:
    void sglUpdate();

public slots:
    void slotUpdateUI();

private slots:
    void on_horizontalSliderDPC_valueChanged(int value);
    void on_horizontalSliderNoise3D_valueChanged(int value);
    void on_checkBoxFlatFieldCorrect_clicked(bool checked);
    void on_pushButtonFlatFieldCorrectWizard_clicked();
    void on_checkBoxDarkfieldCorrect_clicked(bool checked);
    void on_pushButtonDarkfieldCorrect_clicked();
    void on_spinBoxDarkfieldCorrectFrameNumber_valueChanged(int value);
    void on_pushButtonImport_clicked();
    void on_pushButtonExport_clicked();

private:
    void UpdateSupportUI();
    void UpdateValueUI();

    Ui::PreProcessUI* ui; // owned
    SubtractBackgroudUI* subtractBackground; // child widget
    MathUI* math;                            // child widget
};
