/*
 * Drives a rolling-scan readout in which line delay, slit height and exposure depend on each
 * other, and maps image mode and gain to one list index. The constructor reads the camera's values
 * and ranges into members; later changes are clamped to those ranges, stored and written through
 * small locked wrappers around the SDK. ApplyMode decides which quantity leads, and LinesPerUnit
 * computes the other from the exposure, sometimes lengthening it. A change of image mode ends by
 * rereading the ranges, because the permitted slit heights depend on it.
 */
#include "Orvek520BSIV3DeviceCore.h"

#include <QMutexLocker>

#include <algorithm>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kCapaImageMode;
using DeviceCoreSdkIds::kPropExposure;
using DeviceCoreSdkIds::kInfoKLow;
using DeviceCoreSdkIds::kInfoKHigh;
constexpr int kCapaMode = 54;
constexpr int kCapaLineDelay = 55;
constexpr int kCapaSlitHeight = 56;
constexpr int kCapaDirection = 57;
constexpr int kCapaDirectionReset = 58;
constexpr int kInfoKHighGlobalReset = 31;
constexpr int kInfoKLowGlobalReset = 32;
constexpr int kImageModeGlobalReset = 4;

// v within [low, high]; `high` wins when the range is empty.
int Clamp(int v, int low, int high)
{
    if (low > high)
        return high;
    return std::min(std::max(v, low), high);
}

// Used where rows count in pairs: 5 becomes 6, while 6 stays.
int RoundUpEven(int v) { return v % 2 != 0 ? v + 1 : v; }
}

Orvek520BSIV3DeviceCore::Orvek520BSIV3DeviceCore(_tagHLCAM* handle) : USBDeviceCore(handle)
{
    int cameraMode = 0;
    // Without a handle or a readable mode the object stays in mode 0 with its initial ranges, and
    // nothing is written to the camera.
    if (!handle || !ReadCapa(kCapaMode, cameraMode)) {
        mode = 0;
        return;
    }
    ReadCapa(kCapaLineDelay, lineDelay);
    ReadCapa(kCapaSlitHeight, slitHeight);
    _tagHLCAM_CAPA_ATTR attr{};
    // The ranges have to be loaded before ApplyMode below, which clamps to them; with the initial
    // limits each delay would end up as 0.
    if (ReadCapaAttr(kCapaLineDelay, attr)) {
        lineDelayMin = attr.nMin;
        lineDelayMax = attr.nMax;
        // A step of zero or less is replaced by 1, so callers always get a usable increment.
        lineDelayStep = attr.nStep > 0 ? attr.nStep : 1;
    }
    if (ReadCapaAttr(kCapaSlitHeight, attr)) {
        slitHeightMin = attr.nMin;
        slitHeightMax = attr.nMax;
    }
    ReadCapa(kCapaDirection, readoutDirection);
    ReadCapa(kCapaDirectionReset, readoutDirectionReset);
    WriteCapa(kCapaDirection, readoutDirection);
    WriteCapa(kCapaDirectionReset, readoutDirectionReset);
    // The object starts without a mode, so the camera's is always applied.
    mode = -1;
    ApplyMode(cameraMode);
    Orvek520BSIV3DeviceCore::UpdateSlitHeightRange();
}

// ---- SDK access ------------------------------------------------------------------

bool Orvek520BSIV3DeviceCore::ReadCapa(int id, int& value)
{
    _tagHLCAM* camera = GetCameraHandle();
    if (!camera)
        return false;
    QMutexLocker lock(&SdkMutex());
    return HLCAM_Capa_GetValue(camera, id, &value) == 1;
}

void Orvek520BSIV3DeviceCore::WriteCapa(int id, int value)
{
    _tagHLCAM* camera = GetCameraHandle();
    if (!camera)
        return;
    QMutexLocker lock(&SdkMutex());
    HLCAM_Capa_SetValue(camera, id, value);
}

bool Orvek520BSIV3DeviceCore::ReadCapaAttr(int id, _tagHLCAM_CAPA_ATTR& attr)
{
    // The structure is cleared first because callers reuse it for several capabilities, and no
    // limit of the previous one may carry over. The identifier has to be set before the call, as
    // it selects what the SDK fills in.
    attr = _tagHLCAM_CAPA_ATTR{};
    attr.nID = id;
    _tagHLCAM* camera = GetCameraHandle();
    if (!camera)
        return false;
    QMutexLocker lock(&SdkMutex());
    return HLCAM_Capa_GetAttr(camera, &attr) == 1;
}

double Orvek520BSIV3DeviceCore::ExposureStep()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kPropExposure;
    _tagHLCAM* camera = GetCameraHandle();
    if (camera) {
        QMutexLocker lock(&SdkMutex());
        HLCAM_Prop_GetAttr(camera, &attr);
    }
    // Without a camera this is 0, which LinesPerUnit treats as unknown and answers with 1.
    return attr.dStep;
}

