/*
 * Routes dye changes through SetDye, which sets the image dye first and then takes SetUndye's path
 * to pass the current pseudo-colour to the intensity manager.
 */
#include "HVCamStainPicker.h"

#include "DyeManager.h"
#include "IntensityManager.h"

#include <QVBoxLayout>

HVCamStainPicker::HVCamStainPicker(QWidget* parent) : StainPicker(parent)
{
    setLayout(MainLayout());
}

void HVCamStainPicker::SetDye()
{
    DyeManager::GetInstance()->SetImageDye();
    SetUndye();
}

void HVCamStainPicker::SetUndye()
{
    IntensityManager::GetInstance()->ChangedColors(DyeManager::GetInstance()->GetPseudoColor());
}

void HVCamStainPicker::Refresh()
{
    SetDye();
    UpdateUI(DyeManager::GetInstance()->GetDyeConfigManager());
}
