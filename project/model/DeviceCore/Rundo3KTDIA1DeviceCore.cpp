/*
 * Turns an exposure time into a line rate during TDI operation and otherwise hands it to the base
 * class.
 */
#include "Rundo3KTDIA1DeviceCore.h"
#include "DeviceCoreLog.h"

#include <algorithm>

Rundo3KTDIA1DeviceCore::Rundo3KTDIA1DeviceCore(_tagHLCAM* handle) : Rundo3KTDIA2DeviceCore(handle) {}

int Rundo3KTDIA1DeviceCore::GetBitOfDepth() { return 12; }

void Rundo3KTDIA1DeviceCore::SetExposureTime(double ms)
{
    if (!IsTDIOperation()) {
        Rundo3KTDIA2DeviceCore::SetExposureTime(ms);
        return;
    }
    const double stages = LeadingNumber(GetTDIStagesP1String());
    // 128 stages and 2 ms give 64000. Zero stages would make the rate 0, hence the fixed value;
    // the 0.001 floor prevents division by zero.
    const double rate = stages == 0 ? 1080000.0 : stages * 1000.0 / std::max(ms, 0.001);
    qCDebug(lcDeviceCore, "value:%lf stages: %lf %lf", ms, LeadingNumber(GetTDIStagesP1String()), rate);
    SetElementdBValue("AcquisitionLineRate", rate);
}

const char* Rundo3KTDIA1DeviceCore::GetTDIStagesP1NodeName() { return "TDIStagesP1"; }
