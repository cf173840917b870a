/*
 * Answers for the PW cameras mainly through numbered capabilities, properties and information
 * items. Gamma and PGA gain each use one capability id for list, getter and setter, so the three
 * stay in step. Left and right auto level share the single enhance switch and therefore always
 * read the same.
 */
#include "PWDeviceCore.h"
#include "DeviceCoreLog.h"
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kCapaDSNU;
constexpr int kCapaDynamicRange = 18;
constexpr int kCapaPGAGain = 35;
constexpr int kCapaGamma = 62;
constexpr int kPropTemperatureControl = 4;
constexpr int kPropDefectLevel = 6;
constexpr int kInfoSensorTemperature = 19;
}

PWDeviceCore::PWDeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle) {}

bool PWDeviceCore::IsPWCamera() { return true; }
int PWDeviceCore::GetBitOfDepth() { return 16; }
int PWDeviceCore::GetMove() { return 16; }
bool PWDeviceCore::IsSupportAutoLevel() { return false; }
// The switch goes on only when both sides are requested; left alone or right alone turns it off.
void PWDeviceCore::SetAutoLevel(bool left, bool right) { SetEnhance(left && right); }
bool PWDeviceCore::IsAutoLeftLevel() { return GetEnhance(); }
bool PWDeviceCore::IsAutoRightLevel() { return GetEnhance(); }

double PWDeviceCore::GetTemperature()
{
    qCDebug(lcDeviceCore) << "PWDeviceCore::GetTemperature()";
    // The value of this property read is dropped; the returned temperature comes from the
    // information item read after it.
    GetPropValue(kPropTemperatureControl, 0);
    return GetIntInfo(kInfoSensorTemperature, -1);
}

// Defect levels are property texts, while the dynamic range, gamma and PGA gain lists are
// capability texts.
void PWDeviceCore::GetDPCLevelList(std::vector<char*>& list) { GetPropTextList(list, kPropDefectLevel); }
void PWDeviceCore::GetDynamicRangeCorrectList(std::vector<char*>& list) { GetCapaTextList(list, kCapaDynamicRange); }
void PWDeviceCore::GetGammaList(std::vector<char*>& list) { GetCapaTextList(list, kCapaGamma); }
int PWDeviceCore::GetGamma() { return GetCapaValue(kCapaGamma); }
void PWDeviceCore::SetGamma(int gamma) { SetCapaValue(kCapaGamma, gamma); }
void PWDeviceCore::GetPGAGainList(std::vector<char*>& list) { GetCapaTextList(list, kCapaPGAGain); }
int PWDeviceCore::GetPGAGain() { return GetCapaValue(kCapaPGAGain); }
void PWDeviceCore::SetPGAGain(int gain) { SetCapaValue(kCapaPGAGain, gain); }
bool PWDeviceCore::IsDSNUOn() { return GetCapaValue(kCapaDSNU) != 0; }
void PWDeviceCore::SetDSNU(bool on) { SetCapaValue(kCapaDSNU, on ? 1 : 0); }
bool PWDeviceCore::IsSupportPRNU() { return false; }
// Reported as unsupported, yet IsDSNUOn and SetDSNU still use the capability when called.
bool PWDeviceCore::IsSupportDSNU() { return false; }
