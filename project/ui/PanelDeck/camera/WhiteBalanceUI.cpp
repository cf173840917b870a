/*
 * Operates the current camera's white balance from sliders, a check box and buttons.
 * UpdatePanelDeck sets visibility and ranges through InitControls and then values through
 * UpdateUI; later refreshes run UpdateUI alone. The handlers change the camera or the region flag
 * first and then call UpdateUI, which reads the state back. The sliders are filled only with their
 * signals blocked, since their valueChanged slots would otherwise send the displayed numbers to
 * the camera again.
 */
#include "WhiteBalanceUI.h"

#include "ui_WhiteBalanceUI.h"

#include "CalculateROIManager.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "NodeWorker.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "ShotPipeline.h"

#include <QSignalBlocker>

namespace {

using panes::Camera;
// The region's checked flag tells whether area white balance is under way; the check box, the area
// button, the defaults and the stop slot all change it through here.
CalculateROIManager* Region() { return CalculateROIManager::GetWhiteBalanceROI(); }

} // namespace

WhiteBalanceUI::WhiteBalanceUI(QWidget* parent) : DockShell(parent), ui(new Ui::WhiteBalanceUI)
{
    ui->setupUi(this);
    paneType = PANE_WHITE_BALANCE;
    SetFrameLayout(ui->gridLayout, true);
    connect(this, &WhiteBalanceUI::sglUpdate, this, &WhiteBalanceUI::sltUpdate);

    // The pane base swallows the wheel over the sliders.
    for (QSlider* slider : {ui->horizontalSliderRed, ui->horizontalSliderGreen, ui->horizontalSliderBlue,
                            ui->horizontalSliderColorTemp})
        slider->installEventFilter(this);

    // The poller emits on its own thread: the automatic connection queues it.
    connect(Coordinator::GetInstance()->GetCameraManager(), SIGNAL(signalUpdateWhiteBalance()), this,
            SLOT(sltUpdate()));
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalMonoChanged, this, &WhiteBalanceUI::sltUpdate);
    connect(Coordinator::GetInstance(), &Coordinator::signalStopAreaWhiteBalance, this,
            &WhiteBalanceUI::slotStopAreaWhiteBalance);
}

WhiteBalanceUI::~WhiteBalanceUI() { delete ui; }

void WhiteBalanceUI::UpdatePanelDeck()
{
    if (!Camera())
        return;
    // Ranges before values: a gain of 200 set while a slider still ends at 99 would be shown as
    // 99.
    InitControls();
    UpdateUI();
}

bool WhiteBalanceUI::IsSupport()
{
    DeviceCore* camera = Camera();
    return !camera || camera->IsSupportRedGain();
}

// A plain switch without nesting: one call with false unblocks the sliders, however often true
// came before. Code between the two calls must therefore not return early.
void WhiteBalanceUI::SetBlockSignal(bool block)
{
    for (QSlider* slider : {ui->horizontalSliderRed, ui->horizontalSliderGreen, ui->horizontalSliderBlue,
                            ui->horizontalSliderColorTemp})
        slider->blockSignals(block);
}

void WhiteBalanceUI::InitControls()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // setRange moves a slider whose value falls outside the new range and emits valueChanged,
    // which would write that clamped number to the camera.
    SetBlockSignal(true);
    ui->checkBoxAutoWhiteBalance->setVisible(camera->IsSupportAutoWhiteBalance());
    ui->pushButtonAreaWhiteBalance->setVisible(camera->IsSupportAreaWhiteBalance());
    CommonKit::SetVisible(camera->IsSupportRedGain(), ui->labelRedText, ui->horizontalSliderRed, ui->labelRed);
    CommonKit::SetVisible(camera->IsSupportGreenGain(), ui->labelGreenText, ui->horizontalSliderGreen,
                          ui->labelGreen);
    CommonKit::SetVisible(camera->IsSupportBlueGain(), ui->labelBlueText, ui->horizontalSliderBlue, ui->labelBlue);
    CommonKit::SetVisible(camera->IsSupportColorTemperature(), ui->labelColorTemperatureText,
                          ui->horizontalSliderColorTemp, ui->labelColorTemp);

    double min = 0, max = 0;
    camera->GetRedGainRange(min, max);
    qCDebug(lcPanelDeck, "red gain val: [%lf, %lf]", min, max);
    ui->horizontalSliderRed->setRange(int(min), int(max));
    camera->GetGreenGainRange(min, max);
    qCDebug(lcPanelDeck, "green gain val: [%lf, %lf]", min, max);
    ui->horizontalSliderGreen->setRange(int(min), int(max));
    camera->GetBlueGainRange(min, max);
    qCDebug(lcPanelDeck, "blue gain val: [%lf, %lf]", min, max);
    ui->horizontalSliderBlue->setRange(int(min), int(max));
    camera->GetColorTemperatureRange(min, max);
    ui->horizontalSliderColorTemp->setRange(int(min), int(max));

    ui->pushButtonBlackBalance->setVisible(camera->IsSupportBlackBalance());
    ui->widget->setVisible(!camera->IsTalsi4518C());
    SetBlockSignal(false);
}

