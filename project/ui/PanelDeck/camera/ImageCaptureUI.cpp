#include "ImageCaptureUI.h"

#include "ui_ImageCaptureUI.h"

#include "BinningManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "HvrConfigDialog.h"
#include "JpgImageSizeConfigureUI.h"
#include "LiveView.h"
#include "PaneManagers.h"

namespace {
using panes::Files;
} // namespace

ImageCaptureUI::ImageCaptureUI(QWidget* parent) : QWidget(parent), ui(new Ui::ImageCaptureUI)
{
    ui->setupUi(this);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &ImageCaptureUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

ImageCaptureUI::~ImageCaptureUI() { delete ui; }

void ImageCaptureUI::UpdateUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    ui->checkBoxHVR->setEnabled(!(camera && camera->IsColorCamera()));

    // With extended dynamic range only TIF and HVR can be written.
    const bool extended = BinningManager::GetInstance()->IsExtendDynamicRange();
    ui->checkBoxJPG->setEnabled(!extended);
    ui->checkBoxPNG->setEnabled(!extended);
    ui->checkBoxDICOM->setEnabled(!extended);

    FileSaveManager* files = Files();
    ui->checkBoxTIF->setChecked(files->IsTifFormatChecked());
    const bool hvr = files->IsHvrFormatChecked();
    ui->checkBoxHVR->setChecked(hvr);
    ui->checkBoxJPG->setChecked(files->IsJpgFormatChecked() && !extended);
    ui->checkBoxPNG->setChecked(files->IsPngFormatChecked() && !extended);
    ui->checkBoxDICOM->setChecked(files->IsDicomFormatChecked() && !extended);

    ui->pushButtonHvrConfig->setVisible(hvr);
    ui->pushButtonJpgConfig->setVisible(files->IsJpgFormatChecked());

    // A save runs until its finishing step has run, not only while its
    // thread does: a start is refused until then.
    onFrameSaveThreadRunningChanged(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void ImageCaptureUI::on_checkBoxHVR_clicked(bool checked)
{
    Files()->SetHvrFormatChecked(checked);
    emit DeviceProfile::GetInstance()->signalUpdateAcquireUI();
}

void ImageCaptureUI::on_checkBoxTIF_clicked(bool checked)
{
    Files()->SetTifFormatChecked(checked);
    emit DeviceProfile::GetInstance()->signalUpdateAcquireUI();
}

void ImageCaptureUI::on_checkBoxPNG_clicked(bool checked)
{
    Files()->SetPngFormatChecked(checked);
    UpdateUI();
}

void ImageCaptureUI::on_checkBoxJPG_clicked(bool checked)
{
    Files()->SetJpgFormatChecked(checked);
    UpdateUI();
}

void ImageCaptureUI::on_checkBoxDICOM_clicked(bool checked)
{
    Files()->SetDicomFormatChecked(checked);
    UpdateUI();
}

void ImageCaptureUI::on_pushButtonCaptureImage_clicked(bool /*checked*/)
{
    LiveView::GetInstance()->FrameSave(false, false);
    // A refused start (no disk space) sends no running signal: the button
    // shows the state as it is now.
    onFrameSaveThreadRunningChanged(!FrameSaveManager::GetInstance()->IsSaveFinished());
}

void ImageCaptureUI::on_pushButtonJpgConfig_clicked()
{
    JpgImageSizeConfigureUI dialog(this);
    dialog.exec();
}

void ImageCaptureUI::on_pushButtonHvrConfig_clicked(bool /*checked*/)
{
    HvrConfigDialog dialog(this);
    dialog.exec();
}

void ImageCaptureUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    // The report comes queued: the end of the last save may arrive after the
    // next one has started.
    saveRunning = saveRunning || !FrameSaveManager::GetInstance()->IsSaveFinished();
    ui->widget->setEnabled(!saveRunning);
    ui->pushButtonCaptureImage->setChecked(false);
    // A recording or a time-lapse series keeps this button's text: it only
    // serves to stop that save.
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    if (saver->IsSaveAsVideo() || saver->IsDelayCaptureChecked())
        return;
    ui->pushButtonCaptureImage->setChecked(saveRunning);
    ui->pushButtonCaptureImage->setText(saveRunning ? tr("Stop") : tr("Capture"));
}
