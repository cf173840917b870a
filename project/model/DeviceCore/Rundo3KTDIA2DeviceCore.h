#pragma once
// Rundo 3K TDI A2 CoaXPress camera: a Rundo TDI camera.
#include "WMR64MMainManager.h"

class DEVICECORE_EXPORT Rundo3KTDIA2DeviceCore : public WMR64MMainManager
{
public:
    explicit Rundo3KTDIA2DeviceCore(_tagHLCAM* handle);

    bool IsRundoTDISeries() override;
};
