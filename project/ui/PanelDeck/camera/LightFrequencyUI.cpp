/*
 * Shows the camera's present light-frequency choice on three radio buttons and writes a clicked
 * choice back. UpdateLightFrequencyUI settles visibility first, then hands over to the value
 * refresh. The click slots set the power-frequency switch, add a frequency for the two mains
 * choices and log the choice. No choice is stored here; it is read from the camera at each
 * refresh.
 */
#include "LightFrequencyUI.h"

#include "ui_LightFrequencyUI.h"

#include "CameraLogManager.h"
#include "DeviceCore.h"
#include "PaneManagers.h"

namespace {
constexpr int kCapaPowerFrequency = 24; // "Enable Power Frequency": 0 DC, 1 mains
constexpr int kPropLightFrequency = 19; // "Light Frequency"

using panes::Camera;
// The light-frequency property's step, minimum or maximum as an integer.
int StepOf(DeviceCore* camera) { return static_cast<int>(camera->GetPropStep(kPropLightFrequency)); }
int MinimumOf(DeviceCore* camera) { return static_cast<int>(camera->GetPropMinValue(kPropLightFrequency)); }
int MaximumOf(DeviceCore* camera) { return static_cast<int>(camera->GetPropMaxValue(kPropLightFrequency)); }

void LogChoice(const QString& choice)
{
    CameraLogManager::GetInstance()->AddStringLog(LightFrequencyUI::tr("Set ") + LightFrequencyUI::tr("Light Frequency") +
                                                  " " + LightFrequencyUI::tr("To ") + choice);
}
} // namespace

LightFrequencyUI::LightFrequencyUI(QWidget* parent) : QWidget(parent), ui(new Ui::LightFrequencyUI)
{
    ui->setupUi(this);
}

LightFrequencyUI::~LightFrequencyUI() { delete ui; }

void LightFrequencyUI::UpdateLightFrequencyUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    if (!camera->IsSupportCapa(kCapaPowerFrequency) || !camera->IsSupportProp(kPropLightFrequency)) {
        hide();
        return;
    }
    show();
    ui->radioButtonDC->setVisible(StepOf(camera) != 1);
    UpdateLightFrequencyValue();
}

void LightFrequencyUI::UpdateLightFrequencyValue()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // A switch at 0 counts as DC only where the step is not 1. With minimum 0, maximum 1 and step
    // 1, it falls through, and a property value of 1 checks 60 Hz, so the hidden DC button is not
    // picked.
    if (camera->GetCapaValue(kCapaPowerFrequency) == 0 && StepOf(camera) != 1) {
        CheckOnly(ui->radioButtonDC);
        return;
    }
    const int value = static_cast<int>(camera->GetPropValue(kPropLightFrequency));
    // With a range of 50 to 60, a value of 55 matches neither end and leaves all three unchecked.
    if (value == MinimumOf(camera))
        CheckOnly(ui->radioButton50Hz);
    else if (value == MaximumOf(camera))
        CheckOnly(ui->radioButton60Hz);
    else
        CheckOnly(nullptr);
}

void LightFrequencyUI::CheckOnly(QRadioButton* button)
{
    for (QRadioButton* each : {ui->radioButton50Hz, ui->radioButton60Hz, ui->radioButtonDC}) {
        // Auto-exclusive buttons cannot all be unchecked: lift it meanwhile.
        each->setAutoExclusive(false);
        // setChecked emits toggled but not clicked, so a refresh does not run the slots that write
        // to the camera.
        each->setChecked(each == button);
        each->setAutoExclusive(true);
    }
}

void LightFrequencyUI::on_radioButton50Hz_clicked() { ChooseMains(false); }

void LightFrequencyUI::on_radioButton60Hz_clicked() { ChooseMains(true); }

void LightFrequencyUI::ChooseMains(bool sixty)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // Left at 0, the switch would make the next refresh check DC wherever the step is not 1,
    // whatever frequency is written below.
    camera->SetCapaValue(kCapaPowerFrequency, 1);
    camera->SetPropValue(kPropLightFrequency, sixty ? MaximumOf(camera) : MinimumOf(camera), 0);
    LogChoice(sixty ? "60HZ" : "50HZ");
}

void LightFrequencyUI::on_radioButtonDC_clicked()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    camera->SetCapaValue(kCapaPowerFrequency, 0);
    LogChoice("DC");
}
