/*
 * Turns the image-mode-gain choice on; the entries themselves come from the USB base.
 */
#include "Orvek521DDeviceCore.h"

Orvek521DDeviceCore::Orvek521DDeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool Orvek521DDeviceCore::IsSupportImageModeGain() { return true; }
