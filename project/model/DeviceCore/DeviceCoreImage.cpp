// Image geometry and exposure settings served from the SDK's numbered
// capabilities and properties: resolution, binning, regions, image mode,
// shutter, exposure, gain, shift, frame rate, test image, mirrors.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include <QMutexLocker>

#include <cstdio>

namespace {
// Ids for the SDK's integer capabilities, passed to helpers such as IsSupportCapa(),
// GetCapaValue() and SetCapaValue(). They are numbered separately from the properties below: 37 is
// binning here but the exposure upper limit there, so an id must only go to the helper family it
// belongs to.
enum ImageCapa {
    kResolution = 0,
    kAutoExposure = 3,
    kHorizontalMirror = 4,
    kVerticalMirror = 5,
    kShift = 9,
    kImageMode = 22,
    kLed = 30,
    kAutoExposureMode = 36,
    kBinning = 37,
    kPiEnable = 40,
    kTestImage = 43,
    kShutter = 70,
    kAutoExposureType = 72,
};
// Ids for the property calls, whose values are doubles. The two upper limits are handled as whole
// numbers by their getters and setters.
enum ImageProp {
    kGlobalGain = 0,
    kExposureTime = 1,
    kFrameRate = 25,
    kExposureUpperLimit = 37,
    kGainUpperLimit = 39,
    kPixelRatio = 44,
};
// Belongs to a third numbering, the vendor properties, so it goes to IsSupportVendorProp() and
// GetVendorPropValue() and not to the Prop helpers.
constexpr int kVendorMaxFrameRate = 27;
}

// ---- resolution -------------------------------------------------------------------

bool DeviceCore::IsSupportResolution() { return IsSupportCapa(kResolution); }
int DeviceCore::GetResolution() { return GetCapaValue(kResolution); }
void DeviceCore::GetResolutionRange(int& min, int& max) { GetCapaRange(kResolution, min, max); }
int DeviceCore::GetMaxResolution() { return GetCapaMaxValue(kResolution); }
void DeviceCore::SetResolution(int index) { SetCapaValue(kResolution, index); }

// Reads the capability's attribute record and writes its nDef through the ordinary setter. If the
// query fails nothing is written, as the zeroed record would otherwise select index 0. The other
// SetDefault methods here repeat this query-then-set pattern.
void DeviceCore::SetDefaultResolution()
{
    _tagHLCAM_CAPA_ATTR attr{};
    // The id is filled in before the call because it tells the query which capability to describe.
    attr.nID = kResolution;
    if (GetCapaAttr(&attr))
        SetResolution(attr.nDef);
}

// Reads the text list afresh on each call and picks the entry for the current index. The empty
// test comes first, so an empty list never reaches ListEntry().
char* DeviceCore::GetResolutionString()
{
    std::vector<char*> list;
    GetResolutionList(list);
    if (list.empty())
        return EmptyText();
    return ListEntry(list, GetResolution());
}

// ---- binning --------------------------------------------------------------------------

bool DeviceCore::IsSupportBinning() { return IsSupportCapa(kBinning); }
int DeviceCore::GetBinning() { return GetCapaValue(kBinning); }
int DeviceCore::GetBinningCount() { return GetCapaCount(kBinning); }
void DeviceCore::GetBinningList(std::vector<char*>& list) { GetCapaTextList(list, kBinning); }
int DeviceCore::GetMaxBinning() { return GetCapaMaxValue(kBinning); }
void DeviceCore::SetBinning(int index) { SetCapaValue(kBinning, index); }

void DeviceCore::SetDefaultBinning()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kBinning;
    if (GetCapaAttr(&attr))
        SetBinning(attr.nDef);
}

// Tests support first, so a camera without binning gets EmptyText() before its list or value is
// requested.
char* DeviceCore::GetBinningString()
{
    if (!IsSupportCapa(kBinning))
        return EmptyText();
    std::vector<char*> list;
    GetBinningList(list);
    if (list.empty())
        return EmptyText();
    return ListEntry(list, GetBinning());
}

