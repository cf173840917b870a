#pragma once
// Newer CoaXPress cameras: NewGenIDeviceCore with the serial number in the
// CoaXPress register. Trigger, region and cooling stay those of the GenICam
// family, not those of CXPDeviceCore.

#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT NewCXPDeviceCore : public NewGenIDeviceCore
{
    Q_OBJECT

public:
    explicit NewCXPDeviceCore(_tagHLCAM* handle);

    using NewGenIDeviceCore::GetSN;
    char* GetSN() override;
    bool WriteSN(char* serial) override;
};
