/*
 * Runs the wizard through one button and a progress signal. The first click starts the manager and
 * locks the button, progress reports move the bar, and the last one starts a single-shot timer
 * whose timeout calls Finish. That sets the flag which makes the next click close the dialog.
 */
#include "DarkFieldCorrectDialog.h"

#include "ui_DarkFieldCorrectDialog.h"

#include "CommonKit.h"
#include "DarkFieldCorrectManager.h"

#include <QTimer>

#include <cmath>

DarkFieldCorrectDialog::DarkFieldCorrectDialog(QWidget* parent)
    : ModalKit(parent), ui(new Ui::DarkFieldCorrectDialog), finishTimer(new QTimer(this))
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, tr("Dark Field Correction Wizard"), true);
    AddStretch();
    ui->labelValueInfo->setText(tr("Please make the camera in dark field and choose frames, then click the "
                                   "\"Correct\" button to enable \"Dark Field Correction\"."));
    ui->pgbCorrect->hide();
    ui->pushButtonNext->setText(tr("Next"));
    setFixedWidth(CommonKit::GetActualSize(300));
    setFixedHeight(CommonKit::GetActualSize(250));

    finishTimer->setSingleShot(true);
    finishTimer->setInterval(kFinishDelayMs);
    connect(finishTimer, &QTimer::timeout, this, &DarkFieldCorrectDialog::Finish);
    connect(DarkFieldCorrectManager::GetInstance(), &DarkFieldCorrectManager::signalUpdateDarkCorrectProgress, this,
            &DarkFieldCorrectDialog::slotUpdateDarkCorrectProgress);
}

DarkFieldCorrectDialog::~DarkFieldCorrectDialog() { delete ui; }

void DarkFieldCorrectDialog::on_pushButtonNext_clicked()
{
    if (finished) {
        close();
        return;
    }
    DarkFieldCorrectManager* manager = DarkFieldCorrectManager::GetInstance();
    manager->SetCorrectStep(1);
    ui->pgbCorrect->setRange(0, 100);
    ui->pgbCorrect->setValue(0);
    ui->pgbCorrect->show();
    ui->pushButtonNext->setEnabled(false);
    // Progress reports arrive queued, so none is handled before this method returns; the count and
    // total are therefore set before the first report is compared with them.
    reported = 0;
    total = manager->GetTotalFrameNumber();
}

void DarkFieldCorrectDialog::slotUpdateDarkCorrectProgress(int value)
{
    // With a total of 30, report 20 gives 66.67, plus 0.5 is 67.17, cut to 67 percent.
    reported = value;
    // The nearest whole percentage (the manager keeps total at 1..99).
    const int percent = int(std::trunc(float(value) * 100.0f / float(qMax(1, total)) + 0.5f));
    ui->pgbCorrect->setValue(percent);
    // The isActive test keeps a repeated last report from restarting the running delay.
    if (reported == total && !finishTimer->isActive())
        finishTimer->start();
}

void DarkFieldCorrectDialog::Finish()
{
    // Nothing resets this flag, so a finished dialog can only be closed, not run again.
    finished = true;
    ui->pushButtonNext->setText(tr("OK"));
    ui->pgbCorrect->hide();
    ui->pushButtonNext->setEnabled(true);
    ui->pushButtonNext->setFocus(Qt::OtherFocusReason);
}
