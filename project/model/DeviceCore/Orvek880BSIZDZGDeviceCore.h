#pragma once
// Orvek 880 BSI ZD/ZG camera: its fan is always on/off only.
#include "Orvek880DeviceCore.h"

class DEVICECORE_EXPORT Orvek880BSIZDZGDeviceCore : public Orvek880DeviceCore
{
public:
    explicit Orvek880BSIZDZGDeviceCore(_tagHLCAM* handle);

    bool IsOnlySupportFanOnOff() override;
};
