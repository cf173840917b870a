#pragma once
// KR32 BW USB camera: a global gain change does not stop the live view.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT KR32BWDeviceCore : public USBDeviceCore
{
public:
    explicit KR32BWDeviceCore(_tagHLCAM* handle);

    bool IsSetGlobalGainStopLive() override;
};
