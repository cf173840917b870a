/*
 * Expresses bit depth as a pair of resolution and binning settings, in both directions.
 */
#include "KR38BWDeviceCore.h"

KR38BWDeviceCore::KR38BWDeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool KR38BWDeviceCore::IsSupportImageModeGain() { return false; }
bool KR38BWDeviceCore::IsSupportImageMode() { return false; }
bool KR38BWDeviceCore::IsFogWarning() { return true; }

int KR38BWDeviceCore::GetBitOfDepthIndex()
{
    if (GetResolution() == 0)
        return 2;
    const int binning = GetBinning();
    if (binning == 0)
        return 0;
    return binning == 1 ? 1 : 2;
}

void KR38BWDeviceCore::SetBitOfDepth(int value)
{
    if (GetBitOfDepth() == value)
        return;
    switch (value) {
    // The resolution has to be 1 for the binning to count: at resolution 0, GetBitOfDepthIndex
    // returns 2 whatever the binning.
    case 0:
        SetResolution(1);
        SetBinning(0);
        break;
    case 1:
        SetResolution(1);
        SetBinning(1);
        break;
    case 16:
        SetBinning(0);
        SetResolution(1);
        break;
    default:
        // Binning is left alone because the index ignores it at resolution 0.
        SetResolution(0);
        break;
    }
}
