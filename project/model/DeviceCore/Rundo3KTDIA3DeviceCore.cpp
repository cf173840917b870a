/*
 * Sets a fixed bit depth, a two-digit BCD and the Rundo TDI mark on top of Orvek5KTDIDeviceCore.
 */
#include "Rundo3KTDIA3DeviceCore.h"

Rundo3KTDIA3DeviceCore::Rundo3KTDIA3DeviceCore(_tagHLCAM* handle) : Orvek5KTDIDeviceCore(handle) {}

int Rundo3KTDIA3DeviceCore::GetBCD() { return HexDigits(GetFirmwareVersion(), 2); }
int Rundo3KTDIA3DeviceCore::GetBitOfDepth() { return 12; }
bool Rundo3KTDIA3DeviceCore::IsRundoTDISeries() { return true; }
