#pragma once
// ZD 4K TDI camera (GigE Vision or CoaXPress): fixed name, bit depth by readout mode.
#include "ZD3KTDIV2DeviceCore.h"

class DEVICECORE_EXPORT ZD4KTDIDeviceCore : public ZD3KTDIV2DeviceCore
{
public:
    explicit ZD4KTDIDeviceCore(_tagHLCAM* handle);

    char* GetCameraName() override;
    // 12 in readout mode 2, else 10.
    int GetBitOfDepth() override;
};
