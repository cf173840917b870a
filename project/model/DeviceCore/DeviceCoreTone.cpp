// Tone settings on numbered properties: levels, gamma, contrast, brightness
// target, hue, saturation, light, black level, sharpness, strength,
// defect-pixel correction level and 3D denoise.
#include "DeviceCore.h"

namespace {
// Capability ids, used with the integer GetCapaValue and SetCapaValue calls. Their numbers overlap
// those of the properties below: 8 is the automatic level here and gamma there, and 10 is the
// histogram here and the left level there.
enum ToneCapa {
    kAutoLevel = 8,
    kHistogram = 10,
    kBlackLevelOffset = 32,
    kAutoLevelGear = 49,
};
// Property ids, used with the double-valued property calls, some of which also take a channel.
enum ToneProp {
    kBright = 2,
    kBlackLevel = 3,
    kSharpness = 5,
    kDpcLevel = 6,
    kGamma = 8,
    kContrast = 9,
    kLeftLevel = 10,
    kRightLevel = 11,
    kSaturation = 13,
    kDpcLevelAlt = 16,
    kHue = 20,
    kLight = 21,
    kStrength = 22,
    kDenoise3D = 23,
    kAutoLevelPercent = 42,
};
// Fixed values that SetDefaultBright and its counterparts for saturation, sharpness and strength
// write in place of the SDK default when IsMQ() is true.
constexpr double kMQBrightDefault = 7.0;
constexpr double kMQSaturationDefault = 7.0;
constexpr double kMQSharpnessDefault = 1.0;
constexpr double kMQStrengthDefault = 10.0;
// Written by SetAutoLevelPercentDefault whatever default the SDK reports, and regardless of
// IsMQ().
constexpr double kAutoLevelPercentDefault = 10.0;
}

// Reads the default of property `id` on `channel`; false when unreadable.
static bool PropDefault(DeviceCore* camera, int id, int channel, double& value)
{
    // The channel is part of the query because the levels are kept per channel; callers with a
    // single value pass 0.
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = id;
    attr.nChannel = channel;
    // On failure value is left alone, so callers must test the result before using it.
    if (!camera->GetPropAttr(&attr))
        return false;
    value = attr.dDef;
    return true;
}

// ---- automatic levels and histogram ----------------------------------------------

int DeviceCore::GetAutoLevel() { return GetCapaValue(kAutoLevel); }
void DeviceCore::SetAutoLevel(int value) { SetCapaValue(kAutoLevel, value); }

// Packs the two sides into one number: left is bit 0 and right is bit 1, so left alone writes 1,
// right alone 2, both 3 and neither 0. The histogram is switched on before the level mode when a
// side is automatic, and off when neither is. The overload with one int writes the mode only and
// leaves the histogram as it is.
void DeviceCore::SetAutoLevel(bool left, bool right)
{
    SetCapaValue(kHistogram, (left || right) ? 1 : 0);
    SetCapaValue(kAutoLevel, (left ? 1 : 0) + 2 * (right ? 1 : 0));
}

// Tests bit 0 of the packed mode, so it is true for 1 and 3; the right side tests bit 1 and is
// true for 2 and 3.
bool DeviceCore::IsAutoLeftLevel() { return (GetCapaValue(kAutoLevel) & 1) != 0; }
bool DeviceCore::IsAutoRightLevel() { return (GetCapaValue(kAutoLevel) & 2) != 0; }

void DeviceCore::SetDefaultAutoLevel()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kAutoLevel;
    // Calls the int overload, so restoring the default does not touch the histogram switch.
    if (GetCapaAttr(&attr))
        SetAutoLevel(attr.nDef);
}

void DeviceCore::SetAutoLevelGear(int gear) { SetCapaValue(kAutoLevelGear, gear); }
bool DeviceCore::IsHistogramStatisticsOn() { return GetCapaValue(kHistogram) != 0; }
// Shares its capability with SetAutoLevel(left, right), so a later call of that method replaces
// the value written here.
void DeviceCore::SetHistogramStatisticsOn(bool on) { SetCapaValue(kHistogram, on ? 1 : 0); }

// ---- level values ------------------------------------------------------------------------

bool DeviceCore::IsSupportLeftLevel() { return IsSupportProp(kLeftLevel); }
// The form without an argument reads channel 0.
int DeviceCore::GetLeftLevel() { return GetLeftLevel(0); }
int DeviceCore::GetLeftLevel(int channel) { return static_cast<int>(GetPropValue(kLeftLevel, channel)); }
// Takes no channel, so one range is reported for all of them, in doubles although the level itself
// is an int.
void DeviceCore::GetLeftLevelRange(double& min, double& max) { GetPropRange(kLeftLevel, min, max); }
void DeviceCore::SetLeftLevel(int value, int channel) { SetPropValue(kLeftLevel, value, channel); }

