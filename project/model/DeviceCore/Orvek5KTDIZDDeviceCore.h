#pragma once
// Orvek 5K TDI ZD CoaXPress line-scan camera: TEC operation mode and line information.
#include "Orvek5KTDIDeviceCore.h"

class DEVICECORE_EXPORT Orvek5KTDIZDDeviceCore : public Orvek5KTDIDeviceCore
{
public:
    explicit Orvek5KTDIZDDeviceCore(_tagHLCAM* handle);

    bool IsSupportTecGear() override;
    int GetTecGear() override;
    void SetTecGear(int gear) override;
    const char* GetTimeStampNodeName() override;
    const char* GetTecGearNodeName() override;
};
