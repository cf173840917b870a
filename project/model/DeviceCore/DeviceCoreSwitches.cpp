// On/off and small-range switches kept in numbered capabilities: processing
// switches, mono, HDR, negative, time stamp, corrections, focus, power
// frequency, rotation and the current channel.
#include "DeviceCore.h"

namespace {
// Capability ids, for the GetCapaValue family of calls. They are numbered separately from the
// properties below: 19 is the vertical correction as a capability but the power frequency as a
// property, and 24 is also used in both. An id passed to the wrong family would therefore address
// another setting without a compile error.
enum SwitchesCapa {
    kCurrentChannel = 11,
    kEnhance = 12,
    kDefectCorrect = 13,
    kFlatField = 15,
    kDataFormat = 17,
    kDynamicRange = 18,
    kVerticalCorrect = 19,
    kMono = 20,
    kBlackBalance = 21,
    kPowerFrequencyEnable = 24,
    kRotateRight = 25,
    kRotateLeft = 26,
    kNegative = 27,
    kHdr = 28,
    kTimeStamp = 31,
    kAutoFocus = 33,
    kAutoFocusStatus = 34,
    kFocusCMount = 39,
    kSensorReset = 44,
    kFilter = 63,
    kVisibility = 69,
    kSignalFilter = 71,
    kLowPower = 74,
};
// Property ids, for the GetPropValue family. These values are doubles, so the integer accessors
// below cast them.
enum SwitchesProp {
    kPowerFrequency = 19,
    kFocusPosition = 24,
};
}

// Writes the default of capability `id` through `set` when it can be read.
template <typename Setter>
static void ApplyCapaDefault(DeviceCore* camera, int id, Setter set)
{
    // Value initialisation zeroes the whole structure, so only the id has to be filled in.
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = id;
    // When the attributes cannot be read, the setter is not called and the camera keeps its
    // present value. The SetDefault methods built on this helper report nothing to their caller in
    // that case.
    if (camera->GetCapaAttr(&attr))
        set(attr.nDef);
}

// ---- channel and processing switches ------------------------------------------------------

int DeviceCore::GetCurrentChannel() { return GetCapaValue(kCurrentChannel); }
// Writes the number as given; no range check is made at this level. The same goes for the other
// integer setters here.
void DeviceCore::SetCurrentChannel(int channel) { SetCapaValue(kCurrentChannel, channel); }

void DeviceCore::SetDefaultCurrentChannel()
{
    // The default passes through the public setter, so a change made to SetCurrentChannel also
    // applies to the default.
    ApplyCapaDefault(this, kCurrentChannel, [this](int v) { SetCurrentChannel(v); });
}

// A nonzero reading counts as on, while the setter writes exactly 1 or 0. The other bool switches
// follow the same pattern.
bool DeviceCore::GetEnhance() { return GetCapaValue(kEnhance) != 0; }
void DeviceCore::SetEnhance(bool on) { SetCapaValue(kEnhance, on ? 1 : 0); }
int DeviceCore::GetDynamicRangeCorrect() { return GetCapaValue(kDynamicRange); }
void DeviceCore::SetDynamicRangeCorrect(int value) { SetCapaValue(kDynamicRange, value); }
int DeviceCore::GetFilter() { return GetCapaValue(kFilter); }
void DeviceCore::SetFilter(int filter) { SetCapaValue(kFilter, filter); }
void DeviceCore::SetVerticalCorrect(bool on) { SetCapaValue(kVerticalCorrect, on ? 1 : 0); }
void DeviceCore::SetDataFormat(int value) { SetCapaValue(kDataFormat, value); }
void DeviceCore::SetBlackBalance(int value) { SetCapaValue(kBlackBalance, value); }

void DeviceCore::SetDefaultDefectCorrect()
{
    // Writes the capability directly, with the default number unchanged instead of folded to 0 or
    // 1.
    ApplyCapaDefault(this, kDefectCorrect, [this](int v) { SetCapaValue(kDefectCorrect, v); });
}

