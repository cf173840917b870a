/*
 * Controls live stitching and mirrors its state. Buttons act on the shared ShotPipeline, while
 * speed and background colour go to ImageStitchManager. The pipeline answers with two signals:
 * signalUpdateUI re-evaluates which controls are usable, and signalDraw refreshes the figures,
 * which are read from the pipeline rather than from the image passed along.
 */
#include "StitchUI.h"

#include "ui_StitchUI.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "ImageStitchManager.h"
#include "LiveProcessStart.h"
#include "ShotPipeline.h"

#include <QColorDialog>
#include <QSignalBlocker>

StitchUI::StitchUI(QWidget* parent) : QWidget(parent), ui(new Ui::StitchUI)
{
    ui->setupUi(this);
    InitComboBox();
    ui->pushButtonStitch->setFixedWidth(CommonKit::GetActualSize(80));
    ShotPipeline* pipeline = ShotPipeline::GetInstance();
    connect(pipeline, &ShotPipeline::signalDraw, this, &StitchUI::slotUpdateInfoUI);
    connect(pipeline, &ShotPipeline::signalUpdateUI, this, &StitchUI::slotUpdateUI);
}

StitchUI::~StitchUI() { delete ui; }

void StitchUI::InitComboBox()
{
    {
        // Filling the box selects index 0 and would call SetSpeed(0), overwriting the stored speed
        // before GetSpeed reads it below.
        const QSignalBlocker blocked(ui->comboBoxSpeed);
        ui->comboBoxSpeed->clear();
        ui->comboBoxSpeed->addItems({tr("High Speed"), tr("High Quality")});
        ui->comboBoxSpeed->setCurrentIndex(ImageStitchManager::GetInstance()->GetSpeed());
    }
    UpdateBackgroundColorButton();
    ui->widgetInfo->hide();
    ui->widgetInfoValue->hide();
}

void StitchUI::UpdateBackgroundColorButton()
{
    int r = 0, g = 0, b = 0;
    ImageStitchManager::GetInstance()->GetBackgroundColor(r, g, b);
    DeviceCore* camera = DeviceCore::GetInstance();
    // A mono camera gets the colour's weighted brightness in all three channels: pure red (255, 0,
    // 0) gives 76.245, cut to 76. Only the button is grey; the stored colour stays as it is.
    if (camera && !camera->IsColorCamera())
        r = g = b = int(0.299 * r + 0.587 * g + 0.114 * b);
    ui->pushButtonBackgroundColor->setStyleSheet(
        QString::asprintf("background-color: rgb(%d, %d, %d); border: 0px;", r, g, b));
}

void StitchUI::slotUpdateUI()
{
    if (!DeviceCore::GetInstance())
        return;
    const ShotPipeline* pipeline = ShotPipeline::GetInstance();
    const bool running = pipeline->isRunning();
    const bool stitch = pipeline->GetProcessType() == ShotPipeline::kStitch;
    // Another live process locks the whole widget, whereas a stitching run leaves it enabled so
    // that Stop can be reached.
    setEnabled(stitch || !running);
    // Save works once per request: the click sets the flag, and the button stays disabled for as
    // long as the pipeline reports it set.
    ui->pushButtonSave->setEnabled(running && !pipeline->IsStitchSaveChecked());
    const bool stitching = stitch && running;
    ui->pushButtonStitch->setText(stitching ? tr("Stop") : tr("Start"));
    ui->comboBoxSpeed->setEnabled(!stitching);
    ui->widgetInfo->setVisible(stitching);
    ui->widgetInfoValue->setVisible(stitching);
}

void StitchUI::slotUpdateInfoUI(QImage)
{
    ShotPipeline* pipeline = ShotPipeline::GetInstance();
    const QSize size = pipeline->GetImageSize();
    ui->labelSize->setText(QString::asprintf("%d x %d", size.width(), size.height()));
    ui->labelMemory->setText(QString::number(double(pipeline->GetVistrandMemory()), 'f', 2) + "GB");
    ui->labelFreeMemory->setText(QString::number(double(pipeline->GetFreeMemory()), 'f', 2) + "GB");
    ui->labelMemoryUsage->setText(QString::number(pipeline->GetMemoryUsage()) + "%");
}

void StitchUI::on_comboBoxSpeed_currentIndexChanged(int index) { ImageStitchManager::GetInstance()->SetSpeed(index); }

void StitchUI::on_pushButtonBackgroundColor_clicked()
{
    const QColor initial = ui->pushButtonBackgroundColor->palette().color(QPalette::Window);
    const QColor chosen = QColorDialog::getColor(initial, this, QString(), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour; neither that nor an unchanged choice reaches
    // the manager.
    if (!chosen.isValid() || chosen == initial)
        return;
    ImageStitchManager::GetInstance()->SetBackgroundColor(chosen.red(), chosen.green(), chosen.blue());
    UpdateBackgroundColorButton();
}

void StitchUI::on_pushButtonStitch_clicked() { StartOrStopLiveProcess(ShotPipeline::kStitch); }

void StitchUI::on_pushButtonSave_clicked()
{
    // The flag must be set before the refresh, which reads it to disable the button.
    ShotPipeline::GetInstance()->SetStitchSaveChecked(true);
    slotUpdateUI();
}
