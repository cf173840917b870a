/*
 * Shows and edits the camera's automatic-exposure settings; the camera is the only store, and the
 * dialog keeps no copy of type, limits or levels. On opening, InitRanges fixes which controls show
 * and how far they reach, then RefreshValues fills them in. A user action goes straight to the
 * DeviceCore, and most handlers then run RefreshValues, so the form ends up with what the camera
 * reports and not with what was asked for. Filling the controls must not look like user input, so
 * both steps hold a ControlBlocker while they set values.
 */
#include "VantorAutoExposureConfigDialog.h"

#include "ui_VantorAutoExposureConfigDialog.h"

#include "CommonKit.h"
#include "DialogSize.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"

#include <QSignalBlocker>

namespace {
// The gain limit's support, range and present value are read through this property number, while
// "OK" writes the limit through SetGainAdjustUpperLimit.
constexpr int kMaxGainProp = 39;

// Blocks the signals of the two limit boxes and the two sliders.
struct ControlBlocker {
    // The radio buttons need no blocking: their slots hang on clicked, which setChecked does not
    // emit. The boxes and sliders use valueChanged, which setValue and a clamping setRange do
    // emit.
    explicit ControlBlocker(Ui::VantorAutoExposureConfigDialog* ui)
        : exposure(ui->spinBoxExposureUpperLimit), gain(ui->spinBoxGainUpperLimit),
          metering(ui->horizontalSliderMeteringLevel), targeting(ui->horizontalSliderTargetingLevel)
    {
    }
    // Each member restores the earlier blocking state of its control when the struct goes out of
    // scope, so an early return cannot leave a control mute.
    QSignalBlocker exposure;
    QSignalBlocker gain;
    QSignalBlocker metering;
    QSignalBlocker targeting;
};
} // namespace

VantorAutoExposureConfigDialog::VantorAutoExposureConfigDialog(QWidget* parent)
    : ModalKit(parent), ui(new Ui::VantorAutoExposureConfigDialog)
{
    // setupUi also connects the on_object_signal slots by name, so renaming a slot or a control in
    // the form breaks the link without a compile error.
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, tr("Auto Exposure Config"), true);
    // Ranges come first: setValue clamps to the range in force, so values set earlier could be cut
    // to the form's initial limits.
    InitRanges();
    RefreshValues();
    FixSize(this, CommonKit::GetActualSize(450), CommonKit::GetActualSize(300));
}

VantorAutoExposureConfigDialog::~VantorAutoExposureConfigDialog() { delete ui; }

void VantorAutoExposureConfigDialog::InitRanges()
{
    // Opened from the exposure pane with a camera open; a camera gone in the
    // meantime (unplugged) leaves the controls as they are.
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const ControlBlocker blocker(ui);

    const bool adjustType = camera->IsSupportAutoExposureAjustType();
    ui->radioButtonFullyAuto->setVisible(adjustType);
    ui->radioButtonAutoAdjustExposure->setVisible(adjustType);
    ui->radioButtonAutoAdjustGain->setVisible(adjustType);

    // Stays in force when the camera reports no adjustable upper limit; otherwise the camera's own
    // range replaces it below.
    ui->spinBoxExposureUpperLimit->setRange(1, 500);
    if (camera->IsSupportExposureAdjustUpper()) {
        int min = 0;
        int max = 0;
        camera->GetExposureAdjustUpperRange(min, max);
        ui->spinBoxExposureUpperLimit->setRange(min, max);
        ui->label->setText(tr("Range :") + QString::fromUtf8("[%1, %2]\u03bcs").arg(min).arg(max));
        ui->spinBoxExposureUpperLimit->setValue(camera->GetExposureAdjustUpperLimit());
    }

    const bool maxGain = camera->IsSupportProp(kMaxGainProp);
    if (maxGain) {
        double min = 0;
        double max = 0;
        camera->GetPropRange(kMaxGainProp, min, max);
        // The box holds whole numbers, so the camera's limits lose their fraction: 15.8 becomes
        // 15, in the box and in the range text alike.
        ui->spinBoxGainUpperLimit->setRange(static_cast<int>(min), static_cast<int>(max));
        ui->labelGainRange->setText(tr("Range : [") + QString::number(static_cast<int>(min)) + ", " +
                                    QString::number(static_cast<int>(max)) + "]");
    }
    ui->labelGainUpperLimit->setVisible(maxGain);
    ui->spinBoxGainUpperLimit->setVisible(maxGain);
    ui->labelGainRange->setVisible(maxGain);

    const bool custom = camera->IsGenICamCustomUI();
    for (QWidget* widget : {static_cast<QWidget*>(ui->labelMeteringLevel), static_cast<QWidget*>(ui->labelTargetingLevel),
                            static_cast<QWidget*>(ui->horizontalSliderMeteringLevel),
                            static_cast<QWidget*>(ui->horizontalSliderTargetingLevel),
                            static_cast<QWidget*>(ui->labelValueMeteringLevel),
                            static_cast<QWidget*>(ui->labelValueBrightness)})
        widget->setVisible(custom);
    // The level sliders and the default button exclude each other: a camera with the custom
    // GenICam interface gets the sliders, any other one the button.
    ui->pushButtonDefault->setVisible(!custom);

    double min = 0;
    double max = 0;
    camera->GetPixelRatioRange(min, max);
    // A QSlider holds integers only, so it counts tenths: a ratio range of 0.5 to 2.0 becomes 5 to
    // 20.
    ui->horizontalSliderMeteringLevel->setRange(static_cast<int>(10 * min), static_cast<int>(10 * max));
    // Cleared so that the ratio's range cannot stand in for the grey range if the call leaves its
    // arguments untouched.
    min = max = 0;
    camera->GetAutoTargetGrayRange(min, max);
    ui->horizontalSliderTargetingLevel->setRange(static_cast<int>(10 * min), static_cast<int>(10 * max));
}

