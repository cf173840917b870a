/*
 * Only hands the camera handle to the V3 base, which answers every call.
 */
#include "Orvek520BSIZDZGDeviceCore.h"

Orvek520BSIZDZGDeviceCore::Orvek520BSIZDZGDeviceCore(_tagHLCAM* handle) : Orvek520BSIV3DeviceCore(handle) {}