// ---- negative, HDR, mono, time stamp ---------------------------------------------------------

bool DeviceCore::IsSupportNegative() { return IsSupportCapa(kNegative); }
bool DeviceCore::GetNegative() { return GetCapaValue(kNegative) != 0; }
void DeviceCore::SetNegative(bool on) { SetCapaValue(kNegative, on ? 1 : 0); }

void DeviceCore::SetDefaultNegative()
{
    // The default is an int and the setter takes a bool, so a default of 2, for instance, would be
    // written as 1.
    ApplyCapaDefault(this, kNegative, [this](int v) { SetNegative(v != 0); });
}

bool DeviceCore::IsSupportHDR() { return IsSupportCapa(kHdr); }
bool DeviceCore::GetHDR() { return GetCapaValue(kHdr) != 0; }
void DeviceCore::SetHDR(bool on) { SetCapaValue(kHdr, on ? 1 : 0); }

void DeviceCore::SetDefaultHDR()
{
    ApplyCapaDefault(this, kHdr, [this](int v) { SetHDR(v != 0); });
}

bool DeviceCore::IsSupportMono() { return IsSupportCapa(kMono); }
bool DeviceCore::GetMono() { return GetCapaValue(kMono) != 0; }
void DeviceCore::SetMono(bool on) { SetCapaValue(kMono, on ? 1 : 0); }

void DeviceCore::SetDefaultMono()
{
    ApplyCapaDefault(this, kMono, [this](int v) { SetMono(v != 0); });
}

bool DeviceCore::IsSupportTimeStamp() { return IsSupportCapa(kTimeStamp); }
// Returns the raw number although the setter takes a bool; callers should test for nonzero.
int DeviceCore::GetTimeStampEnable() { return GetCapaValue(kTimeStamp); }
void DeviceCore::SetTimeStampEnable(bool on) { SetCapaValue(kTimeStamp, on ? 1 : 0); }

// ---- corrections and filters ------------------------------------------------------------------

bool DeviceCore::IsSupportFlatFieldCorrect() { return IsSupportCapa(kFlatField); }
int DeviceCore::GetFlatFieldCorrect() { return GetCapaValue(kFlatField); }
// Takes an int, so values other than 0 and 1 reach the camera unchanged, as does the default
// below.
void DeviceCore::SetFlatFieldCorrect(int value) { SetCapaValue(kFlatField, value); }

void DeviceCore::SetDefaultFlatFieldCorrect()
{
    ApplyCapaDefault(this, kFlatField, [this](int v) { SetFlatFieldCorrect(v); });
}

bool DeviceCore::IsSupportVisibility() { return IsSupportCapa(kVisibility); }
int DeviceCore::GetVisibility() { return GetCapaValue(kVisibility); }
void DeviceCore::SetVisibility(int value) { SetCapaValue(kVisibility, value); }

void DeviceCore::SetDefaultVisibility()
{
    ApplyCapaDefault(this, kVisibility, [this](int v) { SetVisibility(v); });
}

bool DeviceCore::IsSupportSignalFilter() { return IsSupportCapa(kSignalFilter); }
int DeviceCore::GetSignalFilter() { return GetCapaValue(kSignalFilter); }
// Fills both bounds through the references, in the capability's own integer units.
void DeviceCore::GetSignalFilterRange(int& min, int& max) { GetCapaRange(kSignalFilter, min, max); }
int DeviceCore::GetDefaultSignalFilter() { return GetCapaDefaultValue(kSignalFilter); }
void DeviceCore::SetSignalFilter(int value) { SetCapaValue(kSignalFilter, value); }

void DeviceCore::SetDefaultSignalFilter()
{
    ApplyCapaDefault(this, kSignalFilter, [this](int v) { SetSignalFilter(v); });
}

