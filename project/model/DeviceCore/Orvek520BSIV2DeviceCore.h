#pragma once
// Orvek 520 BSI V2 USB camera: three image-mode-gain entries, the third of
// which is image mode 0; the exposure time survives a change.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek520BSIV2DeviceCore : public USBDeviceCore
{
public:
    explicit Orvek520BSIV2DeviceCore(_tagHLCAM* handle);

    void GetImageModeGainList(std::vector<const char*>& list) override;
    int GetImageModeGain() override;
    void SetImageModeGain(int index) override;
};
