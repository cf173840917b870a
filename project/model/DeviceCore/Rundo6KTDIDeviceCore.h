#pragma once
// Rundo 6K TDI CoaXPress camera: stages by readout mode, a verified line-rate write and a second analog gain.
#include "Orvek5KTDIDeviceCore.h"

class DEVICECORE_EXPORT Rundo6KTDIDeviceCore : public Orvek5KTDIDeviceCore
{
public:
    explicit Rundo6KTDIDeviceCore(_tagHLCAM* handle);

    using Orvek5KTDIDeviceCore::SetDigitalGain;

    // TDI operation: stages of the second stage feature in readout mode 1.
    double GetExposureTime() override;
    // TDI operation: writes the line rate up to four times until the camera
    // reads it back exactly.
    void SetExposureTime(double ms) override;
    bool IsSupportAnalogGainP2() override;
    void SetDigitalGain(int gain) override;
    bool IsRundoTDISeries() override;

protected:
    double Stages();
};
