/*
 * Turns the current camera's test image, indicator light and window heating into controls, and
 * hosts the cover, light-frequency and focus panes as children. UpdatePanelDeck first settles
 * which rows are visible and fills the test-image list, then reads the values, then refreshes the
 * children; the list has to be filled first because the value read back is an index into it. A
 * user action writes to the camera and then runs UpdateValues, so the controls end up showing what
 * the camera reports. Without a camera the refreshes and handlers return at once.
 */
#include "AuxiliarySettingUI.h"

#include "ui_AuxiliarySettingUI.h"

#include "CameraLogManager.h"
#include "CoverUI.h"
#include "DeviceCore.h"
#include "FocusUI.h"
#include "HardwareManager.h"
#include "LightFrequencyUI.h"
#include "PaneManagers.h"

#include <QSignalBlocker>

namespace {
using panes::Camera;

// The camera names its test images itself, in English; the names that mean
// the same on every camera are shown in the program's language, the others
// as the camera spells them.
const char* const kCommonTestImageNames[] = {QT_TRANSLATE_NOOP("AuxiliarySettingUI", "Off"),
                                             QT_TRANSLATE_NOOP("AuxiliarySettingUI", "On")};

QString ShownTestImageName(const QString& name)
{
    // The comparison is exact and case-sensitive: "Off" is translated, while "off" would come back
    // unchanged.
    for (const char* common : kCommonTestImageNames)
        if (name == QLatin1String(common))
            return AuxiliarySettingUI::tr(common);
    return name;
}
} // namespace

AuxiliarySettingUI::AuxiliarySettingUI(QWidget* parent)
    : DockShell(parent), ui(new Ui::AuxiliarySettingUI)
{
    ui->setupUi(this);
    paneType = PANE_AUXILIARY_SETTING;
    SetFrameLayout(ui->verticalLayout, true);
    coverUI = new CoverUI(this);
    lightFrequencyUI = new LightFrequencyUI(this);
    focusUI = new FocusUI(this);
    ui->verticalLayout->addWidget(coverUI);
    ui->verticalLayout->addWidget(lightFrequencyUI);
    ui->verticalLayout->addWidget(focusUI);
    // With a camera already open the values are read here, but row visibility and the test-image
    // list wait for UpdatePanelDeck.
    if (Camera())
        UpdateValues();
    connect(HardwareManager::GetInstance(), &HardwareManager::signalUpdateHardwareUI, this,
            &AuxiliarySettingUI::slotUpdateHardwareUI);
}

AuxiliarySettingUI::~AuxiliarySettingUI() { delete ui; }

bool AuxiliarySettingUI::IsSupport() { return true; }

void AuxiliarySettingUI::UpdatePanelDeck()
{
    if (!Camera())
        return;
    RebuildControls();
    UpdateValues();
    coverUI->slotUpdateUI();
    lightFrequencyUI->UpdateLightFrequencyUI();
    focusUI->UpdateFocusUI();
}

void AuxiliarySettingUI::RebuildControls()
{
    DeviceCore* camera = Camera();
    const bool testImage = camera->IsSupportTestImage();
    ui->labelImageMode->setVisible(testImage);
    ui->comboBoxImageMode->setVisible(testImage);
    ui->widget->setVisible(testImage);
    if (testImage) {
        // The item index is the camera's test-image value.
        const QSignalBlocker blocker(ui->comboBoxImageMode);
        // clear() and the first addItem move the current index to -1 and then 0; unblocked, the
        // handler would send both to the camera.
        ui->comboBoxImageMode->clear();
        for (const QString& name : HardwareManager::GetInstance()->GetImageTestList())
            ui->comboBoxImageMode->addItem(ShownTestImageName(name));
    }
    ui->checkBoxWorkIndicatorLight->setVisible(camera->IsSupportLEDEnable());
    ui->checkBoxWindowsHeating->setVisible(camera->IsSupportPIEnable());
}

void AuxiliarySettingUI::UpdateValues()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // setChecked does not emit clicked, so the check boxes can be set here without blocking and
    // without a write to the camera.
    ui->checkBoxWorkIndicatorLight->setChecked(camera->GetLEDEnable());
    ui->checkBoxWindowsHeating->setChecked(camera->GetPIEnable());
    {
        // Unblocked, a changed index would run the combo box handler, which writes to the camera
        // and calls UpdateValues again.
        const QSignalBlocker blocker(ui->comboBoxImageMode);
        ui->comboBoxImageMode->setCurrentIndex(camera->GetTestImage());
    }
    lightFrequencyUI->UpdateLightFrequencyValue();
}

void AuxiliarySettingUI::on_comboBoxImageMode_currentIndexChanged(int index)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    camera->SetTestImage(index);
    CameraLogManager::GetInstance()->AddStringLog(tr("Test Image Mode Select ") +
                                                  ui->comboBoxImageMode->currentText());
    UpdateValues();
}

void AuxiliarySettingUI::on_checkBoxWorkIndicatorLight_clicked(bool checked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    camera->SetLEDEnable(checked);
    UpdateValues();
}

void AuxiliarySettingUI::on_checkBoxWindowsHeating_clicked(bool checked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    camera->SetPIEnable(checked);
    UpdateValues();
}

void AuxiliarySettingUI::slotUpdateHardwareUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // Only the two switches are re-read on this signal; the test image and light frequency are
    // left as shown.
    ui->checkBoxWorkIndicatorLight->setChecked(camera->GetLEDEnable());
    ui->checkBoxWindowsHeating->setChecked(camera->GetPIEnable());
}
