/*
 * Overrides three queries of the TDI base class; the bit depth follows the current pixel format,
 * so it changes whenever the format does.
 */
#include "WMR64MMainManager.h"

WMR64MMainManager::WMR64MMainManager(_tagHLCAM* handle) : Orvek5KTDIDeviceCore(handle) {}

int WMR64MMainManager::GetBCD() { return HexDigits(GetFirmwareVersion(), 2); }

int WMR64MMainManager::GetBitOfDepth()
{
    switch (GetPixelFormat()) {
    case 0: return 8;
    case 1: return 9;
    default: return 11;
    }
}

const char* WMR64MMainManager::GetTDIStagesP1NodeName() { return "TDIStages"; }
