#pragma once
// ZG4518 CoaXPress camera: pixel size as the pixel-format feature; the
// pixel-format value itself is read from "PixelFormat".
#include "NewCXPDeviceCore.h"

class DEVICECORE_EXPORT ZG4518DeviceCore : public NewCXPDeviceCore
{
public:
    explicit ZG4518DeviceCore(_tagHLCAM* handle);

    const char* GetPixelFormatNodeName() override;
    int GetPixelFormat() override;
};
