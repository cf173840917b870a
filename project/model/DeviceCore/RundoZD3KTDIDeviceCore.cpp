/*
 * Sets the bit depth, a three-digit BCD, the stage feature name and the Rundo TDI mark on top of
 * WMR64MMainManager.
 */
#include "RundoZD3KTDIDeviceCore.h"

RundoZD3KTDIDeviceCore::RundoZD3KTDIDeviceCore(_tagHLCAM* handle) : WMR64MMainManager(handle) {}

int RundoZD3KTDIDeviceCore::GetBCD() { return HexDigits(GetFirmwareVersion(), 3); }
int RundoZD3KTDIDeviceCore::GetBitOfDepth() { return 12; }
bool RundoZD3KTDIDeviceCore::IsRundoTDISeries() { return true; }
const char* RundoZD3KTDIDeviceCore::GetTDIStagesP1NodeName() { return "TDIStagesP1"; }
