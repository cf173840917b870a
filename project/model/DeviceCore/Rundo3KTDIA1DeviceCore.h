#pragma once
// Rundo 3K TDI A1 CoaXPress camera: 12-bit, stages on "TDIStagesP1".
#include "Rundo3KTDIA2DeviceCore.h"

class DEVICECORE_EXPORT Rundo3KTDIA1DeviceCore : public Rundo3KTDIA2DeviceCore
{
public:
    explicit Rundo3KTDIA1DeviceCore(_tagHLCAM* handle);

    int GetBitOfDepth() override;
    // As the Orvek 5K TDI, except that zero stages give the line rate 1080000.
    void SetExposureTime(double ms) override;
    const char* GetTDIStagesP1NodeName() override;
};
