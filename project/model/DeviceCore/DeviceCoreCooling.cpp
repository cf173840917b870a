// Sensor cooling, fan and TEC, temperature offset, hardware trigger and
// trigger output, and the settings kept in the maker's vendor properties.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include <QMutexLocker>

#include <cstdint>

namespace {
// IDs for the capability calls such as GetCapaValue and SetCapaValue. Each enum here is its own
// number space: 28 is a vendor property in one and an info item in another. Unscoped enums convert
// to integers by themselves, so the compiler does not catch an ID handed to the wrong kind of
// call.
enum CoolingCapa {
    kFanGear = 7,
    kTriggerOutEnable = 53,
    kTecGear = 59,
};
enum CoolingProp {
    kCoolingTarget = 4,
    kCoolingCurrent = 43,
};
enum CoolingVendor {
    kHdrKHigh = 15,
    kTemperatureOffset = 19,
    kSystemGainK = 22,
    kHdrDarkHigh = 23,
    kHdrDarkLow = 24,
    kHdrKLow = 25,
    kBackgroundOffset = 26,
    kLowGainCorrect = 28,
};
enum CoolingInfo {
    kInfoHdrKLow = 27,
    kInfoHdrKHigh = 28,
};
constexpr quint64 kRegTemperatureOffset = 12;
}

// ---- cooling ------------------------------------------------------------------------

bool DeviceCore::IsSupportCooling()
{
    // Having the target property is not enough: these two product IDs are refused even when the
    // property is present.
    return IsSupportProp(kCoolingTarget) && GetPID() != 0xE007 && GetPID() != 0xE005;
}

// Raw cooling values count from the zero-temperature offset, in tenths of a
// degree on cameras whose target range goes beyond 100.
void DeviceCore::GetCoolingRange(double& min, double& max)
{
    const int zero = GetZeroTemperature();
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kCoolingTarget;
    GetPropAttr(&attr);
    min = attr.dMin - zero;
    max = attr.dMax - zero;
    // In factory test no scaling is done, so both limits stay in raw steps relative to the zero
    // offset.
    if (!IsFactoryTest() && zero >= 101) {
        min /= 10;
        max /= 10;
    }
}

double DeviceCore::GetCoolingTemperature()
{
    const int zero = GetZeroTemperature();
    const double value = GetPropValue(kCoolingCurrent) - zero;
    // With a zero offset of 500, a target maximum of 1000 and a raw reading of 350, the difference
    // is -150 and the result -15 degrees. With a maximum of 100 or less the difference is already
    // in whole degrees.
    return GetPropMaxValue(kCoolingTarget) > 100 ? value / 10 : value;
}

double DeviceCore::GetDefaultCoolingTemperature()
{
    const int zero = GetZeroTemperature();
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kCoolingTarget;
    GetPropAttr(&attr);
    const double value = attr.dDef - zero;
    return attr.dMax > 100 ? value / 10 : value;
}

void DeviceCore::SetCoolingTemperature(double target)
{
    const int zero = GetZeroTemperature();
    // Inverse of the scaling in GetCoolingTemperature: for a zero offset of 500 and a maximum
    // above 100, a target of -15 becomes 500 - 150 = 350. Both must choose the scale by the same
    // test, or a value written would read back ten times off.
    const double raw = GetPropMaxValue(kCoolingTarget) > 100 ? zero + target * 10 : zero + target;
    SetPropValue(kCoolingTarget, raw, 0);
}

void DeviceCore::SetDefaultCoolingTemperature()
{
    // The default goes from raw to degrees and back again, so the zero offset and the factor of
    // ten cancel out and the property receives its own default.
    SetCoolingTemperature(GetDefaultCoolingTemperature());
}

// ---- TEC and fan ----------------------------------------------------------------------------

