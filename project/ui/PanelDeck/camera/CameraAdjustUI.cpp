/*
 * Carries values between the slider rows and two owners: DeviceCore for the camera's properties
 * and ImageProcessManager for the enhancement applied to saved images. For a new camera
 * InitControls must run before UpdateUI, because a slider clamps a value to the range it has at
 * that moment. Each control handler makes one change and then calls UpdateUI, which re-reads all
 * rows and not just the one that moved. Changes that may alter grey mode also emit
 * signalMonoChanged, and on a custom GenICam camera they run with the preview stopped.
 */
#include "CameraAdjustUI.h"

#include "ui_CameraAdjustUI.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "ImageProcessManager.h"
#include "LiveView.h"
#include "PaneManagers.h"
#include "ShotPipeline.h"

#include <QSignalBlocker>

#include <functional>

namespace {

using panes::Camera;

// Property numbers for the generic IsSupportProp, GetPropRange, GetPropValue and SetPropValue
// calls. Sharpness and permeability go through these, whereas hue, gamma and the other rows have
// accessors of their own.
constexpr int kSharpness = 5;
constexpr int kPermeability = 22;
// The enhancement's amount in tenths on its slider.
constexpr int kAmountMax = 40;
// The threshold slider works in whole units and is passed on unscaled, unlike the amount.
constexpr int kThresholdMax = 63;

// Runs `change` on the current camera; nothing without one. True when it ran.
bool WithCamera(const std::function<void(DeviceCore*)>& change)
{
    // The camera is looked up once and handed to the change, so the null test and the write
    // concern the same object.
    DeviceCore* camera = Camera();
    if (!camera)
        return false;
    change(camera);
    // True means only that the change was called, not that the camera accepted the value; callers
    // use it to skip the refresh when no camera is open.
    return true;
}

// Stops the live preview around a change the custom GenICam camera makes
// only while it does not stream.
void WithPreviewStoppedOnCustomCamera(DeviceCore* camera, const std::function<void()>& change)
{
    // Asked once, before the change, so that StopPreview and RestorePreview stay paired whatever
    // the change does to the camera.
    const bool custom = camera->IsGenICamCustomUI();
    if (custom)
        LiveView::GetInstance()->StopPreview();
    change();
    if (custom)
        LiveView::GetInstance()->RestorePreview();
}

using panes::LiveProcessRunning;

} // namespace

CameraAdjustUI::CameraAdjustUI(QWidget* parent) : DockShell(parent), ui(new Ui::CameraAdjustUI)
{
    ui->setupUi(this);
    paneType = PANE_CAMERA_ADJUST;
    SetFrameLayout(ui->verticalLayout, true);

    // The pane base swallows the wheel over the sliders.
    for (QSlider* slider :
         {static_cast<QSlider*>(ui->horizontalSliderHue), static_cast<QSlider*>(ui->horizontalSliderSaturation),
          static_cast<QSlider*>(ui->horizontalSliderLight), static_cast<QSlider*>(ui->horizontalSliderContrast),
          static_cast<QSlider*>(ui->horizontalSliderGamma), static_cast<QSlider*>(ui->horizontalSliderSharpness),
          static_cast<QSlider*>(ui->horizontalSliderStrength), static_cast<QSlider*>(ui->horizontalSliderBlacklevel),
          ui->horizontalSliderAmount, ui->horizontalSliderThreshold})
        slider->installEventFilter(this);

    // The chart pane emits this signal after a gamma change, which is how the gamma slider here
    // follows the chart's handle.
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateAdjustUI, this, &CameraAdjustUI::sltUpdate);
}

CameraAdjustUI::~CameraAdjustUI() { delete ui; }

void CameraAdjustUI::UpdatePanelDeck()
{
    if (!Camera())
        return;
    InitControls();
    UpdateUI();
}

bool CameraAdjustUI::IsSupport()
{
    DeviceCore* camera = Camera();
    // The null test has to come first, since the other two call into the camera.
    if (!camera || camera->IsGenICamCustomUI() || !camera->IsSupportGenicamCamera())
        return true;
    return !camera->IsColorCamera();
}

void CameraAdjustUI::sltUpdate() { UpdateUI(); }

// Covers four sliders that InitControls and UpdateUI set directly. It is a plain switch and does
// not nest: passing false unblocks them even if an outer caller had blocked them, so each method
// pairs its own calls.
void CameraAdjustUI::SetBlockSignal(bool block)
{
    for (QSlider* slider : {static_cast<QSlider*>(ui->horizontalSliderAmount),
                            static_cast<QSlider*>(ui->horizontalSliderThreshold),
                            static_cast<QSlider*>(ui->horizontalSliderBlacklevel),
                            static_cast<QSlider*>(ui->horizontalSliderGamma)})
        slider->blockSignals(block);
}

