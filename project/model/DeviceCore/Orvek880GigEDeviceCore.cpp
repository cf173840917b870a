/*
 * Supplies the feature names this camera uses where they may differ from those of the base. The
 * names are looked up as text, so they must match the camera's spelling exactly, including upper
 * and lower case. Each getter returns a string literal, which callers must not free or change.
 */
#include "Orvek880GigEDeviceCore.h"

Orvek880GigEDeviceCore::Orvek880GigEDeviceCore(_tagHLCAM* handle) : GenIDeviceCore(handle) {}

const char* Orvek880GigEDeviceCore::GetBinningNodeName() { return "Binning"; }
const char* Orvek880GigEDeviceCore::GetMaxWidthNodeName() { return "SensorWidth"; }
const char* Orvek880GigEDeviceCore::GetMaxHeightNodeName() { return "SensorHeight"; }
const char* Orvek880GigEDeviceCore::GetHorizontalMirrorNodeName() { return "HorizontalFlip"; }
const char* Orvek880GigEDeviceCore::GetExposureTimeNodeName() { return "AcquisitionExpTime"; }
const char* Orvek880GigEDeviceCore::GetDSNUNodeName() { return "DSNU"; }
const char* Orvek880GigEDeviceCore::GetPRNUNodeName() { return "PRNU"; }
const char* Orvek880GigEDeviceCore::GetDPCNodeName() { return "DefectPixelCorrection"; }
const char* Orvek880GigEDeviceCore::GetTimeStampNodeName() { return "TimeStamp"; }
const char* Orvek880GigEDeviceCore::GetTriggerModeNodeName() { return "AcquisitionTrigMode"; }
double Orvek880GigEDeviceCore::GetTemperature() { return GetElementdBValue("DeviceTemperature"); }
