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
        ui->comboBoxImageMode->clear();
        ui->comboBoxImageMode->addItems(HardwareManager::GetInstance()->GetImageTestList());
    }
    ui->checkBoxWorkIndicatorLight->setVisible(camera->IsSupportLEDEnable());
    ui->checkBoxWindowsHeating->setVisible(camera->IsSupportPIEnable());
}

void AuxiliarySettingUI::UpdateValues()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    ui->checkBoxWorkIndicatorLight->setChecked(camera->GetLEDEnable());
    ui->checkBoxWindowsHeating->setChecked(camera->GetPIEnable());
    {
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
    ui->checkBoxWorkIndicatorLight->setChecked(camera->GetLEDEnable());
    ui->checkBoxWindowsHeating->setChecked(camera->GetPIEnable());
}
