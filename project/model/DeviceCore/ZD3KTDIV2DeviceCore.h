#pragma once
// ZD 3K TDI V2 camera (GigE Vision or CoaXPress): fixed name, bit depth by readout mode.
#include "RundoZD3KTDIDeviceCore.h"

class DEVICECORE_EXPORT ZD3KTDIV2DeviceCore : public RundoZD3KTDIDeviceCore
{
public:
    explicit ZD3KTDIV2DeviceCore(_tagHLCAM* handle);

    char* GetCameraName() override;
    // 14 in readout mode 2, else 12.
    int GetBitOfDepth() override;
};
