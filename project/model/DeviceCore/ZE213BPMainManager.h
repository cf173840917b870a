#pragma once
// ZE213 BP GigE Vision camera: DSNU on "NUCEnable".
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT ZE213BPMainManager : public NewGenIDeviceCore
{
public:
    explicit ZE213BPMainManager(_tagHLCAM* handle);

    const char* GetDSNUNodeName() override;
};
