/*
 * Translates the generic camera calls of the device core into reads and writes of named GenICam
 * features, with summation binning going through a numbered capability and the sensor temperature
 * through a raw register. Setters convert the caller's units or codes and hand the result to
 * SetIfChanged or a related base helper; getters ask the camera and convert back. Nothing is
 * cached here, so the state the methods share lives in the camera: GainSelector,
 * BalanceRatioSelector and TriggerPort decide what the following accesses refer to. That makes the
 * order of writes matter, with selector or enable switch first, value next and pulse last.
 */
#include "Vantor23V2DeviceCore.h"
#include "DeviceCoreLog.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {
// Binning is addressed by capability number, unlike the settings below that go by feature name.
constexpr int kCapaSumBinning = 37;
constexpr quint64 kVantorTemperatureRegister = 0xA058;
// These numbers are written to BalanceRatioSelector, so they must match the camera's own channel
// numbering and can't be reordered freely.
constexpr int kVantorRed = 0;
constexpr int kVantorGreen = 1;
constexpr int kVantorBlue = 2;

// Clears the two lowest bits, which rounds down to a multiple of 4: 1023 becomes 1020, 8 stays 8,
// and 3 becomes 0. Negative input moves away from zero, so -1 becomes -4.
int DownTo4(int v) { return v & ~3; }

// A null text counts as "not equal", which keeps strcmp from being handed a null pointer when a
// feature has no text to give.
bool TextIs(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }
}

