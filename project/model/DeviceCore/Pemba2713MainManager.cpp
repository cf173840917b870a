/*
 * Reports 14 bits in any nonzero sensor mode, otherwise decides by gain mode.
 */
#include "Pemba2713MainManager.h"

Pemba2713MainManager::Pemba2713MainManager(_tagHLCAM* handle) : NewCXPDeviceCore(handle) {}

int Pemba2713MainManager::GetBitOfDepth()
{
    if (GetSensorMode() != 0)
        return 14;
    // Sensor mode 0: gain modes 0 and 1 give 12 bits, 2 and up give 16.
    return GetGainMode() < 2 ? 12 : 16;
}
