/*
 * Runs a CoaXPress camera whose sensor mode decides which feature holds the gain mode and how many
 * bits a pixel has. The sensor mode is read anew on each such call, so set it before the gain
 * mode. Cooling targets are reduced to three steps, and the correction factors travel as integers.
 */
#include "Kavi4371MainManager.h"
#include "DeviceCoreLog.h"

namespace {
// The position in the table is the value the camera's feature takes.
const double kKaviCoolingTargets[] = {5.0, 0.0, -10.0};
}

Kavi4371MainManager::Kavi4371MainManager(_tagHLCAM* handle) : NewCXPDeviceCore(handle) {}

const char* Kavi4371MainManager::GetGainModeNodeName()
{
    switch (GetSensorMode()) {
    case 0: return "Dynamic";
    case 1: return "Speed";
    default: return "DynamicCompressed";
    }
}

int Kavi4371MainManager::GetBitOfDepth()
{
    switch (GetSensorMode()) {
    // Here the gain mode matters too: modes 0 and 1 give 12 bits, higher ones 16.
    case 0: return GetGainMode() < 2 ? 12 : 16;
    case 2: return 16;
    default: return 14;
    }
}

double Kavi4371MainManager::GetCoolingTemperature()
{
    const int index = GetElementValue("DeviceTemperatureTarget");
    return index >= 0 && index < 3 ? kKaviCoolingTargets[index] : 0.0;
}

void Kavi4371MainManager::SetCoolingTemperature(double target)
{
    // Picks a table position: 4.9 gives 0, 0.2 gives 1 and -5 gives 2, which means -10.
    const int index = target >= 4.5 ? 0 : (target >= -0.5 ? 1 : 2);
    SetElementValue("DeviceTemperatureTarget", index);
    // Read back for the log only; a mismatch is not reported.
    const int back = GetElementValue("DeviceTemperatureTarget");
    qCDebug(lcDeviceCore, "%lf %d %d", target, index, back);
}

double Kavi4371MainManager::GetDefaultCoolingTemperature() { return 0.0; }
void Kavi4371MainManager::SetGainMode(int mode) { SetElementValue(GetGainModeNodeName(), mode); }

double Kavi4371MainManager::GetConfigHDRKH()
{
    int value = 0;
    GetConfigValue("ConfigHDRHighGainKReg", value);
    return value;
}

void Kavi4371MainManager::SetConfigHDRKH(double value)
{
    SetConfigValue("ConfigHDRHighGainKReg", static_cast<int>(value));
}

double Kavi4371MainManager::GetConfigHDRKL()
{
    int value = 0;
    GetConfigValue("ConfigHDRKScaleFactorReg", value);
    // The factor is 1/2048, so a register value of 4096 means 2.0.
    return value * 0.00048828125;
}

bool Kavi4371MainManager::IsSupportSystemGainK() { return true; }

void Kavi4371MainManager::SetLowGainCorrect(double k, double b, unsigned short threshold)
{
    SetConfigValue("LowGainCorrectKReg", static_cast<unsigned short>(0), static_cast<unsigned short>(static_cast<int>(k)));
    SetConfigValue("LowGainCorrectBReg", static_cast<unsigned short>(0), static_cast<unsigned short>(static_cast<int>(b)));
    SetConfigValue("LowGainCorrectThresholdReg", static_cast<unsigned short>(0), threshold);
    // Enabled last, so the correction does not start with old values.
    SetConfigValue("LowGainCorrectEnableReg", static_cast<unsigned short>(0), static_cast<unsigned short>(1));
}

void Kavi4371MainManager::SetConfigDoubleValue(const char* name, double first, double second)
{
    // Only the first value is scaled, by 2048: 1.5 becomes 3072.
    SetConfigValue(name, static_cast<unsigned short>(static_cast<int>(first * 2048)),
                   static_cast<unsigned short>(static_cast<int>(second)));
}