Vantor23V2DeviceCore::Vantor23V2DeviceCore(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

// ---- resolution and binning ---------------------------------------------------------------

const char* Vantor23V2DeviceCore::GetResolutionNodeName() { return "SensorBinning"; }

// Two groups of product ids get fixed texts that name the binning beside the size; other ids get
// the entries the camera lists under "Resolution". The sizes are written out because they can't
// all be had by division: 2448 / 4 is 612, yet the 4x4 entry is 608 wide.
void Vantor23V2DeviceCore::GetResolutionList(std::vector<char*>& list)
{
    list.clear();
    const int pid = GetPID();
    if (pid == 0xCC01 || pid == 0xC401) {
        for (const char* text : {"4096x3072", "2048x1536(Bin2x2)", "1024x768(Bin4x4)"})
            list.push_back(KeepText(text));
    } else if (pid == 0xCC02 || pid == 0xC402) {
        for (const char* text : {"2448x2048", "1224x1024(Bin2x2)", "608x512(Bin4x4)"})
            list.push_back(KeepText(text));
    } else {
        GetElementList(list, "Resolution");
    }
}

int Vantor23V2DeviceCore::GetBinning() { return GetCapaValue(kCapaSumBinning); }
void Vantor23V2DeviceCore::SetBinning(int index) { SetCapaValue(kCapaSumBinning, index); }
// The default index comes from the capability itself, so it follows the connected camera and not a
// constant here.
void Vantor23V2DeviceCore::SetDefaultBinning() { SetBinning(GetCapaDefaultValue(kCapaSumBinning)); }

// ---- image mode gain ---------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportImageModeGain() { return false; }

// Entries are collected in a local vector first because GetElementList fills a vector of char*,
// which can't be passed as a vector of const char*. Only the pointers are copied, not the
// characters, and they are appended: what the caller already had in the list stays in front.
void Vantor23V2DeviceCore::GetImageModeGainList(std::vector<const char*>& list)
{
    std::vector<char*> entries;
    GetElementList(entries, "GainMode");
    list.insert(list.end(), entries.begin(), entries.end());
}

int Vantor23V2DeviceCore::GetImageModeGain() { return static_cast<int>(ReadInteger("GainMode")); }
void Vantor23V2DeviceCore::SetImageModeGain(int index) { SetIfChanged("GainMode", index); }
// Goes back to index 0, a fixed choice; the camera's own default for "GainMode" is not consulted.
void Vantor23V2DeviceCore::SetDefaultImageModeGain() { SetImageModeGain(0); }

// ---- pixel format and bit depth --------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportPixelFormat() { return IsSupport(GetPixelSizeNodeName(), HLXML_DEVICE_CAMERA); }
// Pixel format goes through the node name returned by GetPixelSizeNodeName, while the bit depth
// methods below name "PixelSize" directly. A change to that hook therefore moves the format
// methods but not the depth methods.
void Vantor23V2DeviceCore::GetPixelFormatList(std::vector<char*>& list) { GetElementList(list, GetPixelSizeNodeName()); }
int Vantor23V2DeviceCore::GetPixelFormat() { return static_cast<int>(ReadInteger(GetPixelSizeNodeName())); }
char* Vantor23V2DeviceCore::GetPixelFormatString() { return GetGenICamElementString(GetPixelSizeNodeName()); }
void Vantor23V2DeviceCore::SetPixelFormat(int format) { SetIfChanged(GetPixelSizeNodeName(), format); }
void Vantor23V2DeviceCore::GetBitOfDepthList(std::vector<char*>& list) { GetElementList(list, "PixelSize"); }
int Vantor23V2DeviceCore::GetBitOfDepthIndex() { return GetElementValue("PixelSize"); }

// Accepts two kinds of value. 0 and 1 are taken as entry indexes and written as they are; anything
// larger is a bit count and is turned into the index of its entry. With the entries "8bit" and
// "12bit", 12 is looked up as "12bit" and becomes 1. An index of 2 or more can't be passed
// directly, since it would be searched for as "2bit" and so on.
void Vantor23V2DeviceCore::SetBitOfDepth(int value)
{
    if (value > 1) {
        std::vector<char*> entries;
        GetElementList(entries, "PixelSize");
        const std::string wanted = std::to_string(value) + "bit";
        for (size_t i = 0; i < entries.size(); ++i) {
            // The comparison needs the exact text, so an entry spelled "12 bit" or "Mono12" would
            // not match. Null entries are skipped, and without a match the value stays as the
            // caller gave it.
            if (entries[i] && wanted == entries[i]) {
                value = static_cast<int>(i);
                break;
            }
        }
    }
    SetIfChanged("PixelSize", value);
}

// ---- gain ----------------------------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportGlobalGain() { return true; }

// The camera reports decibels while callers work in tenths, hence the factor 10 on both ends: a
// minimum of 1.5 dB is returned as 15. The upper end starts from the integer form of the maximum.
void Vantor23V2DeviceCore::GetGlobalGainRange(double& min, double& max)
{
    min = MinimumAsDouble("GainDecibel") * 10;
    max = static_cast<double>(MaximumAsInteger("GainDecibel") * 10);
}

// Rounding gives back a whole number of tenths, so 12.34 dB is reported as 123 and small floating
// point errors don't show up as a different gain.
double Vantor23V2DeviceCore::GetGlobalGain() { return std::round(GetElementdBValue("GainDecibel") * 10); }

// Splits a gain in tenths of a decibel over two stages. The analog stage takes the decibels up to
// its limit as a linear factor, 10^(dB/20); the digital stage takes a step number, one step per 6
// dB above the split. For 200 the analog part is 20 dB, factor 10. For 333 the analog part is
// capped at about 27.34 dB, factor 23.27, and the digital step is round((33.3 - 27.3) / 6) = 1.
void Vantor23V2DeviceCore::SetGlobalGain(double gain)
{
    qCDebug(lcDeviceCore, "Vantor23V2DeviceCore::SetGlobalGain = %.5f", gain);
    const double db = gain / 10;
    const double analog = std::min(db, kAnalogGainLimitDb);
    const double linear = std::pow(10.0, analog / 20);
    const double digital = std::round((db - kDigitalSplitDb) / 6.0);
    qCDebug(lcDeviceCore, "Vantor23V2DeviceCore::analogValue = %.3f, gain = %.3f, digitalgain = %.3f", analog, linear,
            digital);
    // "Gain" refers to whichever stage the selector points at, so each selector write has to come
    // directly before its value. Swapping them would put the linear factor into the digital stage.
    SetIfChanged("GainSelector", 0);
    SetElementdBValue("Gain", linear);
    SetIfChanged("GainSelector", 1);
    SetElementdBValue("Gain", digital);
    // The selector is left on the stage in charge at this gain. 273 is kDigitalSplitDb in tenths,
    // so the two must be changed together.
    SetIfChanged("GainSelector", gain >= 273.0 ? 1 : 0);
}

int Vantor23V2DeviceCore::GetAutoGainMode() { return static_cast<int>(ReadInteger("GainAuto")); }
void Vantor23V2DeviceCore::SetAutoGainMode(int mode) { SetIfChanged("GainAuto", mode); }

// ---- automatic exposure --------------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportAreaExposure() { return true; }

// Mode 1 starts continuous adjustment and leaves automatic gain as it was. Mode 2 selects the
// one-time form, fires its pulse and then turns automatic gain off. Every other number turns both
// automatic exposure and automatic gain off.
void Vantor23V2DeviceCore::SetAutoExposure(int mode)
{
    if (mode == 1) {
        SetIfChanged("ExposureAuto", 2);
    } else if (mode == 2) {
        SetIfChanged("ExposureAuto", 1);
        // The pulse follows the mode write because it triggers the one-time run that the mode has
        // just selected.
        SetIfChanged("ExposureAutoOncePulse", 1);
        SetIfChanged("GainAuto", 0);
    } else {
        SetIfChanged("ExposureAuto", 0);
        SetIfChanged("GainAuto", 0);
    }
}

int Vantor23V2DeviceCore::GetExposureAutoStatus() { return GetElementValue("ExposureAutoStatus"); }
bool Vantor23V2DeviceCore::IsExposureAutoIdle() { return GetExposureAutoStatus() == 0; }
// Besides general support this needs the current mode to be 2, so the answer changes while the
// camera is in use and shouldn't be remembered by the caller.
bool Vantor23V2DeviceCore::IsSupportAutoExposureConfig() { return IsSupportAutoExposure() && GetAutoExposure() == 2; }
bool Vantor23V2DeviceCore::IsSupportVantorAutoExposureConfig() { return true; }
bool Vantor23V2DeviceCore::IsSupportAutoExposureAjustType() { return true; }

// Derives the type from the two automatic switches: exposure alone gives 1, gain alone (value 1)
// gives 2, and both together give 0. Both switched off also gives 0, so a result of 0 doesn't
// prove that anything is running.
int Vantor23V2DeviceCore::GetAutoExposureAjustType()
{
    const qint64 exposure = ReadInteger("ExposureAuto");
    const qint64 gain = ReadInteger("GainAuto");
    if (exposure != 0)
        return gain == 0 ? 1 : 0;
    return gain == 1 ? 2 : 0;
}

// Writes the switch pairs that GetAutoExposureAjustType reads back: type 0 adjusts exposure and
// gain, 1 exposure only, 2 gain only. The selector goes to stage 0 when gain is adjusted
// automatically and to stage 1 otherwise. An unknown type changes nothing.
void Vantor23V2DeviceCore::SetAutoExposureAjustType(int type)
{
    switch (type) {
    case 0:
        SetIfChanged("ExposureAuto", 2);
        SetIfChanged("GainAuto", 1);
        SetIfChanged("GainSelector", 0);
        break;
    case 1:
        SetIfChanged("ExposureAuto", 2);
        SetIfChanged("GainAuto", 0);
        SetIfChanged("GainSelector", 1);
        break;
    case 2:
        SetIfChanged("ExposureAuto", 0);
        SetIfChanged("GainAuto", 1);
        SetIfChanged("GainSelector", 0);
        break;
    default:
        break;
    }
}

void Vantor23V2DeviceCore::SetDefaultAutoExposureAjustType() { SetAutoExposureAjustType(0); }
bool Vantor23V2DeviceCore::IsSupportExposureAdjustUpper() { return true; }
void Vantor23V2DeviceCore::GetExposureAdjustUpperRange(int& min, int& max) { IntegerRange("ExposureAutoMaxTime", min, max); }
int Vantor23V2DeviceCore::GetExposureAdjustUpperLimit() { return static_cast<int>(ReadInteger("ExposureAutoMaxTime")); }
void Vantor23V2DeviceCore::SetExposureAdjustUpperLimit(int limit) { SetIfChanged("ExposureAutoMaxTime", limit); }
// A fixed limit, written without comparing it with the range that GetExposureAdjustUpperRange
// reports.
void Vantor23V2DeviceCore::SetDefaultExposureAdjustUpperLimit() { SetExposureAdjustUpperLimit(500000); }

// ---- LED, test image, mirrors ----------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportLEDEnable() { return IsSupport("DeviceLedEnable", HLXML_DEVICE_CAMERA); }
bool Vantor23V2DeviceCore::GetLEDEnable() { return ReadInteger("DeviceLedEnable") != 0; }
void Vantor23V2DeviceCore::SetLEDEnable(bool on) { SetIfChanged("DeviceLedEnable", on ? 1 : 0); }
// The feature is reported as unsupported although the methods below do address "TestPattern";
// callers that ask first won't reach them.
bool Vantor23V2DeviceCore::IsSupportTestImage() { return false; }
void Vantor23V2DeviceCore::GetTestImageList(std::vector<char*>& list) { GetElementList(list, "TestPattern"); }
int Vantor23V2DeviceCore::GetTestImage() { return static_cast<int>(ReadInteger("TestPattern")); }
void Vantor23V2DeviceCore::GetTestImageRange(int& min, int& max) { IntegerRange("TestPattern", min, max); }
void Vantor23V2DeviceCore::SetTestImage(int image) { SetIfChanged("TestPattern", image); }
char* Vantor23V2DeviceCore::GetTestImageString() { return GetGenICamElementString("TestPattern"); }

bool Vantor23V2DeviceCore::IsSupportHorizontalMirror()
{
    return IsSupport(GetHorizontalMirrorNodeName(), HLXML_DEVICE_CAMERA);
}

bool Vantor23V2DeviceCore::IsSupportVerticalMirror() { return IsSupport(GetVerticalMirrorNodeName(), HLXML_DEVICE_CAMERA); }

// ---- temperature -----------------------------------------------------------------------------------------

double Vantor23V2DeviceCore::GetCoolingTemperature() { return GetElementdBValue("DeviceTemperatureTarget"); }
void Vantor23V2DeviceCore::SetCoolingTemperature(double target) { SetElementdBValue("DeviceTemperatureTarget", target); }

// Read straight from a device register, so it doesn't depend on a feature name, unlike the cooling
// target above, which is the feature "DeviceTemperatureTarget".
double Vantor23V2DeviceCore::GetTemperature() { return ReadLittleEndianFloatRegister(kVantorTemperatureRegister); }

// ---- processing ------------------------------------------------------------------------------------------

void Vantor23V2DeviceCore::SetImageProcessOff(bool off)
{
    // One switch for corrections and picture adjustments together. Passing false turns all of them
    // on, with defect correction at level 2; it doesn't bring back an earlier mix, because the
    // previous states are not saved.
    const bool on = !off;
    SetDSNU(on);
    SetPRNU(on);
    SetDPCLevel(on ? 2 : 0);
    for (const char* name :
         {"GammaEnable", "ContrastEnable", "BrightEnable", "BalanceWhiteEnable", "ColorCorrectionMatrixEnable"})
        SetElementValue(name, on);
}

// Deliberately empty override: a black level request has no effect on this camera and does not
// reach the base class.
void Vantor23V2DeviceCore::SetBlackLevel(double) {}
bool Vantor23V2DeviceCore::IsSupportCloseTimeStamp() { return false; }
bool Vantor23V2DeviceCore::IsGenICamCustomUI() { return true; }
bool Vantor23V2DeviceCore::IsSupportHistogramRGB() { return true; }

// ---- gamma -----------------------------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportGamma() { return IsSupport("Gamma", HLXML_DEVICE_CAMERA); }
int Vantor23V2DeviceCore::GetGamma() { return static_cast<int>(ReadInteger("Gamma")); }
int Vantor23V2DeviceCore::GetDefaultGamma() { return DefaultAsInteger("Gamma"); }
void Vantor23V2DeviceCore::GetGammaRange(double& min, double& max) { IntRangeAsDouble("Gamma", min, max); }

// The enable switch is written first so that the value applies even after SetImageProcessOff(true)
// has cleared it. Setting a gamma therefore always asks for gamma processing to be on.
void Vantor23V2DeviceCore::SetGamma(int gamma)
{
    SetIfChanged("GammaEnable", 1);
    SetIfChanged("Gamma", gamma);
}

// ---- white balance ---------------------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportAreaWhiteBalance() { return IsSupport("BalanceWhiteAuto", HLXML_DEVICE_CAMERA); }
bool Vantor23V2DeviceCore::IsSupportAutoWhiteBalance() { return IsSupport("BalanceWhiteAuto", HLXML_DEVICE_CAMERA); }
// Any value other than 0 counts as on, including the 2 that SetCalcROI writes for a regional
// balance.
bool Vantor23V2DeviceCore::GetAutoWhiteBalance() { return ReadInteger("BalanceWhiteAuto") != 0; }
bool Vantor23V2DeviceCore::GetDefaultAutoWhiteBalance() { return DefaultAsInteger("BalanceWhiteAuto") != 0; }

// BalanceWhiteEnable is set to 1 even when the automatic is turned off, because the manual channel
// ratios rely on the same switch. Turning the automatic off does not turn white balance off.
void Vantor23V2DeviceCore::SetAutoWhiteBalance(bool on)
{
    SetIfChanged("BalanceWhiteEnable", 1);
    SetIfChanged("BalanceWhiteAuto", on ? 1 : 0);
}

void Vantor23V2DeviceCore::SetDefaultAutoWhiteBalance() { SetAutoWhiteBalance(GetDefaultAutoWhiteBalance()); }
// Support for a channel is judged by the selector feature, so red, green and blue give the same
// answer.
bool Vantor23V2DeviceCore::IsSupportRedGain() { return IsSupport("BalanceRatioSelector", HLXML_DEVICE_CAMERA); }
bool Vantor23V2DeviceCore::IsSupportGreenGain() { return IsSupport("BalanceRatioSelector", HLXML_DEVICE_CAMERA); }
bool Vantor23V2DeviceCore::IsSupportBlueGain() { return IsSupport("BalanceRatioSelector", HLXML_DEVICE_CAMERA); }
bool Vantor23V2DeviceCore::IsGreenGainEnable() { return IsSupport("BalanceRatioSelector", HLXML_DEVICE_CAMERA); }

// "BalanceRatio" is one feature shared by three channels, so the selector must be set before it is
// read. Even this query and GetRatio thus write to the camera and leave the selector on the
// channel asked for.
void Vantor23V2DeviceCore::GetRatioRange(int channel, double& min, double& max)
{
    SetIfChanged("BalanceRatioSelector", channel);
    IntRangeAsDouble("BalanceRatio", min, max);
}

double Vantor23V2DeviceCore::GetRatio(int channel)
{
    SetIfChanged("BalanceRatioSelector", channel);
    return static_cast<double>(ReadInteger("BalanceRatio"));
}

// The ratio is an integer on the camera and the cast drops the fraction, so 128.9 is written as
// 128. No range check is made here.
void Vantor23V2DeviceCore::SetRatio(int channel, double gain)
{
    SetIfChanged("BalanceWhiteEnable", 1);
    SetIfChanged("BalanceRatioSelector", channel);
    SetIfChanged("BalanceRatio", static_cast<qint64>(gain));
}

void Vantor23V2DeviceCore::SetDefaultRatio(int channel)
{
    SetIfChanged("BalanceWhiteEnable", 1);
    // The selector has to be set here although SetRatio sets it again: the default is read while
    // the argument is evaluated, before SetRatio runs, and would otherwise be asked for with
    // another channel selected.
    SetIfChanged("BalanceRatioSelector", channel);
    SetRatio(channel, DefaultAsInteger("BalanceRatio"));
}

void Vantor23V2DeviceCore::GetRedGainRange(double& min, double& max) { GetRatioRange(kVantorRed, min, max); }
void Vantor23V2DeviceCore::GetGreenGainRange(double& min, double& max) { GetRatioRange(kVantorGreen, min, max); }
void Vantor23V2DeviceCore::GetBlueGainRange(double& min, double& max) { GetRatioRange(kVantorBlue, min, max); }
double Vantor23V2DeviceCore::GetRedGain() { return GetRatio(kVantorRed); }
double Vantor23V2DeviceCore::GetGreenGain() { return GetRatio(kVantorGreen); }
double Vantor23V2DeviceCore::GetBlueGain() { return GetRatio(kVantorBlue); }
void Vantor23V2DeviceCore::SetRedGain(double gain) { SetRatio(kVantorRed, gain); }
void Vantor23V2DeviceCore::SetGreenGain(double gain) { SetRatio(kVantorGreen, gain); }
void Vantor23V2DeviceCore::SetBlueGain(double gain) { SetRatio(kVantorBlue, gain); }
void Vantor23V2DeviceCore::SetDefaultRedGain() { SetDefaultRatio(kVantorRed); }
void Vantor23V2DeviceCore::SetDefaultGreenGain() { SetDefaultRatio(kVantorGreen); }
void Vantor23V2DeviceCore::SetDefaultBlueGain() { SetDefaultRatio(kVantorBlue); }

// Resets one channel after another and leaves the selector on blue.
void Vantor23V2DeviceCore::SetDefalutChannelGain()
{
    SetDefaultRedGain();
    SetDefaultGreenGain();
    SetDefaultBlueGain();
}

// ---- picture adjustments -----------------------------------------------------------------------------------

void Vantor23V2DeviceCore::IntRangeAsDouble(const char* name, double& min, double& max)
{
    // Both ends start at 0, so the caller gets defined numbers even if the range query writes
    // nothing. The separate integers are needed because IntegerRange fills int references.
    int low = 0, high = 0;
    IntegerRange(name, low, high);
    min = low;
    max = high;
}

bool Vantor23V2DeviceCore::IsSupportHue() { return IsSupport("HueControl", HLXML_DEVICE_CAMERA); }
double Vantor23V2DeviceCore::GetHue() { return static_cast<double>(ReadInteger("HueControl")); }
double Vantor23V2DeviceCore::GetDefaultHue() { return DefaultAsInteger("HueControl"); }
void Vantor23V2DeviceCore::GetHueRange(double& min, double& max) { IntRangeAsDouble("HueControl", min, max); }
// The cast cuts toward zero instead of rounding: 1.9 becomes 1 and -1.9 becomes -1. Saturation,
// light and contrast are converted the same way.
void Vantor23V2DeviceCore::SetHue(double value) { SetIfChanged("HueControl", static_cast<qint64>(value)); }
bool Vantor23V2DeviceCore::IsSupportSaturation() { return IsSupport("SaturationControl", HLXML_DEVICE_CAMERA); }
double Vantor23V2DeviceCore::GetSaturation() { return static_cast<double>(ReadInteger("SaturationControl")); }
double Vantor23V2DeviceCore::GetDefaultSaturation() { return DefaultAsInteger("SaturationControl"); }
void Vantor23V2DeviceCore::GetSaturationRange(double& min, double& max) { IntRangeAsDouble("SaturationControl", min, max); }
void Vantor23V2DeviceCore::SetSaturation(double value) { SetIfChanged("SaturationControl", static_cast<qint64>(value)); }
void Vantor23V2DeviceCore::SetDefaultSaturation() { SetSaturation(GetDefaultSaturation()); }
bool Vantor23V2DeviceCore::IsSupportLight() { return IsSupport("Bright", HLXML_DEVICE_CAMERA); }
double Vantor23V2DeviceCore::GetLight() { return static_cast<double>(ReadInteger("Bright")); }
double Vantor23V2DeviceCore::GetDefaultLight() { return DefaultAsInteger("Bright"); }
void Vantor23V2DeviceCore::GetLightRange(double& min, double& max) { IntRangeAsDouble("Brightness", min, max); }

void Vantor23V2DeviceCore::SetLight(double value)
{
    // SetImageProcessOff(true) clears this switch, so it is set again before the value is written;
    // SetContrast does the same with its own switch.
    SetIfChanged("BrightEnable", 1);
    SetIfChanged("Bright", static_cast<qint64>(value));
}

bool Vantor23V2DeviceCore::IsSupportContrast() { return IsSupport("Contrast", HLXML_DEVICE_CAMERA); }
double Vantor23V2DeviceCore::GetContrast() { return static_cast<double>(ReadInteger("Contrast")); }
double Vantor23V2DeviceCore::GetDefaultContrast() { return DefaultAsInteger("Contrast"); }
void Vantor23V2DeviceCore::GetContrastRange(double& min, double& max) { IntRangeAsDouble("Contrast", min, max); }

void Vantor23V2DeviceCore::SetContrast(double value)
{
    SetIfChanged("ContrastEnable", 1);
    SetIfChanged("Contrast", static_cast<qint64>(value));
}

// Uses the constant 90 and does not ask the camera for a default.
void Vantor23V2DeviceCore::SetDefaultBright() { SetBright(90.0); }

// ---- trigger -------------------------------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportTrigger() { return true; }

// The caller's modes 0, 1 and 4 become the camera's 0, 1 and 2; any other mode leaves
// "TriggerMode" alone. The detailed settings are written for mode 1 only. The result is true in
// every case, so it doesn't tell whether a mode was recognised.
bool Vantor23V2DeviceCore::SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger)
{
    switch (trigger.nTgrMode) {
    case 0: SetIfChanged("TriggerMode", 0); break;
    case 1: SetIfChanged("TriggerMode", 1); break;
    case 4: SetIfChanged("TriggerMode", 2); break;
    default: break;
    }
    if (trigger.nTgrMode == 1) {
        // Port 0 is chosen before the input settings; SetTriggerOut uses port 1 for the output
        // side.
        SetIfChanged("TriggerPort", 0);
        SetIfChanged("TriggerMultipleImages", trigger.nFrames);
        SetIfChanged("TriggerExposureType", trigger.nExpMode);
        // The edge codes are reversed between caller and camera: 0 is written as 1 and anything
        // else as 0. GetTrigger reverses them again, so both places must change together.
        SetIfChanged("TriggerInputEdge", trigger.nEdgeMode == 0 ? 1 : 0);
        SetIfChanged("TriggerInputDelay", trigger.nDelayTm);
    }
    return true;
}

