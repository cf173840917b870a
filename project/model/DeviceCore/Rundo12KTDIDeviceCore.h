#pragma once
// Rundo 12K TDI CoaXPress camera: a Rundo 6K TDI with a two-digit firmware code.
#include "Rundo6KTDIDeviceCore.h"

class DEVICECORE_EXPORT Rundo12KTDIDeviceCore : public Rundo6KTDIDeviceCore
{
public:
    explicit Rundo12KTDIDeviceCore(_tagHLCAM* handle);

    int GetBCD() override;
};
