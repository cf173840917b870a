#pragma once
// Talsi 6617 CoaXPress camera: gain feature per sensor mode, three cooling
// targets (-5, 5, 10 degrees) and its own trigger-mode values.
#include "NewCXPDeviceCore.h"

class DEVICECORE_EXPORT Talsi6617DeviceCore : public NewCXPDeviceCore
{
public:
    explicit Talsi6617DeviceCore(_tagHLCAM* handle);

    using NewCXPDeviceCore::SetTriggerMode;

    const char* GetGainModeNodeName() override;
    // The target of the current entry; 0.0 for an entry past the three known.
    double GetCoolingTemperature() override;
    void SetCoolingTemperature(double target) override;
    void SetGainMode(int mode) override;
    bool IsSupportSystemGainK() override;
    // Mode 0 off, 1 external, 4 software ("TriggerMode" 2); others nothing.
    void SetTriggerMode(int mode, int edge, int exposure, int delay) override;
    bool SoftwareTriggerSnap() override;
};