// Reads the settings back in the caller's codes. Every camera mode other than 0 and 1 is reported
// as 4, and the exposure type is reduced to 0 or 1. A null pointer gives false before the camera
// is asked.
bool Vantor23V2DeviceCore::GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger)
{
    if (!trigger)
        return false;
    const qint64 mode = ReadInteger("TriggerMode");
    trigger->nTgrMode = mode == 0 ? 0 : (mode == 1 ? 1 : 4);
    trigger->nExpMode = ReadInteger("TriggerExposureType") != 0 ? 1 : 0;
    trigger->nEdgeMode = ReadInteger("TriggerInputEdge") == 0 ? 1 : 0;
    trigger->nFrames = static_cast<int>(ReadInteger("TriggerMultipleImages"));
    trigger->nDelayTm = static_cast<int>(ReadInteger("TriggerInputDelay"));
    return true;
}

// Returns true once the pulse has been requested; it does not wait for an image or report one.
bool Vantor23V2DeviceCore::SoftwareTriggerSnap()
{
    SetIfChanged("TriggerSoftwarePulse", 1);
    return true;
}

bool Vantor23V2DeviceCore::IsSupportTriggerExposureWidth() { return false; }
bool Vantor23V2DeviceCore::IsSupportTriggerDelayTime() { return false; }
bool Vantor23V2DeviceCore::IsSupportTriggerLevelSelect() { return IsSupport("TriggerLevelSelect", HLXML_DEVICE_CAMERA); }
void Vantor23V2DeviceCore::GetTriggerLevelSelectList(std::vector<char*>& list) { GetElementList(list, "TriggerLevelSelect"); }
int Vantor23V2DeviceCore::GetTriggerLevelSelect() { return static_cast<int>(ReadInteger("TriggerLevelSelect")); }
void Vantor23V2DeviceCore::SetTriggerLevelSelect(int value) { SetIfChanged("TriggerLevelSelect", value); }
void Vantor23V2DeviceCore::SetDefaultTriggerLevelSelect() { SetTriggerLevelSelect(DefaultAsInteger("TriggerLevelSelect")); }