void WhiteBalanceUI::UpdateUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // Locks the whole pane while the shot pipeline runs or the camera is set to mono, whatever the
    // state of the single controls set below.
    setEnabled(!ShotPipeline::GetInstance()->isRunning() && !camera->GetMono());
    SetBlockSignal(true);

    const bool automatic = camera->GetAutoWhiteBalance();
    ui->checkBoxAutoWhiteBalance->setChecked(automatic);
    // In automatic mode the sliders only display what the camera reports. Green has a further
    // condition, so it can stay disabled in manual mode while red and blue are free.
    CommonKit::SetEnabled(!automatic, ui->labelRedText, ui->horizontalSliderRed, ui->labelRed);
    CommonKit::SetEnabled(!automatic && camera->IsGreenGainEnable(), ui->labelGreenText, ui->horizontalSliderGreen,
                          ui->labelGreen);
    CommonKit::SetEnabled(!automatic, ui->labelBlueText, ui->horizontalSliderBlue, ui->labelBlue);
    CommonKit::SetEnabled(!automatic, ui->labelColorTemperatureText, ui->horizontalSliderColorTemp,
                          ui->labelColorTemp);
    ui->pushButtonBlackBalance->setEnabled(!automatic);

    SetGainSliderValue(camera->GetRedGain(), ui->horizontalSliderRed, ui->labelRed);
    SetGainSliderValue(camera->GetGreenGain(), ui->horizontalSliderGreen, ui->labelGreen);
    SetGainSliderValue(camera->GetBlueGain(), ui->horizontalSliderBlue, ui->labelBlue);

    {
        // Nested inside SetBlockSignal(true): the blocker restores the state it found, so the
        // slider stays blocked after this scope until the call with false at the end.
        const QSignalBlocker blocker(ui->horizontalSliderColorTemp);
        // The slider carries an index while the label takes a ready text from the camera, so the
        // two are read separately.
        ui->horizontalSliderColorTemp->setValue(camera->GetColorTemperatureIndex());
    }
    // The camera object keeps its texts: shown, never freed here.
    const char* text = camera->GetColorTemperatureText();
    // A null text gives an empty label, so no earlier temperature stays on show.
    ui->labelColorTemp->setText(text ? QString::fromLocal8Bit(text) : QString());

    ui->pushButtonDefault->setVisible(!camera->IsGenICamCustomUI());
    SetBlockSignal(false);
}

// A reported gain of 3 sets the slider to 3 and the label to 1.5, or to 3.0 with the custom
// GenICam interface. A gain of 3.5 also puts the slider at 3, but the label is worked out from the
// full value.
void WhiteBalanceUI::SetGainSliderValue(double value, QSlider* slider, QLabel* label)
{
    {
        const QSignalBlocker blocker(slider);
        slider->setValue(int(value));
    }
    DeviceCore* camera = Camera();
    const bool asIs = camera && camera->IsGenICamCustomUI();
    label->setText(QString::number(asIs ? value : value * 0.5, 'f', 1));
}

