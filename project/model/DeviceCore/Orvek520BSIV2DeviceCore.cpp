/*
 * Presents image mode and global gain as one list index and translates it in both directions.
 * Indexes 0 and 1 are image mode 1 with that gain, and index 2 is image mode 0.
 */
#include "Orvek520BSIV2DeviceCore.h"

Orvek520BSIV2DeviceCore::Orvek520BSIV2DeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

void Orvek520BSIV2DeviceCore::GetImageModeGainList(std::vector<const char*>& list)
{
    list.push_back("High Dynamic");
    list.push_back("High Gain");
    list.push_back("High Sensitivity");
}

int Orvek520BSIV2DeviceCore::GetImageModeGain()
{
    if (GetImageMode() == 0)
        return 2;
    return static_cast<int>(GetGlobalGain());
}

void Orvek520BSIV2DeviceCore::SetImageModeGain(int index)
{
    // Read before the switch and written back last, so the mode and gain changes cannot leave a
    // different exposure behind.
    const double exposure = GetExposureTime();
    if (index > 1) {
        SetImageMode(0);
        SetGlobalGain(0.0);
    } else {
        SetImageMode(1);
        SetGlobalGain(index);
    }
    SetExposureTime(exposure);
}
