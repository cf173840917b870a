/*
 * Lets the user pick the quality of live focus merging and start or stop it. The quality index
 * goes straight to ImageStitchManager, the button to the shared live-process start. The pipeline's
 * signal and UpdateUI both end in slotUpdateUI, which reads the running state and process type
 * anew.
 */
#include "EDFUI.h"

#include "ui_EDFUI.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "ImageStitchManager.h"
#include "LiveProcessStart.h"
#include "ShotPipeline.h"

#include <QSignalBlocker>

EDFUI::EDFUI(QWidget* parent) : QWidget(parent), ui(new Ui::EDFUI)
{
    ui->setupUi(this);
    InitComboBox();
    ui->pushButtonEDF->setFixedWidth(CommonKit::GetActualSize(80));
    connect(ShotPipeline::GetInstance(), &ShotPipeline::signalUpdateUI, this, &EDFUI::slotUpdateUI);
}

EDFUI::~EDFUI() { delete ui; }

void EDFUI::InitComboBox()
{
    // Refilling moves the current index, and the auto-connected slot would store that passing
    // index in ImageStitchManager before the saved one is read below.
    const QSignalBlocker blocked(ui->comboBoxPyramid);
    ui->comboBoxPyramid->clear();
    ui->comboBoxPyramid->addItems({tr("Low"), tr("Medium"), tr("High"), tr("Stereo Low"), tr("Stereo High")});
    ui->comboBoxPyramid->setCurrentIndex(ImageStitchManager::GetInstance()->GetEDFPyramidLayerIndex());
}

void EDFUI::UpdateUI()
{
    if (DeviceCore::GetInstance())
        slotUpdateUI();
}

void EDFUI::slotUpdateUI()
{
    const ShotPipeline* pipeline = ShotPipeline::GetInstance();
    const bool running = pipeline->isRunning();
    const bool edf = pipeline->GetProcessType() == ShotPipeline::kEdf;
    // Idle, the widget is enabled whatever the process type; running, only for kEdf.
    setEnabled(edf || !running);
    const bool merging = edf && running;
    ui->pushButtonEDF->setText(merging ? tr("Stop") : tr("Start"));
    ui->comboBoxPyramid->setEnabled(!merging);
}

void EDFUI::on_comboBoxPyramid_currentIndexChanged(int index)
{
    ImageStitchManager::GetInstance()->SetEDFPyramidLayerIndex(index);
}

void EDFUI::on_pushButtonEDF_clicked() { StartOrStopLiveProcess(ShotPipeline::kEdf); }
