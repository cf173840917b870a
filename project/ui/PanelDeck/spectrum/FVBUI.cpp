/*
 * Carries the pane's clicks and typed rows to SpectrumUIManager and shows what that manager holds.
 * A handler writes its value and then runs UpdateUI, which reads the settings back, so the
 * controls show the kept state and not the entered one. UpdateUI also runs when binning changes,
 * on the hub's queued signal and when the band is moved elsewhere. Speeding up goes further than a
 * setting: it also sends LiveView a region made of whole four-row groups.
 */
#include "FVBUI.h"

#include "ui_FVBUI.h"

#include "BinningManager.h"
#include "DeviceCore.h"
#include "LiveView.h"
#include "NoticeBox.h"
#include "NotifyIds.h"
#include "PanelDeckLog.h"
#include "ROIManager.h"
#include "SettingsHub.h"
#include "ShotStore.h"
#include "SpectrumCameraPrep.h"
#include "SpectrumUIManager.h"
#include "WaveDesk.h"

#include <QSignalBlocker>

namespace {
// Rows of a sped-up band: the camera reads whole groups of four rows.
constexpr int kSpeedingRowStep = 4;
} // namespace

FVBUI::FVBUI(QWidget* parent) : DockShell(parent), ui(new Ui::FVBUI)
{
    // setupUi also connects the on_ slots to their widgets by name, so renaming a widget or such a
    // slot cuts the link without a compile error.
    ui->setupUi(this);
    paneType = PANE_FVB;
    SetFrameLayout(ui->verticalLayoutUI, true);

    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateMeasurePanelDeck, this, &FVBUI::slotUpdateUI,
            Qt::QueuedConnection);
    // editingFinished comes on Enter or when focus leaves the box, so half-typed rows are not sent
    // to the manager.
    connect(ui->spinBoxTop, &QSpinBox::editingFinished, this, &FVBUI::slotSpinboxTopEditingFinished);
    connect(ui->spinBoxBottom, &QSpinBox::editingFinished, this, &FVBUI::slotSpinboxBottomEditingFinished);
    connect(BinningManager::GetInstance(), &BinningManager::signalBinningChanged, this, &FVBUI::slotUpdateUI);
}

FVBUI::~FVBUI() { delete ui; }

void FVBUI::UpdatePanelDeck() { UpdateUI(); }

bool FVBUI::IsSupport() { return SettingsHub::GetInstance()->GetViewType() == SettingsHub::CameraView; }

void FVBUI::UpdateObserver(int message, void*)
{
    if (message == NotifyId::FvbAreaChanged)
        UpdateUI();
}

void FVBUI::slotUpdateUI() { UpdateUI(); }

void FVBUI::slotSpinboxTopEditingFinished()
{
    SpectrumUIManager::GetInstance()->SetTop(ui->spinBoxTop->value());
    UpdateUI();
}

void FVBUI::slotSpinboxBottomEditingFinished()
{
    SpectrumUIManager::GetInstance()->SetBottom(ui->spinBoxBottom->value());
    UpdateUI();
}

void FVBUI::on_checkBoxOn_clicked(bool checked)
{
    if (checked) {
        spectrumpanes::PrepareCameraForSpectrum();
        SpectrumUIManager::GetInstance()->SetDirectionHorizontal();
        WaveDesk::GetInstance()->UpdateSpectrumSharpnessMeter();
    }
    SpectrumUIManager::GetInstance()->SetFVBOnFlag(checked ? 1 : 0);
    // This pane's own connection to the signal is queued, so the direct UpdateUI below refreshes
    // it first and the slot repeats that later.
    emit SettingsHub::GetInstance()->signalUpdateMeasurePanelDeck();
    UpdateUI();
}

void FVBUI::on_radioButtonFVB_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetFVBModeAll();
    UpdateUI();
}

void FVBUI::on_radioButtonAutoFVB_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetFVBModeAuto();
    UpdateUI();
}

void FVBUI::on_checkBoxManualFVB_clicked(bool checked)
{
    SpectrumUIManager::GetInstance()->SetManualFlag(checked);
    UpdateUI();
}

