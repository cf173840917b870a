#include "SettingsLink.h"

#include "UseAreaManager.h"

namespace SettingsLink {

bool IsPhysicsArea()
{
    return UseAreaManager::GetInstance()->IsPhysicsArea();
}

bool IsIndustryMode()
{
    return !UseAreaManager::GetInstance()->IsBiologyArea();
}

void ClearSpectrumSpeedingUp()
{
    // The spectrometer-mode settings of the settings hub keep this flag;
    // until they exist there is no flag to clear.
}

} // namespace SettingsLink
