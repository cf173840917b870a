#pragma once
// Talsi 4518 C GigE Vision camera: pixel size as the pixel-format feature,
// cooling target in degrees, analog gain 0-39 under "GainSelector" 0, a
// flash-mode register and one switch for all image processing.
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT Talsi4518CMainManager : public NewGenIDeviceCore
{
public:
    explicit Talsi4518CMainManager(_tagHLCAM* handle);

    using NewGenIDeviceCore::SetAnalogGain;

    const char* GetPixelFormatNodeName() override;
    // The integer read of "PixelFormat" (the other pixel-format operations
    // use "PixelSize").
    int GetPixelFormat() override;
    double GetCoolingTemperature() override;
    void SetCoolingTemperature(double target) override;
    bool IsSupportGlobalGain() override;
    bool IsSupportAnalogGain() override;
    void GetAnalogGainList(std::vector<char*>& list) override;
    void GetAnalogGainRange(int& min, int& max) override;
    int GetAnalogGain() override;
    char* GetAnalogGainString() override;
    void SetAnalogGain(int gain) override;
    void SetImageProcessOff(bool off) override;
    void SetFlashMode(int mode) override;
    bool IsSupportTINTNET() override;
};
