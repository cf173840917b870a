/*
 * Edits the time-lapse interval and starts or stops a series, while the interval itself stays in
 * FileSaveManager and the save in FrameSaveManager. A changed box goes through ApplyInterval,
 * which stores all three values and re-reads them with UpdateUI. The capture buttons call LiveView
 * and then use the same slot that receives the saver's queued signal, so both paths redraw the
 * buttons alike. No running flag is kept here; the saver is asked each time.
 */
#include "TimeLapseUI.h"

#include "ui_TimeLapseUI.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "PaneManagers.h"
#include "TriggerManager.h"

namespace {
using panes::Files;
using panes::IsInternalTrigger;
bool IsSupportTimeLapse()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    return camera && camera->IsSupportTimeLapse();
}
} // namespace

TimeLapseUI::TimeLapseUI(QWidget* parent) : QWidget(parent), ui(new Ui::TimeLapseUI)
{
    ui->setupUi(this);
    // Queued, so that a signal emitted on the save thread is handled on the GUI thread, where the
    // widgets may be touched.
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &TimeLapseUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

TimeLapseUI::~TimeLapseUI() { delete ui; }

void TimeLapseUI::UpdateUI()
{
    if (!IsSupportTimeLapse())
        return;
    const bool internal = IsInternalTrigger();
    // Outside internal trigger mode the whole widget is greyed out and keeps its last values.
    setEnabled(internal);
    if (!internal)
        return;
    // The boxes stay connected: each changed box stores the interval again,
    // which ends as it was read here.
    const FileSaveManager::TIME_MIN_S_MS interval = Files()->GetIntervalTime();
    // The local copy keeps the nested calls harmless. With 0 min 10 s in the boxes and 1 min 5 s
    // stored, this line stores 1 min 10 s through ApplyInterval, and the next line then sets 5 s
    // from the copy and stores 1 min 5 s.
    ui->spinBoxIntervalTimeMinute->setValue(interval.minute);
    ui->spinBoxIntervalTimeSecond->setValue(interval.second);
    ui->spinBoxIntervalTimeMillisecond->setValue(interval.millisecond);
    // Running until the save's finishing step has run (a start is refused
    // until then), not only while its thread does.
    UpdateRunningState(!FrameSaveManager::GetInstance()->IsSaveFinished());
    UpdateButtonsEnabled();
}

void TimeLapseUI::ApplyInterval()
{
    FileSaveManager::TIME_MIN_S_MS interval;
    interval.minute = ui->spinBoxIntervalTimeMinute->value();
    interval.second = ui->spinBoxIntervalTimeSecond->value();
    interval.millisecond = ui->spinBoxIntervalTimeMillisecond->value();
    Files()->SetIntervalTime(interval);
    UpdateButtonsEnabled();
    // Calls UpdateUI, which sets the boxes again; the recursion ends because setValue emits
    // nothing when the value is unchanged.
    UpdateUI();
}

void TimeLapseUI::on_spinBoxIntervalTimeMinute_valueChanged(int) { ApplyInterval(); }

void TimeLapseUI::on_spinBoxIntervalTimeSecond_valueChanged(int) { ApplyInterval(); }

void TimeLapseUI::on_spinBoxIntervalTimeMillisecond_valueChanged(int) { ApplyInterval(); }

void TimeLapseUI::on_pushButtonCaptureAsFrames_clicked(bool /*checked*/)
{
    // The first argument picks the output, false for single frames and true for video. The same
    // call serves for start and stop, so the button's checked state is ignored and the real state
    // is read back from the saver.
    LiveView::GetInstance()->FrameSave(false, true);
    // A refused start (no disk space) sends no running signal.
    onFrameSaveThreadRunningChanged(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void TimeLapseUI::on_pushButtonCaptureAsVideo_clicked(bool /*checked*/)
{
    LiveView::GetInstance()->FrameSave(true, true);
    onFrameSaveThreadRunningChanged(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void TimeLapseUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    if (!IsSupportTimeLapse() || !IsInternalTrigger())
        return;
    // The report comes queued: the end of the last save may arrive after the
    // next one has started.
    UpdateRunningState(saveRunning || !FrameSaveManager::GetInstance()->IsSaveFinished());
    UpdateButtonsEnabled();
}

void TimeLapseUI::UpdateRunningState(bool running)
{
    ui->frame->setEnabled(!running);
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    // A click may already have toggled the button, so both are cleared first and only the one
    // whose mode the saver reports follows the running state. setChecked emits no clicked signal,
    // so this redraw cannot start or stop a save.
    ui->pushButtonCaptureAsFrames->setChecked(false);
    if (saver->IsDelayCapture()) {
        ui->pushButtonCaptureAsFrames->setChecked(running);
        ui->pushButtonCaptureAsFrames->setText(running ? tr("Stop") : tr("Capture as Frames"));
    }
    ui->pushButtonCaptureAsVideo->setChecked(false);
    if (saver->IsDelayRecord()) {
        ui->pushButtonCaptureAsVideo->setChecked(running);
        ui->pushButtonCaptureAsVideo->setText(running ? tr("Stop") : tr("Record as Video"));
    }
}

void TimeLapseUI::UpdateButtonsEnabled()
{
    // Minutes, seconds and milliseconds are judged as one total: 0/0/0 disables both buttons,
    // 0/0/1 enables them.
    const bool enabled = FileSaveManager::GetTimeInMs(Files()->GetIntervalTime()) != 0;
    ui->pushButtonCaptureAsFrames->setEnabled(enabled);
    ui->pushButtonCaptureAsVideo->setEnabled(enabled);
}
