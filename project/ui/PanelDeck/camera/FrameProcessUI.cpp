/*
 * Shows the values held by ImageProcessManager and writes the user's changes back to it. Apart
 * from the frame count, a change takes the same round: the slot writes one value to the manager,
 * and UpdateValueUI then reads the values again with the boxes' signals blocked, so that showing a
 * value does not count as entering one. The end of that refresh also unblocks the boxes, which the
 * constructor left blocked.
 */
#include "FrameProcessUI.h"

#include "ui_FrameProcessUI.h"

#include "DeviceCore.h"
#include "FrameSaveManager.h"
#include "ImageProcessManager.h"
#include "PaneControls.h"
#include "SettingsHub.h"
#include "ShotPipeline.h"
#include "TriggerManager.h"

FrameProcessUI::FrameProcessUI(QWidget* parent) : QWidget(parent), ui(new Ui::FrameProcessUI)
{
    ui->setupUi(this);
    connect(this, &FrameProcessUI::sglUpdate, this, &FrameProcessUI::slotUpdateUI);
    // Blocked until the first refresh: before it the boxes show nothing of
    // the manager's and must not write to it.
    for (QWidget* box : {static_cast<QWidget*>(ui->comboBoxMode), static_cast<QWidget*>(ui->spinBoxFrames),
                         static_cast<QWidget*>(ui->spinBoxMinute), static_cast<QWidget*>(ui->spinBoxSecond),
                         static_cast<QWidget*>(ui->spinBoxMillisecond)})
        box->blockSignals(true);
    // Adding the first entry to an empty combo box makes it current and emits currentIndexChanged;
    // without the block above this would set the manager's mode to 0.
    ui->comboBoxMode->addItems({tr("Frame Integral"), tr("3D Denoise")});
    connect(TriggerManager::GetInstance(), &TriggerManager::signalTriggerModeChanged, this,
            &FrameProcessUI::slotUpdateUI);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &FrameProcessUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

FrameProcessUI::~FrameProcessUI() { delete ui; }

void FrameProcessUI::UpdateRangeUI()
{
    if (!DeviceCore::GetInstance())
        return;
    {
        // A new range can change the value in a box, and that change must not reach the manager as
        // a new time.
        const SignalsBlocked blocked({ui->comboBoxMode, ui->spinBoxFrames, ui->spinBoxMinute, ui->spinBoxSecond,
                                      ui->spinBoxMillisecond});
        ui->spinBoxSecond->setRange(0, 59);
        ui->spinBoxMillisecond->setRange(0, 999);
    }
    UpdateValueUI();
}

void FrameProcessUI::slotUpdateUI() { UpdateValueUI(); }

void FrameProcessUI::UpdateValueUI()
{
    const QList<QWidget*> boxes{ui->comboBoxMode, ui->spinBoxFrames, ui->spinBoxMinute, ui->spinBoxSecond,
                                ui->spinBoxMillisecond};
    for (QWidget* box : boxes)
        box->blockSignals(true);
    ImageProcessManager* manager = ImageProcessManager::GetInstance();
    const bool time = manager->IsTimeIntegral();
    const int mode = manager->GetMode();
    ui->comboBoxMode->setCurrentIndex(mode);
    // The radio buttons and the preview box are not among the blocked ones: their slots hang on
    // clicked, which setChecked does not emit.
    ui->radioButtonFrame->setChecked(!time);
    ui->spinBoxFrames->setValue(manager->GetFrames());
    ui->spinBoxFrames->setEnabled(ui->radioButtonFrame->isChecked());
    ui->radioButtonTime->setEnabled(mode == 0 && TriggerManager::GetInstance()->GetTriggerMode() == 0);
    ui->radioButtonTime->setChecked(time);
    ui->checkBoxPreview->setVisible(mode == 0);
    ui->checkBoxPreview->setChecked(manager->IsRealTimeDisplay());
    ui->widget->setEnabled(time);
    const int t = manager->GetIntegralTime();
    // 125250 ms is shown as 2 min, 125 % 60 = 5 s and 250 ms; CalculateIntegralTime puts the same
    // three numbers together again.
    ui->spinBoxMinute->setValue(t / 60000);
    ui->spinBoxSecond->setValue(t / 1000 % 60);
    ui->spinBoxMillisecond->setValue(t % 1000);
    for (QWidget* box : boxes)
        box->blockSignals(false);
    setEnabled(!ShotPipeline::GetInstance()->isRunning() && !FrameSaveManager::GetInstance()->isRunning());
}

void FrameProcessUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    // Uses the state carried by the signal instead of asking the save thread, which UpdateValueUI
    // does.
    setEnabled(!ShotPipeline::GetInstance()->isRunning() && !saveRunning);
}

void FrameProcessUI::on_comboBoxMode_currentIndexChanged(int index)
{
    ImageProcessManager::GetInstance()->SetMode(index);
    // The mode decides whether a time can be chosen and whether the preview box shows, so the
    // widget is refreshed at once.
    UpdateValueUI();
    SettingsHub::GetInstance()->UpdateCameraPanelDeck();
}

void FrameProcessUI::on_checkBoxPreview_clicked(bool checked)
{
    ImageProcessManager::GetInstance()->SetRealTimeDisplayChecked(checked);
    UpdateValueUI();
}

void FrameProcessUI::on_radioButtonFrame_clicked()
{
    ImageProcessManager::GetInstance()->SetTimeIntegralChecked(false);
    UpdateValueUI();
}

void FrameProcessUI::on_radioButtonTime_clicked()
{
    ImageProcessManager::GetInstance()->SetTimeIntegralChecked(true);
    UpdateValueUI();
}

void FrameProcessUI::on_spinBoxFrames_valueChanged(int value) { ImageProcessManager::GetInstance()->SetFrames(value); }

void FrameProcessUI::on_spinBoxMinute_valueChanged(int) { TimeChanged(); }
void FrameProcessUI::on_spinBoxSecond_valueChanged(int) { TimeChanged(); }
void FrameProcessUI::on_spinBoxMillisecond_valueChanged(int) { TimeChanged(); }

void FrameProcessUI::TimeChanged()
{
    // CalculateIntegralTime may correct the boxes and so re-enter this method; the outer call then
    // writes the corrected time once more.
    ImageProcessManager::GetInstance()->SetIntegralTime(CalculateIntegralTime());
    UpdateValueUI();
}

int FrameProcessUI::CalculateIntegralTime()
{
    const int t = (ui->spinBoxMinute->value() * 60 + ui->spinBoxSecond->value()) * 1000 + ui->spinBoxMillisecond->value();
    // The boxes are corrected with their signals on: the time slot runs
    // again with the corrected value.
    if (t > kMaxIntegralTimeMs) {
        // If the minute box allows 60, then 60 min 0 s 0 ms gives 3600000, one over the limit. The
        // boxes change one by one, so the nested runs write 3540000, 3599000 and then 3599999.
        ui->spinBoxMinute->setValue(59);
        ui->spinBoxSecond->setValue(59);
        ui->spinBoxMillisecond->setValue(999);
        return kMaxIntegralTimeMs;
    }
    // With all three boxes at 0 only the millisecond box changes, so the slot runs once more, with
    // 1.
    if (t < 1) {
        ui->spinBoxMinute->setValue(0);
        ui->spinBoxSecond->setValue(0);
        ui->spinBoxMillisecond->setValue(1);
        return 1;
    }
    return t;
}