// Probes by reading: a return of 1 means supported, and the record itself is thrown away.
// IsSupportROI() and IsSupportMultiROI() decide in the same way.
bool DeviceCore::IsSupportAnyBin()
{
    _tagHLCAM_BIN_ATTR bin{};
    return HLCAM_Cap_GetBIN(handle, &bin) == 1;
}

// False stands for a null pointer as well as a failed read. The pointer is tested first, so the
// SDK is not called with null.
bool DeviceCore::GetAnyBin(_tagHLCAM_BIN_ATTR* bin)
{
    return bin && HLCAM_Cap_GetBIN(handle, bin) == 1;
}

bool DeviceCore::SetAnyBin(const _tagHLCAM_BIN_ATTR& bin)
{
    return HLCAM_Cap_SetBIN(handle, &bin) == 1;
}

// The enable flag alone is not enough, as at least one factor must exceed 1. Enabled with 1 x 1
// gives false, enabled with 2 x 1 gives true, and a failed read counts as not open.
bool DeviceCore::IsAnyBinOpen()
{
    _tagHLCAM_BIN_ATTR bin{};
    if (HLCAM_Cap_GetBIN(handle, &bin) != 1)
        return false;
    return bin.bEnable && (bin.nHorizontal > 1 || bin.nVertical > 1);
}

// ---- regions --------------------------------------------------------------------------

bool DeviceCore::IsSupportROI()
{
    _tagHLCAM_ROI_ATTR roi{};
    return HLCAM_Cap_GetROI(handle, &roi) == 1;
}

bool DeviceCore::GetROI(_tagHLCAM_ROI_ATTR* roi)
{
    return roi && HLCAM_Cap_GetROI(handle, roi) == 1;
}

// Rounds the offsets and the size in the caller's own record before writing it, so the caller sees
// the adjusted numbers afterwards.
bool DeviceCore::SetROI(_tagHLCAM_ROI_ATTR& roi)
{
    // Clearing the two lowest bits rounds down to a multiple of 4: an offset of 10 becomes 8, a
    // width of 1923 becomes 1920, and a size below 4 becomes 0.
    roi.nHOffset &= ~3;
    roi.nVOffset &= ~3;
    roi.nWidth &= ~3;
    roi.nHeight &= ~3;
    QMutexLocker lock(&SdkMutex());
    return HLCAM_Cap_SetROI(handle, &roi) == 1;
}

// Switches the region on or off and keeps its geometry: the current record is read, only bEnable
// changes, and the whole record goes back through the other overload. The stored offsets and size
// are therefore rounded to multiples of 4 on this path too.
bool DeviceCore::SetROI(bool enable)
{
    _tagHLCAM_ROI_ATTR roi{};
    if (!GetROI(&roi))
        return false; // writing back an unread region would shrink it to nothing
    roi.bEnable = enable ? 1 : 0;
    return SetROI(roi);
}

bool DeviceCore::IsSupportMultiROI()
{
    _tagHLCAM_MULTIROI_ATTR roi{};
    return HLCAM_Cap_GetMultiROI(handle, &roi) == 1;
}

bool DeviceCore::GetMultiROI(_tagHLCAM_MULTIROI_ATTR* roi)
{
    return roi && HLCAM_Cap_GetMultiROI(handle, roi) == 1;
}

// Returns the SDK's raw code, not a bool. The neighbouring calls take 1 as success, so compare
// with 1, since a plain truth test would accept other nonzero codes as well.
int DeviceCore::SetMultiROI(const _tagHLCAM_MULTIROI_ATTR& roi)
{
    return HLCAM_Cap_SetMultiROI(handle, &roi);
}

bool DeviceCore::GetCalcROI(_tagHLCAM_CALC_ROI_ATTR* roi)
{
    return roi && HLCAM_Calc_GetROI(handle, roi) == 1;
}

