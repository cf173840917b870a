/*
 * Folds image mode and global gain into one index, on which list, getter and setter must agree: 0
 * to 2 are gains, 3 and 4 are image modes 1 and 2.
 */
#include "Orvek73V2DeviceCore.h"

Orvek73V2DeviceCore::Orvek73V2DeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

void Orvek73V2DeviceCore::GetImageModeGainList(std::vector<const char*>& list)
{
    USBDeviceCore::GetImageModeGainList(list);
    list.push_back("High Gain_HS");
    list.push_back("Low Gain_HS");
}

int Orvek73V2DeviceCore::GetImageModeGain()
{
    const int mode = GetImageMode();
    if (mode == 0)
        return static_cast<int>(GetGlobalGain());
    return mode == 1 ? 3 : 4;
}

void Orvek73V2DeviceCore::SetImageModeGain(int index)
{
    if (index > 2) {
        SetImageMode(index == 3 ? 1 : 2);
        return;
    }
    // Leaves the high-speed modes first, since the gain indices belong to image mode 0.
    SetImageMode(0);
    SetGlobalGain(index);
}