// ---- trigger output --------------------------------------------------------------------------------------------

bool Vantor23V2DeviceCore::IsSupportTriggerOut() { return true; }

bool Vantor23V2DeviceCore::SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& out)
{
    // Output kind (0 low, 1 high, 3 exposure start, 4 global exposure,
    // 5 readout end, 6 trigger ready) to the camera's signal number.
    static const int kSignalOfKind[] = {0, 1, 0, 3, 5, 4, 2};
    const int kind = out.nTgrOutMode;
    // The bounds check keeps the table access valid, and kinds outside 0 to 6 fall back to signal
    // 0. Kind 2 has no signal of its own and also maps to 0. Kind 4, for example, is sent as
    // signal 5.
    const int signal = kind >= 0 && kind <= 6 ? kSignalOfKind[kind] : 0;
    SetIfChanged("TriggerPort", 1);
    SetIfChanged("TriggerOutputSignal", signal);
    SetIfChanged("TriggerOutputEdge", out.nEdgeMode);
    SetIfChanged("TriggerOutputDelay", out.nDelayTm);
    SetIfChanged("TriggerOutputWidth", out.nWidth);
    return true;
}

bool Vantor23V2DeviceCore::GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* out)
{
    if (!out)
        return false;
    // Reports the port currently selected, which is 0 if SetTrigger with mode 1 was the last to
    // write it.
    out->nTgrOutPort = static_cast<int>(ReadInteger("TriggerPort"));
    out->nEdgeMode = static_cast<int>(ReadInteger("TriggerOutputEdge"));
    out->nDelayTm = static_cast<int>(ReadInteger("TriggerOutputDelay"));
    // Inverse of kSignalOfKind for signals 0 to 5: signal 5 gives kind 4 and signal 2 gives kind
    // 6. An entry changed in one table needs its counterpart changed in the other, or a setting
    // won't read back as it was written.
    static const int kKindOfSignal[] = {0, 1, 6, 3, 5, 4};
    const qint64 signal = ReadInteger("TriggerOutputSignal");
    if (signal >= 0 && signal <= 5)
        out->nTgrOutMode = kKindOfSignal[signal];
    else if (signal != 6)
        out->nTgrOutMode = 0;
    return true;
}