// Passes the region on as given; the rounding to multiples of 4 done by SetROI() does not apply
// here.
bool DeviceCore::SetCalcROI(const _tagHLCAM_CALC_ROI_ATTR& roi)
{
    return HLCAM_Calc_SetROI(handle, &roi) == 1;
}

// ---- image mode and shutter -------------------------------------------------------------

char* DeviceCore::GetImageModeString()
{
    std::vector<char*> list;
    GetImageModeList(list);
    if (list.empty())
        return EmptyText();
    return ListEntry(list, GetImageMode());
}

// Gain support is the image mode capability itself, so this and IsSupportImageMode() give the same
// answer.
bool DeviceCore::IsSupportImageModeGain() { return IsSupportImageMode(); }
void DeviceCore::GetImageModeRange(int& min, int& max) { GetCapaRange(kImageMode, min, max); }

// Restores the default of the image mode capability; no separate gain value is written.
void DeviceCore::SetDefaultImageModeGain()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kImageMode;
    if (GetCapaAttr(&attr))
        SetImageMode(attr.nDef);
}

// Returns null when the list is empty, where the similar text getters here return EmptyText(), so
// a caller has to test the pointer before using it.
char* DeviceCore::GetShutterString()
{
    std::vector<char*> list;
    GetShutterList(list);
    if (list.empty())
        return nullptr;
    return ListEntry(list, GetShutter());
}

void DeviceCore::SetDefaultShutter()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kShutter;
    if (GetCapaAttr(&attr))
        SetCapaValue(kShutter, attr.nDef);
}

char* DeviceCore::GetPGAGainString()
{
    std::vector<char*> list;
    GetPGAGainList(list);
    if (list.empty())
        return EmptyText();
    return ListEntry(list, GetPGAGain());
}

// ---- global gain and shift --------------------------------------------------------------------

bool DeviceCore::IsSupportGlobalGain() { return IsSupportProp(kGlobalGain); }
double DeviceCore::GetGlobalGain() { return GetPropValue(kGlobalGain); }
void DeviceCore::GetGlobalGainRange(double& min, double& max) { GetPropRange(kGlobalGain, min, max); }
void DeviceCore::GetGlobalGainList(std::vector<char*>& list) { GetPropTextList(list, kGlobalGain); }
void DeviceCore::SetGlobalGain(double gain) { SetPropValue(kGlobalGain, gain); }

void DeviceCore::SetDefaultGlobalGain()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kGlobalGain;
    if (GetPropAttr(&attr))
        SetGlobalGain(attr.dDef);
}

// Chooses the form of the text by the width of the gain range. Wider than 5, the gain is shown as
// a number; narrower, it is an index into the property's own text list; exactly 5, it selects one
// of six fixed mode names. A range of 0 to 480 with gain 120 gives "Gain 120", and a range of 0 to
// 5 with gain 3 gives "HDR OFF".
char* DeviceCore::GetGlobalGainText()
{
    if (!IsSupportGlobalGain())
        return EmptyText();
    double min = 0.0, max = 0.0;
    GetGlobalGainRange(min, max);
    // The cast drops any fraction, so 2.9 selects entry 2.
    const int gain = static_cast<int>(GetGlobalGain());
    const double span = max - min;
    if (span > 5) {
        // A local buffer that ends with this block, so KeepSlotText() supplies the pointer to
        // return. "Gain " plus the longest 32-bit number and the terminator needs 17 bytes, which
        // fits.
        char text[32];
        std::snprintf(text, sizeof(text), "Gain %d", gain);
        return KeepSlotText("GlobalGainText", text);
    }
    if (span < 5) {
        std::vector<char*> list;
        GetPropTextList(list, kGlobalGain);
        // Going through unsigned turns a negative gain into a very large index, not a negative
        // one: -1 arrives as 4294967295.
        return ListEntry(list, static_cast<long long>(static_cast<unsigned int>(gain)));
    }
    // Indexed by gain 0 to 5. The last three names are the first three with OFF added, so a mode
    // and its OFF form lie three apart, such as 1 and 4. IsDSNUOn() relies on this split.
    static const char* const kModes[] = {"HDR", "High Gain", "Low Gain",
                                         "HDR OFF", "High Gain OFF", "Low Gain OFF"};
    // A width of 5 does not prove that the range starts at 0. With a range of 1 to 6, gain 6 would
    // index past the six names, so it gives EmptyText().
    if (gain < 0 || gain > 5)
        return EmptyText();
    return KeepText(kModes[gain]);
}

