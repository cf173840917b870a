// USBDeviceCore: the USB family.
#include "USBDeviceCore.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kCapaImageMode;
using DeviceCoreSdkIds::kPropExposure;
using DeviceCoreSdkIds::kInfoBitDepth;

constexpr int kCapaResolution = 0;
constexpr int kCapaBitDepth = 2;
constexpr int kCapaDefectCorrection = 14;
constexpr int kCapaImageProcess = 29;
constexpr int kCapaShutter = 70;
constexpr int kPropGain = 0;
constexpr int kPropTemperature = 4;
constexpr int kPropSharpness = 5;
constexpr int kPropStrength = 22;
constexpr int kInfoFirmware = 5;
constexpr int kInfoWidth = 10;
constexpr int kInfoHeight = 11;
constexpr int kVendorFlashMode = 0;
constexpr int kVendorFpn = 7;
constexpr int kVendorHighGainK = 20;
constexpr int kVendorLowGainK = 21;
constexpr quint64 kUsbSerialRegister = 1;
constexpr int kProcessOff = 0;
constexpr int kProcessDsnu = 10;
constexpr int kProcessPrnu = 14;

} // namespace

// Virtual calls made here run the versions of this class or its bases, not overrides in a camera
// class, because the derived part is not built yet.
USBDeviceCore::USBDeviceCore(_tagHLCAM* handle) : DeviceCore(handle)
{
    if (!DeviceCore::IsMQ())
        return;
    // Picture defaults of the MQ series.
    SetBright(7.0);
    SetSaturation(7.0);
    SetContrast(GetDefaultContrast());
    SetPropValue(kPropSharpness, 1.0, 0);
    SetPropValue(kPropStrength, 10.0, 0);
    // The structure starts zeroed, and it is written back only if the camera's current settings
    // could be read.
    _tagHLCAM_CALC_ROI_ATTR calc{};
    if (GetCalcROI(&calc))
        SetCalcROI(calc);
}

// ---- identity -----------------------------------------------------------------------

char* USBDeviceCore::GetFirmwareVersion()
{
    const int version = GetIntInfo(kInfoFirmware);
    // The number is shown as eight hexadecimal digits with leading zeros: 0x1020304 becomes
    // "01020304". A value of 0 falls back to the string form of the same item.
    if (version != 0)
        return KeepText(QString::asprintf("%08x", static_cast<unsigned>(version)).toStdString());
    return GetStringInfo(kInfoFirmware);
}

char* USBDeviceCore::GetSN()
{
    const int vid = GetVID();
    // For these two vendor ids the register is not read and the serial number is empty.
    if (vid == 0xEBA3 || vid == 0xEBA1)
        return EmptyText();
    char text[65] = {0};
    if (!ReadRegister(kUsbSerialRegister, text, 64))
        return EmptyText();
    // The buffer has one byte more than is read, so a serial number that fills all 64 bytes still
    // ends in a zero.
    text[64] = 0;
    return KeepText(text);
}

// ---- resolution and image size --------------------------------------------------------------

void USBDeviceCore::GetResolutionList(std::vector<char*>& list) { GetCapaTextList(list, kCapaResolution); }
int USBDeviceCore::GetResolution() { return GetCapaValue(kCapaResolution); }

// Takes the first two runs of digits from the resolution text, whatever stands between them: "2048
// x 1148" gives 2048 and 1148. Both results stay 0 for an index outside the list or a null entry,
// and the second stays 0 if the text holds one number.
void USBDeviceCore::ResolutionNumbers(int index, int& first, int& second)
{
    first = second = 0;
    std::vector<char*> list;
    GetResolutionList(list);
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[size_t(index)])
        return;
    int* numbers[2] = {&first, &second};
    int found = 0;
    for (const char* p = list[size_t(index)]; *p && found < 2;) {
        // The cast matters because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
        qint64 value = 0;
        // Each step is capped at 1 << 30, so a long run of digits can overflow neither the 64-bit
        // value nor the int it is stored in.
        for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
            value = std::min<qint64>(value * 10 + (*p - '0'), 1 << 30);
        *numbers[found++] = static_cast<int>(value);
    }
}

int USBDeviceCore::GetWidth(int index)
{
    // A negative index means the current resolution.
    if (index < 0)
        index = GetResolution();
    int width = 0, height = 0;
    ResolutionNumbers(index, width, height);
    // A width of 0 means the text gave no number, so the camera's information item is asked
    // instead.
    return width != 0 ? width : GetIntInfo(kInfoWidth, index);
}

int USBDeviceCore::GetHeight(int index)
{
    if (index < 0)
        index = GetResolution();
    int width = 0, height = 0;
    ResolutionNumbers(index, width, height);
    // Falls back on its own: a text with a single number still gives the width, while the height
    // comes from the information item.
    return height != 0 ? height : GetIntInfo(kInfoHeight, index);
}

// ---- bit depth --------------------------------------------------------------------------------

