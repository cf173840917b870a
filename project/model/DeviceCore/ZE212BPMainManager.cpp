/*
 * Picks the gain feature from the current sensor-mode text; a null text selects "Gain".
 */
#include "ZE212BPMainManager.h"

#include <cstring>

ZE212BPMainManager::ZE212BPMainManager(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

const char* ZE212BPMainManager::GetGainModeNodeName()
{
    const char* mode = GetSensorModeString();
    return mode && std::strcmp(mode, "16bit") == 0 ? "GainMode" : "Gain";
}
