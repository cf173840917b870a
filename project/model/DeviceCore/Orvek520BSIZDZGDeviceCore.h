#pragma once
// Orvek 520 BSI ZD/ZG camera: behaves as the 520 BSI V3.
#include "Orvek520BSIV3DeviceCore.h"

class DEVICECORE_EXPORT Orvek520BSIZDZGDeviceCore : public Orvek520BSIV3DeviceCore
{
public:
    explicit Orvek520BSIZDZGDeviceCore(_tagHLCAM* handle);
};
