#pragma once
// Orvek 880 USB/CameraLink camera: image-mode-gain always offered; the fan
// is on/off only on CameraLink.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek880DeviceCore : public USBDeviceCore
{
public:
    explicit Orvek880DeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
    bool IsOnlySupportFanOnOff() override;
    bool IsSupportFanSpeedSwitch() override;
};
