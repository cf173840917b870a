// GenIDeviceCore: sensor corrections, background and black level, cooling and
// temperatures, colour and tone, and the HDR configuration values.
#include "GenIDeviceCore.h"
#include "DeviceCoreLog.h"

#include <QString>

#include <cmath>
#include <cstdlib>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kInfoTransport;
using DeviceCoreSdkIds::kTransportGigE;
using DeviceCoreSdkIds::kTransportCoaXPress;

// SetBackgroundType writes this register as four bytes, with the type in the last one.
// SetFlashMode goes through the same register.
constexpr quint64 kBackgroundTypeRegister = 0xAC04;
// GetFPGATemperature reads this register as a single-precision float, not as a named feature of
// the camera.
constexpr quint64 kFpgaTemperatureRegister = 0xA058;
// Pause between two status reads. With kBackgroundTimeoutMs at 120000 this allows at most 240
// polls per command.
constexpr int kBackgroundPollMs = 500;
// A correction command (dark or flat field, defect map) normally finishes
// within seconds; a camera that stops answering must not block for ever.
constexpr int kBackgroundTimeoutMs = 120000;
// Wait after an HDR register write, applied only where IsRundo3KTDISeries() is true.
constexpr int kHdrRegisterPauseMs = 1000;

// The leading decimal number of an entry text ("-20", "-20 C"); 0 without one.
double LeadingNumber(const char* text)
{
    // strtod skips leading blanks and stops at the first character that doesn't belong to the
    // number, so "-20 C" gives -20.0. The null test is needed because strtod must not be given a
    // null pointer.
    return text ? std::strtod(text, nullptr) : 0.0;
}

} // namespace

// ---- defect pixel correction, DSNU, PRNU ----------------------------------------------------

bool GenIDeviceCore::IsSupportDPC() { return IsSupport(GetDPCNodeName(), HLXML_DEVICE_CAMERA); }
// Any non-zero value counts as on. A camera without the feature reads as 0 and so reports off,
// which only IsSupportDPC can tell apart from a real off.
bool GenIDeviceCore::GetDPC() { return ReadInteger(GetDPCNodeName()) != 0; }
void GenIDeviceCore::SetDPC(bool on) { SetIfChanged(GetDPCNodeName(), on ? 1 : 0); }
// SetIfChanged runs a command feature on every call, so the 1 matters only if the camera exposes
// this name as another type. In that case a feature already holding 1 is not written again.
// DPCSave and DPCLoad work the same way.
void GenIDeviceCore::DPCGenerate() { SetIfChanged("DPCGenerate", 1); }
void GenIDeviceCore::DPCSave() { SetIfChanged("DPCSave", 1); }
void GenIDeviceCore::DPCLoad() { SetIfChanged("DPCLoad", 1); }

