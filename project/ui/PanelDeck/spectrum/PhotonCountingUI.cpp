/*
 * Sets the photon counting values and starts a save whose frames SpectrumUIManager sums. The frame
 * count lives in two places, the save settings and the manager's target, and the handlers here
 * copy the count that the save settings kept into the target. Superposition sets that count, arms
 * the sum, starts the save through LiveView and disarms the sum if no start was reported during
 * the call. The button's state is worked out afresh on a refresh, on a save report and right after
 * a start attempt.
 */
#include "PhotonCountingUI.h"

#include "ui_PhotonCountingUI.h"

#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "PanelDeckLog.h"
#include "SettingsHub.h"
#include "SpectrumSaveFrames.h"
#include "SpectrumUIManager.h"

#include <QDoubleValidator>
#include <QSignalBlocker>

#include <algorithm>

PhotonCountingUI::PhotonCountingUI(QWidget* parent) : DockShell(parent), ui(new Ui::PhotonCountingUI)
{
    ui->setupUi(this);
    paneType = PANE_PHOTON_COUNTING;
    SetFrameLayout(ui->verticalLayoutUI, true);
    // The pane owns the one validator that both fields share. QLineEdit emits editingFinished only
    // for text its validator accepts, so an empty field does not reach the handlers.
    auto* validator = new QDoubleValidator(this);
    ui->lineEditEnergy->setValidator(validator);
    ui->lineEditRecognitionRange->setValidator(validator);

    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateMeasurePanelDeck, this,
            &PhotonCountingUI::slotUpdateUI, Qt::QueuedConnection);
    connect(ui->spinBoxNumber, &QSpinBox::editingFinished, this, &PhotonCountingUI::slotSpinBoxEditingFinished);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &PhotonCountingUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

PhotonCountingUI::~PhotonCountingUI() { delete ui; }

void PhotonCountingUI::UpdatePanelDeck() { UpdateUI(); }

bool PhotonCountingUI::IsSupport() { return SettingsHub::GetInstance()->GetViewType() == SettingsHub::CameraView; }

void PhotonCountingUI::slotUpdateUI() { UpdateUI(); }

void PhotonCountingUI::slotSpinBoxEditingFinished()
{
    if (spectrumpanes::HasCamera()) {
        // The save settings may keep another count than the typed one; passing the kept count on
        // makes the target agree with it.
        const int kept = spectrumpanes::SetSaveFrameCount(ui->spinBoxNumber->value());
        SpectrumUIManager::GetInstance()->SetTargetFrameCount(kept);
    }
    UpdateUI();
}

// A late false does not enable the button by itself, because UpdateSuperpositionButton also asks
// IsSaveFinished.
void PhotonCountingUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    // The report comes queued: the end of the last save may arrive after the
    // next one has started.
    UpdateSuperpositionButton(saveRunning);
}

void PhotonCountingUI::UpdateSuperpositionButton(bool saveRunning)
{
    // Not before the last save has finished: its start would be refused.
    ui->pushButtonSuperposition->setEnabled(!saveRunning && spectrumpanes::HasCamera() &&
                                            FrameSaveManager::GetInstance()->IsSaveFinished());
}

void PhotonCountingUI::on_checkBoxOn_clicked(bool checked)
{
    SpectrumUIManager::GetInstance()->SetPhotonCountingOnFlag(checked);
    UpdateUI();
}

void PhotonCountingUI::on_pushButtonSuperposition_clicked()
{
    if (!spectrumpanes::HasCamera()) {
        UpdateUI();
        return;
    }
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetRamSaveChecked(true);
    // With a target of 50 and a total of 200, 200 frames are requested. With a target of 300 and
    // the same total, 300 are requested; should only 250 be kept, the target becomes 250.
    const int target = spectrum->GetTargetFrameCount();
    const int current = files->GetTotalFrame();
    // At least the target; the target never exceeds the frames saved.
    spectrum->SetTargetFrameCount(spectrumpanes::SetSaveFrameCount(std::max(current, target)));
    // Arming comes before the save so that its first frames can already be summed.
    spectrum->StartSuperposition();
    files->SetRamSaveChecked(true);

    // The save may not start (too little disk space, a refused save path):
    // an accumulation left armed would sum the next, unrelated save.
    bool started = false;
    // A direct connection sets started inside the emit, before the check below; a queued one would
    // run too late. The lambda refers to a local variable, so no path may leave the function
    // before the disconnect.
    const QMetaObject::Connection watch =
        connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
                [&started](bool running) { started = started || running; }, Qt::DirectConnection);
    LiveView::GetInstance()->SpectrunDataSave();
    disconnect(watch);
    // Off from the click on: the save thread's report of its start comes
    // queued, and a short save may have ended before it.
    UpdateSuperpositionButton(false);
    if (!started) {
        qCInfo(lcPanelDeck, "PhotonCountingUI: the save did not start; photon counting disarmed");
        spectrum->SetOverlapFlag(false);
    }
}

// The text stays as typed until the next UpdateUI, which shows the kept value with two decimals:
// 1.2345 appears as 1.23.
void PhotonCountingUI::on_lineEditEnergy_editingFinished()
{
    SpectrumUIManager::GetInstance()->SetPhotonEnergy(ui->lineEditEnergy->text().toDouble());
}

void PhotonCountingUI::on_lineEditRecognitionRange_editingFinished()
{
    SpectrumUIManager::GetInstance()->SetRecognitionRange(ui->lineEditRecognitionRange->text().toDouble());
}

void PhotonCountingUI::UpdateUI()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const QSignalBlocker blockOn(ui->checkBoxOn);
    const QSignalBlocker blockNumber(ui->spinBoxNumber);
    const QSignalBlocker blockEnergy(ui->lineEditEnergy);
    const QSignalBlocker blockRange(ui->lineEditRecognitionRange);

    const bool on = spectrum->GetPhotonCountingOnFlag();
    ui->checkBoxOn->setChecked(on);
    ui->widget->setVisible(on);
    ui->spinBoxNumber->setValue(spectrum->GetTargetFrameCount());
    ui->lineEditEnergy->setText(QString::number(spectrum->GetPhotonEnergy(), 'f', 2));
    ui->lineEditRecognitionRange->setText(QString::number(spectrum->GetRecognitionRange(), 'f', 2));

    const bool camera = spectrumpanes::HasCamera();
    ui->spinBoxNumber->setEnabled(camera);
    // Passing false does not claim that no save is running; IsSaveFinished still keeps the button
    // off until the last one has ended.
    UpdateSuperpositionButton(false);
}