// Only a gain range exactly 5 wide carries an on/off meaning: values below 3 are on and 3 to 5 are
// off, matching the mode names in GetGlobalGainText(). Every other width reports on, including the
// width of 0 that results if the range query leaves min and max untouched.
bool DeviceCore::IsDSNUOn()
{
    double min = 0.0, max = 0.0;
    GetGlobalGainRange(min, max);
    if (max - min == 5)
        return GetGlobalGain() < 3;
    return true;
}

bool DeviceCore::IsSupportShift() { return IsSupportCapa(kShift); }
void DeviceCore::GetShiftRange(int& min, int& max) { GetCapaRange(kShift, min, max); }
int DeviceCore::GetShift() { return GetCapaValue(kShift); }
void DeviceCore::SetShift(int shift) { SetCapaValue(kShift, shift); }

void DeviceCore::SetDefaultShift()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kShift;
    if (GetCapaAttr(&attr))
        SetShift(attr.nDef);
}

// ---- exposure -----------------------------------------------------------------------------

bool DeviceCore::IsSupportAreaExposure() { return IsColorVantor() || IsMQ(); }
bool DeviceCore::IsSupportAutoExposure() { return IsSupportCapa(kAutoExposure); }
int DeviceCore::GetAutoExposure() { return GetCapaValue(kAutoExposure); }

// Writes directly to the SDK, not through SetCapaValue(). The log signal needs three things: the
// write returned 1, the capability is supported, and applyType is not 1.
void DeviceCore::SetAutoExposure(int mode)
{
    // Never skipped: an unchanged value is written again.
    const bool logged = applyType != 1 && IsSupportCapa(kAutoExposure);
    // Declared outside the block below, so the result outlives the lock and can be tested after
    // its release.
    int ret;
    {
        // The lock ends with the inner block, before the signal is emitted. A directly connected
        // slot runs inside emit and may call back into methods that take the same mutex.
        QMutexLocker lock(&SdkMutex());
        ret = HLCAM_Capa_SetValue(handle, kAutoExposure, mode);
    }
    if (ret == 1 && logged)
        emit signalAddCapabilityLog(kAutoExposure, mode);
}

void DeviceCore::SetDefaultAutoExposure()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kAutoExposure;
    if (GetCapaAttr(&attr))
        SetAutoExposure(attr.nDef);
}

// A different capability from the one SetAutoExposure() writes: id 36 here, id 3 there.
void DeviceCore::SetAutoExposureMode(int mode) { SetCapaValue(kAutoExposureMode, mode); }

bool DeviceCore::IsSupportExposureTime() { return IsSupportProp(kExposureTime); }
void DeviceCore::GetExposureTimeRange(double& min, double& max) { GetPropRange(kExposureTime, min, max); }
double DeviceCore::GetExposureTimeStep() { return GetPropStep(kExposureTime); }
double DeviceCore::GetMinExposureTime() { return GetPropMinValue(kExposureTime); }
double DeviceCore::GetMaxExposureTime() { return GetPropMaxValue(kExposureTime); }
// The line time is taken to be the shortest exposure the camera accepts, so it is the minimum of
// the exposure property and has no id of its own.
double DeviceCore::GetLineTime() { return GetMinExposureTime(); }