// ---- arithmetic ----------------------------------------------------------------------

double Orvek520BSIV3DeviceCore::LineTimeOf(int delay) { return (delay + 1) * ExposureStep() * 1000.0; }

// Take a step of 0.01 and 100 lines. An exposure of 10 holds 1000 steps and gives 10, whereas an
// exposure of 0.5 holds only 50, so it is raised to 1.0 and the result is 1. The lock is taken
// separately around each SDK call and is released before the signal, so connected slots do not run
// under it.
int Orvek520BSIV3DeviceCore::LinesPerUnit(int lines)
{
    const double step = ExposureStep();
    if (lines < 1 || !(step > 0.0))
        return 1;
    double exposure = 0.0;
    _tagHLCAM* camera = GetCameraHandle();
    {
        QMutexLocker lock(&SdkMutex());
        if (camera)
            HLCAM_Prop_GetValue(camera, kPropExposure, &exposure, 0);
    }
    // A hair of tolerance so that an exposure of exactly n steps counts n
    // despite the binary fraction of the step.
    const long long steps = static_cast<long long>(exposure / step + 1e-6);
    // The division rounds down, so 1000 steps over 300 lines give 3. The cap keeps a huge quotient
    // within the range of int.
    if (steps > lines)
        return static_cast<int>(std::min<long long>(steps / lines, 0x7FFFFFFF));
    {
        QMutexLocker lock(&SdkMutex());
        if (camera)
            HLCAM_Prop_SetValue(camera, kPropExposure, lines * step, 0);
    }
    emit signalExposureTimeChanged();
    return 1;
}

bool Orvek520BSIV3DeviceCore::IsNewFirmware() { return GetPID() == 0xE419 && GetBCD() >= 0x2002; }

// ---- rolling scan ---------------------------------------------------------------------

bool Orvek520BSIV3DeviceCore::IsSupportRollingScan()
{
    int value = 0;
    return GetCameraHandle() && ReadCapa(kCapaMode, value);
}

void Orvek520BSIV3DeviceCore::GetRollingScanModeList(std::vector<char*>& list) { GetCapaTextList(list, kCapaMode); }
int Orvek520BSIV3DeviceCore::GetRollingScanMode() { return mode; }

void Orvek520BSIV3DeviceCore::SetRollingScanMode(int newMode)
{
    if (newMode == mode)
        return;
    ApplyMode(newMode);
}

// Applies a mode without comparing it to the current one, which lets the constructor and the reset
// to defaults force a write. For a mode other than 0, 1 or 2 it only stores and writes the mode
// and recomputes the line time.
void Orvek520BSIV3DeviceCore::ApplyMode(int newMode)
{
    // Stored first because SetLineTimeDelay and UpdateSlitHeightRange, called below, both test
    // this member.
    mode = newMode;
    WriteCapa(kCapaMode, newMode);
    if (newMode == 0) {
        WriteCapa(kCapaLineDelay, 0);
        lineDelay = 0;
        slitHeight = 1;
    } else if (newMode == 1) {
        // This call has an effect only for a delay of 0, which it raises to 1. Any other delay
        // equals the stored one and returns at once, so the write and the slit height have to
        // follow here.
        SetLineTimeDelay(lineDelay);
        WriteCapa(kCapaLineDelay, lineDelay);
        slitHeight = Clamp(LinesPerUnit(lineDelay), slitHeightMin, slitHeightMax);
    } else if (newMode == 2) {
        // Refreshes the limits and rereads the slit height from the camera before the delay is
        // derived from it.
        UpdateSlitHeightRange();
        WriteCapa(kCapaSlitHeight, slitHeight);
        lineDelay = Clamp(LinesPerUnit(slitHeight), lineDelayMin, lineDelayMax);
        WriteCapa(kCapaLineDelay, lineDelay);
    }
    lineTime = LineTimeOf(lineDelay);
}

// Rereads the limits and the current delay from the camera, then does the same for the slit
// height. The delay limits have to come first, since in mode 2 the slit height update clamps a new
// delay to them.
void Orvek520BSIV3DeviceCore::UpdateLineTimeDelayRange()
{
    _tagHLCAM_CAPA_ATTR attr{};
    if (ReadCapaAttr(kCapaLineDelay, attr)) {
        lineDelayMin = attr.nMin;
        lineDelayMax = attr.nMax;
    }
    ReadCapa(kCapaLineDelay, lineDelay);
    lineTime = LineTimeOf(lineDelay);
    UpdateSlitHeightRange();
}