void FVBUI::on_checkBoxSpeedingUp_clicked(bool checked)
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const HVCAM_FRAME* frame = ShotStore::GetInstance()->GetCurrentFrame();
    // Clearing the two low bits below rounds down to a multiple of four: a band of 10-20 has 11
    // rows and gives 8, a band of 10-12 has 3 and gives 0.
    const int top = spectrum->GetTop();
    // Whole groups of four rows of the band; fewer than four rows leave none.
    const int height = (spectrum->GetBottom() - top + 1) & ~(kSpeedingRowStep - 1);
    if (checked && (!frame || height <= 0)) {
        // A readout of no rows (or no camera to read from): nothing is sent.
        qCWarning(lcPanelDeck, "FVBUI: speeding up refused, band %d-%d", top, spectrum->GetBottom());
        // The click has already ticked the box; reading the unchanged flag back puts it right.
        UpdateUI();
        if (frame)
            NoticeBox::about(this, tr("Warning"), tr("Speeding up needs a band of at least 4 rows."));
        return;
    }
    spectrum->SetSpeedingUpFlag(checked);

    // Starting from the current record keeps the fields that are not set below.
    HLCAM_ROI_ATTR record = ROIManager::GetInstance()->GetROIAttr();
    record.bEnable = checked ? 1 : 0;
    record.nHOffset = 0;
    record.nVOffset = top;
    record.nWidth = frame ? frame->width : record.nWidth;
    // The band is cut to the rows that are read: 10-20 becomes 10-17. Switching off with that band
    // finds 8 rows again and leaves the bottom at 17.
    spectrum->SetBottom(top + height - 1);
    record.nHeight = height;
    LiveView::GetInstance()->SetROIAttr(&record, true);
    UpdateUI();
}

void FVBUI::UpdateUI()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const QSignalBlocker blockTop(ui->spinBoxTop);
    const QSignalBlocker blockBottom(ui->spinBoxBottom);
    const QSignalBlocker blockOn(ui->checkBoxOn);
    const QSignalBlocker blockSpeeding(ui->checkBoxSpeedingUp);
    const QSignalBlocker blockManual(ui->checkBoxManualFVB);

    const bool on = spectrum->GetFVBOnFlag();
    ui->checkBoxOn->setChecked(on);
    ui->widgetAreaSelection->setVisible(on);

    // The radio buttons need no blocker: setChecked emits toggled, not clicked, so their handlers
    // do not run.
    ui->radioButtonFVB->setChecked(spectrum->IsFVBModeAll());
    ui->radioButtonAutoFVB->setChecked(spectrum->IsFVBModeAuto());
    ui->checkBoxManualFVB->setEnabled(spectrum->IsFVBModeAuto());
    ui->checkBoxManualFVB->setChecked(spectrum->GetManualFlag());

    const bool speeding = spectrum->GetSpeedingUpFlag();
    // Typed rows are locked during speeding up because the region sent to the camera was worked
    // out from them.
    const bool rowsByHand = spectrum->GetManualFlag() && !speeding;
    ui->spinBoxTop->setValue(spectrum->GetTop());
    ui->spinBoxBottom->setValue(spectrum->GetBottom());
    ui->spinBoxTop->setEnabled(rowsByHand);
    ui->spinBoxBottom->setEnabled(rowsByHand);
    // The band lies in the full frame: its last row bounds the bottom box.
    // Without a camera (or before its first frame record) the bound stays.
    if (!speeding) {
        const HVCAM_FRAME* frame = ShotStore::GetInstance()->GetCurrentFrame();
        if (frame && frame->height > 0)
            ui->spinBoxBottom->setMaximum(frame->height - 1);
    }

    ui->checkBoxSpeedingUp->setChecked(speeding);
    ui->groupBoxAreaSelection->setEnabled(!speeding);
    // Open binning and a missing camera both rule out speeding up; signalBinningChanged keeps this
    // state up to date.
    DeviceCore* camera = DeviceCore::GetInstance();
    ui->checkBoxSpeedingUp->setEnabled(camera && !camera->IsAnyBinOpen());
}