void CameraAdjustUI::InitControls()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // A row is shown or hidden as a unit: caption, slider and value label together.
    CommonKit::SetVisible(camera->IsSupportHue(), ui->labelHueText, ui->horizontalSliderHue, ui->labelHue);
    CommonKit::SetVisible(camera->IsSupportSaturation(), ui->labelSaturationText, ui->horizontalSliderSaturation,
                          ui->labelSaturation);
    CommonKit::SetVisible(camera->IsSupportLight(), ui->labelLightText, ui->horizontalSliderLight, ui->labelLight);
    CommonKit::SetVisible(camera->IsSupportContrast(), ui->labelContrastText, ui->horizontalSliderContrast,
                          ui->labelContrast);
    CommonKit::SetVisible(camera->IsSupportProp(kSharpness), ui->labelSharpnessText, ui->horizontalSliderSharpness,
                          ui->labelSharpness);
    CommonKit::SetVisible(camera->IsSupportProp(kPermeability), ui->labelStrengthText, ui->horizontalSliderStrength,
                          ui->labelStrength);
    CommonKit::SetVisible(camera->IsSupportGamma(), ui->labelGammaText, ui->horizontalSliderGamma,
                          ui->labelValueGamma);
    CommonKit::SetVisible(camera->IsSupportBlackLevel(), ui->labelBlacklevelText, ui->horizontalSliderBlacklevel,
                          ui->labelBlacklevel);

    // Ranges are requested for hidden rows too; visibility does not gate the calls below.
    double min = 0, max = 0;
    camera->GetHueRange(min, max);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderHue);
    camera->GetSaturationRange(min, max);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderSaturation);
    camera->GetLightRange(min, max);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderLight);
    camera->GetContrastRange(min, max);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderContrast);
    camera->GetPropRange(kSharpness, min, max, 0);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderSharpness);
    camera->GetPropRange(kPermeability, min, max, 0);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderStrength);
    camera->GetBlackLevelRange(min, max);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderBlacklevel);
    camera->GetGammaRange(min, max);
    CommonKit::SetSliderRange(min, max, ui->horizontalSliderGamma);

    // setRange moves a value lying outside the new limits and emits valueChanged; unblocked, the
    // amount and threshold handlers would store that clamped value in ImageProcessManager.
    SetBlockSignal(true);
    ui->groupBoxAdjustSave->setVisible(camera->IsSupportShootingAdjust());
    ui->horizontalSliderBlacklevel->setPageStep(camera->GetBlackLevelStep());
    // 0 to 40 on the slider stands for an amount of 0.0 to 4.0.
    ui->horizontalSliderAmount->setRange(0, kAmountMax);
    ui->horizontalSliderThreshold->setRange(0, kThresholdMax);
    ui->checkBoxMono->setVisible(camera->IsSupportMono());
    ui->checkBoxHDR->setVisible(camera->IsSupportHDR());
    ui->checkBoxNegative->setVisible(camera->IsSupportNegative());
    SetBlockSignal(false);
}

void CameraAdjustUI::UpdateUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // In grey mode hue and saturation are disabled and not read, so their sliders keep the last
    // values shown.
    const bool mono = camera->GetMono();
    CommonKit::SetEnabled(!mono, ui->labelHueText, ui->horizontalSliderHue, ui->labelHue);
    CommonKit::SetEnabled(!mono, ui->labelSaturationText, ui->horizontalSliderSaturation, ui->labelSaturation);
    if (!mono) {
        CommonKit::SetSliderValue(int(camera->GetHue()), ui->horizontalSliderHue, ui->labelHue);
        CommonKit::SetSliderValue(int(camera->GetSaturation()), ui->horizontalSliderSaturation, ui->labelSaturation);
    }
    CommonKit::SetSliderValue(int(camera->GetLight()), ui->horizontalSliderLight, ui->labelLight);
    CommonKit::SetSliderValue(int(camera->GetContrast()), ui->horizontalSliderContrast, ui->labelContrast);
    CommonKit::SetSliderValue(int(camera->GetPropValue(kSharpness, 0)), ui->horizontalSliderSharpness,
                              ui->labelSharpness);
    CommonKit::SetSliderValue(int(camera->GetPropValue(kPermeability, 0)), ui->horizontalSliderStrength,
                              ui->labelStrength);
    CommonKit::SetSliderValue(int(camera->GetBlackLevel()), ui->horizontalSliderBlacklevel, ui->labelBlacklevel);

    // The handlers of these sliders write and then call UpdateUI, so an unblocked setValue would
    // write the value back and re-enter this method.
    SetBlockSignal(true);
    const int gamma = camera->GetGamma();
    ui->horizontalSliderGamma->setValue(gamma);
    // Gamma is an integer in hundredths: 150 leaves the slider at 150 and the label at "1.50".
    ui->labelValueGamma->setText(QString::number(gamma / 100.0, 'f', 2));

    ImageProcessManager* process = ImageProcessManager::GetInstance();
    const bool usm = process->IsUSMChecked();
    ui->checkBoxUSM->setChecked(usm);
    CommonKit::SetSliderValue(process->GetUSMThreshold(), ui->horizontalSliderThreshold, ui->labelThreshold);
    const float amount = process->GetUSMAmount();
    // One slider step is a tenth: an amount of 1.5 puts the slider at 15 and the label at "1.5".
    // The amount handler divides by 10 to go back.
    ui->horizontalSliderAmount->setValue(int(amount * 10));
    ui->labelAmount->setText(QString::number(double(amount), 'f', 1));
    // The amount and threshold stay visible when the enhancement is off, but can be changed only
    // while its box is checked.
    CommonKit::SetEnabled(usm, ui->labelAmountText, ui->horizontalSliderAmount, ui->labelAmount);
    CommonKit::SetEnabled(usm, ui->labelThresholdText, ui->horizontalSliderThreshold, ui->labelThreshold);

    ui->checkBoxMono->setChecked(mono);
    // Grey mode cannot be switched while a live process runs; its state is still shown.
    ui->checkBoxMono->setEnabled(!LiveProcessRunning());
    ui->checkBoxHDR->setChecked(camera->GetHDR());
    ui->checkBoxNegative->setChecked(camera->GetNegative());
    ui->pushButtonDefault->setVisible(!camera->IsGenICamCustomUI());
    SetBlockSignal(false);
}

