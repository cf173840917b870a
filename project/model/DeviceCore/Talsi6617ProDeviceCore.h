#pragma once
// Talsi 6617 Pro CoaXPress camera: behaves as its base class.
#include "Talsi6617DeviceCore.h"

class DEVICECORE_EXPORT Talsi6617ProDeviceCore : public Talsi6617DeviceCore
{
public:
    explicit Talsi6617ProDeviceCore(_tagHLCAM* handle);
};
