/*
 * Forwards each call to the use-area or spectrum UI singleton and keeps no state, so an answer is
 * never cached here.
 */
#include "SettingsLink.h"

#include "SpectrumUIManager.h"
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
    SpectrumUIManager::GetInstance()->SetSpeedingUpFlag(false);
}

} // namespace SettingsLink
