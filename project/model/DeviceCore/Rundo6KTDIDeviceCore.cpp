/*
 * Converts between exposure time and line rate during TDI operation, with Stages() feeding both
 * directions so that they stay inverse. Outside TDI operation both calls go to
 * Orvek5KTDIDeviceCore.
 */
#include "Rundo6KTDIDeviceCore.h"
#include "DeviceCoreLog.h"

#include <algorithm>

Rundo6KTDIDeviceCore::Rundo6KTDIDeviceCore(_tagHLCAM* handle) : Orvek5KTDIDeviceCore(handle) {}

double Rundo6KTDIDeviceCore::Stages()
{
    const char* text = ReadInteger("ReadoutMode") == 1 ? GetTDIStagesP2String() : GetTDIStagesP1String();
    return LeadingNumber(text);
}

double Rundo6KTDIDeviceCore::GetExposureTime()
{
    if (!IsTDIOperation())
        return Orvek5KTDIDeviceCore::GetExposureTime();
    // 256 stages at a line rate of 128000 give 2 ms; the floor of 1.0 prevents division by zero.
    return Stages() * 1000.0 / std::max(GetLineRate(), 1.0);
}

void Rundo6KTDIDeviceCore::SetExposureTime(double ms)
{
    if (!IsTDIOperation()) {
        Orvek5KTDIDeviceCore::SetExposureTime(ms);
        return;
    }
    const float stages = static_cast<float>(Stages());
    const float product = stages * 1000.0f;
    const double rate = product / std::max(ms, 0.001);
    qCDebug(lcDeviceCore, "value:%lf stages: %lf %lf", ms, static_cast<double>(stages), rate);
    // The read-back must equal the rate exactly to end the loop early. After the fourth mismatch
    // the method returns without reporting it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        qCDebug(lcDeviceCore, "the %d time set value", attempt);
        SetElementdBValue("AcquisitionLineRate", rate);
        if (GetElementdBValue("AcquisitionLineRate") == rate)
            break;
    }
}

bool Rundo6KTDIDeviceCore::IsSupportAnalogGainP2() { return true; }
void Rundo6KTDIDeviceCore::SetDigitalGain(int gain) { SetElementdBValue("DigitalGainMicro", gain); }
bool Rundo6KTDIDeviceCore::IsRundoTDISeries() { return true; }
