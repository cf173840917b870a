#pragma once
// Kavi 4371 CoaXPress camera: gain feature and bit depth per sensor mode,
// three cooling targets (5, 0, -10 degrees), HDR K and low-gain correction
// registers.
#include "NewCXPDeviceCore.h"

class DEVICECORE_EXPORT Kavi4371MainManager : public NewCXPDeviceCore
{
public:
    explicit Kavi4371MainManager(_tagHLCAM* handle);

    using NewCXPDeviceCore::SetConfigDoubleValue;

    const char* GetGainModeNodeName() override;
    int GetBitOfDepth() override;
    // The target of the current entry; 0.0 for an entry past the three known.
    double GetCoolingTemperature() override;
    void SetCoolingTemperature(double target) override;
    double GetDefaultCoolingTemperature() override;
    void SetGainMode(int mode) override;
    double GetConfigHDRKH() override;
    void SetConfigHDRKH(double value) override;
    double GetConfigHDRKL() override;
    bool IsSupportSystemGainK() override;
    void SetLowGainCorrect(double k, double b, unsigned short threshold) override;
    void SetConfigDoubleValue(const char* name, double first, double second) override;
};
