#pragma once
// PW CameraLink cameras of the USB family: 16-bit, levels by the enhance
// switch, DSNU on capability 50, gamma and PGA gain as capability texts and
// the sensor temperature in device information item 19.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT PWDeviceCore : public USBDeviceCore
{
public:
    explicit PWDeviceCore(_tagHLCAM* handle);

    using DeviceCore::SetAutoLevel;

    bool IsPWCamera() override;
    int GetBitOfDepth() override;
    int GetMove() override;
    bool IsSupportAutoLevel() override;
    void SetAutoLevel(bool left, bool right) override;
    bool IsAutoLeftLevel() override;
    bool IsAutoRightLevel() override;
    double GetTemperature() override;
    void GetDPCLevelList(std::vector<char*>& list) override;
    void GetDynamicRangeCorrectList(std::vector<char*>& list) override;
    void GetGammaList(std::vector<char*>& list) override;
    int GetGamma() override;
    void SetGamma(int gamma) override;
    void GetPGAGainList(std::vector<char*>& list) override;
    int GetPGAGain() override;
    void SetPGAGain(int gain) override;
    bool IsDSNUOn() override;
    void SetDSNU(bool on) override;
    bool IsSupportPRNU() override;
    bool IsSupportDSNU() override;
};
