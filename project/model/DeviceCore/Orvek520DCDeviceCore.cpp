/*
 * Switches the image-mode-gain choice off, although the two-entry list of the 520 D stays
 * inherited.
 */
#include "Orvek520DCDeviceCore.h"

Orvek520DCDeviceCore::Orvek520DCDeviceCore(_tagHLCAM* handle) : Orvek520DDeviceCore(handle) {}

bool Orvek520DCDeviceCore::IsSupportImageModeGain() { return false; }
