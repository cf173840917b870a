#pragma once
// The few process-wide settings of the settings hub that the camera setting
// managers consult. Kept in one place so that the managers name no settings
// class of their own.

namespace SettingsLink {

// Physics use area with a monochrome camera.
bool IsPhysicsArea();
// The industry mode of the use area (the negation of the biology area).
bool IsIndustryMode();
// Switches the spectrometer's speeding-up (full-frame) flag off.
void ClearSpectrumSpeedingUp();

} // namespace SettingsLink
