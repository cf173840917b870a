#pragma once
// Talsi UV GigE Vision camera: sensor size features and a decibel gain on
// "Gain".
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT TalsiUVMainManager : public NewGenIDeviceCore
{
public:
    explicit TalsiUVMainManager(_tagHLCAM* handle);

    const char* GetMaxWidthNodeName() override;
    const char* GetMaxHeightNodeName() override;
    const char* GetGainModeNodeName() override;
    bool IsSupportGlobalGain() override;
    void GetGlobalGainRange(double& min, double& max) override;
    double GetGlobalGain() override;
    void SetGlobalGain(double gain) override;
    char* GetGlobalGainText() override;
    char* GetResolutionString() override;
};
