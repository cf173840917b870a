#include "CapturePreviewUI.h"

#include "ui_CapturePreviewUI.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "ShellFrameLog.h"

namespace {

// A new object name takes effect once the style sheets are applied again.
void Rename(QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setStyleSheet(QString());
}

}  // namespace

CapturePreviewUI::CapturePreviewUI(QWidget* parent) : QWidget(parent), ui(new Ui::CapturePreviewUI)
{
    ui->setupUi(this);
    // Checked by the save state only: a click never leaves it toggled.
    ui->pushButtonCapture->setCheckable(true);
    // The save thread announces its start and end from its own side.
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &CapturePreviewUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
    slotUpdateUI();
    const QSize icon(CommonKit::GetActualSize(45), CommonKit::GetActualSize(45));
    ui->pushButtonCapture->setIconSize(icon);
    ui->pushButtonPreview->setIconSize(icon);
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalPreviewStateChanged, this,
            &CapturePreviewUI::slotUpdateUI);
}

CapturePreviewUI::~CapturePreviewUI() = default;

void CapturePreviewUI::slotUpdateUI()
{
    qCDebug(lcShellFrame, "CapturePreviewUI::UpdateUI()");
    const bool camera = DeviceCore::GetInstance() != nullptr;
    setEnabled(camera);
    if (!camera)
        return;
    const bool running = LiveView::GetInstance()->isRunning();
    Rename(ui->pushButtonPreview, running ? "pushButtonPreviewChecked" : "pushButtonPreview");
    ui->labelLive->setText(running ? tr("Stop") : tr("Live"));
    // A save runs until its finishing step has run (a start is refused until
    // then), not only while its thread does.
    SetCaptureState(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void CapturePreviewUI::SetCaptureState(bool saving)
{
    ui->pushButtonCapture->setChecked(saving);
    Rename(ui->pushButtonCapture, saving ? "pushButtonCaptureChecked" : "pushButtonCapture");
}

void CapturePreviewUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    // The report comes queued: the end of the last save may arrive after the
    // next one has started.
    if (DeviceCore::GetInstance())
        SetCaptureState(saveRunning || !FrameSaveManager::GetInstance()->IsSaveFinished());
}

void CapturePreviewUI::on_pushButtonCapture_clicked()
{
    LiveView::GetInstance()->FrameSave(false, false);
    // The click toggled the button; the save state decides (a cancelled
    // start leaves it unchecked, a stop keeps it until the save has
    // finished), from the click on: the save thread's report of its start
    // comes queued, and a short save may have ended before it.
    SetCaptureState(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void CapturePreviewUI::on_pushButtonPreview_clicked()
{
    LiveView* preview = LiveView::GetInstance();
    qCInfo(lcShellFrame, "[%s]: live button, preview %s", Q_FUNC_INFO, preview->isRunning() ? "running" : "stopped");
    if (preview->isRunning())
        preview->StopPreview();
    else
        preview->StartPreview();
    emit DeviceProfile::GetInstance()->signalPreviewStateChanged();
    qCInfo(lcShellFrame, "[%s]: preview now %s", Q_FUNC_INFO, preview->isRunning() ? "running" : "stopped");
}
