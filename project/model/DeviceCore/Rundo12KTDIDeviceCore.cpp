/*
 * Takes the BCD from two firmware digits; Rundo6KTDIDeviceCore does the rest.
 */
#include "Rundo12KTDIDeviceCore.h"

Rundo12KTDIDeviceCore::Rundo12KTDIDeviceCore(_tagHLCAM* handle) : Rundo6KTDIDeviceCore(handle) {}

int Rundo12KTDIDeviceCore::GetBCD() { return HexDigits(GetFirmwareVersion(), 2); }
