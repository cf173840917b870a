/*
 * Turns the save manager's signals into a bar, a frames line and a time line. The constructor
 * makes the connections; each count or time slot then rewrites its line, moves the bar where it
 * applies and lets UpdateLayout fit the height. The bar's maximum is shared state: it bounds the
 * bar and is also read back as the total printed in both lines, so it has to be set before a count
 * is shown. One timer serves both hiding and tidying, and slotSetHide chooses between them from
 * hidePending and saveRunning.
 */
#include "AcquireProgressUI.h"

#include "CommonKit.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int kHideDelayMs = 500;

}  // namespace

AcquireProgressUI::AcquireProgressUI(QWidget* parent)
    : QFrame(parent), progressBar(new QProgressBar(this)), labelFrames(new QLabel(this)), labelTime(new QLabel(this))
{
    setObjectName(QStringLiteral("AcquireProgressUI"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progressBar);
    layout->addWidget(labelFrames);
    layout->addWidget(labelTime);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    labelFrames->setObjectName(QStringLiteral("labelFrames"));
    labelTime->setObjectName(QStringLiteral("labelTime"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    labelFrames->setFont(font);
    labelFrames->setAlignment(Qt::AlignCenter);
    labelTime->setAlignment(Qt::AlignCenter);

    // The timer is a repeating one; slotSetHide stops it at its end, so each start gives one
    // timeout.
    connect(&timer, &QTimer::timeout, this, &AcquireProgressUI::slotSetHide);
    hide();

    setFixedWidth(CommonKit::GetActualSize(200));
    const int margin = CommonKit::GetActualSize(5);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    progressBar->setFixedHeight(CommonKit::GetActualSize(10));

    FrameSaveManager* save = FrameSaveManager::GetInstance();
    connect(save, &FrameSaveManager::signalUpdateRAMSaveFrames, this, &AcquireProgressUI::slotUpdateRAMSaveFrames);
    connect(save, &FrameSaveManager::signalUpdateHvrExtractNumber, this,
            &AcquireProgressUI::slotUpdateHvrExtractNumber);
    connect(save, &FrameSaveManager::signalUpdateTotalTime, this, &AcquireProgressUI::slotUpdateTotalTime);
    connect(save, &FrameSaveManager::signalUpdateDelayTime, this, &AcquireProgressUI::slotUpdateDelayTime);
    connect(save, &FrameSaveManager::signalUpdateSaveNumber, this, &AcquireProgressUI::slotUpdateSaveNumber);
    connect(save, &FrameSaveManager::signalSetTotalSaveNumber, this, &AcquireProgressUI::slotSetTotalSaveNumber);
    connect(save, &FrameSaveManager::signalUpdateDroppedNumber, this, &AcquireProgressUI::slotUpdateDroppedNumber);
    // Queued explicitly, so the slot runs from the event loop even when the signal is emitted on
    // the GUI thread itself.
    connect(save, &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &AcquireProgressUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

AcquireProgressUI::~AcquireProgressUI() = default;

QString AcquireProgressUI::MinutesSeconds(int seconds)
{
    // The minutes are not wrapped into hours: 125 gives "02 : 05" and 3600 gives "60 : 00".
    return QString::asprintf("%02d : %02d", seconds / 60, seconds % 60);
}

void AcquireProgressUI::SetFramesLine(Count kind, int count)
{
    FrameSaveManager* save = FrameSaveManager::GetInstance();
    QString prefix;
    bool withTotal = true;
    switch (kind) {
    case Count::Ram:
        prefix = tr("To RAM : ");
        // With a stop by time the bar's maximum counts seconds, see SetTotalTimeLine, and would be
        // wrong as a total of frames.
        withTotal = save->IsTotalFrameChecked() && save->IsAutoStop();
        break;
    case Count::Disk:
        prefix = save->IsSaveAsVideo() ? tr("Record : ") : tr("To Disk : ");
        withTotal = save->IsTotalFrameChecked() && save->IsAutoStop();
        break;
    case Count::Conversion:
        prefix = tr("Converting to TIF : ");
        break;
    }
    QString line = prefix + QString::number(count);
    // Count 12 with a maximum of 100 reads "To RAM : 12 / 100", or just "To RAM : 12" without the
    // total.
    if (withTotal)
        line += QStringLiteral(" / ") + QString::number(progressBar->maximum());
    labelFrames->setText(line);
}

void AcquireProgressUI::UpdateBar(int frames, int seconds)
{
    FrameSaveManager* save = FrameSaveManager::GetInstance();
    const bool autoStop = save->IsAutoStop();
    // Callers know either frames or seconds and pass -1 for the other; the stop mode picks the one
    // that is used.
    progressBar->setVisible(autoStop);
    if (autoStop)
        progressBar->setValue(save->IsTotalFrameChecked() ? frames : seconds);
}

void AcquireProgressUI::SetTotalTimeLine(int seconds)
{
    FrameSaveManager* save = FrameSaveManager::GetInstance();
    QString line = tr("Total Time : ");
    // Only a stop by time has a total in seconds: 65 of 120 then reads "01 : 05 / 02 : 00",
    // otherwise "01 : 05".
    if (!save->IsAutoStop() || save->IsTotalFrameChecked())
        line += MinutesSeconds(seconds);
    else
        line += MinutesSeconds(seconds) + QStringLiteral(" / ") + MinutesSeconds(progressBar->maximum());
    labelTime->setText(line);
}

void AcquireProgressUI::SetDelayTimeLine(int seconds)
{
    // Whole seconds only: a delay of 2500 ms is shown with a total of "00 : 02".
    const int total = FileSaveManager::GetInstance()->GetDelayTimeInMs() / 1000;
    labelTime->setText(tr("Delaying : ") + MinutesSeconds(seconds) + QStringLiteral(" / ") + MinutesSeconds(total));
}

void AcquireProgressUI::UpdateLayout()
{
    // The row follows its text, so clearing labelTime and calling this method is the way to remove
    // it.
    const bool timeShown = !labelTime->text().isEmpty();
    labelTime->setVisible(timeShown);
    setFixedHeight(timeShown ? CommonKit::GetActualSize(75) : CommonKit::GetActualSize(50));
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // whole panel is hidden, as it can be when a save starts and this runs before show(). Without
    // the bar at most two rows remain, hence the lower height.
    if (progressBar->isHidden())
        setFixedHeight(CommonKit::GetActualSize(50));
}

void AcquireProgressUI::TimeRunOut()
{
    // A run-out time that arrives after the save has ended must not cancel
    // the hiding the end asked for (the panel would stay up for good).
    if (saveRunning)
        hidePending = false;
    // Starting a running timer begins the 500 ms anew, so a late run-out postpones a pending hide
    // but does not drop it.
    timer.start(kHideDelayMs);
}

void AcquireProgressUI::slotSetHide()
{
    // A save started within the 500 ms after the last one finds hidePending still true;
    // saveRunning then keeps the panel up.
    if (hidePending && !saveRunning) {
        hide();
    } else {
        FrameSaveManager* save = FrameSaveManager::GetInstance();
        // The time text goes only when a frame count ends the capture and no video is recorded; in
        // the other modes the last time stays readable.
        if (!save->IsSaveAsVideo() && save->IsTotalFrameChecked())
            labelTime->clear();
        UpdateLayout();
    }
    timer.stop();
}

void AcquireProgressUI::slotUpdateRAMSaveFrames(int value)
{
    SetFramesLine(Count::Ram, value);
    UpdateBar(value, -1);
}

void AcquireProgressUI::slotUpdateHvrExtractNumber(int value)
{
    // Counts of a conversion can come when no save has shown the panel, so the slot shows it
    // itself. It also sets the bar directly, because UpdateBar would bind it to the stop mode of a
    // capture.
    show();
    SetFramesLine(Count::Conversion, value);
    progressBar->setValue(value);
}

void AcquireProgressUI::slotUpdateTotalTime(int time)
{
    // A negative time is the run-out mark, not a value to print.
    if (time < 0) {
        TimeRunOut();
    } else {
        UpdateBar(-1, time);
        SetTotalTimeLine(time);
    }
    UpdateLayout();
}

void AcquireProgressUI::slotUpdateDelayTime(int time)
{
    if (time < 0)
        TimeRunOut();
    else
        SetDelayTimeLine(time);
    UpdateLayout();
}

void AcquireProgressUI::slotUpdateSaveNumber(int value)
{
    SetFramesLine(Count::Disk, value);
    // For a RAM save the bar takes the written count in either stop mode. With a stop by time
    // UpdateBar then passes -1, which leaves this value in place.
    if (FileSaveManager::GetInstance()->IsRamSave())
        progressBar->setValue(value);
    UpdateBar(value, -1);
}

void AcquireProgressUI::slotSetTotalSaveNumber(int value)
{
    progressBar->setMaximum(value);
}

void AcquireProgressUI::slotUpdateDroppedNumber(int value)
{
    // Dropped count, total time and delay share this label, so the latest signal wins.
    labelTime->setText(tr("Dropped : ") + QString::number(value));
    UpdateLayout();
}

void AcquireProgressUI::onFrameSaveThreadRunningChanged(bool running)
{
    saveRunning = running;
    if (running) {
        FrameSaveManager* save = FrameSaveManager::GetInstance();
        // The range comes first: setValue ignores values outside it, and SetFramesLine below
        // prints the maximum.
        progressBar->setRange(0, save->GetProgressBarMaxValue());
        // One call sets the bar to 0 when it counts frames, the other when it counts seconds; the
        // one that does not fit passes -1 and changes nothing.
        UpdateBar(0, -1);
        UpdateBar(-1, 0);
        SetFramesLine(FileSaveManager::GetInstance()->IsRamSave() ? Count::Ram : Count::Disk, 0);
        // Removes the time or drop count left by the previous save, so the panel starts without
        // that row.
        labelTime->clear();
        UpdateLayout();
        show();
        raise();
    } else {
        // saveRunning is already false here, so a run-out time arriving from now on cannot take
        // this request back.
        hidePending = true;
        timer.start(kHideDelayMs);
        LiveView::GetInstance()->RestoreStopPreview();
    }
}
