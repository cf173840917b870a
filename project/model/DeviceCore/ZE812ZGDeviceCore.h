#pragma once
// ZE812 ZG GigE Vision camera: behaves as its base class.
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT ZE812ZGDeviceCore : public NewGenIDeviceCore
{
public:
    explicit ZE812ZGDeviceCore(_tagHLCAM* handle);
};
