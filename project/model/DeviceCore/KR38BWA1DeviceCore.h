#pragma once
// KR38 BW A1 GigE Vision camera: cooling target as a float feature and a
// temperature offset.
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT KR38BWA1DeviceCore : public NewGenIDeviceCore
{
public:
    explicit KR38BWA1DeviceCore(_tagHLCAM* handle);

    void SetCoolingTemperature(double target) override;
    bool IsSupportTemperatureOffset() override;
};
