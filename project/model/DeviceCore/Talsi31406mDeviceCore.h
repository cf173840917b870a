#pragma once
// Talsi 3140 6M camera: float temperature, gain in decibels on the gain
// feature of the sensor mode.
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT Talsi31406mDeviceCore : public NewGenIDeviceCore
{
    Q_OBJECT

public:
    explicit Talsi31406mDeviceCore(_tagHLCAM* handle);

    double GetTemperature() override;
    double GetGlobalGain() override;
    void SetGlobalGain(double gain) override;
    // The entry text when the gain feature is an enumeration, else "%.2f".
    char* GetGlobalGainText() override;
};
