#pragma once
// Orvek 5K TDI HEX CoaXPress line-scan camera: behaves as the Orvek 5K TDI.
#include "Orvek5KTDIDeviceCore.h"

class DEVICECORE_EXPORT Orvek5KTDIHEXDeviceCore : public Orvek5KTDIDeviceCore
{
public:
    explicit Orvek5KTDIHEXDeviceCore(_tagHLCAM* handle);
};