bool USBDeviceCore::IsSupportBitOfDepth() { return IsSupportCapa(kCapaBitDepth); }
void USBDeviceCore::GetBitOfDepthRange(int& min, int& max) { GetCapaRange(kCapaBitDepth, min, max); }
int USBDeviceCore::GetBitOfDepth() { return GetIntInfo(kInfoBitDepth); }

// The bit-depth capability comes in two forms. A minimum below 8 means its values are list
// indexes; from 8 up they are the bit depths themselves. The other bit-depth methods depend on
// this split.
bool USBDeviceCore::IsBitDepthIndexForm()
{
    if (!IsSupportCapa(kCapaBitDepth))
        return false;
    int min = 0, max = 0;
    GetCapaRange(kCapaBitDepth, min, max);
    return min < 8;
}

int USBDeviceCore::GetBitOfDepthCount()
{
    if (!IsSupportBitOfDepth())
        return 0;
    int min = 0, max = 0;
    GetCapaRange(kCapaBitDepth, min, max);
    // Index form counts the whole range: 0 to 2 gives 3 entries.
    if (min < 8)
        return max - min + 1;
    // In the depth form only the two ends count: 8 to 16 gives 2 entries, 16 to 16 gives 1.
    return min == max ? 1 : 2;
}

void USBDeviceCore::GetBitOfDepthList(std::vector<char*>& list)
{
    list.clear();
    if (!IsSupportBitOfDepth())
        return;
    int min = 0, max = 0;
    GetCapaRange(kCapaBitDepth, min, max);
    if (min < 8) {
        GetCapaTextList(list, kCapaBitDepth);
        return;
    }
    // In the depth form the texts are made from the range ends, so 8 to 16 gives "8bit" and
    // "16bit", in the order GetBitOfDepthIndex() counts.
    list.push_back(KeepText(QString::asprintf("%dbit", min).toStdString()));
    if (max != min)
        list.push_back(KeepText(QString::asprintf("%dbit", max).toStdString()));
}

int USBDeviceCore::GetBitOfDepthIndex()
{
    if (IsBitDepthIndexForm())
        return GetCapaValue(kCapaBitDepth);
    // With a single depth the only entry is index 0, even when that depth is 16.
    if (GetBitOfDepthCount() == 1)
        return 0;
    return GetCapaValue(kCapaBitDepth) == 8 ? 0 : 1;
}

void USBDeviceCore::SetBitOfDepth(int index)
{
    // In the depth form a small number is a list index and is translated: 0 to 8, 1 to 7 to 16.
    // Numbers from 8 up are taken as depths and written unchanged.
    if (!IsBitDepthIndexForm() && index < 8)
        index = index == 0 ? 8 : 16;
    SetCapaValue(kCapaBitDepth, index);
}

// The default is in the capability's own form; SetBitOfDepth() accepts both forms, so no
// conversion is needed.
void USBDeviceCore::SetDefaultBitOfDepth() { SetBitOfDepth(GetCapaDefaultValue(kCapaBitDepth)); }

// ---- image mode, image-mode gain, shutter -------------------------------------------------------

bool USBDeviceCore::IsSupportImageMode() { return IsSupportCapa(kCapaImageMode); }
void USBDeviceCore::GetImageModeList(std::vector<char*>& list) { GetCapaTextList(list, kCapaImageMode); }
// Callers count image modes from 0 while the capability starts at its minimum: with a minimum of
// 1, value 3 is mode 2. SetImageMode() adds the minimum back.
int USBDeviceCore::GetImageMode() { return GetCapaValue(kCapaImageMode) - GetCapaMinValue(kCapaImageMode); }
void USBDeviceCore::SetImageMode(int mode) { SetCapaValue(kCapaImageMode, GetCapaMinValue(kCapaImageMode) + mode); }
// The default is already a capability value, so the minimum is not added as in SetImageMode().
void USBDeviceCore::SetDefaultImageMode() { SetCapaValue(kCapaImageMode, GetCapaDefaultValue(kCapaImageMode)); }

void USBDeviceCore::GetImageModeGainList(std::vector<const char*>& list)
{
    list.push_back("High Dynamic");
    list.push_back("High Gain");
    list.push_back("Low Gain");
}

// Image-mode gain is the global gain under another name, so setting either one changes both.
int USBDeviceCore::GetImageModeGain() { return static_cast<int>(GetGlobalGain()); }
void USBDeviceCore::SetImageModeGain(int gain) { SetGlobalGain(gain); }
bool USBDeviceCore::IsSupportShutter() { return IsSupportCapa(kCapaShutter); }
void USBDeviceCore::GetShutterList(std::vector<char*>& list) { GetCapaTextList(list, kCapaShutter); }
int USBDeviceCore::GetShutter() { return GetCapaValue(kCapaShutter); }
void USBDeviceCore::SetShutter(int shutter) { SetCapaValue(kCapaShutter, shutter); }

// ---- gain, exposure, temperature -------------------------------------------------------------------

