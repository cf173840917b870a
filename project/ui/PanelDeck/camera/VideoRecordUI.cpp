#include "VideoRecordUI.h"

#include "ui_VideoRecordUI.h"

#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "PaneManagers.h"
#include "TriggerManager.h"
#include "VideoConfigDialog.h"

namespace {
using panes::Files;
using panes::IsInternalTrigger;
} // namespace

VideoRecordUI::VideoRecordUI(QWidget* parent) : QWidget(parent), ui(new Ui::VideoRecordUI)
{
    ui->setupUi(this);
    connect(LiveView::GetInstance(), &LiveView::signalImageSizeChanged, this, &VideoRecordUI::slotUpdateUI);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &VideoRecordUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

VideoRecordUI::~VideoRecordUI() { delete ui; }

void VideoRecordUI::slotUpdateUI()
{
    const bool internal = IsInternalTrigger();
    setEnabled(internal);
    if (!internal)
        return;
    ui->radioButtonMov->hide();
    // A stored MOV checks the hidden button, which leaves the others unchecked.
    const int format = Files()->GetVideoFormat();
    QRadioButton* formats[] = {ui->radioButtonAVI, ui->radioButtonMP4, ui->radioButtonWMA, ui->radioButtonMov};
    for (int i = 0; i < 4; ++i) {
        if (i == format)
            formats[i]->setChecked(true);
    }
    ui->checkBoxAutoStop->setChecked(Files()->IsAutoStop());
    ui->checkBoxRecordVoice->hide();
    // Running until the save's finishing step has run (a start is refused
    // until then), not only while its thread does.
    UpdateRunningState(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void VideoRecordUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    // The report comes queued: the end of the last save may arrive after the
    // next one has started.
    if (IsInternalTrigger())
        UpdateRunningState(saveRunning || !FrameSaveManager::GetInstance()->IsSaveFinished());
}

void VideoRecordUI::UpdateRunningState(bool running)
{
    ui->widget->setEnabled(!running);
    ui->checkBoxAutoStop->setEnabled(!running);
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    // During a capture or a time-lapse series this button cannot stop it.
    ui->pushButtonVideoRecord->setEnabled(!running || saver->IsNormalRecord());
    ui->pushButtonVideoRecord->setChecked(false);
    if (!saver->IsNormalRecord())
        return;
    ui->pushButtonVideoRecord->setChecked(running);
    ui->pushButtonVideoRecord->setText(running ? tr("Stop") : tr("Record"));
}

void VideoRecordUI::on_radioButtonAVI_clicked() { Files()->SetVideoFormat(0); }

void VideoRecordUI::on_radioButtonMP4_clicked() { Files()->SetVideoFormat(1); }

void VideoRecordUI::on_radioButtonWMA_clicked() { Files()->SetVideoFormat(2); }

void VideoRecordUI::on_radioButtonMov_clicked() { Files()->SetVideoFormat(3); }

void VideoRecordUI::on_pushButtonVideoConfig_clicked()
{
    VideoConfigDialog dialog(this);
    dialog.exec();
}

void VideoRecordUI::on_checkBoxAutoStop_clicked(bool checked)
{
    Files()->SetAutoStopChecked(checked);
    slotUpdateUI();
}

void VideoRecordUI::on_pushButtonVideoRecord_clicked(bool /*checked*/)
{
    LiveView::GetInstance()->FrameSave(true, false);
    // A refused start (no disk space) sends no running signal: the button
    // shows the state as it is now.
    onFrameSaveThreadRunningChanged(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void VideoRecordUI::on_checkBoxRecordAudio_clicked(bool checked) { Files()->SetRecordVoiceFlag(checked); }