void DeviceCore::SetDefaultExposureTime()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kExposureTime;
    if (GetPropAttr(&attr))
        SetExposureTime(attr.dDef);
}

bool DeviceCore::IsSupportAutoExposureAjustType() { return IsSupportCapa(kAutoExposureType); }
int DeviceCore::GetAutoExposureAjustType() { return GetCapaValue(kAutoExposureType); }
void DeviceCore::SetAutoExposureAjustType(int type) { SetCapaValue(kAutoExposureType, type); }

void DeviceCore::SetDefaultAutoExposureAjustType()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kAutoExposureType;
    if (GetCapaAttr(&attr))
        SetAutoExposureAjustType(attr.nDef);
}

// The property is a double and the cast drops its fraction, so 350.7 is returned as 350.
int DeviceCore::GetExposureAdjustUpperLimit()
{
    return static_cast<int>(GetPropValue(kExposureUpperLimit));
}

void DeviceCore::SetExposureAdjustUpperLimit(int limit) { SetPropValue(kExposureUpperLimit, limit); }

// The setter takes an int, so a fractional default is cut before it is written: 99.5 becomes 99.
// SetDefaultGainAdjustUpperLimit() does the same.
void DeviceCore::SetDefaultExposureAdjustUpperLimit()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kExposureUpperLimit;
    if (GetPropAttr(&attr))
        SetExposureAdjustUpperLimit(static_cast<int>(attr.dDef));
}

bool DeviceCore::IsSupportGainAdjust() { return IsSupportProp(kGainUpperLimit); }
void DeviceCore::GetGainAdjustRange(double& min, double& max) { GetPropRange(kGainUpperLimit, min, max); }
int DeviceCore::GetGainAdjustUpperLimit() { return static_cast<int>(GetPropValue(kGainUpperLimit)); }
void DeviceCore::SetGainAdjustUpperLimit(int limit) { SetPropValue(kGainUpperLimit, limit); }

void DeviceCore::SetDefaultGainAdjustUpperLimit()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kGainUpperLimit;
    if (GetPropAttr(&attr))
        SetGainAdjustUpperLimit(static_cast<int>(attr.dDef));
}

// The presence of the exposure upper limit property stands for the whole configuration; the gain
// limit is not asked about.
bool DeviceCore::IsSupportVantorAutoExposureConfig() { return IsSupportProp(kExposureUpperLimit); }

// Asks this object for the exposure upper limit first and falls back to pixel ratio support. The
// fallback goes to the object returned by GetInstance(), which need not be this one, and no
// instance gives false.
bool DeviceCore::IsSupportAutoExposureConfig()
{
    if (IsSupportVantorAutoExposureConfig())
        return true;
    DeviceCore* current = GetInstance();
    return current && current->IsSupportPixelRatio();
}

// ---- pixel ratio (metering level) and frame rate -----------------------------------------------

bool DeviceCore::IsSupportPixelRatio() { return IsSupportProp(kPixelRatio); }
double DeviceCore::GetPixelRatio() { return GetPropValue(kPixelRatio); }
void DeviceCore::GetPixelRatioRange(double& min, double& max) { GetPropRange(kPixelRatio, min, max); }
void DeviceCore::SetPixelRatio(double value) { SetPropValue(kPixelRatio, value); }

void DeviceCore::SetDefaultPixelRatio()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kPixelRatio;
    if (GetPropAttr(&attr))
        SetPixelRatio(attr.dDef);
}

// Has no id of its own: it follows the pixel ratio property, so a change to that test changes this
// answer too.
bool DeviceCore::IsSupportCloseTimeStamp() { return IsSupportPixelRatio(); }

bool DeviceCore::IsSupportFrameRate() { return IsSupportProp(kFrameRate); }
double DeviceCore::GetFrameRate() { return GetPropValue(kFrameRate); }
void DeviceCore::SetFrameRate(double fps) { SetPropValue(kFrameRate, fps); }

