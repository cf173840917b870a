/*
 * Changes one answer of the USB base, about gain during live view.
 */
#include "KR32BWDeviceCore.h"

KR32BWDeviceCore::KR32BWDeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool KR32BWDeviceCore::IsSetGlobalGainStopLive() { return false; }
