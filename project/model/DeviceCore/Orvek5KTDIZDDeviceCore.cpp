/*
 * Adds a TEC gear to the TDI base and names LineInfo as the time stamp feature.
 */
#include "Orvek5KTDIZDDeviceCore.h"

Orvek5KTDIZDDeviceCore::Orvek5KTDIZDDeviceCore(_tagHLCAM* handle) : Orvek5KTDIDeviceCore(handle) {}

bool Orvek5KTDIZDDeviceCore::IsSupportTecGear() { return true; }
int Orvek5KTDIZDDeviceCore::GetTecGear() { return static_cast<int>(ReadInteger("TECOperationMode")); }
void Orvek5KTDIZDDeviceCore::SetTecGear(int gear) { SetIfChanged("TECOperationMode", gear); }
const char* Orvek5KTDIZDDeviceCore::GetTimeStampNodeName() { return "LineInfo"; }
// Keep this equal to the name spelled out in GetTecGear and SetTecGear.
const char* Orvek5KTDIZDDeviceCore::GetTecGearNodeName() { return "TECOperationMode"; }