bool DeviceCore::IsSupportLowPowerEnable() { return IsSupportCapa(kLowPower); }
bool DeviceCore::GetLowPowerEnable() { return GetCapaValue(kLowPower) != 0; }
void DeviceCore::SetLowPowerEnable(bool on) { SetCapaValue(kLowPower, on ? 1 : 0); }

// ---- focus -------------------------------------------------------------------------------------

bool DeviceCore::IsSupportAutoFocus() { return IsSupportCapa(kAutoFocus); }
int DeviceCore::GetAutoFocus() { return GetCapaValue(kAutoFocus); }
// An int mode and not a switch. GetAutoFocusStatus reads a capability of its own, with its own
// support check, so one can be present without the other.
void DeviceCore::SetAutoFocus(int value) { SetCapaValue(kAutoFocus, value); }
bool DeviceCore::IsSupportAutoFocusStatus() { return IsSupportCapa(kAutoFocusStatus); }
int DeviceCore::GetAutoFocusStatus() { return GetCapaValue(kAutoFocusStatus); }
bool DeviceCore::IsSupportFocusCMount() { return IsSupportCapa(kFocusCMount); }
int DeviceCore::GetFocusCMount() { return GetCapaValue(kFocusCMount); }
void DeviceCore::SetFocusCMount(bool on) { SetCapaValue(kFocusCMount, on ? 1 : 0); }
bool DeviceCore::IsSupportFocusPosition() { return IsSupportProp(kFocusPosition); }
// The focus position is a property, unlike the other focus settings, which are capabilities. Its
// double value is truncated to a whole number, while the range below stays in doubles.
int DeviceCore::GetFocusPosition() { return static_cast<int>(GetPropValue(kFocusPosition)); }
void DeviceCore::GetFocusPositionRange(double& min, double& max) { GetPropRange(kFocusPosition, min, max); }
void DeviceCore::SetFocusPosition(int value) { SetPropValue(kFocusPosition, value); }

// ---- power frequency --------------------------------------------------------------------------

bool DeviceCore::IsSupportPowerFrequencyEnable() { return IsSupportCapa(kPowerFrequencyEnable); }
bool DeviceCore::GetPowerFrequencyEnable() { return GetCapaValue(kPowerFrequencyEnable) != 0; }
// The enable switch is capability 24 and the frequency itself is property 19. They have separate
// support checks, and writing one here does not write the other.
void DeviceCore::SetPowerFrequencyEnable(bool on) { SetCapaValue(kPowerFrequencyEnable, on ? 1 : 0); }

void DeviceCore::SetDefaultPowerFrequencyEnable()
{
    ApplyCapaDefault(this, kPowerFrequencyEnable, [this](int v) { SetPowerFrequencyEnable(v != 0); });
}

bool DeviceCore::IsSupportPowerFrequency() { return IsSupportProp(kPowerFrequency); }
// The cast drops a fractional part and does not round: a reading of 59.9 would return 59.
int DeviceCore::GetPowerFrequency() { return static_cast<int>(GetPropValue(kPowerFrequency)); }
int DeviceCore::GetMinPowerFrequency() { return static_cast<int>(GetPropMinValue(kPowerFrequency)); }
int DeviceCore::GetMaxPowerFrequency() { return static_cast<int>(GetPropMaxValue(kPowerFrequency)); }
int DeviceCore::GetPowerFrequencyStep() { return static_cast<int>(GetPropStep(kPowerFrequency)); }
void DeviceCore::SetPowerFrequency(int value) { SetPropValue(kPowerFrequency, value); }

void DeviceCore::SetDefalutPowerFrequency()
{
    // ApplyCapaDefault serves capabilities only, so the property default is read here by hand. If
    // the read fails, the frequency stays as it is.
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kPowerFrequency;
    if (GetPropAttr(&attr))
        SetPowerFrequency(static_cast<int>(attr.dDef));
}

bool DeviceCore::IsSupportSensorReset() { return IsSupportCapa(kSensorReset); }

// ---- rotation ------------------------------------------------------------------------------------
// State bits: bit 0 = turned right by 90 degrees, bit 1 = turned left.

