/*
 * Connects two buttons to the application: one asks SettingsHub for the camera view, the other has
 * the picture store apply its adjustments. Whether the camera button is enabled follows from
 * DeviceCore having an instance, checked at construction and again after a camera list signal.
 */
#include "ImageNavigateUI.h"

#include "ui_ImageNavigateUI.h"

#include "CameraUpdateThread.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "PictureStore.h"
#include "SettingsHub.h"

ImageNavigateUI::ImageNavigateUI(QWidget* parent) : QWidget(parent), ui(new Ui::ImageNavigateUI)
{
    // The generated setup also connects the on_..._clicked slots by object name, so a slot and its
    // button must be renamed together.
    ui->setupUi(this);
    const QSize icon(CommonKit::GetActualSize(45), CommonKit::GetActualSize(45));
    ui->pushButtonCamera->setIconSize(icon);
    ui->pushButtonNewImageCopy->setIconSize(icon);
    ui->pushButtonCamera->setToolTip(QStringLiteral("(Ctrl+Q)"));
    // The camera list changes on the coordinator's camera thread.
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    connect(thread, &CameraUpdateThread::signalUpdateCameraList, this, &ImageNavigateUI::slotUpdateUI,
            Qt::QueuedConnection);
    slotUpdateUI();
}

ImageNavigateUI::~ImageNavigateUI() = default;

void ImageNavigateUI::slotUpdateUI()
{
    ui->pushButtonCamera->setEnabled(DeviceCore::GetInstance() != nullptr);
}

void ImageNavigateUI::on_pushButtonCamera_clicked()
{
    SettingsHub::GetInstance()->SetCameraView();
}

void ImageNavigateUI::on_pushButtonNewImageCopy_clicked()
{
    // Without a picture store the click does nothing.
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->SetAdjustApply(0);
}
