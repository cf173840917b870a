/*
 * Drives focus assistance by setting flags in SpectrumUIManager and reading them back in UpdateUI.
 * Crosshair lines and spectral selection compete: the handler that switches one of them on clears
 * the flag of the other. The selection mode is tied to them, since the crosshair goes with all and
 * a click on manual turns spectral selection on. Switching focus assistance on also prepares an
 * open camera and picks the general display mode.
 */
#include "SpectrumFocusUI.h"

#include "ui_SpectrumFocusUI.h"

#include "SettingsHub.h"
#include "SpectrumCameraPrep.h"
#include "SpectrumSaveFrames.h"
#include "SpectrumUIManager.h"
#include "WaveDesk.h"

namespace {
// These numbers go to SetSpectrumSelectionMode and are compared with what GetSpectrumSelectionMode
// returns, so they must match the manager's own.
constexpr int kSelectAll = 0;
constexpr int kSelectManual = 1;
} // namespace

SpectrumFocusUI::SpectrumFocusUI(QWidget* parent) : DockShell(parent), ui(new Ui::SpectrumFocusUI)
{
    ui->setupUi(this);
    paneType = PANE_SPECTRUM_FOCUS;
    SetFrameLayout(ui->verticalLayoutUI, true);
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateMeasurePanelDeck, this,
            &SpectrumFocusUI::slotUpdateUI, Qt::QueuedConnection);
}

SpectrumFocusUI::~SpectrumFocusUI() { delete ui; }

void SpectrumFocusUI::UpdatePanelDeck() { UpdateUI(); }

bool SpectrumFocusUI::IsSupport() { return SettingsHub::GetInstance()->GetViewType() == SettingsHub::CameraView; }

void SpectrumFocusUI::slotUpdateUI() { UpdateUI(); }

void SpectrumFocusUI::on_checkBoxFocusAssistance_clicked(bool checked)
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    spectrum->SetFocusAssitanceFlag(checked);
    spectrum->SetAssitanceLinesFlag(checked);
    spectrum->SetSpectrumSelectionModeAll();
    if (checked) {
        // Binning and the region belong to an open camera; without one
        // there is nothing to read or switch off.
        if (spectrumpanes::HasCamera())
            spectrumpanes::PrepareCameraForSpectrum();
        spectrum->SetDisplayModeGeneral();
    } else {
        // Only the meter is updated on switching off; the binning, region and display mode set on
        // switching on stay as they are.
        WaveDesk::GetInstance()->UpdateSpectrumSharpnessMeter();
    }
    emit SettingsHub::GetInstance()->signalUpdateMeasurePanelDeck();
    UpdateUI();
}

void SpectrumFocusUI::on_checkBoxCrosshairLines_clicked(bool checked)
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    spectrum->SetAssitanceLinesFlag(checked);
    if (checked) {
        spectrum->SetSpeSelectionFlag(false);
        spectrum->SetSpectrumSelectionModeAll();
    }
    UpdateUI();
}

// Runs for each step while the slider is dragged. UpdateUI sets the slider again, and without
// BlockSignal a value changed by the manager would call this handler from within itself.
void SpectrumFocusUI::on_horizontalSliderThreshold_valueChanged(int value)
{
    SpectrumUIManager::GetInstance()->SetThresholdValue(value);
    UpdateUI();
}

void SpectrumFocusUI::on_radioButtonAll_clicked(bool checked)
{
    SpectrumUIManager::GetInstance()->SetSpectrumSelectionMode(checked ? kSelectAll : kSelectManual);
    if (checked)
        SpectrumUIManager::GetInstance()->SetSpeSelectionFlag(false);
    UpdateUI();
}

void SpectrumFocusUI::on_checkBoxSpectralSelection_clicked(bool checked)
{
    SpectrumUIManager::GetInstance()->SetSpeSelectionFlag(checked);
    if (checked)
        SpectrumUIManager::GetInstance()->SetAssitanceLinesFlag(false);
    UpdateUI();
}

void SpectrumFocusUI::on_spinBoxMeasurementPosition_valueChanged(int value)
{
    SpectrumUIManager::GetInstance()->SetMeasurementPosition(value);
    UpdateUI();
}

void SpectrumFocusUI::on_radioButtonManual_clicked(bool checked)
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    spectrum->SetSpectrumSelectionMode(checked ? kSelectManual : kSelectAll);
    // Set whatever the value of checked, so manual mode starts with spectral selection on and the
    // crosshair off.
    spectrum->SetSpeSelectionFlag(true);
    spectrum->SetAssitanceLinesFlag(false);
    UpdateUI();
}

// Covers the slider and the spin box, whose valueChanged would call back into the handlers, and
// two check boxes. The radio buttons and the spectral selection box are left out; their handlers
// listen to clicked, which setChecked does not emit.
void SpectrumFocusUI::BlockSignal(bool value)
{
    ui->horizontalSliderThreshold->blockSignals(value);
    ui->spinBoxMeasurementPosition->blockSignals(value);
    ui->checkBoxFocusAssistance->blockSignals(value);
    ui->checkBoxCrosshairLines->blockSignals(value);
}

void SpectrumFocusUI::UpdateUI()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // The block is a plain switch, not a scoped one: a return added before the closing
    // BlockSignal(false) would leave these controls silent.
    BlockSignal(true);
    const bool on = spectrum->GetFocusAssitanceFlag();
    ui->widgetFocusAssistance->setVisible(on);
    ui->checkBoxFocusAssistance->setChecked(on);
    ui->checkBoxCrosshairLines->setChecked(spectrum->GetAssitanceLinesFlag());

    const int mode = spectrum->GetSpectrumSelectionMode();
    if (mode == kSelectAll)
        ui->radioButtonAll->setChecked(true);
    else if (mode == kSelectManual)
        ui->radioButtonManual->setChecked(true);
    // Reads the button that was set just above, so this has to follow the mode: mode 1 enables the
    // box, mode 0 disables it.
    ui->checkBoxSpectralSelection->setEnabled(ui->radioButtonManual->isChecked());
    ui->checkBoxSpectralSelection->setChecked(spectrum->GetSpeSelectionFlag());

    const int threshold = spectrum->GetThresholdValue();
    ui->horizontalSliderThreshold->setValue(threshold);
    ui->labelThreadValue->setText(QString::number(threshold));
    ui->spinBoxMeasurementPosition->setValue(spectrum->GetMeasurementPosition());
    BlockSignal(false);
}
