/*
 * Supplies the feature names and correction values for this camera through small overrides,
 * leaving the remaining behaviour to the base class. The correction level and its switch are the
 * same feature, so setting one replaces the other.
 */
#include "Orvek47300DeviceCore.h"

Orvek47300DeviceCore::Orvek47300DeviceCore(_tagHLCAM* handle) : NewCXPDeviceCore(handle) {}

const char* Orvek47300DeviceCore::GetBinningNodeName() { return "Binning"; }
const char* Orvek47300DeviceCore::GetExposureTimeNodeName() { return "AcquisitionExpTime"; }
const char* Orvek47300DeviceCore::GetDSNUNodeName() { return "DSNU"; }
const char* Orvek47300DeviceCore::GetPRNUNodeName() { return "PRNU"; }
const char* Orvek47300DeviceCore::GetDPCLevelNodeName() { return "DefectPixelCorrection"; }
const char* Orvek47300DeviceCore::GetSDPCNodeName() { return "DefectPixelCorrection"; }
double Orvek47300DeviceCore::GetDefaultDPCLevel() { return 2.0; }
void Orvek47300DeviceCore::SetDefaultDPCLevel() { SetIfChanged(GetDPCLevelNodeName(), 2); }
// Switching on sets level 1, not the default level 2, and switching off sets 0.
void Orvek47300DeviceCore::SetSDPC(bool on) { SetIfChanged(GetDPCLevelNodeName(), on ? 1 : 0); }
