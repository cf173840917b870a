#pragma once
// KR38 BW USB camera: no image mode; its bit depth is chosen through the
// resolution and binning settings; warns of fogging.
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT KR38BWDeviceCore : public USBDeviceCore
{
public:
    explicit KR38BWDeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
    bool IsSupportImageMode() override;
    bool IsFogWarning() override;
    // 2 at resolution 0; otherwise 0 for binning 0, 1 for binning 1, else 2.
    int GetBitOfDepthIndex() override;
    // 0 and 1 select resolution 1 with that binning; 16 binning 0 then
    // resolution 1; any other value resolution 0. Nothing when unchanged.
    void SetBitOfDepth(int value) override;
};