void DeviceCore::SetDefaultLeftLevel(int channel)
{
    double def = 0.0;
    // The default is read and written on the same channel, so each channel must be restored by its
    // own call. A fractional default is truncated.
    if (PropDefault(this, kLeftLevel, channel, def))
        SetLeftLevel(static_cast<int>(def), channel);
}

bool DeviceCore::IsSupportRightLevel() { return IsSupportProp(kRightLevel); }
int DeviceCore::GetRightLevel() { return GetRightLevel(0); }
int DeviceCore::GetRightLevel(int channel) { return static_cast<int>(GetPropValue(kRightLevel, channel)); }
void DeviceCore::GetRightLevelRange(double& min, double& max) { GetPropRange(kRightLevel, min, max); }
void DeviceCore::SetRightLevel(int value, int channel) { SetPropValue(kRightLevel, value, channel); }

void DeviceCore::SetDefaultRightLevel(int channel)
{
    double def = 0.0;
    // Skipped when the default is unreadable; otherwise the present level would be replaced by the
    // initial 0.
    if (PropDefault(this, kRightLevel, channel, def))
        SetRightLevel(static_cast<int>(def), channel);
}

bool DeviceCore::IsSupportAutoLevelPercent() { return IsSupportProp(kAutoLevelPercent); }
double DeviceCore::GetAutoLevelPercent() { return GetPropValue(kAutoLevelPercent); }

void DeviceCore::GetAutoLevelPercentRange(double& min, double& max)
{
    GetPropRange(kAutoLevelPercent, min, max);
}

void DeviceCore::SetAutoLevelPercent(double value, int channel)
{
    SetPropValue(kAutoLevelPercent, value, channel);
}

void DeviceCore::SetAutoLevelPercentDefault()
{
    // The support check stands in for the attribute read that the other default methods make,
    // since the value comes from a constant. Only channel 0 is written.
    if (IsSupportProp(kAutoLevelPercent))
        SetPropValue(kAutoLevelPercent, kAutoLevelPercentDefault, 0);
}

// ---- gamma and contrast ----------------------------------------------------------------------

bool DeviceCore::IsSupportGamma() { return IsSupportProp(kGamma); }
int DeviceCore::GetGamma() { return static_cast<int>(GetPropValue(kGamma)); }
int DeviceCore::GetDefaultGamma() { return static_cast<int>(GetPropDefaultValue(kGamma)); }
void DeviceCore::GetGammaRange(double& min, double& max) { GetPropRange(kGamma, min, max); }
void DeviceCore::SetGamma(int gamma) { SetPropValue(kGamma, gamma); }

void DeviceCore::SetDefaultGamma()
{
    double def = 0.0;
    // Gamma is handled as a whole number, so the default is truncated before it is written.
    if (PropDefault(this, kGamma, 0, def))
        SetGamma(static_cast<int>(def));
}

// A contrast spanning more than 256 values is shown centred on zero.
static double ContrastOffset(DeviceCore* camera)
{
    // Both bounds start at zero: if GetPropRange leaves them unwritten, the span is 1 and the
    // offset 0, so the contrast is passed through unshifted.
    double min = 0.0, max = 0.0;
    camera->GetPropRange(kContrast, min, max);
    // The span counts both ends, so a range of 0 to 255 gives 256 and an offset of 128, and a
    // range of 0 to 100 gives 101 and no offset. It is worked out anew on each call, so it follows
    // a range that changes.
    const double span = max - min + 1;
    return span > 255 ? span * 0.5 : 0.0;
}

bool DeviceCore::IsSupportContrast() { return IsSupportProp(kContrast); }
// Converts from the camera's scale to the shown one. With a range of 0 to 255 a stored 128 is
// returned as 0. Code that reads the property directly gets the unshifted number.
double DeviceCore::GetContrast() { return GetPropValue(kContrast) - ContrastOffset(this); }
double DeviceCore::GetDefaultContrast() { return GetPropDefaultValue(kContrast) - ContrastOffset(this); }

void DeviceCore::GetContrastRange(double& min, double& max)
{
    // Shifts both ends by the same amount, so the width of the range is kept: 0 to 255 becomes
    // -128 to 127.
    const double offset = ContrastOffset(this);
    GetPropRange(kContrast, min, max);
    min -= offset;
    max -= offset;
}

