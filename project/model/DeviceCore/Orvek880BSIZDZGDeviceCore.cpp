/*
 * Drops the CameraLink condition, so with capability 7 the inherited fan speed switch answers
 * false.
 */
#include "Orvek880BSIZDZGDeviceCore.h"

Orvek880BSIZDZGDeviceCore::Orvek880BSIZDZGDeviceCore(_tagHLCAM* handle) : Orvek880DeviceCore(handle) {}

bool Orvek880BSIZDZGDeviceCore::IsOnlySupportFanOnOff() { return IsSupportCapa(7); }