void WhiteBalanceUI::SetAutoWhiteBalance(bool checked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    qCDebug(lcPanelDeck, "WhiteBalanceUI::SetAutoWhiteBalance checked = %d", int(checked));
    camera->SetAutoWhiteBalance(checked);
    // Only switching on resets the gamma; switching off leaves it alone. The signal lets the
    // adjustment controls follow the new value.
    if (checked && camera->IsColorVantor()) {
        DeviceProfile::GetInstance()->SetDefaultGamma();
        emit DeviceProfile::GetInstance()->signalUpdateAdjustUI();
    }
    // Raises a flag and returns; no node is re-read within this call.
    if (!camera->IsGenICamCustomUI())
        NodeWorker::GetInstance()->updateRequest = true;
}

void WhiteBalanceUI::on_checkBoxAutoWhiteBalance_clicked(bool checked)
{
    if (!Camera())
        return;
    SetAutoWhiteBalance(checked);
    // A click on the check box ends area white balance in either direction, so ticking it gives
    // automatic mode without the region.
    Region()->SetROIChecked(false);
    UpdateUI();
}

void WhiteBalanceUI::on_pushButtonAreaWhiteBalance_clicked()
{
    if (!Camera())
        return;
    // Pressing the button again while the region is checked only refreshes the pane; it does not
    // switch the region off.
    if (!Region()->IsROIChecked()) {
        SetAutoWhiteBalance(true);
        Region()->SetROIChecked(true);
    }
    UpdateUI();
}

// The write is followed by a full read-back, so the pane shows the gain the camera reports and not
// the one requested. UpdateUI blocks the sliders, so its setValue does not lead back here. The
// green, blue and colour temperature slots work alike.
void WhiteBalanceUI::on_horizontalSliderRed_valueChanged(int value)
{
    if (DeviceCore* camera = Camera()) {
        camera->SetRedGain(double(value));
        UpdateUI();
    }
}

void WhiteBalanceUI::on_horizontalSliderGreen_valueChanged(int value)
{
    if (DeviceCore* camera = Camera()) {
        camera->SetGreenGain(double(value));
        UpdateUI();
    }
}

void WhiteBalanceUI::on_horizontalSliderBlue_valueChanged(int value)
{
    if (DeviceCore* camera = Camera()) {
        camera->SetBlueGain(double(value));
        UpdateUI();
    }
}

void WhiteBalanceUI::on_horizontalSliderColorTemp_valueChanged(int value)
{
    if (DeviceCore* camera = Camera()) {
        camera->SetColorTemperature(double(value));
        UpdateUI();
    }
}

void WhiteBalanceUI::on_pushButtonBlackBalance_clicked()
{
    if (!Camera())
        return;
    DeviceProfile::GetInstance()->SetBlackBalance(1);
    UpdateUI();
    // UpdateUI refreshes this pane only; the signal is for the adjustment controls elsewhere.
    emit DeviceProfile::GetInstance()->signalUpdateAdjustUI();
}

void WhiteBalanceUI::on_pushButtonDefault_clicked()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    SetAutoWhiteBalance(DeviceProfile::GetInstance()->GetDefaultAutoWhiteBalance());
    // The mode is asked of the camera again instead of being taken from the default just applied;
    // gains and colour temperature are reset only if it reports manual mode.
    if (!camera->GetAutoWhiteBalance()) {
        camera->SetDefaultRedGain();
        camera->SetDefaultGreenGain();
        camera->SetDefaultBlueGain();
        camera->SetDefaultColorTemperature();
    }
    // isHidden asks whether the button itself was hidden, as InitControls does without camera
    // support; isVisible would also be false while the pane is not on screen.
    if (!ui->pushButtonAreaWhiteBalance->isHidden() && Region()->IsROIChecked())
        Region()->SetROIChecked(false);
    UpdateUI();
}

void WhiteBalanceUI::sltUpdate() { UpdateUI(); }

void WhiteBalanceUI::slotStopAreaWhiteBalance()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // Both flags are cleared before UpdateUI, so that the refresh can find automatic mode off and
    // enable the gain sliders again.
    camera->SetAutoWhiteBalance(false);
    Region()->SetROIChecked(false);
    UpdateUI();
}
