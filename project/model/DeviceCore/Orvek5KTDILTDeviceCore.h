#pragma once
// Orvek 5K TDI LT CoaXPress line-scan camera: cooling defaults to 20 degrees.
#include "Orvek5KTDIDeviceCore.h"

class DEVICECORE_EXPORT Orvek5KTDILTDeviceCore : public Orvek5KTDIDeviceCore
{
public:
    explicit Orvek5KTDILTDeviceCore(_tagHLCAM* handle);

    double GetDefaultCoolingTemperature() override;
};
