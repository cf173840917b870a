#pragma once
// Orvek 880 GigE Vision camera: its own feature names for binning, sensor
// size, mirror, exposure, corrections, time stamp and trigger mode.
#include "GenIDeviceCore.h"

class DEVICECORE_EXPORT Orvek880GigEDeviceCore : public GenIDeviceCore
{
public:
    explicit Orvek880GigEDeviceCore(_tagHLCAM* handle);

    const char* GetBinningNodeName() override;
    const char* GetMaxWidthNodeName() override;
    const char* GetMaxHeightNodeName() override;
    const char* GetHorizontalMirrorNodeName() override;
    const char* GetExposureTimeNodeName() override;
    const char* GetDSNUNodeName() override;
    const char* GetPRNUNodeName() override;
    const char* GetDPCNodeName() override;
    const char* GetTimeStampNodeName() override;
    const char* GetTriggerModeNodeName() override;
    double GetTemperature() override;
};