// The reverse of GetContrast: with an offset of 128, a shown value of -28 is written as 100.
// Values passed in must already be on the shown scale.
void DeviceCore::SetContrast(double value) { SetPropValue(kContrast, value + ContrastOffset(this)); }

void DeviceCore::SetDefaultContrast()
{
    double def = 0.0;
    // The attribute holds the camera's own scale while SetContrast expects the shown one, so the
    // offset is taken off here and added again there. A default of 128 with offset 128 is passed
    // as 0 and written as 128; without the subtraction 256 would be written.
    if (PropDefault(this, kContrast, 0, def))
        SetContrast(def - ContrastOffset(this));
}

// ---- brightness target, hue, saturation, light ------------------------------------------------

bool DeviceCore::IsSupportBright() { return IsSupportProp(kBright); }
double DeviceCore::GetBright() { return GetPropValue(kBright); }
// Returns the default the SDK reports. SetDefaultBright may write a different number, the fixed 7,
// when IsMQ() is true.
double DeviceCore::GetDefaultBright() { return GetPropDefaultValue(kBright); }
void DeviceCore::GetBrightRange(double& min, double& max) { GetPropRange(kBright, min, max); }
void DeviceCore::SetBright(double value) { SetPropValue(kBright, value); }

void DeviceCore::SetDefaultBright()
{
    double def = 0.0;
    // The SDK default must be readable even when the fixed value is used, so a camera without this
    // property is left alone in both cases.
    if (PropDefault(this, kBright, 0, def))
        SetBright(IsMQ() ? kMQBrightDefault : def);
}

bool DeviceCore::IsSupportHue() { return IsSupportProp(kHue); }
double DeviceCore::GetHue() { return GetPropValue(kHue); }
double DeviceCore::GetDefaultHue() { return GetPropDefaultValue(kHue); }
void DeviceCore::GetHueRange(double& min, double& max) { GetPropRange(kHue, min, max); }
void DeviceCore::SetHue(double value) { SetPropValue(kHue, value); }

void DeviceCore::SetDefaultHue()
{
    double def = 0.0;
    // No fixed replacement applies to the hue: the SDK default is written as it is, without
    // truncation.
    if (PropDefault(this, kHue, 0, def))
        SetHue(def);
}

bool DeviceCore::IsSupportSaturation() { return IsSupportProp(kSaturation); }
double DeviceCore::GetSaturation() { return GetPropValue(kSaturation); }
double DeviceCore::GetDefaultSaturation() { return GetPropDefaultValue(kSaturation); }
void DeviceCore::GetSaturationRange(double& min, double& max) { GetPropRange(kSaturation, min, max); }
void DeviceCore::SetSaturation(double value) { SetPropValue(kSaturation, value); }

void DeviceCore::SetDefaultSaturation()
{
    double def = 0.0;
    // The choice is made at the time of writing, so IsMQ() must already give its final answer when
    // the defaults are restored.
    if (PropDefault(this, kSaturation, 0, def))
        SetSaturation(IsMQ() ? kMQSaturationDefault : def);
}

bool DeviceCore::IsSupportLight() { return IsSupportProp(kLight); }
double DeviceCore::GetLight() { return GetPropValue(kLight); }
double DeviceCore::GetDefaultLight() { return GetPropDefaultValue(kLight); }
void DeviceCore::GetLightRange(double& min, double& max) { GetPropRange(kLight, min, max); }
void DeviceCore::SetLight(double value) { SetPropValue(kLight, value); }

void DeviceCore::SetDefaultLight()
{
    double def = 0.0;
    if (PropDefault(this, kLight, 0, def))
        SetLight(def);
}

// ---- black level ---------------------------------------------------------------------------------

bool DeviceCore::IsSupportBlackLevel() { return IsSupportProp(kBlackLevel); }
double DeviceCore::GetBlackLevel() { return GetPropValue(kBlackLevel); }
double DeviceCore::GetDefaultBlackLevel() { return GetPropDefaultValue(kBlackLevel); }
void DeviceCore::GetBlackLevelRange(double& min, double& max) { GetPropRange(kBlackLevel, min, max); }
// The step is cut to a whole number, while the level and its range keep their fractions.
int DeviceCore::GetBlackLevelStep() { return static_cast<int>(GetPropStep(kBlackLevel)); }
void DeviceCore::SetBlackLevel(double value) { SetPropValue(kBlackLevel, value); }

void DeviceCore::SetDefaultBlackLevel()
{
    double def = 0.0;
    if (PropDefault(this, kBlackLevel, 0, def))
        SetBlackLevel(def);
}