bool Vantor23V2DeviceCore::IsSupportTriggerOutEnable() { return IsSupport("TriggerDirectionSelect", HLXML_DEVICE_CAMERA); }

bool Vantor23V2DeviceCore::GetTriggerOutEnable()
{
    return ReadInteger("TriggerDirectionSelect") != 0 && ReadInteger("TriggerPortEnable") != 0;
}

// Turning the output on or off also puts "TriggerMode" at 1, so a camera that was running freely
// changes mode with either call. The port is selected before its enable switch is written.
void Vantor23V2DeviceCore::SetTriggerOutEnable(bool on)
{
    SetIfChanged("TriggerMode", 1);
    SetIfChanged("TriggerPort", on ? 1 : 0);
    SetIfChanged("TriggerPortEnable", on ? 1 : 0);
}

// The default state is inferred from the default port: a default other than 0 means the output is
// on.
void Vantor23V2DeviceCore::SetDefaultTriggerOutEnable() { SetTriggerOutEnable(DefaultAsInteger("TriggerPort") != 0); }

// ---- calculation regions -----------------------------------------------------------------------------------------

bool Vantor23V2DeviceCore::GetCalcROI(_tagHLCAM_CALC_ROI_ATTR* roi)
{
    // The caller fills in nType beforehand, and it decides which features are read. A null pointer
    // or a type other than 0 and 4 gives false, with the structure left unchanged.
    if (!roi)
        return false;
    const char* const* names;
    // The order offset X, offset Y, width, height is relied on below, where the entries are
    // assigned to the fields by position.
    static const char* const kBalance[] = {"BalanceWhiteOffsetX", "BalanceWhiteOffsetY", "BalanceWhiteWidth",
                                           "BalanceWhiteHeight"};
    static const char* const kExposure[] = {"ExposureRegionalOffsetX", "ExposureRegionalOffsetY",
                                            "ExposureRegionalWidth", "ExposureRegionalHeight"};
    if (roi->nType == 0) {
        names = kBalance;
        // Whether the region is in use is judged by the text of the automatic mode, not its
        // number; a missing text counts as not enabled.
        roi->bEnable = TextIs(GetGenICamElementString("BalanceWhiteAuto"), "Preset") ? 1 : 0;
    } else if (roi->nType == 4) {
        names = kExposure;
        roi->bEnable = TextIs(GetGenICamElementString("ExposureAuto"), "Exposure") ? 1 : 0;
    } else {
        return false;
    }
    roi->nHOffset = static_cast<int>(ReadInteger(names[0]));
    roi->nVOffset = static_cast<int>(ReadInteger(names[1]));
    roi->nWidth = static_cast<int>(ReadInteger(names[2]));
    roi->nHeight = static_cast<int>(ReadInteger(names[3]));
    return true;
}