void CameraAdjustUI::on_horizontalSliderHue_valueChanged(int value)
{
    // The same pattern serves the other camera sliders: write one value, then refresh all rows.
    // The refresh matters for the neighbours too, since a camera may adjust one property when
    // another is set.
    if (WithCamera([value](DeviceCore* camera) { camera->SetHue(double(value)); }))
        UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderSaturation_valueChanged(int value)
{
    if (WithCamera([value](DeviceCore* camera) { camera->SetSaturation(double(value)); }))
        UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderLight_valueChanged(int value)
{
    if (WithCamera([value](DeviceCore* camera) { camera->SetLight(double(value)); }))
        UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderContrast_valueChanged(int value)
{
    if (WithCamera([value](DeviceCore* camera) { camera->SetContrast(double(value)); }))
        UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderGamma_valueChanged(int value)
{
    // Gamma is passed as the slider's integer, already in hundredths, while the neighbouring rows
    // convert to double.
    if (WithCamera([value](DeviceCore* camera) { camera->SetGamma(value); }))
        UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderSharpness_valueChanged(int value)
{
    if (WithCamera([value](DeviceCore* camera) { camera->SetPropValue(kSharpness, double(value), 0); }))
        UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderStrength_valueChanged(int value)
{
    if (WithCamera([value](DeviceCore* camera) { camera->SetPropValue(kPermeability, double(value), 0); }))
        UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderBlacklevel_valueChanged(int value)
{
    if (WithCamera([value](DeviceCore* camera) { camera->SetBlackLevel(double(value)); }))
        UpdateUI();
}

void CameraAdjustUI::on_checkBoxUSM_clicked(bool checked)
{
    // The enhancement belongs to ImageProcessManager, so the choice is stored even with no camera
    // open; UpdateUI then returns before touching the rows.
    ImageProcessManager::GetInstance()->SetUSMChecked(checked);
    UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderAmount_valueChanged(int value)
{
    // Slider tenths back to an amount: 25 is stored as 2.5.
    ImageProcessManager::GetInstance()->SetUSMAmount(float(value / 10.0));
    UpdateUI();
}

void CameraAdjustUI::on_horizontalSliderThreshold_valueChanged(int value)
{
    ImageProcessManager::GetInstance()->SetUSMThreshold(value);
    UpdateUI();
}

void CameraAdjustUI::on_checkBoxNegative_clicked(bool checked)
{
    if (WithCamera([checked](DeviceCore* camera) { camera->SetNegative(checked); }))
        UpdateUI();
}

void CameraAdjustUI::on_checkBoxMono_clicked(bool checked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // The change runs before the call returns, so the preview has already been restored when
    // signalMonoChanged goes out.
    WithPreviewStoppedOnCustomCamera(camera, [camera, checked] { camera->SetMono(checked); });
    emit DeviceProfile::GetInstance()->signalMonoChanged();
    UpdateUI();
}

void CameraAdjustUI::on_checkBoxHDR_clicked(bool checked)
{
    if (WithCamera([checked](DeviceCore* camera) { camera->SetHDR(checked); }))
        UpdateUI();
}

void CameraAdjustUI::on_pushButtonDefault_clicked()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // The enhancement defaults need no pause in the stream, so they are set outside the stretch
    // with the preview stopped.
    ImageProcessManager::GetInstance()->SetDefault();
    WithPreviewStoppedOnCustomCamera(camera, [] { DeviceProfile::GetInstance()->SetDefaultAdjust(); });
    // Emitted without comparing old and new state: the defaults may include grey mode, so
    // listeners have to re-read it.
    emit DeviceProfile::GetInstance()->signalMonoChanged();
    UpdateUI();
}
