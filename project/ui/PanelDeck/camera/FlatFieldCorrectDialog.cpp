/*
 * Runs the two calibration steps from one button. A click writes the step's value to the
 * capability and starts the timer; Poll compares the value read back until it differs, then hands
 * it to EndStep, or gives up at the time limit. The button's text tells which step comes next.
 */
#include "FlatFieldCorrectDialog.h"

#include "ui_FlatFieldCorrectDialog.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"

#include <QTimer>

#include <atomic>

namespace {
using panes::kFlatFieldCapa;
constexpr int kFirstStep = 1;
constexpr int kSecondStep = 2;
constexpr int kCorrectionOn = 3;
std::atomic<int> timeLimitMs{FlatFieldCorrectDialog::kDefaultTimeLimitMs};
} // namespace

// Negative limits become 0, with which a step times out at the first poll that still finds it
// running.
void FlatFieldCorrectDialog::SetTimeLimitMs(int milliseconds) { timeLimitMs = qMax(0, milliseconds); }
int FlatFieldCorrectDialog::TimeLimitMs() { return timeLimitMs; }

FlatFieldCorrectDialog::FlatFieldCorrectDialog(QWidget* parent)
    : ModalKit(parent), ui(new Ui::FlatFieldCorrectDialog), pollTimer(new QTimer(this))
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, tr("Flat Field Wizard"), true);
    ShowFirstStep();
    ui->labelInfo->setWordWrap(true);
    setFixedWidth(CommonKit::GetActualSize(300));
    setFixedHeight(CommonKit::GetActualSize(160));
    pollTimer->setInterval(kPollMs);
    connect(pollTimer, &QTimer::timeout, this, &FlatFieldCorrectDialog::Poll);
}

FlatFieldCorrectDialog::~FlatFieldCorrectDialog() { delete ui; }

void FlatFieldCorrectDialog::ShowFirstStep()
{
    ui->labelInfo->setText(tr("Please make background area blank, then click next button."));
    ui->pushButtonNext_OK->setText(tr("Next"));
}

void FlatFieldCorrectDialog::on_pushButtonNext_OK_clicked()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || pollTimer->isActive())
        return;
    // The text is the only record of the step, so it must match what ShowFirstStep sets.
    runningValue = ui->pushButtonNext_OK->text() == tr("Next") ? kFirstStep : kSecondStep;
    // Written before polling starts; otherwise the first poll could read the old value and take it
    // for the end of the step.
    camera->SetCapaValue(kFlatFieldCapa, runningValue);
    ui->pushButtonNext_OK->setEnabled(false);
    stepClock.start();
    pollTimer->start();
}

void FlatFieldCorrectDialog::Poll()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera) { // the camera went away: nothing to wait for
        pollTimer->stop();
        ui->pushButtonNext_OK->setEnabled(true);
        return;
    }
    const int value = camera->GetCapaValue(kFlatFieldCapa);
    if (value != runningValue) {
        EndStep(value);
        return;
    }
    if (stepClock.elapsed() < timeLimitMs)
        return;
    // Stopped before the notice opens, so that its event loop cannot deliver another timeout. The
    // button text is unchanged, so the next click repeats the same step.
    pollTimer->stop();
    ui->pushButtonNext_OK->setEnabled(true);
    qCWarning(lcPanelDeck, "flat-field step %d did not end within %d ms", runningValue, int(timeLimitMs));
    if (runningValue == kFirstStep)
        DeviceProfile::GetInstance()->SetFlatFieldCorrectEnabled(false);
    NoticeBox::about(this, tr("Warning"),
                     tr("The camera did not finish the flat field calibration in time. Please try again."));
}

void FlatFieldCorrectDialog::EndStep(int value)
{
    pollTimer->stop();
    ui->pushButtonNext_OK->setEnabled(true);
    if (runningValue == kFirstStep) {
        if (value == 0) {
            ui->labelInfo->setText(tr("Please change background and click OK button to finish the flat fielding."));
            ui->pushButtonNext_OK->setText(tr("OK"));
        }
        // Cleared whatever value ended the step; only 0 moves the wizard on.
        DeviceProfile::GetInstance()->SetFlatFieldCorrectEnabled(false);
        return;
    }
    DeviceProfile::GetInstance()->SetFlatFieldCorrectEnabled(true);
    if (value == kCorrectionOn) {
        // Put back before closing, so a dialog shown again starts at the first step.
        ShowFirstStep();
        close();
    }
}