// Sets a region and starts the adjustment on it. A region that is not enabled is refused with
// false and nothing is written, so this call can't be used to switch a region off.
bool Vantor23V2DeviceCore::SetCalcROI(const _tagHLCAM_CALC_ROI_ATTR& roi)
{
    if (!roi.bEnable)
        return false;
    // All four numbers are rounded down to multiples of 4 before use, so a width of 1023 is
    // written as 1020. Reading the region back can therefore give slightly smaller numbers than
    // were passed in.
    const int values[4] = {DownTo4(roi.nHOffset), DownTo4(roi.nVOffset), DownTo4(roi.nWidth), DownTo4(roi.nHeight)};
    if (roi.nType == 0) {
        // The regional mode is selected first, then the four bounds are written, and the pulse
        // comes last so that the new balance is worked out on the complete region.
        SetIfChanged("BalanceWhiteAuto", 2);
        const char* names[4] = {"BalanceWhiteOffsetX", "BalanceWhiteOffsetY", "BalanceWhiteWidth", "BalanceWhiteHeight"};
        for (int i = 0; i < 4; ++i)
            SetIfChanged(names[i], values[i]);
        SetIfChanged("ResetPresetBalanceWhitePulse", 1);
        return true;
    }
    if (roi.nType == 4) {
        // Same order as for white balance: the one-time mode, the region, then the pulse that
        // starts one exposure run. Firing the pulse earlier would measure the previous region.
        SetIfChanged("ExposureAuto", 1);
        const char* names[4] = {"ExposureRegionalOffsetX", "ExposureRegionalOffsetY", "ExposureRegionalWidth",
                                "ExposureRegionalHeight"};
        for (int i = 0; i < 4; ++i)
            SetIfChanged(names[i], values[i]);
        SetIfChanged("ExposureAutoOncePulse", 1);
        return true;
    }
    return false;
}
