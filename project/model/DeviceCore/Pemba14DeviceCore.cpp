/*
 * Drives DSNU through a capability of its own, where the inherited version shifts the gain, and
 * picks the HDR K values by shutter state. Without shutter support both K reads go to
 * USBDeviceCore.
 */
#include "Pemba14DeviceCore.h"
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kCapaDSNU;
using DeviceCoreSdkIds::kInfoKLow;
using DeviceCoreSdkIds::kInfoKHigh;
constexpr int kInfoKHighShutter = 31;
constexpr int kInfoKLowShutter = 32;
}

Pemba14DeviceCore::Pemba14DeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool Pemba14DeviceCore::IsDSNUOn() { return GetCapaValue(kCapaDSNU) != 0; }

void Pemba14DeviceCore::SetDSNU(bool on) { SetCapaValue(kCapaDSNU, on ? 1 : 0); }

// The shutter asked is this camera's own, not the current camera's: with
// several cameras open the two differ.
double Pemba14DeviceCore::GetConfigHDRKH()
{
    if (!IsSupportShutter())
        return USBDeviceCore::GetConfigHDRKH();
    // Any nonzero shutter value counts as on.
    const int value = GetIntInfo(GetShutter() != 0 ? kInfoKHighShutter : kInfoKHigh, 0);
    // A read of 0 is answered as 300.0; the low K has no such fallback.
    return value == 0 ? 300.0 : value;
}

double Pemba14DeviceCore::GetConfigHDRKL()
{
    if (!IsSupportShutter())
        return USBDeviceCore::GetConfigHDRKL();
    return GetIntInfo(GetShutter() != 0 ? kInfoKLowShutter : kInfoKLow, 0);
}