bool DeviceCore::IsSupportRotate() { return IsSupportCapa(kRotateLeft); }
// Reports only the right-turn bit, not the orientation of the picture. In the 180 degree state
// both bits are set, so this and GetLeftRotate90Degree are both true; use GetRotate for the
// combined state.
bool DeviceCore::GetRightRotate90Degree() { return GetCapaValue(kRotateRight) != 0; }
void DeviceCore::SetRightRotate90Degree(bool on) { SetCapaValue(kRotateRight, on ? 1 : 0); }

void DeviceCore::SetDefaultRightRotate90Degree()
{
    // Writes the default straight to the capability. Only this one bit changes: the left-turn bit
    // and the mirrors keep their values.
    ApplyCapaDefault(this, kRotateRight, [this](int v) { SetCapaValue(kRotateRight, v); });
}

bool DeviceCore::GetLeftRotate90Degree() { return GetCapaValue(kRotateLeft) != 0; }
void DeviceCore::SetLeftRotate90Degree(bool on) { SetCapaValue(kRotateLeft, on ? 1 : 0); }

void DeviceCore::SetDefaultLeftRotate90Degree()
{
    ApplyCapaDefault(this, kRotateLeft, [this](int v) { SetCapaValue(kRotateLeft, v); });
}

// Combines the two capabilities into a number from 0 to 3: right only gives 1, left only gives 2,
// both give 3. The right turn counts when nonzero, the left turn only when greater than 0.
int DeviceCore::GetRotate()
{
    return (GetCapaValue(kRotateRight) != 0 ? 1 : 0) | (GetCapaValue(kRotateLeft) > 0 ? 2 : 0);
}

// State 3 is read as 180 degrees because SetRightRotate reaches it with both mirrors inverted: the
// two quarter turns cancel out and the mirrors supply the half turn. The mirrors themselves are
// not read here, so setting both bits by other means also reports 180.
int DeviceCore::GetRotateDegree()
{
    switch (GetRotate()) {
    case 1: return 90;
    case 2: return 270;
    case 3: return 180;
    default: return 0;
    }
}

// True for 90 and 270 degrees, the turns that swap the width and height of the picture. States 0
// and 3 keep them.
bool DeviceCore::IsRotate90Degree()
{
    const int rotate = GetRotate();
    return rotate == 1 || rotate == 2;
}

// Advances the picture by one quarter turn to the right; four calls pass through states 0, 1, 3, 2
// and back to 0, that is 0, 90, 180, 270 and 0 degrees. The mirrors are inverted on entering state
// 3 and again on leaving it, so after a full round they are as they were at the start.
void DeviceCore::SetRightRotate()
{
    // Inverting both mirrors of this camera (each from the current camera's
    // present value) turns the image by 180 degrees. The current camera is
    // read once: the coordinator may close the cameras between two reads.
    auto invertMirrors = [this]() {
        DeviceCore* current = GetInstance();
        // Without a current camera, the mirrors of this object are read instead.
        if (!current)
            current = this;
        SetHorizontalMirror(!current->GetHorizontalMirror());
        SetVerticalMirror(!current->GetVerticalMirror());
    };
    switch (GetRotate()) {
    case 0:
        SetCapaValue(kRotateRight, 1);
        break;
    // From 90 to 180 degrees: the right turn stays on and the left turn is added, which cancels
    // it, so the inverted mirrors make up the whole half turn.
    case 1:
        invertMirrors();
        SetCapaValue(kRotateLeft, 1);
        break;
    // From 180 to 270 degrees: the second inversion undoes the first, and with the right turn off
    // the left turn alone remains, which equals 270 degrees to the right.
    case 3:
        invertMirrors();
        SetCapaValue(kRotateRight, 0);
        break;
    // From 270 back to 0 degrees: clearing the left turn is enough, as the mirrors were already
    // restored in the step before.
    case 2:
        SetCapaValue(kRotateLeft, 0);
        break;
    default:
        break;
    }
}