int USBDeviceCore::GetGlobalGainCount()
{
    double min = 0, max = 0;
    GetGlobalGainRange(min, max);
    // Both ends count: a range of 0 to 5 gives 6.
    return static_cast<int>(max - min + 1);
}

double USBDeviceCore::GetExposureTime() { return GetPropValue(kPropExposure, 0); }
void USBDeviceCore::SetExposureTime(double ms) { SetPropValue(kPropExposure, ms, 0); }
double USBDeviceCore::GetTemperature() { return GetPropValue(kPropTemperature, 0); }

// ---- corrections ---------------------------------------------------------------------------------------

bool USBDeviceCore::IsSupportDPC() { return IsSupportCapa(kCapaDefectCorrection); }
bool USBDeviceCore::GetDPC() { return GetCapaValue(kCapaDefectCorrection) != 0; }
void USBDeviceCore::SetDPC(bool on) { SetCapaValue(kCapaDefectCorrection, on ? 1 : 0); }

char* USBDeviceCore::GetDPCLevelString()
{
    static const char* const kLevels[] = {"Off", "Low", "Medium", "High"};
    const int level = GetDPCLevel();
    // Every level outside 0 to 2, negative ones included, picks the last text, which keeps the
    // index inside the table.
    return KeepText(kLevels[(level >= 0 && level <= 2) ? level : 3]);
}

bool USBDeviceCore::IsSupportPRNU() { return IsSupportCapa(kCapaImageProcess); }
bool USBDeviceCore::IsSupportDSNU() { return IsSupportCapa(kCapaImageProcess); }
bool USBDeviceCore::IsPRNUOn() { return GetCapaValue(kCapaImageProcess) == kProcessPrnu; }
// Switching PRNU off selects the DSNU step, not the off value.
void USBDeviceCore::SetPRNU(bool on) { SetCapaValue(kCapaImageProcess, on ? kProcessPrnu : kProcessDsnu); }
void USBDeviceCore::SetImageProcessOff(bool) { SetCapaValue(kCapaImageProcess, kProcessOff); }
void USBDeviceCore::SetImageProcessDSNU() { SetCapaValue(kCapaImageProcess, kProcessDsnu); }
void USBDeviceCore::SetImageProcessPRNU() { SetCapaValue(kCapaImageProcess, kProcessPrnu); }

// DSNU is selected through the gain here: with six gains, 0 to 2 are the settings with DSNU and 3
// to 5 the same three without. Switching on moves gain 4 to 1, switching off moves 1 to 4. A gain
// already in the wanted half is left alone, as is a camera with any other number of gains.
void USBDeviceCore::SetDSNU(bool on)
{
    if (GetGlobalGainCount() != 6)
        return;
    const int gain = static_cast<int>(GetGlobalGain());
    if (on && gain >= 3)
        SetGlobalGain(gain - 3);
    else if (!on && gain <= 2)
        SetGlobalGain(gain + 3);
}

// ---- vendor properties and trigger ---------------------------------------------------------------------------

int USBDeviceCore::GetFlashMode() { return static_cast<int>(GetVendorPropValue(kVendorFlashMode) - 2); }
// The property holds the mode plus 2, which GetFlashMode() takes off again.
void USBDeviceCore::SetFlashMode(int mode) { SetVendorPropValue(kVendorFlashMode, mode + 2); }
// The property holds thousandths: a coefficient of 1.25 is written as 1250.
void USBDeviceCore::SetHighGainKCorrectCoefficient(double k) { SetVendorPropValue(kVendorHighGainK, k * 1000); }
void USBDeviceCore::SetLowGainKCorrectCoefficient(double k) { SetVendorPropValue(kVendorLowGainK, k * 1000); }
void USBDeviceCore::SetFPNChecked(bool on) { SetVendorPropValue(kVendorFpn, on ? 1.0 : 0.0); }

void USBDeviceCore::SetTriggerMode(int mode)
{
    // Only the mode comes from the caller. The other settings named below are fixed, and the
    // braces zero any remaining field.
    _tagHLCAM_TRIGGER_ATTR trigger{};
    trigger.nTgrMode = mode;
    trigger.nExpMode = 0;
    trigger.nEdgeMode = 1;
    trigger.nDelayTm = 0;
    trigger.nFrames = 1;
    trigger.nBufferFrames = 2;
    SetTrigger(trigger);
}

// ---- operations added by the family ------------------------------------------------------------------------------

void USBDeviceCore::GetGainPropRange(double& min, double& max) { DeviceCore::GetPropRange(kPropGain, min, max, 0); }
// The qualified call goes straight to DeviceCore, so an override of GetPropValue() in a camera
// class is not used.
double USBDeviceCore::GetGainPropValue() { return DeviceCore::GetPropValue(kPropGain, 0); }
void USBDeviceCore::SetGainPropValue(double value) { DeviceCore::SetPropValue(kPropGain, value, 0); }
