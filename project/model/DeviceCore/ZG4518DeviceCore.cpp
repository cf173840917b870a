/*
 * GetPixelFormat reads "PixelFormat" directly, so the "PixelSize" override does not redirect it.
 */
#include "ZG4518DeviceCore.h"

ZG4518DeviceCore::ZG4518DeviceCore(_tagHLCAM* handle) : NewCXPDeviceCore(handle) {}

const char* ZG4518DeviceCore::GetPixelFormatNodeName() { return "PixelSize"; }
int ZG4518DeviceCore::GetPixelFormat() { return static_cast<int>(ReadInteger("PixelFormat")); }