void DeviceCore::SetDefaultFrameRate()
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = kFrameRate;
    if (GetPropAttr(&attr))
        SetFrameRate(attr.dDef);
}

// The maximum is a vendor property, separate from kFrameRate, so test it here and not with
// IsSupportFrameRate().
bool DeviceCore::IsSupportMaxFrameRate() { return IsSupportVendorProp(kVendorMaxFrameRate); }
double DeviceCore::GetMaxFrameRate() { return GetVendorPropValue(kVendorMaxFrameRate); }

// ---- LED, PI, test image -------------------------------------------------------------------

bool DeviceCore::IsSupportLEDEnable() { return IsSupportCapa(kLed); }
// Any nonzero value reads as on, while the setter writes exactly 1 or 0. The PI and mirror
// switches convert in the same way.
bool DeviceCore::GetLEDEnable() { return GetCapaValue(kLed) != 0; }
void DeviceCore::SetLEDEnable(bool on) { SetCapaValue(kLed, on ? 1 : 0); }
// The stored default is an integer and is reduced to on or off first, so a default of 2 would be
// written as 1.
void DeviceCore::SetDefaultLEDEnable()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kLed;
    if (GetCapaAttr(&attr))
        SetLEDEnable(attr.nDef != 0);
}

bool DeviceCore::IsSupportPIEnable() { return IsSupportCapa(kPiEnable); }
bool DeviceCore::GetPIEnable() { return GetCapaValue(kPiEnable) != 0; }
void DeviceCore::SetPIEnable(bool on) { SetCapaValue(kPiEnable, on ? 1 : 0); }
void DeviceCore::SetDefaultPIEnable()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kPiEnable;
    if (GetCapaAttr(&attr))
        SetPIEnable(attr.nDef != 0);
}


bool DeviceCore::IsSupportTestImage() { return IsSupportCapa(kTestImage); }
void DeviceCore::GetTestImageList(std::vector<char*>& list) { GetCapaTextList(list, kTestImage); }
int DeviceCore::GetTestImage() { return GetCapaValue(kTestImage); }
void DeviceCore::GetTestImageRange(int& min, int& max) { GetCapaRange(kTestImage, min, max); }
void DeviceCore::SetTestImage(int image) { SetCapaValue(kTestImage, image); }

void DeviceCore::SetDefaultTestImage()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kTestImage;
    if (GetCapaAttr(&attr))
        SetTestImage(attr.nDef);
}

// ---- mirrors -----------------------------------------------------------------------------------

bool DeviceCore::IsSupportHorizontalMirror() { return IsSupportCapa(kHorizontalMirror); }
bool DeviceCore::GetHorizontalMirror() { return GetCapaValue(kHorizontalMirror) != 0; }
void DeviceCore::SetHorizontalMirror(bool on) { SetCapaValue(kHorizontalMirror, on ? 1 : 0); }

// Horizontal and vertical mirror are separate capabilities, 4 and 5. This writes only the
// horizontal one, so restoring both also takes SetDefaultVerticalMirror().
void DeviceCore::SetDefaultHorizontalMirror()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kHorizontalMirror;
    if (GetCapaAttr(&attr))
        SetHorizontalMirror(attr.nDef != 0);
}

bool DeviceCore::IsSupportVerticalMirror() { return IsSupportCapa(kVerticalMirror); }
bool DeviceCore::GetVerticalMirror() { return GetCapaValue(kVerticalMirror) != 0; }
void DeviceCore::SetVerticalMirror(bool on) { SetCapaValue(kVerticalMirror, on ? 1 : 0); }

void DeviceCore::SetDefaultVerticalMirror()
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = kVerticalMirror;
    if (GetCapaAttr(&attr))
        SetVerticalMirror(attr.nDef != 0);
}
