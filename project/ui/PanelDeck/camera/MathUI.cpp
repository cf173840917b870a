/*
 * Edits the camera's image arithmetic through ImageCalculateManager. Each slot writes one value
 * and then calls UpdateUI, which reads all three back, so the controls show what the manager holds
 * rather than what was entered.
 */
#include "MathUI.h"

#include "ui_MathUI.h"

#include "DeviceCore.h"
#include "ImageCalculateManager.h"

#include <QSignalBlocker>

MathUI::MathUI(QWidget* parent) : QWidget(parent), ui(new Ui::MathUI)
{
    ui->setupUi(this);
    InitComboBox();
}

MathUI::~MathUI() { delete ui; }

void MathUI::InitComboBox()
{
    // Adding items to an empty combo box selects index 0; unblocked, that would run the slot
    // setupUi has already connected and overwrite the stored operation.
    const QSignalBlocker blocked(ui->comboBoxMath);
    ui->comboBoxMath->clear();
    ui->comboBoxMath->addItems({tr("Add"), tr("Subtract"), tr("Multiply"), tr("Divide")});
}

void MathUI::UpdateUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const bool supported = camera->IsSupportMath();
    setVisible(supported);
    if (!supported)
        return;
    ImageCalculateManager* manager = ImageCalculateManager::GetInstance();
    ui->checkBoxMathApply->setChecked(manager->GetMathApply());
    {
        const QSignalBlocker blocked(ui->comboBoxMath);
        ui->comboBoxMath->setCurrentIndex(manager->GetMathMode());
    }
    {
        const QSignalBlocker blocked(ui->spinBoxMath);
        ui->spinBoxMath->setValue(manager->GetMathValue());
    }
}

void MathUI::on_checkBoxMathApply_clicked(bool checked)
{
    ImageCalculateManager::GetInstance()->SetMathApply(checked);
    UpdateUI();
}

void MathUI::on_comboBoxMath_currentIndexChanged(int index)
{
    ImageCalculateManager::GetInstance()->SetMathMode(index);
    UpdateUI();
}

// Typing 125 writes once, on Enter or loss of focus, not for 1 and 12 on the way.
void MathUI::on_spinBoxMath_editingFinished()
{
    ImageCalculateManager::GetInstance()->SetMathValue(ui->spinBoxMath->value());
    UpdateUI();
}