bool DeviceCore::IsSupportTecGear() { return IsSupportCapa(kTecGear); }
int DeviceCore::GetTecGear() { return GetCapaValue(kTecGear); }
void DeviceCore::GetTecGearRange(int& min, int& max) { GetCapaRange(kTecGear, min, max); }
void DeviceCore::SetTecGear(int gear) { SetCapaValue(kTecGear, gear); }
int DeviceCore::GetDefaultTecGear() { return GetCapaDefaultValue(kTecGear); }

// Reads the attribute itself instead of calling GetDefaultTecGear, because only the result of
// GetCapaAttr tells a failed read from a real default. On failure the gear stays as it is. The fan
// and trigger output defaults work the same way.
void DeviceCore::SetDefaultTecGear()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kTecGear;
    if (GetCapaAttr(&attr))
        SetTecGear(attr.nDef);
}

bool DeviceCore::IsSupportFanGear() { return IsSupportCapa(kFanGear); }
bool DeviceCore::IsSupportFanSpeedSwitch() { return IsSupportCapa(kFanGear); }
int DeviceCore::GetFanGear() { return GetCapaValue(kFanGear); }
void DeviceCore::GetFanGearRange(int& min, int& max) { GetCapaRange(kFanGear, min, max); }
void DeviceCore::GetFanGearTextList(std::vector<char*>& list) { GetCapaTextList(list, kFanGear); }
void DeviceCore::SetFanGear(int gear) { SetCapaValue(kFanGear, gear); }
int DeviceCore::GetDefaultFanGear() { return GetCapaDefaultValue(kFanGear); }

void DeviceCore::SetDefaultFanGear()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kFanGear;
    if (GetCapaAttr(&attr))
        SetFanGear(attr.nDef);
}

// ---- temperature offset ----------------------------------------------------------------------
// Vendor property 19 where the camera has it, otherwise one signed byte at
// register 12.

bool DeviceCore::IsSupportTemperatureOffset() { return IsSupportVendorProp(kTemperatureOffset); }

int DeviceCore::GetTemperatureOffset()
{
    // Getter and setter must make the same choice between property and register, otherwise a
    // written offset would not be the one read back.
    if (IsSupportVendorProp(kTemperatureOffset))
        return static_cast<int>(GetVendorPropValue(kTemperatureOffset));
    char byte = 0;  // an unreadable register gives 0
    if (!ReadRegister(kRegTemperatureOffset, &byte, 1))
        return 0;
    // The signedness of plain char depends on the platform, so the cast is needed for negative
    // offsets: 0xFB gives -5 instead of 251.
    return static_cast<signed char>(byte);
}

void DeviceCore::SetTemperatureOffset(int offset)
{
    if (IsSupportVendorProp(kTemperatureOffset)) {
        SetVendorPropValue(kTemperatureOffset, offset);
        return;
    }
    // Keeps the low eight bits in two's complement, so -5 is stored as 0xFB. Only offsets from
    // -128 to 127 survive the register path unchanged.
    char byte = static_cast<char>(offset & 0xFF);
    WriterRegister(kRegTemperatureOffset, &byte, 1);
}

// ---- trigger -------------------------------------------------------------------------------------

bool DeviceCore::IsSupportTrigger()
{
    // Support is probed by reading the trigger settings into a scratch struct, which is then
    // dropped. Colour cameras are refused even if the read succeeds, while GetTrigger and
    // SetTrigger do not make that check.
    _tagHLCAM_TRIGGER_ATTR trigger{};
    return HLCAM_Cap_GetTrigger(handle, &trigger) == 1 && !IsColorCamera();
}

bool DeviceCore::GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger)
{
    return trigger && HLCAM_Cap_GetTrigger(handle, trigger) == 1;
}

bool DeviceCore::SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger)
{
    return HLCAM_Cap_SetTrigger(handle, &trigger) == 1;
}

bool DeviceCore::SetAcquireBufferFrames(const _tagHLCAM_TRIGGER_ATTR& trigger)
{
    // Writes the whole trigger struct, not just a frame count, so the caller must fill in the
    // other fields too, for example from GetTrigger.
    return SetTrigger(trigger);
}

