/*
 * Supplies the feature names this camera uses for its settings, and answers bit depth and
 * temperature itself.
 */
#include "Orvek521AGDeviceCore.h"

Orvek521AGDeviceCore::Orvek521AGDeviceCore(_tagHLCAM* handle) : GenIDeviceCore(handle) {}

const char* Orvek521AGDeviceCore::GetBinningNodeName() { return "Binning"; }
const char* Orvek521AGDeviceCore::GetMaxWidthNodeName() { return "SensorWidth"; }
const char* Orvek521AGDeviceCore::GetMaxHeightNodeName() { return "SensorHeight"; }
const char* Orvek521AGDeviceCore::GetExposureTimeNodeName() { return "ExpTime1(us)"; }
const char* Orvek521AGDeviceCore::GetTriggerModeNodeName() { return "TrigMode"; }

int Orvek521AGDeviceCore::GetBitOfDepth()
{
    // Only this product has its sensor mode read; the others answer 16 without asking the camera.
    if (GetPID() == 0x6001)
        return GetSensorMode() != 0 ? 12 : 16;
    return 16;
}

// Read as an integer, so the result never has a fraction.
double Orvek521AGDeviceCore::GetTemperature() { return static_cast<double>(ReadInteger("DeviceTemperature")); }
