#pragma once
// PW 8812 CameraLink camera: a PW camera whose pixels need no shift.
#include "PWDeviceCore.h"

class DEVICECORE_EXPORT PW8812DeviceCore : public PWDeviceCore
{
public:
    explicit PW8812DeviceCore(_tagHLCAM* handle);

    int GetMove() override;
};
