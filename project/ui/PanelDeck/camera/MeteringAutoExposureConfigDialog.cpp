/*
 * Lets the user set the metering and target levels of automatic exposure on two sliders. The
 * constructor takes the slider ranges from the camera, and RefreshLevels then fills in the values.
 * Moving a slider writes its level to the camera and refreshes both, so the labels follow the
 * camera's own values.
 */
#include "MeteringAutoExposureConfigDialog.h"

#include "ui_MeteringAutoExposureConfigDialog.h"

#include "CommonKit.h"
#include "DialogSize.h"
#include "DeviceCore.h"

#include <QSignalBlocker>

MeteringAutoExposureConfigDialog::MeteringAutoExposureConfigDialog(QWidget* parent)
    : ModalKit(parent), ui(new Ui::MeteringAutoExposureConfigDialog)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, tr("Auto Exposure Config"), true);

    // Opened from the exposure pane with a camera open; a camera gone in the
    // meantime (unplugged) leaves the controls as they are.
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera) {
        FixSize(this, CommonKit::GetActualSize(450), CommonKit::GetActualSize(200));
        return;
    }
    {
        // setRange clamps the slider's value: one at 0 moves to 1 when the minimum is 1.
        // Unblocked, that change would be written to the camera before its real level has been
        // read.
        const QSignalBlocker meteringBlocker(ui->horizontalSliderMeteringLevel);
        const QSignalBlocker targetingBlocker(ui->horizontalSliderTargetingLevel);
        double min = 0;
        double max = 0;
        camera->GetPixelRatioRange(min, max);
        ui->horizontalSliderMeteringLevel->setRange(static_cast<int>(min), static_cast<int>(max));
        // Cleared so that the first range cannot carry over into the second slider.
        min = max = 0;
        camera->GetBrightRange(min, max);
        ui->horizontalSliderTargetingLevel->setRange(static_cast<int>(min), static_cast<int>(max));
    }
    // Must follow the ranges, since setValue clamps to the range in force.
    RefreshLevels();
    FixSize(this, CommonKit::GetActualSize(450), CommonKit::GetActualSize(200));
}

MeteringAutoExposureConfigDialog::~MeteringAutoExposureConfigDialog() { delete ui; }

void MeteringAutoExposureConfigDialog::RefreshLevels()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    // Without the blockers, setValue would re-enter the valueChanged slots and write a truncated
    // or clamped level back to the camera.
    const QSignalBlocker meteringBlocker(ui->horizontalSliderMeteringLevel);
    const QSignalBlocker targetingBlocker(ui->horizontalSliderTargetingLevel);
    const double ratio = camera->GetPixelRatio();
    ui->horizontalSliderMeteringLevel->setValue(static_cast<int>(ratio));
    // The slider holds the raw ratio and the label a hundredth of it: 250 shows as 2.50%.
    ui->labelValueMeteringLevel->setText(QString::number(ratio / 100.0, 'f', 2) + "%");
    const int bright = static_cast<int>(camera->GetBright());
    ui->horizontalSliderTargetingLevel->setValue(bright);
    ui->labelValueBrightness->setText(QString::number(bright) + "%");
}

void MeteringAutoExposureConfigDialog::on_horizontalSliderMeteringLevel_valueChanged(int value)
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetPixelRatio(value);
    RefreshLevels();
}

void MeteringAutoExposureConfigDialog::on_horizontalSliderTargetingLevel_valueChanged(int value)
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetBright(value);
    RefreshLevels();
}

void MeteringAutoExposureConfigDialog::on_pushButtonDefault_clicked()
{
    if (DeviceCore* camera = DeviceCore::GetInstance()) {
        camera->SetDefaultPixelRatio();
        camera->SetDefaultBright();
    }
    // One refresh after both defaults moves the sliders without writing either level again.
    RefreshLevels();
}

void MeteringAutoExposureConfigDialog::on_pushButtonClose_clicked() { close(); }
