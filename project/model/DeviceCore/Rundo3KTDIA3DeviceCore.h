#pragma once
// Rundo 3K TDI A3 CoaXPress camera: 12-bit, two-digit firmware code.
#include "Orvek5KTDIDeviceCore.h"

class DEVICECORE_EXPORT Rundo3KTDIA3DeviceCore : public Orvek5KTDIDeviceCore
{
public:
    explicit Rundo3KTDIA3DeviceCore(_tagHLCAM* handle);

    int GetBCD() override;
    int GetBitOfDepth() override;
    bool IsRundoTDISeries() override;
};
