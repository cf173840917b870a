#pragma once
// Orvek 73 ZD/ZG camera: behaves as the Orvek 73 V2.
#include "Orvek73V2DeviceCore.h"

class DEVICECORE_EXPORT Orvek73ZDZGDeviceCore : public Orvek73V2DeviceCore
{
public:
    explicit Orvek73ZDZGDeviceCore(_tagHLCAM* handle);
};
