#include "SettingsLink.h"

namespace SettingsLink {

bool IsPhysicsArea() { return false; }
bool IsIndustryMode() { return false; }
void ClearSpectrumSpeedingUp() {}

} // namespace SettingsLink
