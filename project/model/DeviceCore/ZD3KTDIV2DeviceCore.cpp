/*
 * Reads ReadoutMode on each bit-depth call, so the answer follows a mode change.
 */
#include "ZD3KTDIV2DeviceCore.h"

ZD3KTDIV2DeviceCore::ZD3KTDIV2DeviceCore(_tagHLCAM* handle) : RundoZD3KTDIDeviceCore(handle) {}

char* ZD3KTDIV2DeviceCore::GetCameraName() { return KeepText("ZD3KTDI V2"); }
int ZD3KTDIV2DeviceCore::GetBitOfDepth() { return GetElementValue("ReadoutMode") == 2 ? 14 : 12; }
