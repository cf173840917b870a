#pragma once
// Orvek 73 V2 USB camera: the family's three gains in image mode 0 plus two
// high-speed entries that are image modes 1 and 2.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek73V2DeviceCore : public USBDeviceCore
{
public:
    explicit Orvek73V2DeviceCore(_tagHLCAM* handle);

    void GetImageModeGainList(std::vector<const char*>& list) override;
    int GetImageModeGain() override;
    void SetImageModeGain(int index) override;
};
