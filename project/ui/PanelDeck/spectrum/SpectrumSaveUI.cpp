/*
 * Control changes go to a setter and end in one common refresh, which also answers the signals for
 * changed save settings, measurement and multi-track. The save button has its own function,
 * because three routes decide its state: the refresh, the click that starts a save, and the queued
 * report from the save thread. Each of them passes on whether a save is unfinished, and the
 * function adds the camera and track conditions. The frame count goes through the save settings
 * when it is typed and again just before a save starts.
 */
#include "SpectrumSaveUI.h"

#include "ui_SpectrumSaveUI.h"

#include "BackgroundImageWarning.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "SettingsHub.h"
#include "SpectrumSaveFrames.h"
#include "SpectrumStitchUIManager.h"
#include "SpectrumUIManager.h"

#include <QApplication>
#include <QFileDialog>
#include <QSignalBlocker>

SpectrumSaveUI::SpectrumSaveUI(QWidget* parent) : DockShell(parent), ui(new Ui::SpectrumSaveUI)
{
    ui->setupUi(this);
    paneType = PANE_SPECTRUM_SAVE;
    SetFrameLayout(ui->verticalLayoutUI, true);

    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    connect(spectrum, &SpectrumUIManager::SignalSpectralSaveUpdate, this, &SpectrumSaveUI::slotSpectralSaveUpdate);
    // Queued, so the refresh runs from the event loop after the emitter has returned.
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateMeasurePanelDeck, this,
            &SpectrumSaveUI::slotUpdateUI, Qt::QueuedConnection);
    connect(SpectrumStitchUIManager::GetInstance(), &SpectrumStitchUIManager::SlotStitchFinished, this,
            &SpectrumSaveUI::slotStitchFinish);
    connect(spectrum, &SpectrumUIManager::SignalMultiTrackOnFlagChanged, this,
            &SpectrumSaveUI::slotMultiTrackOnFlagChanged);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &SpectrumSaveUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

SpectrumSaveUI::~SpectrumSaveUI() { delete ui; }

void SpectrumSaveUI::UpdatePanelDeck() { UpdateUI(); }

bool SpectrumSaveUI::IsSupport() { return SettingsHub::GetInstance()->GetViewType() == SettingsHub::CameraView; }

void SpectrumSaveUI::slotSpectralSaveUpdate() { UpdateUI(); }

void SpectrumSaveUI::slotUpdateUI() { UpdateUI(); }

void SpectrumSaveUI::slotStitchFinish(QString) {}

void SpectrumSaveUI::slotMultiTrackOnFlagChanged() { UpdateUI(); }

// If the first save's false arrives while a second save is being written, the test is false ||
// true and the button stays off.
void SpectrumSaveUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    // The report comes queued: the end of the last save may arrive after the
    // next one has started.
    UpdateSaveButton(saveRunning || !FrameSaveManager::GetInstance()->IsSaveFinished());
}

// The kept count can be lower than the typed one: if 500 is typed and 200 fit, 200 is stored and
// the refresh puts 200 in the box. Without a camera the typed value is dropped and the box returns
// to the stored count.
void SpectrumSaveUI::on_spinBoxNumber_valueChanged(int value)
{
    if (spectrumpanes::HasCamera())
        SpectrumUIManager::GetInstance()->SetSaveNumber(spectrumpanes::SetSaveFrameCount(value));
    UpdateUI();
}

void SpectrumSaveUI::on_pushButtonSave_clicked(bool)
{
    if (!spectrumpanes::HasCamera()) {
        UpdateUI();
        return;
    }
    FileSaveManager::GetInstance()->SetTotalFrameChecked(true);
    // The count is worked out again because free memory and disk space may have changed since it
    // was typed.
    SpectrumUIManager::GetInstance()->SetSaveNumber(spectrumpanes::SetSaveFrameCount(SpectrumUIManager::GetInstance()->GetSaveNumber()));
    LiveView::GetInstance()->SpectrunDataSave();
    // Off from the click on: the save thread's report of its start comes
    // queued, and a short save may have ended before it; a click in between
    // would be refused without a word.
    UpdateSaveButton(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

QString SpectrumSaveUI::ChooseSpectrumFile()
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("Choose open path"),
                                        FileSaveManager::GetInstance()->GetSavePath(), "spe Files(*.spe)");
}

