/*
 * Turns the image-mode-gain choice on and leaves its entries to the USB base.
 */
#include "Orvek73DeviceCore.h"

Orvek73DeviceCore::Orvek73DeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool Orvek73DeviceCore::IsSupportImageModeGain() { return true; }
