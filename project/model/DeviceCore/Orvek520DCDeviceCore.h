#pragma once
// Orvek 520 DC USB camera: the 520 D without image-mode-gain support.
#include "Orvek520DDeviceCore.h"

class DEVICECORE_EXPORT Orvek520DCDeviceCore : public Orvek520DDeviceCore
{
public:
    explicit Orvek520DCDeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
};
