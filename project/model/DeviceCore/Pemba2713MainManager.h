#pragma once
// Pemba 2713 CoaXPress camera: bit depth from sensor mode and gain mode.
#include "NewCXPDeviceCore.h"

class DEVICECORE_EXPORT Pemba2713MainManager : public NewCXPDeviceCore
{
public:
    explicit Pemba2713MainManager(_tagHLCAM* handle);

    int GetBitOfDepth() override;
};
