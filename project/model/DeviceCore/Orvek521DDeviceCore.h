#pragma once
// Orvek 521 D USB camera: always offers the image-mode-gain choice.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek521DDeviceCore : public USBDeviceCore
{
public:
    explicit Orvek521DDeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
};
