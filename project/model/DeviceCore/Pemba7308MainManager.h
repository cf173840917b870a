#pragma once
// Pemba 7308 GigE Vision camera: resolution feature, gain per sensor mode,
// two cooling targets named by their temperature, HDR K registers and a
// serial number whose trailing "S" is dropped.
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT Pemba7308MainManager : public NewGenIDeviceCore
{
public:
    explicit Pemba7308MainManager(_tagHLCAM* handle);

    using NewGenIDeviceCore::GetSN;

    const char* GetResolutionNodeName() override;
    // The family's name, with "DynamicSlow" answered as "Dynamic".
    const char* GetGainModeNodeName() override;
    bool IsSupportPixelFormat() override;
    // The number the current entry text of "DeviceTemperatureTarget" starts with.
    double GetCoolingTemperature() override;
    // Entry 1 for -5 degrees or colder, else entry 0.
    void SetCoolingTemperature(double target) override;
    void SetGainMode(int mode) override;
    double GetConfigHDRKH() override;
    void SetConfigHDRKH(double value) override;
    // The scale-factor register in units of 1/2048.
    double GetConfigHDRKL() override;
    char* GetSN() override;
    double GetDefaultBlackLevel() override;
};
