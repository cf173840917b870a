#pragma once
// Pemba 14 USB camera: DSNU on capability 50 and HDR K values that follow
// the shutter when the camera has one.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Pemba14DeviceCore : public USBDeviceCore
{
public:
    explicit Pemba14DeviceCore(_tagHLCAM* handle);

    bool IsDSNUOn() override;
    void SetDSNU(bool on) override;
    // With a shutter: items 31/32 while the shutter is on, else 28/27.
    double GetConfigHDRKH() override;
    double GetConfigHDRKL() override;
};
