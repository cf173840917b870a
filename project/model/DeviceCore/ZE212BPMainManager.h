#pragma once
// ZE212 BP GigE Vision camera: the gain is "GainMode" in the 16-bit sensor
// mode and "Gain" otherwise.
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT ZE212BPMainManager : public NewGenIDeviceCore
{
public:
    explicit ZE212BPMainManager(_tagHLCAM* handle);

    const char* GetGainModeNodeName() override;
};
