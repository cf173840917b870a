#pragma once
// Orvek 521 AG GigE Vision camera (also the factory's fallback for GigE
// cameras it does not know): its own feature names for binning, sensor size,
// exposure and trigger mode.
#include "GenIDeviceCore.h"

class DEVICECORE_EXPORT Orvek521AGDeviceCore : public GenIDeviceCore
{
public:
    explicit Orvek521AGDeviceCore(_tagHLCAM* handle);

    const char* GetBinningNodeName() override;
    const char* GetMaxWidthNodeName() override;
    const char* GetMaxHeightNodeName() override;
    const char* GetExposureTimeNodeName() override;
    const char* GetTriggerModeNodeName() override;
    // 16; the 0x6001 camera gives 12 outside sensor mode 0.
    int GetBitOfDepth() override;
    double GetTemperature() override;
};
