/*
 * Only forwards the camera handle; gain handling is inherited from the V2.
 */
#include "Orvek73ZDZGDeviceCore.h"

Orvek73ZDZGDeviceCore::Orvek73ZDZGDeviceCore(_tagHLCAM* handle) : Orvek73V2DeviceCore(handle) {}
