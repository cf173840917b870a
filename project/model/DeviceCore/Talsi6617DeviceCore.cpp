/*
 * Chooses the gain feature by sensor mode and translates cooling targets and trigger modes into
 * the camera's entry numbers.
 */
#include "Talsi6617DeviceCore.h"
#include "DeviceCoreLog.h"

namespace {
const double kTalsi6617CoolingTargets[] = {-5.0, 5.0, 10.0};
}

Talsi6617DeviceCore::Talsi6617DeviceCore(_tagHLCAM* handle) : NewCXPDeviceCore(handle) {}

const char* Talsi6617DeviceCore::GetGainModeNodeName()
{
    switch (GetSensorMode()) {
    case 0: return "Dynamic";
    case 1: return "Sensitivity";
    case 3: return "Speed";
    // Other sensor modes, 2 included, have no gain feature name here, and SetGainMode() then
    // passes on the empty name.
    default: return "";
    }
}

double Talsi6617DeviceCore::GetCoolingTemperature()
{
    const int index = GetElementValue("DeviceTemperatureTarget");
    return index >= 0 && index < 3 ? kTalsi6617CoolingTargets[index] : 0.0;
}

void Talsi6617DeviceCore::SetCoolingTemperature(double target)
{
    // Targets between entries go to the next warmer one: 0 selects entry 1 (5 degrees), 7 selects
    // entry 2 (10 degrees).
    const int index = target <= -5.0 ? 0 : (target <= 5.0 ? 1 : 2);
    SetElementValue("DeviceTemperatureTarget", index);
    // The read-back serves the log line only; a mismatch changes nothing.
    const int back = GetElementValue("DeviceTemperatureTarget");
    qCDebug(lcDeviceCore, "%lf %d %d", target, index, back);
}

void Talsi6617DeviceCore::SetGainMode(int mode)
{
    SetIfChanged(GetGainModeNodeName(), mode);
    GetPixelFormat();
}

bool Talsi6617DeviceCore::IsSupportSystemGainK() { return true; }

void Talsi6617DeviceCore::SetTriggerMode(int mode, int, int, int)
{
    switch (mode) {
    case 0: SetIfChanged("TriggerMode", 0); break;
    case 1: SetIfChanged("TriggerMode", 1); break;
    case 4: SetIfChanged("TriggerMode", 2); break;
    default: break;
    }
}

bool Talsi6617DeviceCore::SoftwareTriggerSnap()
{
    Execute("TriggerSoftwarePulse");
    return true;
}
