/*
 * Passes the cooling target on unconverted and reports that a temperature offset is supported.
 */
#include "KR38BWA1DeviceCore.h"

KR38BWA1DeviceCore::KR38BWA1DeviceCore(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

void KR38BWA1DeviceCore::SetCoolingTemperature(double target)
{
    SetElementdBValue("DeviceTemperatureTarget", target);
}

bool KR38BWA1DeviceCore::IsSupportTemperatureOffset() { return true; }