void Orvek520BSIV3DeviceCore::GetLineTimeDelayRange(int* min, int* max)
{
    if (min)
        *min = lineDelayMin;
    if (max)
        *max = lineDelayMax;
}

int Orvek520BSIV3DeviceCore::GetMinLineTimeDelay() { return lineDelayMin; }
int Orvek520BSIV3DeviceCore::GetMaxLineTimeDelay() { return lineDelayMax; }
int Orvek520BSIV3DeviceCore::GetStepLineTimeDelay() { return lineDelayStep; }
int Orvek520BSIV3DeviceCore::GetLineTimeDelay() { return lineDelay; }

void Orvek520BSIV3DeviceCore::SetLineTimeDelay(int delay)
{
    // A delay of 0 is reserved for mode 0. Raising it before the comparison below means that
    // asking for 0 while the delay is already 1 changes nothing.
    if (delay == 0 && mode != 0)
        delay = 1;
    if (delay == lineDelay)
        return;
    lineDelay = Clamp(delay, lineDelayMin, lineDelayMax);
    WriteCapa(kCapaLineDelay, lineDelay);
    // Only the stored slit height follows; it is not written to the camera here. LinesPerUnit may
    // also lengthen the exposure at this point.
    slitHeight = Clamp(LinesPerUnit(lineDelay), slitHeightMin, slitHeightMax);
    lineTime = LineTimeOf(lineDelay);
}

void Orvek520BSIV3DeviceCore::UpdateSlitHeightRange()
{
    _tagHLCAM_CAPA_ATTR attr{};
    if (ReadCapaAttr(kCapaSlitHeight, attr)) {
        slitHeightMin = attr.nMin;
        slitHeightMax = attr.nMax;
    }
    ReadCapa(kCapaSlitHeight, slitHeight);
    int imageMode = 0;
    ReadCapa(kCapaImageMode, imageMode);
    // In image modes 3 and 4 with rolling scan on, rows count in pairs: the minimum and step
    // become 2 and an odd height is rounded up, so 5 becomes 6. Otherwise both are 1, whatever
    // minimum the camera reported.
    if ((imageMode == 3 || imageMode == 4) && mode != 0) {
        slitHeightMin = 2;
        slitHeightStep = 2;
        const int even = std::max(RoundUpEven(slitHeight), 2);
        slitHeight = even < slitHeightMax ? even : slitHeightMax;
    } else {
        slitHeightMin = 1;
        slitHeightStep = 1;
    }
    if (mode == 2) {
        slitHeight = Clamp(slitHeight, slitHeightStep, slitHeightMax);
        WriteCapa(kCapaSlitHeight, slitHeight);
        // The delay is derived from steps of the slit height, not rows: a height of 6 with step 2
        // counts as 3, so an exposure of 300 steps gives a delay of 100 before clamping.
        lineDelay = Clamp(LinesPerUnit(slitHeight / slitHeightStep), lineDelayMin, lineDelayMax);
        WriteCapa(kCapaLineDelay, lineDelay);
        lineTime = LineTimeOf(lineDelay);
    }
}

int Orvek520BSIV3DeviceCore::GetMinSlitHeight() { return slitHeightMin; }
int Orvek520BSIV3DeviceCore::GetMaxSlitHeight() { return slitHeightMax; }
int Orvek520BSIV3DeviceCore::GetStepSlitHeight() { return slitHeightStep; }
int Orvek520BSIV3DeviceCore::GetSlitHeight() { return slitHeight; }

void Orvek520BSIV3DeviceCore::SetSlitHeight(int rows)
{
    // Mode 0 has no adjustable slit, so the request is ignored there.
    if (mode == 0 || rows == slitHeight)
        return;
    // Rounding comes before clamping so that the upper limit still holds. With pairs in force, 7
    // rows become 8, which count as 4 units for the delay below.
    if (slitHeightMin == 2)
        rows = RoundUpEven(rows);
    slitHeight = Clamp(rows, slitHeightMin, slitHeightMax);
    WriteCapa(kCapaSlitHeight, slitHeight);
    lineDelay = Clamp(LinesPerUnit(slitHeight / slitHeightStep), lineDelayMin, lineDelayMax);
    WriteCapa(kCapaLineDelay, lineDelay);
    lineTime = LineTimeOf(lineDelay);
}

double Orvek520BSIV3DeviceCore::GetLineIntervalTime() { return lineTime; }

void Orvek520BSIV3DeviceCore::GetReadoutDirectionList(std::vector<char*>& list) { GetCapaTextList(list, kCapaDirection); }
int Orvek520BSIV3DeviceCore::GetReadoutDirection() { return readoutDirection; }

void Orvek520BSIV3DeviceCore::SetReadoutDirection(int direction)
{
    if (direction == readoutDirection)
        return;
    readoutDirection = direction;
    WriteCapa(kCapaDirection, direction);
}