bool DeviceCore::IsSupportTriggerExtend()
{
    return IsSupportTrigger() && GetPID() != 0xEC03 && GetPID() != 0xE40B;
}

bool DeviceCore::SoftwareTriggerSnap()
{
    return HLCAM_Cap_DoSoftwareTrigger(handle, 0) == 1;
}

// The mode change depends on SetTriggerMode(int), which is empty in the base class, so this has an
// effect only where a family overrides that overload.
void DeviceCore::SetStreamMode() { SetTriggerMode(0); }
void DeviceCore::SetSoftwareTriggerMode() { SetTriggerMode(4); }

bool DeviceCore::IsSupportTriggerOut()
{
    _tagHLCAM_TRGOUT_ATTR out{};
    return HLCAM_Cap_GetTriggerOut(handle, &out) == 1 && !IsColorCamera();
}

bool DeviceCore::GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* triggerOut)
{
    return triggerOut && HLCAM_Cap_GetTriggerOut(handle, triggerOut) == 1;
}

bool DeviceCore::SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& triggerOut)
{
    return HLCAM_Cap_SetTriggerOut(handle, &triggerOut) == 1;
}

bool DeviceCore::SetTriggerOut(int port, int mode, int edge, int delay, int width)
{
    // Zeroing first means that a field not set below reaches the SDK as 0 and not as stack
    // garbage.
    _tagHLCAM_TRGOUT_ATTR out{};
    out.nTgrOutPort = port;
    out.nTgrOutMode = mode;
    out.nEdgeMode = edge;
    out.nDelayTm = delay;
    out.nWidth = width;
    return SetTriggerOut(out);
}

bool DeviceCore::IsSupportTriggerOutEnable() { return IsSupportCapa(kTriggerOutEnable); }
bool DeviceCore::GetTriggerOutEnable() { return GetCapaValue(kTriggerOutEnable) != 0; }
void DeviceCore::SetTriggerOutEnable(bool on) { SetCapaValue(kTriggerOutEnable, on ? 1 : 0); }

void DeviceCore::SetDefaultTriggerOutEnable()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kTriggerOutEnable;
    if (GetCapaAttr(&attr))
        SetTriggerOutEnable(attr.nDef != 0);
}

// ---- HDR calibration values ----------------------------------------------------------------------

bool DeviceCore::IsSupportConfigHDRKH() { return IsSupportVendorProp(kHdrKHigh); }

double DeviceCore::GetConfigHDRKH()
{
    // An info value of 0 counts as not set and is replaced by 300. The low-gain getter has no such
    // fallback and returns 0 as it is.
    const int value = GetIntInfo(kInfoHdrKHigh);
    return value == 0 ? 300.0 : value;
}

double DeviceCore::GetConfigHDRKL() { return GetIntInfo(kInfoHdrKLow); }
// The setters write vendor properties, while the two getters above read device info items under
// different IDs.
void DeviceCore::SetConfigHDRKH(double value) { SetVendorPropValue(kHdrKHigh, value); }
void DeviceCore::SetConfigHDRKL(double value) { SetVendorPropValue(kHdrKLow, value); }
void DeviceCore::SetConfigHDRDarkfieldHighGain(double value) { SetVendorPropValue(kHdrDarkHigh, value); }
void DeviceCore::SetConfigHDRDarkfieldLowGain(double value) { SetVendorPropValue(kHdrDarkLow, value); }

void DeviceCore::SetConfigHDRDarkfieldValue(double high, double low)
{
    SetVendorPropValue(kHdrDarkHigh, high);
    SetVendorPropValue(kHdrDarkLow, low);
}

// ---- system gain K and background offset -----------------------------------------------------------

