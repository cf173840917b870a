/*
 * Offers four gain modes of its own, without the USB base's list, and keeps the working time in a
 * vendor property.
 */
#include "Orvek990DeviceCore.h"

namespace {
constexpr int kVendorWorkingTime = 8;
}

Orvek990DeviceCore::Orvek990DeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool Orvek990DeviceCore::IsSupportImageModeGain() { return true; }

void Orvek990DeviceCore::GetImageModeGainList(std::vector<const char*>& list)
{
    list.push_back("High Dynamic_16bit");
    list.push_back("High Gain_12bit");
    list.push_back("Low Gain_12bit");
    list.push_back("High Gain_14bit");
}

quint64 Orvek990DeviceCore::GetWorkingTime()
{
    const double value = GetVendorPropValue(kVendorWorkingTime);
    // Zero and negative readings give 0, since converting a negative double to an unsigned type is
    // undefined.
    return value > 0 ? static_cast<quint64>(value) : 0;
}

// Dividing by 3600.0 keeps part hours: 1800 seconds are written as 0.5.
bool Orvek990DeviceCore::SetWorkingTime(quint64 seconds)
{
    // Reports whether the camera took it (a camera without the property refuses).
    return WriteVendorPropValue(kVendorWorkingTime, seconds / 3600.0);
}
