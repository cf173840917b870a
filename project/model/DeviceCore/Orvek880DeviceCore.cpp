/*
 * Sorts the fan into on/off only or switchable speed, from capability 7 and the link type.
 */
#include "Orvek880DeviceCore.h"

namespace {
constexpr int kCapaFanGear = 7;
constexpr int kLinkCameraLink = 2;
}

Orvek880DeviceCore::Orvek880DeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool Orvek880DeviceCore::IsSupportImageModeGain() { return true; }

bool Orvek880DeviceCore::IsOnlySupportFanOnOff()
{
    return IsSupportCapa(kCapaFanGear) && GetCommunicationInterfaceID() == kLinkCameraLink;
}

bool Orvek880DeviceCore::IsSupportFanSpeedSwitch()
{
    // Calls the virtual on/off check, so a subclass that overrides it changes this answer too.
    return IsSupportCapa(kCapaFanGear) && !IsOnlySupportFanOnOff();
}
