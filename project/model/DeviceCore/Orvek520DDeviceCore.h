#pragma once
// Orvek 520 D USB camera: two image-mode-gain entries.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek520DDeviceCore : public USBDeviceCore
{
public:
    explicit Orvek520DDeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
    void GetImageModeGainList(std::vector<const char*>& list) override;
};
