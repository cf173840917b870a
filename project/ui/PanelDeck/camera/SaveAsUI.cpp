/*
 * Lets the user pick where captured frames go and how large both buffers are, and shows what the
 * managers hold afterwards. Handlers write a value to a manager; slotUpdateUI reads the state back
 * with the sliders' and spin box's signals blocked, so that a refresh is not taken for an edit.
 * Acquire counts take a longer way: the worker applies them, and its signal brings on the next
 * refresh. Between refreshes a timer redraws the bars, relying on saveRunning, which the refresh
 * and the save thread's signal both set, and on limitsShown, which a refresh sets once the slider
 * ranges are known.
 */
#include "SaveAsUI.h"

#include "ui_SaveAsUI.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "ShotStore.h"
#include "TriggerManager.h"

#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {
using panes::Files;
using panes::Camera;
bool IsSupportSaveTo() { return Camera() && Camera()->IsSupportSaveTo(); }

constexpr int kAcquireMinimum = 4;
constexpr int kWriteMinimum = 2;
constexpr int kAuto = 0;
constexpr int kManual = 1;
constexpr double kFullThreshold = 0.9;
constexpr int kStatusIntervalMs = 500;
} // namespace

SaveAsUI::SaveAsUI(QWidget* parent) : QWidget(parent), ui(new Ui::SaveAsUI), timer(new QTimer)
{
    ui->setupUi(this);
    {
        // setupUi has already connected the on_... slots by name. Adding items to an empty combo
        // box selects index 0, which is Auto, so without the blocker construction alone would
        // change both buffers.
        const QSignalBlocker blocker(ui->comboBoxRAMBufferSetType);
        ui->comboBoxRAMBufferSetType->addItems({tr("Auto"), tr("Manual")});
        ui->comboBoxRAMBufferSetType->setCurrentIndex(kManual);
    }
    // Each applied count stops and restarts the preview: only a released
    // handle applies.
    ui->horizontalSliderAcquireBuffer->setTracking(false);

    connect(timer, &QTimer::timeout, this, &SaveAsUI::slotUpdateRAMBufFrames);
    timer->start(kStatusIntervalMs);
    connect(&worker, &RAMBufferSetManager::signalUpdateUI, this, &SaveAsUI::slotUpdateUI);
    connect(LiveView::GetInstance(), &LiveView::signalImageSizeChanged, this, &SaveAsUI::slotUpdateUI);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &SaveAsUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

SaveAsUI::~SaveAsUI()
{
    // The timer was created without a parent, so Qt's object tree does not delete it.
    timer->stop();
    delete timer;
    delete ui;
    // `worker` waits for a run under way when it is destroyed.
}

QString SaveAsUI::CapacityText(int frames, int megabytes) const
{
    return QString::number(frames) + QLatin1Char(' ') + tr("fr.") + QStringLiteral(" / ") +
           QString::number(megabytes) + QStringLiteral(" MB");
}

void SaveAsUI::SetStatus(QProgressBar* bar, int value, int total)
{
    bar->setValue(value);
    bar->setFormat(QString::number(value) + QStringLiteral(" / ") + QString::number(total));
}

void SaveAsUI::on_radioButtonRAM_clicked()
{
    Files()->SetRamSaveChecked(true); // also switches auto stop on
    slotUpdateUI();
    emit signalUpdateUI();
}

void SaveAsUI::on_radioButtonDisk_clicked()
{
    Files()->SetRamSaveChecked(false);
    slotUpdateUI();
    emit signalUpdateUI();
}

void SaveAsUI::on_spinBoxFramesPerStack_valueChanged(int value) { Files()->SetFramesPerStack(value); }

void SaveAsUI::on_comboBoxRAMBufferSetType_currentIndexChanged(int index)
{
    // Auto acts once, at the moment it is chosen. The slider handlers switch the box to Manual,
    // which ends here and leaves their counts alone.
    if (index != kAuto)
        return;
    // About one second of frames in the camera's buffer, within the
    // acquire buffer's capacity (the slider's limit).
    const int rate = int(std::min(double(INT_MAX), FpsCalculateManager::GetInstance()->GetCameraFps()));
    // With a slider maximum of 50, 30.7 fps gives 30 frames, 120 fps gives 50, and 0.5 fps
    // truncates to 0 and is raised to 2.
    const int count = std::min(std::max(2, rate), ui->horizontalSliderAcquireBuffer->maximum());
    ApplyAcquireBufferFrames(count);
    Files()->SetWriteBufferFrames(ui->horizontalSliderWriteBuffer->maximum() / 2);
    slotUpdateUI();
}

void SaveAsUI::on_horizontalSliderAcquireBuffer_valueChanged(int value)
{
    qCDebug(lcPanelDeck, "on_horizontalSliderAcquireBuffer_valueChanged");
    ApplyAcquireBufferFrames(value);
    ui->comboBoxRAMBufferSetType->setCurrentIndex(kManual);
}

void SaveAsUI::on_horizontalSliderWriteBuffer_valueChanged(int value)
{
    // The label and bar are then filled from the count ShotStore reports, not from `value`.
    Files()->SetWriteBufferFrames(value);
    UpdateWriteBufferStatus();
    ui->comboBoxRAMBufferSetType->setCurrentIndex(kManual);
}

void SaveAsUI::on_horizontalSliderAcquireBuffer_sliderMoved(int position)
{
    // With tracking off, valueChanged waits for the release, so this only keeps the label in step
    // with the drag and applies nothing.
    ui->labelAcquireBufferCapacity->setText(CapacityText(position, Files()->GetAcquireBufferCapacity()));
}

void SaveAsUI::slotUpdateUI()
{
    DeviceCore* camera = Camera();
    // Without a supporting camera the controls keep their last state, and limitsShown is not set.
    if (!IsSupportSaveTo())
        return;
    FileSaveManager* files = Files();
    {
        const QSignalBlocker blocker(ui->comboBoxRAMBufferSetType);
        const bool bufferProcess = camera->IsSupportBufferProcess();
        ui->labelAcquireBufferStatus->setVisible(bufferProcess);
        ui->progressBarAcquireBufferStatus->setVisible(bufferProcess);
        const bool ram = files->IsRamSave();
        ui->radioButtonRAM->setChecked(ram);
        ui->radioButtonDisk->setChecked(!ram);
        {
            // The spin box clamps to its own range; unblocked, a stored count outside it would be
            // written back changed.
            const QSignalBlocker stackBlocker(ui->spinBoxFramesPerStack);
            ui->spinBoxFramesPerStack->setValue(files->GetFramesPerStack());
        }
        // A stack file exists only for raw sequences and TIFF.
        ui->spinBoxFramesPerStack->setEnabled(files->IsHvrFormatChecked() || files->IsTifFormatChecked());
        // Asked directly, because the queued running signal may not have been delivered yet.
        saveRunning = FrameSaveManager::GetInstance()->isRunning();
        setEnabled(!saveRunning);
        if (bufferProcess)
            ui->progressBarAcquireBufferStatus->setRange(0, camera->GetTotalBufferProcess());
    }
    {
        // setRange can move the value by itself. Unblocked, that would apply a new count, restart
        // the preview and turn Auto into Manual during a mere refresh.
        const QSignalBlocker blocker(ui->horizontalSliderAcquireBuffer);
        ui->horizontalSliderAcquireBuffer->setRange(kAcquireMinimum, ShotStore::GetInstance()->GetMaxAcquireBufferFrames());
        const int frames = TriggerManager::GetInstance()->GetAcquireBufferFrames();
        ui->horizontalSliderAcquireBuffer->setValue(frames);
        // The slider cannot go below its minimum, so the label is raised likewise: a stored count
        // of 2 reads as 4 on both.
        ui->labelAcquireBufferCapacity->setText(
            CapacityText(std::max(kAcquireMinimum, frames), files->GetAcquireBufferCapacity()));
    }
    {
        const QSignalBlocker blocker(ui->horizontalSliderWriteBuffer);
        ui->horizontalSliderWriteBuffer->setRange(kWriteMinimum, ShotStore::GetInstance()->GetMaxWriteBufferFrames());
        ui->horizontalSliderWriteBuffer->setValue(ShotStore::GetInstance()->GetWriteBufferFrames());
    }
    limitsShown = true;
    UpdateWriteBufferStatus();
    // The write buffer serves captures to disk.
    ui->widgetDiskRAMBuffer->setEnabled(!files->IsRamSave());
}

void SaveAsUI::ApplyAcquireBufferFrames(int count)
{
    // The requested count shows at once; the refresh after the worker's signal replaces it with
    // the one read back.
    ui->labelAcquireBufferCapacity->setText(CapacityText(count, Files()->GetAcquireBufferCapacity()));
    worker.Apply(count);
}

void SaveAsUI::UpdateWriteBufferStatus()
{
    const int frames = ShotStore::GetInstance()->GetWriteBufferFrames();
    ui->labelWriteBufferCapacity->setText(CapacityText(frames, Files()->GetWriteBufferCapacity()));
    // The range has to be set before the value, since QProgressBar ignores a value outside its
    // current range.
    ui->progressBarWriteBufferStatus->setRange(0, frames);
    SetStatus(ui->progressBarWriteBufferStatus, FrameSaveManager::GetInstance()->GetBusyWriteBufferFrames(), frames);
}

void SaveAsUI::slotUpdateRAMBufFrames()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    if (camera->IsSupportBufferProcess()) {
        QProgressBar* bar = ui->progressBarAcquireBufferStatus;
        int total = camera->GetTotalBufferProcess();
        const int limit = ui->horizontalSliderAcquireBuffer->maximum();
        if (limitsShown && total > limit) {
            // The camera's buffer is brought back within the limit.
            ApplyAcquireBufferFrames(limit);
            total = camera->GetTotalBufferProcess();
            bar->setRange(0, total);
        }
        // Total and fill come from separate calls, so the fill may exceed the total; uncapped, the
        // bar would ignore it and keep its old value.
        const int current = std::min(camera->GetCurrentBufferProcess(), total);
        SetStatus(bar, current, total);
        UpdateStatusBarColor(bar, kFullThreshold);
    }
    // Outside a save the write bar keeps what UpdateWriteBufferStatus last put there.
    if (saveRunning) {
        QProgressBar* bar = ui->progressBarWriteBufferStatus;
        SetStatus(bar, FrameSaveManager::GetInstance()->GetBusyWriteBufferFrames(),
                  ShotStore::GetInstance()->GetWriteBufferFrames());
        UpdateStatusBarColor(bar, kFullThreshold);
    }
}

void SaveAsUI::onFrameSaveThreadRunningChanged(bool running)
{
    // The flag is stored even without a supporting camera, because the timer's update depends on
    // it.
    saveRunning = running;
    if (IsSupportSaveTo())
        setEnabled(!running);
}

void SaveAsUI::UpdateStatusBarColor(QProgressBar* bar, double threshold)
{
    const int minimum = bar->minimum();
    const int maximum = bar->maximum();
    // An empty range counts as full.
    const double fill =
        maximum == minimum ? 1.0 : double(bar->value() - minimum) / double(maximum - minimum);
    // Reaching the threshold is already red: at 0.9 and a range of 0 to 50, 44 (0.88) is green and
    // 45 (0.9) is red.
    if (threshold > fill)
        bar->setStyleSheet(QStringLiteral(
            "QProgressBar::chunk { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
            "rgba(6, 176, 37, 255), stop:1 rgba(77, 208, 90, 255)); }"));
    else
        bar->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color:red; }"));
}
