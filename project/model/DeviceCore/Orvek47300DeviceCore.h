#pragma once
// Orvek 47300 CoaXPress camera: its own feature names for binning, exposure
// and corrections; "DefectPixelCorrection" is both level and switch.
#include "NewCXPDeviceCore.h"

class DEVICECORE_EXPORT Orvek47300DeviceCore : public NewCXPDeviceCore
{
public:
    explicit Orvek47300DeviceCore(_tagHLCAM* handle);

    const char* GetBinningNodeName() override;
    const char* GetExposureTimeNodeName() override;
    const char* GetDSNUNodeName() override;
    const char* GetPRNUNodeName() override;
    const char* GetDPCLevelNodeName() override;
    const char* GetSDPCNodeName() override;
    double GetDefaultDPCLevel() override;
    void SetDefaultDPCLevel() override;
    void SetSDPC(bool on) override;
};
