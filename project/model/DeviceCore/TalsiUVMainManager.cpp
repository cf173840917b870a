/*
 * Supplies feature names for sensor size and gain, and formats gain and resolution as text.
 * Support check, range, value and text of the gain all go through GetGainModeNodeName(), so a
 * change to that name moves them together.
 */
#include "TalsiUVMainManager.h"

#include <QString>

TalsiUVMainManager::TalsiUVMainManager(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

const char* TalsiUVMainManager::GetMaxWidthNodeName() { return "SensorWidth"; }
const char* TalsiUVMainManager::GetMaxHeightNodeName() { return "SensorHeight"; }
const char* TalsiUVMainManager::GetGainModeNodeName() { return "Gain"; }
bool TalsiUVMainManager::IsSupportGlobalGain() { return IsSupport(GetGainModeNodeName(), HLXML_DEVICE_CAMERA); }

void TalsiUVMainManager::GetGlobalGainRange(double& min, double& max)
{
    min = MinimumAsDouble(GetGainModeNodeName());
    max = static_cast<double>(MaximumAsInteger(GetGainModeNodeName()));
}

double TalsiUVMainManager::GetGlobalGain() { return GetElementdBValue(GetGainModeNodeName()); }
void TalsiUVMainManager::SetGlobalGain(double gain) { SetElementdBValue(GetGainModeNodeName(), gain); }

char* TalsiUVMainManager::GetGlobalGainText()
{
    // A gain of 6 becomes "6.0"; the text is cut to 14 characters.
    return KeepSlotText("GlobalGainText", QString::asprintf("%.1f", GetGlobalGain()).toStdString().substr(0, 14));
}

char* TalsiUVMainManager::GetResolutionString()
{
    // Gives text such as "2048x2048", cut to 19 characters.
    return KeepText(QString::asprintf("%dx%d", GetMaxWidth(), GetMaxHeight()).toStdString().substr(0, 19));
}
