/*
 * Adapts the USB base to a model whose image mode is a capability value and whose gain text is
 * picked from a list by the gain itself.
 */
#include "KR14BWDeviceCore.h"
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kCapaImageMode;
constexpr int kPropGlobalGain = 0;
}

KR14BWDeviceCore::KR14BWDeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool KR14BWDeviceCore::IsSupportImageModeGain() { return false; }
int KR14BWDeviceCore::GetImageMode() { return GetCapaValue(kCapaImageMode); }
void KR14BWDeviceCore::SetImageMode(int mode) { SetCapaValue(kCapaImageMode, mode); }
bool KR14BWDeviceCore::IsSupportPRNU() { return false; }
bool KR14BWDeviceCore::IsSupportDSNU() { return false; }
bool KR14BWDeviceCore::IsFogWarning() { return true; }

char* KR14BWDeviceCore::GetGlobalGainText()
{
    std::vector<char*> texts;
    GetPropTextList(texts, kPropGlobalGain);
    if (texts.empty())
        return EmptyText();
    const double gain = GetGlobalGain();
    // The fraction is dropped, so a gain of 2.7 picks entry 2. A negative gain is sorted out
    // before the cast, which is undefined for it.
    return ListEntry(texts, gain >= 0 ? static_cast<long long>(static_cast<unsigned int>(gain)) : -1);
}