void Orvek520BSIV3DeviceCore::GetReadoutDirectionResetList(std::vector<char*>& list)
{
    GetCapaTextList(list, kCapaDirectionReset);
}

int Orvek520BSIV3DeviceCore::GetReadoutDirectionReset() { return readoutDirectionReset; }

void Orvek520BSIV3DeviceCore::SetReadoutDirectionReset(int value)
{
    if (value == readoutDirectionReset)
        return;
    readoutDirectionReset = value;
    WriteCapa(kCapaDirectionReset, value);
}

void Orvek520BSIV3DeviceCore::SetDefaultRollingScanParameter()
{
    if (!IsSupportRollingScan())
        return;
    auto defaultOf = [this](int id) {
        _tagHLCAM_CAPA_ATTR attr{};
        // A default that cannot be read counts as 0.
        return ReadCapaAttr(id, attr) ? attr.nDef : 0;
    };
    const int defaultMode = defaultOf(kCapaMode);
    const int defaultDelay = defaultOf(kCapaLineDelay);
    const int defaultHeight = defaultOf(kCapaSlitHeight);
    // No real mode is -1, so the comparison in SetRollingScanMode cannot skip the write even when
    // the default mode is already active.
    mode = -1;
    SetRollingScanMode(defaultMode);
    if (defaultMode == 0) {
        lineDelay = defaultDelay;
        slitHeight = defaultHeight;
    }
    SetReadoutDirection(defaultOf(kCapaDirection));
    SetReadoutDirectionReset(defaultOf(kCapaDirectionReset));
}

int Orvek520BSIV3DeviceCore::GetSlitHeightSingleStep()
{
    int imageMode = 0;
    ReadCapa(kCapaImageMode, imageMode);
    return imageMode == 3 ? 2 : 1;
}

// ---- image mode and gain ------------------------------------------------------------------

void Orvek520BSIV3DeviceCore::GetImageModeGainList(std::vector<const char*>& list)
{
    list.push_back("High Dynamic");
    list.push_back("High Speed");
    list.push_back("High Sensitivity");
    list.push_back("Global Reset");
}

int Orvek520BSIV3DeviceCore::GetImageModeGain()
{
    switch (GetImageMode()) {
    case 1: return 0;
    case 2: return 1;
    case 0: return 2;
    default:
        // Newer firmware splits the remaining image modes by global gain: 0 is index 3 and
        // anything else is index 4. Older firmware always reports 3.
        if (IsNewFirmware())
            return GetGlobalGain() == 0 ? 3 : 4;
        return 3;
    }
}

void Orvek520BSIV3DeviceCore::SetImageModeGain(int index)
{
    int imageMode = kImageModeGlobalReset;
    int gain = 1;
    switch (index) {
    case 0: imageMode = 1; gain = 0; break;
    case 1: imageMode = 2; gain = 1; break;
    case 2: imageMode = 0; gain = 0; break;
    default:
        // Any index outside 0 to 2 selects global reset. The gain is then 1, except on newer
        // firmware, where only index 4 keeps 1 and the others use 0, matching GetImageModeGain.
        if (IsNewFirmware() && index != 4)
            gain = 0;
        break;
    }
    // Saved before the image mode and gain change and written back after them, so that the user's
    // exposure is kept.
    const double exposure = GetExposureTime();
    SetImageMode(imageMode);
    SetGlobalGain(gain);
    SetExposureTime(exposure);
    // The mode is read back, so rolling scan is switched off only if the camera really entered
    // global reset. This precedes the range update because the rule of even rows depends on the
    // rolling-scan mode.
    if (GetImageMode() == kImageModeGlobalReset)
        SetRollingScanMode(0);
    UpdateLineTimeDelayRange();
}

void Orvek520BSIV3DeviceCore::SetDefaultImageModeGain() { SetImageModeGain(0); }

double Orvek520BSIV3DeviceCore::GetConfigHDRKH()
{
    if (!IsNewFirmware())
        return USBDeviceCore::GetConfigHDRKH();
    const int value = GetIntInfo(GetImageMode() == kImageModeGlobalReset ? kInfoKHighGlobalReset : kInfoKHigh, 0);
    // A reading of 0 is replaced by 300; GetConfigHDRKL has no such substitute and passes 0 on.
    return value == 0 ? 300.0 : value;
}

double Orvek520BSIV3DeviceCore::GetConfigHDRKL()
{
    if (!IsNewFirmware())
        return USBDeviceCore::GetConfigHDRKL();
    return GetIntInfo(GetImageMode() == kImageModeGlobalReset ? kInfoKLowGlobalReset : kInfoKLow, 0);
}
