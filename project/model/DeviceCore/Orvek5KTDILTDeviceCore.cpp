/*
 * Replaces just the default cooling temperature; cooling range and setting stay with the TDI base.
 */
#include "Orvek5KTDILTDeviceCore.h"

Orvek5KTDILTDeviceCore::Orvek5KTDILTDeviceCore(_tagHLCAM* handle) : Orvek5KTDIDeviceCore(handle) {}

double Orvek5KTDILTDeviceCore::GetDefaultCoolingTemperature() { return 20.0; }
