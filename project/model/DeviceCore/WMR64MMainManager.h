#pragma once
// WMR 64M CoaXPress TDI camera: two-digit firmware code, stages on "TDIStages".
#include "Orvek5KTDIDeviceCore.h"

class DEVICECORE_EXPORT WMR64MMainManager : public Orvek5KTDIDeviceCore
{
public:
    explicit WMR64MMainManager(_tagHLCAM* handle);

    // The first two firmware-version characters as hexadecimal digits.
    int GetBCD() override;
    // Pixel format 0: 8, 1: 9, else 11.
    int GetBitOfDepth() override;
    const char* GetTDIStagesP1NodeName() override;
};
