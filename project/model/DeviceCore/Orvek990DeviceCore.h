#pragma once
// Orvek 990 USB camera: four image-mode-gain entries with their bit depths;
// the working time is kept in vendor property 8 (hours).
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek990DeviceCore : public USBDeviceCore
{
public:
    explicit Orvek990DeviceCore(_tagHLCAM* handle);

    bool IsSupportImageModeGain() override;
    void GetImageModeGainList(std::vector<const char*>& list) override;
    quint64 GetWorkingTime() override;
    // `seconds` is written as hours.
    bool SetWorkingTime(quint64 seconds) override;
};