void VantorAutoExposureConfigDialog::RefreshValues()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    {
        // Without the blocker, reading would write: a ratio of 2.57 puts 25 on the slider, and its
        // slot would send 2.5 to the camera and call this method again.
        const ControlBlocker blocker(ui);
        const int type = camera->GetAutoExposureAjustType();
        ui->radioButtonFullyAuto->setChecked(type == 0);
        ui->radioButtonAutoAdjustExposure->setChecked(type == 1);
        ui->radioButtonAutoAdjustGain->setChecked(type == 2);

        // A limit matters only for a quantity the camera adjusts: type 2 leaves exposure manual
        // and type 1 gain, so that box is greyed; type 0 keeps both enabled.
        ui->spinBoxExposureUpperLimit->setEnabled(type != 2);
        ui->spinBoxExposureUpperLimit->setValue(camera->GetExposureAdjustUpperLimit());
        ui->spinBoxGainUpperLimit->setEnabled(type != 1);
        ui->spinBoxGainUpperLimit->setValue(static_cast<int>(camera->GetPropValue(kMaxGainProp, 0)));

        const double ratio = camera->GetPixelRatio();
        ui->horizontalSliderMeteringLevel->setValue(static_cast<int>(10 * ratio));
        ui->labelValueMeteringLevel->setText(QString::number(ratio));
        const double gray = camera->GetAutoTargetGray();
        ui->horizontalSliderTargetingLevel->setValue(static_cast<int>(10 * gray));
        ui->labelValueBrightness->setText(QString::number(gray));
    }
    DeviceProfile::GetInstance()->UpdateExposureUI();
}

// Leaves the radio buttons and limit boxes alone; the callers follow it with RefreshValues, which
// enables the boxes that fit the new type.
void VantorAutoExposureConfigDialog::ApplyAdjustType(int type)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    // The values in force before the switch stay for the quantity that
    // becomes manual.
    const int gain = static_cast<int>(camera->GetGlobalGain());
    // Read ahead of the type change: afterwards the camera could already report other values, and
    // writing those back would preserve nothing.
    const double exposure = camera->GetExposureTime();
    camera->SetAutoExposureAjustType(type);
    camera->SetGlobalGain(gain);
    camera->SetExposureTime(exposure);
    DeviceProfile::GetInstance()->UpdateExposureUI();
}

void VantorAutoExposureConfigDialog::on_radioButtonFullyAuto_clicked()
{
    ApplyAdjustType(0);
    RefreshValues();
}

void VantorAutoExposureConfigDialog::on_radioButtonAutoAdjustExposure_clicked()
{
    ApplyAdjustType(1);
    RefreshValues();
}

void VantorAutoExposureConfigDialog::on_radioButtonAutoAdjustGain_clicked()
{
    ApplyAdjustType(2);
    RefreshValues();
}

void VantorAutoExposureConfigDialog::on_spinBoxExposureUpperLimit_valueChanged(int value)
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetExposureAdjustUpperLimit(value);
}

// The gain limit is written by "OK" only.
void VantorAutoExposureConfigDialog::on_spinBoxGainUpperLimit_valueChanged(int) {}

// RefreshValues brings the restored type and limits into the form; without a camera it returns at
// once and nothing changes.
void VantorAutoExposureConfigDialog::on_pushButtonDefault_clicked()
{
    if (DeviceCore* camera = DeviceCore::GetInstance()) {
        camera->SetDefaultAutoExposureAjustType();
        camera->SetDefaultExposureAdjustUpperLimit();
        camera->SetDefaultGainAdjustUpperLimit();
    }
    RefreshValues();
}

// "OK" applies both limits and leaves the dialog open.
void VantorAutoExposureConfigDialog::on_pushButtonClose_clicked()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    camera->SetExposureAdjustUpperLimit(ui->spinBoxExposureUpperLimit->value());
    camera->SetGainAdjustUpperLimit(ui->spinBoxGainUpperLimit->value());
}

// Turns tenths back into the ratio: slider 25 gives 2.5. RefreshValues then updates the number
// beside the slider, and does not lead back here because it moves the slider with signals blocked.
void VantorAutoExposureConfigDialog::on_horizontalSliderMeteringLevel_valueChanged(int value)
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetPixelRatio(static_cast<double>(value / 10.0f));
    RefreshValues();
}

// Same scale as the metering slider: 1200 stands for a target grey of 120.
void VantorAutoExposureConfigDialog::on_horizontalSliderTargetingLevel_valueChanged(int value)
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetAutoTargetGray(static_cast<double>(value / 10.0f));
    RefreshValues();
}
