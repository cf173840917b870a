/*
 * Lets the user pick a folder, hands its .hvr files to the worker thread and shows how the job
 * goes. Convert fills the worker's inputs and starts it; the worker's signals arrive queued in the
 * GUI thread and update the bar, the label and the buttons. The controls stay locked until the
 * finished signal, even after a cancel request, because the worker reacts only between two files.
 */
#include "BatchProcessingUI.h"

#include "BatchExtractHvrThread.h"
#include "SettingsHub.h"

#include <CommonKit.h>

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

BatchProcessingUI::BatchProcessingUI(QWidget* parent)
    : QWidget(parent, Qt::Window), worker(new BatchExtractHvrThread(this))
{
    BuildForm();
    connect(worker, &BatchExtractHvrThread::signalProgress, this, &BatchProcessingUI::slotProgress);
    connect(worker, &BatchExtractHvrThread::signalFinished, this, &BatchProcessingUI::slotFinished);
    // Matches the on_<name>_clicked slots to child widgets by object name, so BuildForm must have
    // run first and the names it sets must not change alone.
    QMetaObject::connectSlotsByName(this);
}

BatchProcessingUI::~BatchProcessingUI()
{
    // Destroying a running QThread aborts the program, so the worker is stopped first. wait() can
    // last as long as the file in progress.
    worker->requestInterruption();
    worker->wait();
    delete worker;
}

void BatchProcessingUI::BuildForm()
{
    setObjectName("BatchProcessingUI");
    setWindowTitle(tr("Batch Processing"));
    resize(520, 220);
    setMinimumWidth(CommonKit::GetActualSize(520));

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName("verticalLayout");
    const int gap = CommonKit::GetActualSize(12);
    verticalLayout->setContentsMargins(gap, gap, gap, gap);
    verticalLayout->setSpacing(gap);

    auto* group = new QGroupBox(tr("Extract HVR to TIF"), this);
    group->setObjectName("groupBoxHvrToTif");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setObjectName("verticalLayoutHvrToTif");

    auto* directoryRow = new QHBoxLayout;
    directoryRow->setObjectName("horizontalLayoutDirectory");
    auto* labelDirectory = new QLabel(tr("Directory :"), group);
    labelDirectory->setObjectName("labelDirectory");
    lineEditDirectory = new QLineEdit(group);
    lineEditDirectory->setObjectName("lineEditDirectory");
    pushButtonBrowse = new QPushButton(tr("Browse"), group);
    pushButtonBrowse->setObjectName("pushButtonBrowse");
    directoryRow->addWidget(labelDirectory);
    directoryRow->addWidget(lineEditDirectory);
    directoryRow->addWidget(pushButtonBrowse);

    auto* convertRow = new QHBoxLayout;
    convertRow->setObjectName("horizontalLayoutConvert");
    pushButtonConvert = new QPushButton(tr("Convert"), group);
    pushButtonConvert->setObjectName("pushButtonConvert");
    pushButtonCancel = new QPushButton(tr("Cancel"), group);
    pushButtonCancel->setObjectName("pushButtonCancel");
    pushButtonCancel->setEnabled(false);
    convertRow->addStretch();
    convertRow->addWidget(pushButtonConvert);
    convertRow->addWidget(pushButtonCancel);
    convertRow->addStretch();

    progressBar = new QProgressBar(group);
    progressBar->setObjectName("progressBar");
    progressBar->setValue(0);
    labelStatus = new QLabel(group);
    labelStatus->setObjectName("labelStatus");

    groupLayout->addLayout(directoryRow);
    groupLayout->addLayout(convertRow);
    groupLayout->addWidget(progressBar);
    groupLayout->addWidget(labelStatus);
    verticalLayout->addWidget(group);
    // Takes up spare height so that the group stays at the top.
    verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void BatchProcessingUI::SetDirectory(const QString& folder)
{
    lineEditDirectory->setText(folder);
}

void BatchProcessingUI::SetBusy(bool busy)
{
    lineEditDirectory->setEnabled(!busy);
    pushButtonBrowse->setEnabled(!busy);
    pushButtonConvert->setEnabled(!busy);
    pushButtonCancel->setEnabled(busy);
}

void BatchProcessingUI::on_pushButtonBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Please select directory"), lineEditDirectory->text(), QFileDialog::ShowDirsOnly);
    // The dialog was dismissed: keep the folder already entered.
    if (folder.isEmpty())
        return;
    lineEditDirectory->setText(folder);
    SettingsHub::GetInstance()->SetSavePath(folder);
}

void BatchProcessingUI::on_pushButtonConvert_clicked()
{
    // The worker reads its file list and output folder without a lock, so they may only be
    // replaced while it is stopped.
    if (worker->isRunning())
        return;
    const QString folder = lineEditDirectory->text();
    // An empty path needs its own test, because QDir takes it as the current directory, which
    // exists.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        labelStatus->setText(tr("Please select a valid directory"));
        return;
    }
    QDir dir(folder);
    // Only files directly in the folder are taken. The name order is also the order of conversion.
    const QStringList names = dir.entryList({"*.hvr"}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        labelStatus->setText(tr("No HVR files found"));
        progressBar->setValue(0);
        return;
    }
    SettingsHub::GetInstance()->SetSavePath(folder);
    progressBar->setRange(0, names.size());
    progressBar->setValue(0);
    labelStatus->setText(tr("Converting..."));
    SetBusy(true);
    QStringList files;
    for (const QString& name : names)
        files << dir.absoluteFilePath(name);
    worker->SetFiles(files);
    worker->SetOutputFolder(folder + "/TIF");
    worker->start();
}

void BatchProcessingUI::on_pushButtonCancel_clicked()
{
    if (!worker->isRunning())
        return;
    // This only asks; the buttons switch back when slotFinished runs.
    worker->requestInterruption();
    labelStatus->setText(tr("Cancelling..."));
}

void BatchProcessingUI::slotProgress(int current, int total, QString fileName)
{
    // The signal comes before the conversion, so with 4 files the bar already stands at 4 while
    // the fourth is being converted.
    progressBar->setMaximum(total);
    progressBar->setValue(current);
    labelStatus->setText(tr("Converting %1 (%2 / %3)").arg(fileName).arg(current).arg(total));
}

void BatchProcessingUI::slotFinished(int successCount, int failCount, bool cancelled)
{
    // Also reached after a cancel. Files not started are in neither count: stopping after 3 of 10
    // gives counts that add up to 3.
    SetBusy(false);
    labelStatus->setText(
        (cancelled ? tr("Cancelled. Success: %1, Failed: %2") : tr("Finished. Success: %1, Failed: %2"))
            .arg(successCount)
            .arg(failCount));
}

void BatchProcessingUI::closeEvent(QCloseEvent* event)
{
    // The window object outlives the close, so the worker can finish its file and slotFinished can
    // still reset the controls for the next showing.
    if (worker->isRunning())
        worker->requestInterruption();
    hide();
    event->ignore();
}
