// White balance, channel gains, colour temperature and the colour-related
// interface tests.
#include "DeviceCore.h"
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kAutoWhiteBalanceCapa;
// Drives white balance through one auto capability and one gain property whose channels hold red,
// green and blue. Getters and setters are thin calls into the generic capability and property
// access, so its locking, channel choice and logging apply here too. The default setters read the
// attributes first and write nothing if that fails. The three gains also feed the lookup of a
// colour temperature index, which in turn selects the text to show.
constexpr int kChannelGainProp = 12;
constexpr int kColorTemperatureProp = 14;
// Channel numbers of the gain property. Channel 0 is also used, by SetDefalutChannelGain.
constexpr int kRed = 1;
constexpr int kGreen = 2;
constexpr int kBlue = 3;
// Counts the terminating zero, leaving 31 characters of text.
constexpr int kTemperatureTextSize = 32;
}

// Reports failure separately from the value, which GetPropDefaultValue cannot do as it returns 0.
// Without this, a failed query would make the default setters write a gain of 0.
static bool ChannelGainDefault(DeviceCore* camera, int channel, double& value)
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kChannelGainProp;
    attr.nChannel = channel;
    if (!camera->GetPropAttr(&attr))
        return false;
    value = attr.dDef;
    return true;
}

// Decided by camera checks and fixed GetPID() values; no capability is queried.
bool DeviceCore::IsSupportAreaWhiteBalance()
{
    return IsColorVantor() || GetPID() == 0xEC0D || IsMQ() || GetPID() == 0x8100 || GetPID() == 0x8102;
}

bool DeviceCore::IsSupportAutoWhiteBalance() { return IsSupportCapa(kAutoWhiteBalanceCapa); }
bool DeviceCore::GetAutoWhiteBalance() { return GetCapaValue(kAutoWhiteBalanceCapa) != 0; }
bool DeviceCore::GetDefaultAutoWhiteBalance() { return GetCapaDefaultValue(kAutoWhiteBalanceCapa) != 0; }

// On is written as 2 and off as 0, while GetAutoWhiteBalance takes any non-zero value as on.
void DeviceCore::SetAutoWhiteBalance(bool on)
{
    SetCapaValue(kAutoWhiteBalanceCapa, on ? 2 : 0);
    // The automatic mode is switched off first, then each gain is read and written back.
    // SetPropValue does not skip equal values, so these writes are really sent. One support check
    // is enough because the three gains share a property.
    if (!on && IsSupportRedGain()) {
        // The camera takes over the gains the automatic balance left.
        SetRedGain(GetRedGain());
        SetGreenGain(GetGreenGain());
        SetBlueGain(GetBlueGain());
    }
}

void DeviceCore::SetDefaultAutoWhiteBalance()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kAutoWhiteBalanceCapa;
    // Only whether the default is zero matters: a default of 1 is written as 2. A zero default
    // takes the off path, including the rewrite of the gains.
    if (GetCapaAttr(&attr))
        SetAutoWhiteBalance(attr.nDef != 0);
}

bool DeviceCore::IsSupportRedGain() { return IsSupportProp(kChannelGainProp); }
bool DeviceCore::IsSupportGreenGain() { return IsSupportProp(kChannelGainProp); }
bool DeviceCore::IsSupportBlueGain() { return IsSupportProp(kChannelGainProp); }
bool DeviceCore::IsSupportHistogramRGB() { return IsSupportRedGain(); }

// Works on channel 0, which SetPropValue passes on unchanged for colour and other cameras alike.
void DeviceCore::SetDefalutChannelGain()
{
    double def = 0.0;
    if (ChannelGainDefault(this, 0, def))
        SetPropValue(kChannelGainProp, def, 0);
}

void DeviceCore::GetRedGainRange(double& min, double& max) { GetPropRange(kChannelGainProp, min, max, kRed); }
double DeviceCore::GetRedGain() { return GetPropValue(kChannelGainProp, kRed); }
void DeviceCore::SetRedGain(double gain) { SetPropValue(kChannelGainProp, gain, kRed); }

void DeviceCore::SetDefaultRedGain()
{
    double def = 0.0;
    if (ChannelGainDefault(this, kRed, def))
        SetRedGain(def);
}

bool DeviceCore::IsGreenGainEnable()
{
    if (!IsSupportProp(kChannelGainProp))
        return false;
    double min = 0.0, max = 0.0;
    GetGreenGainRange(min, max);
    // The maximum is cut to a whole number, so 0.9 counts as 0 and disables the gain. A failed
    // range query also gives 0. The listed cameras are excluded whatever their range.
    return static_cast<int>(max) != 0 && !IsBrisel() && !IsFenlo() && !IsMQ();
}

void DeviceCore::GetGreenGainRange(double& min, double& max) { GetPropRange(kChannelGainProp, min, max, kGreen); }
double DeviceCore::GetGreenGain() { return GetPropValue(kChannelGainProp, kGreen); }
void DeviceCore::SetGreenGain(double gain) { SetPropValue(kChannelGainProp, gain, kGreen); }

void DeviceCore::SetDefaultGreenGain()
{
    double def = 0.0;
    if (ChannelGainDefault(this, kGreen, def))
        SetGreenGain(def);
}

void DeviceCore::GetBlueGainRange(double& min, double& max) { GetPropRange(kChannelGainProp, min, max, kBlue); }
double DeviceCore::GetBlueGain() { return GetPropValue(kChannelGainProp, kBlue); }
void DeviceCore::SetBlueGain(double gain) { SetPropValue(kChannelGainProp, gain, kBlue); }

void DeviceCore::SetDefaultBlueGain()
{
    double def = 0.0;
    if (ChannelGainDefault(this, kBlue, def))
        SetBlueGain(def);
}

bool DeviceCore::IsSupportColorTemperature() { return IsSupportProp(kColorTemperatureProp); }

void DeviceCore::GetColorTemperatureRange(double& min, double& max)
{
    GetPropRange(kColorTemperatureProp, min, max);
}

void DeviceCore::SetColorTemperature(double value) { SetPropValue(kColorTemperatureProp, value); }

// Queries the attributes directly so that a failure skips the write instead of setting 0.
void DeviceCore::SetDefaultColorTemperature()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kColorTemperatureProp;
    if (GetPropAttr(&attr))
        SetColorTemperature(attr.dDef);
}

// The gains lose their fraction before the lookup, so 127.8 is passed as 127, and a gain that
// cannot be read enters as 0. The result 0 stands for a failed lookup as well as for index 0.
int DeviceCore::GetColorTemperatureIndex()
{
    int index = 0;
    if (HLCAM_Index_GetColorTemperature(handle, static_cast<int>(GetRedGain()), static_cast<int>(GetGreenGain()),
                                        static_cast<int>(GetBlueGain()), &index) != 1)
        return 0;
    return index;
}

char* DeviceCore::GetColorTemperatureText()
{
    char text[kTemperatureTextSize] = {0};
    // The index, not a temperature, is passed as the property value whose text is wanted. After a
    // failed lookup this is the text for 0.
    HLCAM_Prop_GetValueText(handle, kColorTemperatureProp, GetColorTemperatureIndex(), text,
                            kTemperatureTextSize);
    text[kTemperatureTextSize - 1] = 0;
    // The buffer is local, so the caller must get the pointer from KeepText.
    return KeepText(text, kTemperatureTextSize - 1);
}

// Not the plain opposite of IsGenICamCustomUI: a camera for which IsSupportGenicamCamera is false
// gives false here too.
bool DeviceCore::IsGenICamNonCustomUI() { return IsSupportGenicamCamera() && !IsGenICamCustomUI(); }
