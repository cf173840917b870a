#pragma once
// Rundo ZD 3K TDI CoaXPress camera: 12-bit, three-digit firmware code.
#include "WMR64MMainManager.h"

class DEVICECORE_EXPORT RundoZD3KTDIDeviceCore : public WMR64MMainManager
{
public:
    explicit RundoZD3KTDIDeviceCore(_tagHLCAM* handle);

    int GetBCD() override;
    int GetBitOfDepth() override;
    bool IsRundoTDISeries() override;
    const char* GetTDIStagesP1NodeName() override;
};
