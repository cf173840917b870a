/*
 * Replaces both V2 overrides; each readout mode gives two bits less than there.
 */
#include "ZD4KTDIDeviceCore.h"

ZD4KTDIDeviceCore::ZD4KTDIDeviceCore(_tagHLCAM* handle) : ZD3KTDIV2DeviceCore(handle) {}

char* ZD4KTDIDeviceCore::GetCameraName() { return KeepText("ZD4KTDI"); }
int ZD4KTDIDeviceCore::GetBitOfDepth() { return GetElementValue("ReadoutMode") == 2 ? 12 : 10; }