bool GenIDeviceCore::IsSupportDPCLevel() { return IsSupport(GetDPCLevelNodeName(), HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetDPCLevelList(std::vector<char*>& list) { GetElementList(list, GetDPCLevelNodeName()); }
int GenIDeviceCore::GetDPCLevel() { return static_cast<int>(ReadInteger(GetDPCLevelNodeName())); }
char* GenIDeviceCore::GetDPCLevelString() { return GetGenICamElementString(GetDPCLevelNodeName()); }

// The range is that of the entry indices, not of a feature's own minimum and maximum: four entries
// give 0 to 3.
void GenIDeviceCore::GetDPCLevelRange(double& min, double& max)
{
    std::vector<char*> list;
    GetDPCLevelList(list);
    min = 0;
    // The size is converted to double before 1 is subtracted. Subtracting from the unsigned size
    // would wrap to a huge number for an empty list, whereas this gives -1.
    max = static_cast<double>(list.size()) - 1;
}

double GenIDeviceCore::GetDefaultDPCLevel() { return DefaultAsInteger(GetDPCLevelNodeName()); }

// Levels above the last entry are lowered to it before writing: with four entries, 7 becomes 3.
// The list is fetched again on every call, so the limit follows what the camera offers at that
// moment.
void GenIDeviceCore::SetDPCLevel(int level)
{
    double min = 0, max = 0;
    GetDPCLevelRange(min, max);
    if (level > max)
        level = static_cast<int>(max);
    SetIfChanged(GetDPCLevelNodeName(), level);
}

// Goes through SetDPCLevel, so the camera's default is held to the entry list like any other
// level, and a model class that overrides the setter is respected.
void GenIDeviceCore::SetDefaultDPCLevel() { SetDPCLevel(static_cast<int>(GetDefaultDPCLevel())); }

bool GenIDeviceCore::IsSupportSDPC() { return IsSupport(GetSDPCNodeName(), HLXML_DEVICE_CAMERA); }
int GenIDeviceCore::GetSDPC() { return static_cast<int>(ReadInteger(GetSDPCNodeName())); }
void GenIDeviceCore::SetSDPC(bool on) { SetIfChanged(GetSDPCNodeName(), on ? 1 : 0); }

bool GenIDeviceCore::IsSupportDSNU() { return IsSupport(GetDSNUNodeName(), HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::IsDSNUOn() { return ReadInteger(GetDSNUNodeName()) != 0; }
void GenIDeviceCore::SetDSNU(bool on) { SetIfChanged(GetDSNUNodeName(), on ? 1 : 0); }
bool GenIDeviceCore::IsSupportPRNU() { return IsSupport(GetPRNUNodeName(), HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::IsPRNUOn() { return ReadInteger(GetPRNUNodeName()) != 0; }
void GenIDeviceCore::SetPRNU(bool on) { SetIfChanged(GetPRNUNodeName(), on ? 1 : 0); }

// The DSNU and PRNU operations use Execute, which runs a command and writes no value. Its result
// is dropped here, so a caller can't tell from these methods whether the command ran.
void GenIDeviceCore::DSNUGenerateAll() { Execute("DSNUGenerateAll"); }
void GenIDeviceCore::DSNUSave() { Execute("DSNUSave"); }
void GenIDeviceCore::DSNULoad() { Execute("DSNULoad"); }
void GenIDeviceCore::PRNUGenerate() { Execute("PRNUGenerate"); }
void GenIDeviceCore::PRNUSave() { Execute("PRNUSave"); }
void GenIDeviceCore::PRNUFactorySave() { Execute("PRNUFactorySave"); }
void GenIDeviceCore::PRNULoad() { Execute("PRNULoad"); }

bool GenIDeviceCore::IsSupportPRNUSelector() { return IsSupport("PRNUSelector", HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetPRNUSelectorList(std::vector<char*>& list) { GetElementList(list, "PRNUSelector"); }
int GenIDeviceCore::GetPRNUSelector() { return static_cast<int>(ReadInteger("PRNUSelector")); }
void GenIDeviceCore::SetPRNUSelector(int selector) { SetIfChanged("PRNUSelector", selector); }
int GenIDeviceCore::GetPRNUDarkMean() { return GetElementValue("PRNUDarkMean"); }
void GenIDeviceCore::SetPRNUDarkMean(int value) { SetElementValue("PRNUDarkMean", value); }

int GenIDeviceCore::BackgroundCorrectTimeoutMs() { return kBackgroundTimeoutMs; }

// Blocks the calling thread until the status rises or the time is used up. Completion is judged by
// comparison with the status before the command, so an earlier run's status doesn't count:
// starting from 3, only 4 or more ends the wait.
bool GenIDeviceCore::BackgroundCorrectCommand(const char* name)
{
    // Must be read before Execute. Read afterwards, it could already include the rise from a quick
    // command, and the loop would then wait for a second rise.
    const qint64 start = ReadInteger("BackgroundCorrectStatus");
    qCDebug(lcDeviceCore, "status %lld ", static_cast<long long>(start));
    if (!Execute(name)) {
        LogFailure("BackgroundCorrectCommand %s could not run", name);
        return false;
    }
    // Only the pauses are counted, not the time spent in the status reads, so the real wait can be
    // somewhat longer than the limit. A status that can't be read gives 0, which is never above a
    // start of 0, and the loop then runs to its end.
    for (int waited = 0; waited < kBackgroundTimeoutMs; waited += kBackgroundPollMs) {
        // The pause comes first, so the last status read happens after the full 120000 ms and a
        // command finishing late in the period is still noticed.
        PollPause(kBackgroundPollMs);
        if (ReadInteger("BackgroundCorrectStatus") > start)
            return true;
    }
    LogFailure("BackgroundCorrectCommand %s timed out", name);
    return false;
}

// Loads the three stored corrections through the virtual methods, so overrides in model classes
// take effect. The loads report no result, and the return value only says that they were
// requested.
bool GenIDeviceCore::LoadBackground()
{
    DSNULoad();
    DPCLoad();
    PRNULoad();
    return true;
}

// ---- background offset, black level, optical black ---------------------------------------------

bool GenIDeviceCore::IsSupportAverageBlackLevel() { return IsSupport("AverageBlackLevel", HLXML_DEVICE_CAMERA); }
double GenIDeviceCore::GetBackgroundOffset() { return GetElementdBValue("AverageBlackLevel"); }
void GenIDeviceCore::SetBackgroundOffset(double value) { SetElementdBValue("AverageBlackLevel", value); }
double GenIDeviceCore::GetBlackLevel() { return GetElementValue("BlackLevel"); }
double GenIDeviceCore::GetDefaultBlackLevel() { return DefaultAsInteger("BlackLevel"); }
// The feature takes whole numbers, so the fraction is cut off toward zero: 12.9 is written as 12.
void GenIDeviceCore::SetBlackLevel(double value) { SetElementValue("BlackLevel", static_cast<int>(value)); }
void GenIDeviceCore::SetDefaultBlackLevel() {}
bool GenIDeviceCore::IsSupportSensorOBEnable() { return IsSupport("SensorOBEnable", HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::IsSensorOBEnable() { return GetElementValue("SensorOBEnable") != 0; }
void GenIDeviceCore::SetSensorOBEnable(int enable) { SetElementValue("SensorOBEnable", enable); }

// GigE Vision and CoaXPress cameras take the type through a register, other transports through
// vendor property 0 of the base class.
void GenIDeviceCore::SetBackgroundType(int type)
{
    const int transport = GetIntInfo(kInfoTransport);
    if (transport == kTransportGigE || transport == kTransportCoaXPress) {
        // Most significant byte first, as for the family's other 4-byte registers: type 3 is sent
        // as 0, 0, 0, 3. Only the low eight bits of the type are kept.
        char bytes[4] = {0, 0, 0, static_cast<char>(type & 0xFF)};
        WriterRegister(kBackgroundTypeRegister, bytes, 4);
        return;
    }
    DeviceCore::SetVendorPropValue(0, type);
}

// Flash modes are background types shifted by two, so mode 0 is written as type 2 and mode 1 as
// type 3. Both share one setting, and the later call replaces the earlier one.
void GenIDeviceCore::SetFlashMode(int mode) { SetBackgroundType(mode + 2); }

// ---- cooling and temperatures -------------------------------------------------------------------------

bool GenIDeviceCore::IsSupportTecGear() { return IsSupport(GetTecGearNodeName(), HLXML_DEVICE_CAMERA); }
int GenIDeviceCore::GetTecGear() { return GetElementValue(GetTecGearNodeName()); }
void GenIDeviceCore::SetTecGear(int gear) { SetElementValue(GetTecGearNodeName(), gear); }

bool GenIDeviceCore::IsSupportCooling()
{
    return IsSupport(GetCoolingTemperatureNodeName(), HLXML_DEVICE_CAMERA);
}

// The cooling feature can be an enumeration, an integer or a float depending on the camera, so its
// type is read first and decides how the value is fetched. A missing feature and an unhandled type
// both give 0.0, the same as a real reading of zero.
double GenIDeviceCore::GetCoolingTemperature()
{
    const std::string name = GetCoolingTemperatureNodeName();
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name.c_str(), e, copy))
        return 0.0;
    switch (e.nType) {
    case HLCAM_ELEM_ENUMERATION:
        // The temperature is in the entry's text, not in its index: an entry "-20 C" gives -20.0.
        return LeadingNumber(GetElementString(name.c_str()));
    case HLCAM_ELEM_INTEGER:
        return double(ReadInteger(name.c_str()));
    case HLCAM_ELEM_FLOAT:
        return GetElementdBValue(name.c_str());
    default:
        return 0.0;
    }
}

// A fixed value, not the default held by the camera's feature.
double GenIDeviceCore::GetDefaultCoolingTemperature() { return -10.0; }

// Mirrors GetCoolingTemperature: the feature's type decides whether the target is matched to a
// list entry, cut to a whole number or written as it is. Nothing is written when the attributes
// can't be read.
void GenIDeviceCore::SetCoolingTemperature(double target)
{
    const std::string name = GetCoolingTemperatureNodeName();
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name.c_str(), e, copy))
        return;
    switch (e.nType) {
    case HLCAM_ELEM_ENUMERATION: {
        std::vector<char*> entries;
        GetElementList(entries, name.c_str());
        // Stays 0 when no entry matches, so the first entry of the list is then selected.
        int index = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Compares with a tolerance, as both sides are floating-point numbers. A target of
            // -20.0 matches "-20 C", while -19.9 is 0.1 away and does not. The first match wins.
            if (std::fabs(LeadingNumber(entries[i]) - target) < 0.05) {
                index = static_cast<int>(i);
                break;
            }
        }
        SetElementValue(name.c_str(), index);
        break;
    }
    case HLCAM_ELEM_INTEGER:
        // The cast cuts toward zero, so a target of -10.7 is written as -10.
        SetIfChanged(name.c_str(), static_cast<qint64>(target));
        break;
    case HLCAM_ELEM_FLOAT:
        SetElementdBValue(name.c_str(), target);
        break;
    default:
        break;
    }
}

double GenIDeviceCore::GetTemperature() { return GetElementdBValue("SensorTemperature"); }
double GenIDeviceCore::GetFPGATemperature() { return ReadRegisterFloat(kFpgaTemperatureRegister); }

bool GenIDeviceCore::IsSupportTemperatureOffset()
{
    return IsSupport("TemperatureCompensation", HLXML_DEVICE_CAMERA);
}

// ---- colour and tone ---------------------------------------------------------------------------------------

int GenIDeviceCore::GetGenICamWhiteBalance() { return GetElementValue("BalanceWhiteAuto"); }
void GenIDeviceCore::SetGenICamWhiteBalance(int mode) { SetElementValue("BalanceWhiteAuto", mode); }
bool GenIDeviceCore::IsSupportRedGain() { return false; }

bool GenIDeviceCore::IsSupportColorTemperature()
{
    return IsSupport(GetColorTemperatureNodeName(), HLXML_DEVICE_CAMERA);
}

int GenIDeviceCore::GetColorTemperatureIndex()
{
    return static_cast<int>(ReadInteger(GetColorTemperatureNodeName()));
}

void GenIDeviceCore::GetColorTemperatureRange(double& min, double& max)
{
    // IntegerRange leaves its arguments alone when the feature can't be read, so these zeros
    // become the reported range in that case.
    int low = 0, high = 0;
    IntegerRange(GetColorTemperatureNodeName(), low, high);
    min = low;
    max = high;
}

char* GenIDeviceCore::GetColorTemperatureText()
{
    // The feature's value is itself the number shown: 5600 gives "5600K", and a missing feature
    // gives "0K". The text is kept by the object, so the caller must not free it.
    return KeepSlotText("ColorTemperatureText", QString::asprintf("%dK", GetColorTemperatureIndex()).toStdString());
}

void GenIDeviceCore::SetColorTemperature(double value)
{
    SetIfDifferent(GetColorTemperatureNodeName(), static_cast<qint64>(value));
}

void GenIDeviceCore::SetDefaultColorTemperature()
{
    SetColorTemperature(DefaultAsInteger(GetColorTemperatureNodeName()));
}

bool GenIDeviceCore::IsSupportMono() { return IsSupport(GetMonoNodeName(), HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::GetMono() { return ReadInteger(GetMonoNodeName()) != 0; }
void GenIDeviceCore::SetMono(bool on) { SetIfDifferent(GetMonoNodeName(), on ? 1 : 0); }
void GenIDeviceCore::SetDefaultMono() { SetMono(DefaultAsInteger(GetMonoNodeName()) != 0); }

bool GenIDeviceCore::IsSupportNegative() { return IsSupport(GetNegativeNodeName(), HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::GetNegative() { return GetElementValue(GetNegativeNodeName()) != 0; }
void GenIDeviceCore::SetNegative(bool on) { SetElementValue(GetNegativeNodeName(), on ? 1 : 0); }
void GenIDeviceCore::SetDefaultNegative() { SetNegative(DefaultAsInteger(GetNegativeNodeName()) != 0); }

bool GenIDeviceCore::IsSupportHDR() { return IsSupport(GetHDRNodeName(), HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::GetHDR() { return GetElementValue(GetHDRNodeName()) != 0; }
void GenIDeviceCore::SetHDR(bool on) { SetElementValue(GetHDRNodeName(), on ? 1 : 0); }
void GenIDeviceCore::SetDefaultHDR() { SetHDR(DefaultAsInteger(GetHDRNodeName()) != 0); }

// Gamma comes from the camera's "Gamma" feature or, without it, from property 8 of the base class.
// The getter, the default and the setter make the same test first, so they all address the same
// source.
bool GenIDeviceCore::IsSupportGamma()
{
    return IsSupport("Gamma", HLXML_DEVICE_CAMERA) || DeviceCore::IsSupportProp(8);
}

int GenIDeviceCore::GetGamma()
{
    if (IsSupport("Gamma", HLXML_DEVICE_CAMERA))
        return GetElementValue("Gamma");
    return static_cast<int>(DeviceCore::GetPropValue(8, 0));
}

int GenIDeviceCore::GetDefaultGamma()
{
    // Fixed for cameras with the feature; only the property path asks for a stored default.
    if (IsSupport("Gamma", HLXML_DEVICE_CAMERA))
        return 200;
    return static_cast<int>(DeviceCore::GetPropDefaultValue(8, 0));
}

void GenIDeviceCore::GetGammaRange(double& min, double& max)
{
    // The same fixed limits apply to both gamma sources; the feature's own range is not consulted.
    min = 64.0;
    max = 255.0;
}

void GenIDeviceCore::SetGamma(int gamma)
{
    if (IsSupport("Gamma", HLXML_DEVICE_CAMERA))
        SetElementValue("Gamma", gamma);
    else
        DeviceCore::SetPropValue(8, gamma, 0);
}

bool GenIDeviceCore::IsSupportSystemGainK() { return IsSupport("OverallSystemGainK", HLXML_DEVICE_CAMERA); }
double GenIDeviceCore::GetSystemGainK() { return GetElementdBValue("OverallSystemGainK"); }
void GenIDeviceCore::SetSystemGainK(double value) { SetElementdBValue("OverallSystemGainK", value); }

// ---- HDR configuration values ----------------------------------------------------------------------------------
// Each value lives in a register element, a float feature, or a legacy
// register shared by two values, tried in that order.

bool GenIDeviceCore::IsSupportConfigHDRKH() { return true; }

double GenIDeviceCore::GetConfigHDRKH()
{
    if (IsSupport("ConfigHDRHighGainKReg", HLXML_DEVICE_CAMERA)) {
        int value = 0;
        GetConfigValue("ConfigHDRHighGainKReg", value);
        return value;
    }
    if (IsSupport("ConfigHDRHighGainK", HLXML_DEVICE_CAMERA))
        return GetElementdBValue("ConfigHDRHighGainK");
    // Both halves start at 0, so that is the result if the read fills in nothing. KH is the second
    // half, KL the first.
    unsigned short first = 0, second = 0;
    GetConfigValue("HDR_KReg", first, second);
    return second;
}

void GenIDeviceCore::SetConfigHDRKH(double value)
{
    if (IsSupport("ConfigHDRHighGainKReg", HLXML_DEVICE_CAMERA)) {
        SetConfigValue("ConfigHDRHighGainKReg", static_cast<int>(value));
        if (IsRundo3KTDISeries())
            Pause(kHdrRegisterPauseMs);
        return;
    }
    if (IsSupport("ConfigHDRHighGainK", HLXML_DEVICE_CAMERA)) {
        SetElementdBValue("ConfigHDRHighGainK", value);
        return;
    }
    // The register holds both values and is written whole, so the current KL is read back first to
    // survive the change. Casting through int makes values outside 0 to 65535 wrap: 70000 would be
    // stored as 4464.
    SetConfigValue("HDR_KReg", static_cast<unsigned short>(static_cast<int>(GetConfigHDRKL())),
                   static_cast<unsigned short>(static_cast<int>(value)));
}

double GenIDeviceCore::GetConfigHDRKL()
{
    if (IsSupport("ConfigHDRKScaleFactorReg", HLXML_DEVICE_CAMERA)) {
        int value = 0;
        GetConfigValue("ConfigHDRKScaleFactorReg", value);
        // The factor is 1/2048, the inverse of the scaling in SetConfigHDRKL: a raw 3072 reads as
        // 1.5.
        return value * 0.00048828125;
    }
    if (IsSupport("ConfigHDRKScaleFactor", HLXML_DEVICE_CAMERA))
        return GetElementdBValue("ConfigHDRKScaleFactor");
    unsigned short first = 0, second = 0;
    GetConfigValue("HDR_KReg", first, second);
    return first;
}

void GenIDeviceCore::SetConfigHDRKL(double value)
{
    if (IsSupport("ConfigHDRKScaleFactorReg", HLXML_DEVICE_CAMERA)) {
        // Fixed-point with 2048 steps per unit: 1.5 is stored as 3072. Anything finer than 1/2048
        // is cut off, so the value read back can differ slightly from the one set.
        SetConfigValue("ConfigHDRKScaleFactorReg", static_cast<int>(value * 2048));
        if (IsRundo3KTDISeries())
            Pause(kHdrRegisterPauseMs);
        return;
    }
    if (IsSupport("ConfigHDRKScaleFactor", HLXML_DEVICE_CAMERA)) {
        SetElementdBValue("ConfigHDRKScaleFactor", value);
        return;
    }
    // The legacy register: KL is its first half (as GetConfigHDRKL reads it);
    // the second half keeps KH.
    if (IsSupport("HDR_KReg", HLXML_DEVICE_CAMERA))
        SetConfigValue("HDR_KReg", static_cast<unsigned short>(static_cast<int>(value)),
                       static_cast<unsigned short>(static_cast<int>(GetConfigHDRKH())));
}

// The float feature takes the value unscaled, while the register takes it in steps of 1/256, so
// 2.5 is stored as 640. SetConfigHDRDarkfieldLowGain follows the same scheme.
void GenIDeviceCore::SetConfigHDRDarkfieldHighGain(double value)
{
    if (IsSupport("ConfigHDRHGBlackLevel", HLXML_DEVICE_CAMERA))
        SetElementdBValue("ConfigHDRHGBlackLevel", value);
    else
        SetConfigValue("ConfigHDRHGBlackLevelReg", static_cast<int>(value * 256));
}

void GenIDeviceCore::SetConfigHDRDarkfieldLowGain(double value)
{
    if (IsSupport("ConfigHDRLGBlackLevel", HLXML_DEVICE_CAMERA))
        SetElementdBValue("ConfigHDRLGBlackLevel", value);
    else
        SetConfigValue("ConfigHDRLGBlackLevelReg", static_cast<int>(value * 256));
}

// Sets both dark-field levels together. Unlike the two single setters, it tries the registers
// before the float features.
void GenIDeviceCore::SetConfigHDRDarkfieldValue(double high, double low)
{
    // Only the high-gain register is tested; its presence stands for the pair.
    if (IsSupport("ConfigHDRHGBlackLevelReg", HLXML_DEVICE_CAMERA)) {
        SetConfigValue("ConfigHDRHGBlackLevelReg", static_cast<int>(high * 256));
        SetConfigValue("ConfigHDRLGBlackLevelReg", static_cast<int>(low * 256));
        // One pause after both writes is enough here, instead of one for each register.
        if (IsRundo3KTDISeries())
            Pause(kHdrRegisterPauseMs);
        return;
    }
    if (IsSupport("ConfigHDRHGBlackLevel", HLXML_DEVICE_CAMERA)) {
        SetConfigHDRDarkfieldHighGain(high);
        SetConfigHDRDarkfieldLowGain(low);
        return;
    }
    // The low value goes into the first half and the high value into the second, the reverse of
    // this method's argument order. No 256 scaling applies: high 100 and low 80 are written as 80,
    // 100.
    SetConfigValue("BLReg", static_cast<unsigned short>(static_cast<int>(low)),
                   static_cast<unsigned short>(static_cast<int>(high)));
}
