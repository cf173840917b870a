/*
 * Offers the image-mode-gain choice with its own two entries, without calling the USB base's list.
 */
#include "Orvek520DDeviceCore.h"

Orvek520DDeviceCore::Orvek520DDeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool Orvek520DDeviceCore::IsSupportImageModeGain() { return true; }

void Orvek520DDeviceCore::GetImageModeGainList(std::vector<const char*>& list)
{
    // Appends without clearing, so entries already in the list keep their places in front.
    list.push_back("High Dynamic");
    list.push_back("High Gain");
}
