#pragma once
// KR14 BW USB camera: raw image mode on capability 22, no DSNU/PRNU, gain
// shown by the texts of property 0; warns of fogging.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT KR14BWDeviceCore : public USBDeviceCore
{
public:
    explicit KR14BWDeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
    int GetImageMode() override;
    void SetImageMode(int mode) override;
    bool IsSupportPRNU() override;
    bool IsSupportDSNU() override;
    bool IsFogWarning() override;
    // The gain's entry among the texts of property 0; the empty text when
    // there are none or the gain lies past them.
    char* GetGlobalGainText() override;
};