void SpectrumSaveUI::on_pushButtonBackground_clicked(bool)
{
    const QString file = ChooseSpectrumFile();
    if (file.isEmpty())
        return;
    SpectrumUIManager::GetInstance()->SetBackgroundPath(file);
    UpdateUI();
}

void SpectrumSaveUI::on_pushButtonReference_clicked(bool)
{
    const QString file = ChooseSpectrumFile();
    if (file.isEmpty())
        return;
    SpectrumUIManager::GetInstance()->SetReferencePath(file);
    UpdateUI();
}

// The value is a Qt check state, 0 when clear and 2 when ticked. The signal fires for setChecked
// too, which is why the refresh blocks it; otherwise restoring the box after a failed switch would
// call the setter again.
void SpectrumSaveUI::on_checkBoxBackground_stateChanged(int value)
{
    const int code = SpectrumUIManager::GetInstance()->SetBackgroundFlag(value != 0);
    // The code is passed on only when switching on; switching off shows no warning.
    if (value != 0)
        ShowBackgroundImageWarning(this, code);
    // A switch that failed leaves the subtraction off: the box shows that.
    UpdateUI();
}

void SpectrumSaveUI::on_checkBoxReference_stateChanged(int value)
{
    const int code = SpectrumUIManager::GetInstance()->SetReferenceFlag(value != 0);
    if (value != 0)
        ShowBackgroundImageWarning(this, code);
    UpdateUI();
}

void SpectrumSaveUI::on_checkBoxTIF_clicked(bool checked)
{
    SpectrumUIManager::GetInstance()->SetSaveTIFFlag(checked);
    UpdateUI();
}

void SpectrumSaveUI::on_checkCSV_clicked(bool checked)
{
    SpectrumUIManager::GetInstance()->SetSaveCSVFlag(checked);
    UpdateUI();
}

// saveRunning must cover the finishing step, not just the thread. An empty track list counts only
// while multi-track is on: with it off, zero tracks have no effect; with it on, they disable the
// button whatever the other conditions are.
void SpectrumSaveUI::UpdateSaveButton(bool saveRunning)
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    bool enabled = !saveRunning && spectrumpanes::HasCamera();
    if (spectrum->GetMultiTrackOnFlag())
        enabled = enabled && !spectrum->GetMultiTrackList().isEmpty();
    ui->pushButtonSave->setEnabled(enabled);
}

void SpectrumSaveUI::UpdateUI()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // The blocks last to the end of the function. Without them, a changed frame count set here
    // would switch RAM saving on and set the count again from a mere refresh.
    const QSignalBlocker blockBackground(ui->checkBoxBackground);
    const QSignalBlocker blockReference(ui->checkBoxReference);
    const QSignalBlocker blockNumber(ui->spinBoxNumber);
    const QSignalBlocker blockTIF(ui->checkBoxTIF);
    const QSignalBlocker blockCSV(ui->checkCSV);

    ui->spinBoxNumber->setValue(spectrum->GetSaveNumber());
    ui->spinBoxNumber->setEnabled(spectrumpanes::HasCamera());
    ui->lineEditBackground->setText(spectrum->GetBackgroundPath());
    ui->lineEditReference->setText(spectrum->GetReferencePath());
    ui->checkBoxTIF->setChecked(spectrum->GetSaveTIFFlag());
    ui->checkCSV->setChecked(spectrum->GetSaveCSVFlag());
    // Reads the texts set just above and so must follow them: a box becomes usable only once its
    // file is chosen.
    ui->checkBoxReference->setEnabled(!ui->lineEditReference->text().isEmpty());
    ui->checkBoxBackground->setEnabled(!ui->lineEditBackground->text().isEmpty());
    // A save counts as running until its finishing step has run, not only
    // while its thread does: a start is refused until then, and the writer's
    // own updates refresh this pane between the two.
    UpdateSaveButton(!FrameSaveManager::GetInstance()->IsSaveFinished());
    ui->checkBoxReference->setChecked(spectrum->GetReferenceFlag());
    ui->checkBoxBackground->setChecked(spectrum->GetBackgroundFlag());
}
