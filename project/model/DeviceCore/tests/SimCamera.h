// Test fixture: camera objects on the simulated camera SDK.
#pragma once

#include "DeviceCore.h"

#include "SimSdkOf.h"

// A camera object of the base class, opened on the simulated SDK.
class SimCamera : public DeviceCore
{
public:
    explicit SimCamera(_tagHLCAM* handle) : DeviceCore(handle) {}
    using DeviceCore::kMaxListedValues;
    using DeviceCore::kSlotHistory;
    using DeviceCore::KeptTextCount;
};

using SimSdk = SimSdkOf<SimCamera>;