// A capability separate from the black level property; switching it does not write the level.
void DeviceCore::SetBlackLevelOffsetEnable(bool on) { SetCapaValue(kBlackLevelOffset, on ? 1 : 0); }

// ---- sharpness and strength -------------------------------------------------------------------

bool DeviceCore::IsSupportSharpness() { return IsSupportProp(kSharpness); }
double DeviceCore::GetSharpness() { return GetPropValue(kSharpness); }
void DeviceCore::GetSharpnessRange(double& min, double& max) { GetPropRange(kSharpness, min, max); }
double DeviceCore::GetDefaultSharpness() { return GetPropDefaultValue(kSharpness); }
void DeviceCore::SetSharpness(double value) { SetPropValue(kSharpness, value); }

void DeviceCore::SetDefaultSharpness()
{
    double def = 0.0;
    // When IsMQ() is true the sharpness goes to 1, otherwise to the SDK default.
    if (PropDefault(this, kSharpness, 0, def))
        SetSharpness(IsMQ() ? kMQSharpnessDefault : def);
}

bool DeviceCore::IsSupportStrength() { return IsSupportProp(kStrength); }
double DeviceCore::GetStrength() { return GetPropValue(kStrength); }
void DeviceCore::GetStrengthRange(double& min, double& max) { GetPropRange(kStrength, min, max); }
double DeviceCore::GetDefaultStrength() { return GetPropDefaultValue(kStrength); }
void DeviceCore::SetStrength(double value) { SetPropValue(kStrength, value); }

void DeviceCore::SetDefaultStrength()
{
    double def = 0.0;
    // Follows the same rule as the sharpness, with 10 as the fixed value.
    if (PropDefault(this, kStrength, 0, def))
        SetStrength(IsMQ() ? kMQStrengthDefault : def);
}

// ---- defect-pixel correction level ------------------------------------------------------------

// Property 6, or property 16 on cameras that do not have 6.
static int DpcLevelProp(DeviceCore* camera)
{
    // Decided on each call and not cached, so the accessors below agree on the property without
    // storing a choice. If neither property is supported it still returns 16; IsSupportDPCLevel is
    // the check that tells whether the level can be used.
    return camera->IsSupportProp(kDpcLevel) ? kDpcLevel : kDpcLevelAlt;
}

bool DeviceCore::IsSupportDPCLevel() { return IsSupportProp(kDpcLevel) || IsSupportProp(kDpcLevelAlt); }
int DeviceCore::GetDPCLevel() { return static_cast<int>(GetPropValue(DpcLevelProp(this))); }
void DeviceCore::GetDPCLevelRange(double& min, double& max) { GetPropRange(DpcLevelProp(this), min, max); }
int DeviceCore::GetDPCLevelStep() { return static_cast<int>(GetPropStep(DpcLevelProp(this))); }
double DeviceCore::GetDefaultDPCLevel() { return GetPropDefaultValue(DpcLevelProp(this)); }
// Writes to the property GetDPCLevel reads. Using a fixed id in one of them would split them on
// cameras that have only property 16.
void DeviceCore::SetDPCLevel(int level) { SetPropValue(DpcLevelProp(this), level); }

void DeviceCore::SetDefaultDPCLevel()
{
    double def = 0.0;
    // The default is read from the property chosen above, and SetDPCLevel chooses again by the
    // same rule, so both work on the same one.
    if (PropDefault(this, DpcLevelProp(this), 0, def))
        SetDPCLevel(static_cast<int>(def));
}

// ---- 3D denoise ------------------------------------------------------------------------------------

bool DeviceCore::IsSupport3DDenoise() { return IsSupportProp(kDenoise3D); }
double DeviceCore::Get3DDenoise() { return GetPropValue(kDenoise3D); }
void DeviceCore::Get3DDenoiseRange(double& min, double& max) { GetPropRange(kDenoise3D, min, max); }
double DeviceCore::GetDefault3DDenoise() { return GetPropDefaultValue(kDenoise3D); }
void DeviceCore::Set3DDenoise(double value) { SetPropValue(kDenoise3D, value); }

void DeviceCore::SetDefault3DDenoise()
{
    double def = 0.0;
    // The SDK default is used unchanged, with no IsMQ() exception.
    if (PropDefault(this, kDenoise3D, 0, def))
        Set3DDenoise(def);
}

// The step of the black level (property 3), as the denoise slider uses it.
double DeviceCore::Get3DDenoiseStep() { return GetPropStep(kBlackLevel); }