bool DeviceCore::IsSupportSystemGainK() { return IsSupportVendorProp(kSystemGainK); }
// The property holds thousandths: a gain of 1.25 is written as 1250 and read back as 1.25.
double DeviceCore::GetSystemGainK() { return GetVendorPropValue(kSystemGainK) / 1000.0; }
void DeviceCore::SetSystemGainK(double value) { SetVendorPropValue(kSystemGainK, value * 1000.0); }
bool DeviceCore::IsSupportBackgroundOffset() { return IsSupportVendorProp(kBackgroundOffset); }
bool DeviceCore::IsSupportAverageBlackLevel() { return IsSupportVendorProp(kBackgroundOffset); }
double DeviceCore::GetBackgroundOffset() { return GetVendorPropValue(kBackgroundOffset); }
void DeviceCore::SetBackgroundOffset(double value) { SetVendorPropValue(kBackgroundOffset, value * 16); }

// ---- low-gain correction ------------------------------------------------------------------------------
// Vendor property 28 holds a 48-bit number: bytes 0-1 k, 2-3 b, 4-5 threshold,
// each 16 bits little-endian.

bool DeviceCore::IsSupportLowGainCorrect() { return IsSupportVendorProp(kLowGainCorrect); }

void DeviceCore::SetLowGainCorrect(double k, double b, unsigned short threshold)
{
    // The step through int drops the fraction and keeps negative values defined, since converting
    // a negative double straight to an unsigned type is undefined. Only -32768 to 32767 comes back
    // unchanged.
    const quint16 k16 = static_cast<quint16>(static_cast<int>(k));
    const quint16 b16 = static_cast<quint16>(static_cast<int>(b));
    // Each part is widened before its shift, because a 16-bit value is promoted only to int, too
    // narrow for a shift by 32. For k 300, b -5 and threshold 1000 the parts are 0x012C, 0xFFFB
    // and 0x03E8, packed as 0x03E8FFFB012C.
    const quint64 packed = quint64(k16) | quint64(b16) << 16 | quint64(threshold) << 32;
    // A double holds integers exactly up to 53 bits, so the 48-bit number passes through the
    // property call without loss.
    const double value = static_cast<double>(packed);
    // These bytes serve only the log. For the example above they print as 2c 01 fb ff e8 03.
    unsigned char raw[6];
    for (int i = 0; i < 6; ++i)
        raw[i] = static_cast<unsigned char>(packed >> (8 * i));
    qCDebug(lcDeviceCore, "%lf set low gain correct", value);
    qCDebug(lcDeviceCore, "%02x %02x %02x %02x %02x %02x %lf %lld", raw[0], raw[1], raw[2], raw[3], raw[4],
            raw[5], value, static_cast<long long>(packed));
    SetVendorPropValue(kLowGainCorrect, value);
}

void DeviceCore::GetLowGainCorrect(int& k, int& b, int& threshold)
{
    const double value = GetVendorPropValue(kLowGainCorrect);
    // Converting a negative double to an unsigned integer is undefined, so a reading of zero or
    // below gives 0 for all three results.
    const quint64 packed = value > 0 ? static_cast<quint64>(value) : 0;
    unsigned char raw[6];
    for (int i = 0; i < 6; ++i)
        raw[i] = static_cast<unsigned char>(packed >> (8 * i));
    qCDebug(lcDeviceCore, "%02x %02x %02x %02x %02x %02x %lf %lld", raw[0], raw[1], raw[2], raw[3], raw[4],
            raw[5], value, static_cast<long long>(packed));
    // The pass through int16_t restores the sign of k and b: 0xFFFB becomes -5. The threshold is
    // not sign-extended and ranges from 0 to 65535.
    k = static_cast<int16_t>(static_cast<quint16>(packed & 0xFFFF));
    b = static_cast<int16_t>(static_cast<quint16>((packed >> 16) & 0xFFFF));
    threshold = static_cast<int>((packed >> 32) & 0xFFFF);
    qCDebug(lcDeviceCore, "Low Gain Correct. k: %d b: %d threshold: %d", k, b, threshold);
}
