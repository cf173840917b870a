#pragma once
// Talsi 6602 CoaXPress camera: pixel size as the pixel-format feature; the
// pixel-format value itself is read from "PixelFormat".
#include "NewCXPDeviceCore.h"

class DEVICECORE_EXPORT Talsi6602MainManager : public NewCXPDeviceCore
{
public:
    explicit Talsi6602MainManager(_tagHLCAM* handle);

    const char* GetPixelFormatNodeName() override;
    int GetPixelFormat() override;
};
