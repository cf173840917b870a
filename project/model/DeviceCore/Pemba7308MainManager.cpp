/*
 * Adapts the GenICam family to this camera by answering feature names and converting register and
 * entry values. The gain feature name is asked again at every gain write, so it follows the name
 * the base class currently gives.
 */
#include "Pemba7308MainManager.h"

#include <cstdlib>
#include <cstring>

Pemba7308MainManager::Pemba7308MainManager(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

const char* Pemba7308MainManager::GetResolutionNodeName() { return "Resolution"; }

const char* Pemba7308MainManager::GetGainModeNodeName()
{
    const char* name = NewGenIDeviceCore::GetGainModeNodeName();
    if (name && std::strcmp(name, "DynamicSlow") == 0)
        return "Dynamic";
    return name;
}

bool Pemba7308MainManager::IsSupportPixelFormat() { return false; }

double Pemba7308MainManager::GetCoolingTemperature()
{
    const char* text = GetElementString("DeviceTemperatureTarget");
    // strtol stops at the first character that is not part of the number, so "-5C" gives -5.0;
    // missing text gives 0.0.
    return text ? static_cast<double>(std::strtol(text, nullptr, 10)) : 0.0;
}

void Pemba7308MainManager::SetCoolingTemperature(double target)
{
    SetElementValue("DeviceTemperatureTarget", target <= -5.0 ? 1 : 0);
}

void Pemba7308MainManager::SetGainMode(int mode)
{
    SetIfChanged(GetGainModeNodeName(), mode);
    GetPixelFormat();
}

double Pemba7308MainManager::GetConfigHDRKH()
{
    int value = 0;
    GetConfigValue("ConfigHDRHighGainKReg", value);
    return value;
}

void Pemba7308MainManager::SetConfigHDRKH(double value)
{
    // The fraction is cut off: 300.9 is stored as 300.
    SetConfigValue("ConfigHDRHighGainKReg", static_cast<int>(value));
}

double Pemba7308MainManager::GetConfigHDRKL()
{
    int value = 0;
    GetConfigValue("ConfigHDRKScaleFactorReg", value);
    // The factor is 1/2048, so a register value of 1024 reads as 0.5.
    return value * 0.00048828125;
}

char* Pemba7308MainManager::GetSN()
{
    char* sn = NewGenIDeviceCore::GetSN();
    // Only a 13-character serial number ending in "S" is shortened, to its first 12 characters.
    if (sn && std::strlen(sn) == 13 && sn[12] == 'S')
        return KeepText(sn, 12);
    return sn;
}

double Pemba7308MainManager::GetDefaultBlackLevel() { return 100.0; }
