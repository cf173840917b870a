#pragma once
// Orvek 73 USB camera: always offers the image-mode-gain choice.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek73DeviceCore : public USBDeviceCore
{
public:
    explicit Orvek73DeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
};
