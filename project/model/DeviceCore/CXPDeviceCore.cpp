// CXPDeviceCore: the CoaXPress family.
#include "CXPDeviceCore.h"
#include "DeviceCoreLog.h"

#include <algorithm>
#include <cstring>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kSerialRegister;
using DeviceCoreSdkIds::kSerialLength;

constexpr quint64 kCameraNameRegister = 0x2020;
constexpr int kCameraNameLength = 32;

// Copies `text` into a zeroed buffer of the register's length, so that a
// shorter text never makes the write read past its end.
std::vector<char> RegisterText(const char* text, int length)
{
    // The full register length is always written, so the zeros also wipe what a longer earlier
    // text left behind.
    std::vector<char> bytes(static_cast<size_t>(length), 0);
    // A text that is too long is cut: 40 characters for a 32-byte register keep the first 32, and
    // no terminating zero remains in the buffer. A null text leaves all zeros, which clears the
    // register.
    if (text)
        std::memcpy(bytes.data(), text, std::min(std::strlen(text), bytes.size()));
    return bytes;
}

} // namespace

CXPDeviceCore::CXPDeviceCore(_tagHLCAM* handle) : GenIDeviceCore(handle)
{
    qCDebug(lcDeviceCore, "CXPDeviceCore");
}

const char* CXPDeviceCore::GetBinningTypeNodeName() { return "BinningType"; }
const char* CXPDeviceCore::GetExposureTimeNodeName() { return "AcquisitionExpTime"; }
const char* CXPDeviceCore::GetDSNUNodeName() { return "DSNUMode"; }
const char* CXPDeviceCore::GetPRNUNodeName() { return "PRNUMode"; }
const char* CXPDeviceCore::GetDPCNodeName() { return "DPCMode"; }
const char* CXPDeviceCore::GetDPCLevelNodeName() { return "DPCLevel"; }
// The TDI getters and setters below ask these two virtual methods for the feature name, so a
// derived model can redirect them all by overriding one method per stage setting.
const char* CXPDeviceCore::GetTDIStagesP1NodeName() { return "TDIStagesP1"; }
const char* CXPDeviceCore::GetTDIStagesP2NodeName() { return "TDIStagesP2"; }

// ---- identity ----------------------------------------------------------------------

char* CXPDeviceCore::GetSN()
{
    // Zeroed beforehand so that the bytes read end in a terminator; this holds for a kSerialLength
    // of up to 64. If the read fails without touching the buffer, the result is an empty text.
    char text[65] = {0};
    ReadRegister(kSerialRegister, text, kSerialLength);
    // KeepText stores a copy in this object, because the local buffer is gone once the method
    // returns.
    return KeepText(text);
}

bool CXPDeviceCore::WriteSN(char* serial)
{
    // A null serial is not refused: it becomes a register full of zeros.
    std::vector<char> bytes = RegisterText(serial, kSerialLength);
    return WriterRegister(kSerialRegister, bytes.data(), kSerialLength);
}

bool CXPDeviceCore::WriteCameraName(char* name)
{
    std::vector<char> bytes = RegisterText(name, kCameraNameLength);
    return WriterRegister(kCameraNameRegister, bytes.data(), kCameraNameLength);
}

// ---- geometry and pixel format ----------------------------------------------------------

int CXPDeviceCore::GetWidth(int) { return static_cast<int>(ReadInteger("SensorWidth")); }
// The size is that of the sensor, whatever region is set, and the index argument is ignored.
int CXPDeviceCore::GetHeight(int) { return static_cast<int>(ReadInteger("SensorHeight")); }
bool CXPDeviceCore::IsSupportResolution() { return true; }
bool CXPDeviceCore::IsSupportImageMode() { return false; }

void CXPDeviceCore::GetBinningHorizontalList(std::vector<char*>& list) { GetElementList(list, "BinningHorizontal"); }
int CXPDeviceCore::GetBinningHorizontal() { return static_cast<int>(ReadInteger("BinningHorizontal")); }
char* CXPDeviceCore::GetBinningHorizontalString() { return GetGenICamElementString("BinningHorizontal"); }
// The factor goes to the feature as its raw value, without a check against the list of offered
// factors.
void CXPDeviceCore::SetBinningHorizontal(int factor) { SetIfChanged("BinningHorizontal", factor); }
void CXPDeviceCore::GetBinningVerticalList(std::vector<char*>& list) { GetElementList(list, "BinningVertical"); }
int CXPDeviceCore::GetBinningVertical() { return static_cast<int>(ReadInteger("BinningVertical")); }
char* CXPDeviceCore::GetBinningVerticalString() { return GetGenICamElementString("BinningVertical"); }
void CXPDeviceCore::SetBinningVertical(int factor) { SetIfChanged("BinningVertical", factor); }

void CXPDeviceCore::GetBitOfDepthList(std::vector<char*>& list) { GetElementList(list, "PixelFormat"); }
int CXPDeviceCore::GetBitOfDepthIndex() { return GetPixelFormat(); }

// Translates the pixel format value into bits per pixel: 0 gives 8, 1 gives 10 and everything else
// counts as 12. GetMove has to follow the same three cases.
int CXPDeviceCore::GetBitOfDepth()
{
    switch (GetPixelFormat()) {
    case 0: return 8;
    case 1: return 10;
    default: return 12;
    }
}

// Takes the pixel format value that GetBitOfDepthIndex returns, not a number of bits: 10-bit is
// selected with 1, not with 10.
void CXPDeviceCore::SetBitOfDepth(int index) { SetIfChanged("PixelFormat", index); }

// The factor belonging to the current depth. For 10 and 12 bits it stretches the range to 16 bits:
// 1023 * 64 = 65472 and 4095 * 16 = 65520. 8-bit values keep their size with factor 1.
int CXPDeviceCore::GetMove()
{
    switch (GetPixelFormat()) {
    case 0: return 1;
    case 1: return 64;
    default: return 16;
    }
}

bool CXPDeviceCore::GetROI(_tagHLCAM_ROI_ATTR* roi)
{
    if (!roi)
        return false;
    // All four or nothing: a region of which one value could not be read is
    // reported as a failure and leaves the caller's record as it was.
    qint64 width = 0, height = 0, x = 0, y = 0;
    if (!TryReadInteger("ROIWidth", width) || !TryReadInteger("ROIHeight", height) ||
        !TryReadInteger("ROIOffsetX", x) || !TryReadInteger("ROIOffsetY", y))
        return false;
    // The features read here hold no on/off state, so the region is reported as on even after
    // SetROI has switched it off and set the full sensor.
    roi->bEnable = 1;
    roi->nWidth = static_cast<int>(width);
    roi->nHeight = static_cast<int>(height);
    roi->nHOffset = static_cast<int>(x);
    roi->nVOffset = static_cast<int>(y);
    return true;
}

bool CXPDeviceCore::SetROI(_tagHLCAM_ROI_ATTR& roi)
{
    // Works on local copies, so the caller's record stays unchanged even though it is passed by
    // non-const reference. SetPlainROI differs in this.
    int x = roi.nHOffset, y = roi.nVOffset, w = roi.nWidth, h = roi.nHeight;
    // Switching the region off is expressed as a region covering the whole sensor from the origin.
    if (roi.bEnable == 0) {
        x = 0;
        y = 0;
        w = static_cast<int>(ReadInteger("SensorWidth"));
        h = static_cast<int>(ReadInteger("SensorHeight"));
    }
    bool ok = SetIfChanged("ROIOffsetX", x);
    // The call stands before "&& ok" on purpose: the other way round, one failed write would
    // short-circuit and skip the remaining features. The result is still false if one of the four
    // fails.
    ok = SetIfChanged("ROIOffsetY", y) && ok;
    ok = SetIfChanged("ROIWidth", w) && ok;
    return SetIfChanged("ROIHeight", h) && ok;
}

// Writes the region axis by axis and reports no result. There is no "off" here: the caller passes
// the full frame itself when it wants one.
void CXPDeviceCore::SetROI(int x, int y, int width, int height)
{
    SetIfChanged("ROIOffsetX", x);
    SetIfChanged("ROIWidth", width);
    SetIfChanged("ROIOffsetY", y);
    SetIfChanged("ROIHeight", height);
}

bool CXPDeviceCore::GetPlainROI(_tagHLCAM_ROI_ATTR* roi)
{
    if (!roi)
        return false;
    // True only means that there was a record to fill. The four values are stored as ReadInteger
    // delivers them, without the all-or-nothing handling of GetROI.
    roi->bEnable = 1;
    roi->nWidth = static_cast<int>(ReadInteger("Width"));
    roi->nHeight = static_cast<int>(ReadInteger("Height"));
    roi->nHOffset = static_cast<int>(ReadInteger("OffsetX"));
    roi->nVOffset = static_cast<int>(ReadInteger("OffsetY"));
    return true;
}

bool CXPDeviceCore::SetPlainROI(_tagHLCAM_ROI_ATTR& roi)
{
    // The full frame is written back into the caller's record, while bEnable stays 0, so after the
    // call the record shows the region that was requested from the camera.
    if (roi.bEnable == 0) {
        roi.nHOffset = 0;
        roi.nVOffset = 0;
        roi.nWidth = static_cast<int>(ReadInteger("WidthMax"));
        roi.nHeight = static_cast<int>(ReadInteger("HeightMax"));
    }
    // Offsets go before sizes: in GenICam the permitted width and height commonly depend on the
    // current offsets, so the zeros must be in place before the full frame is requested.
    SetIfChanged("OffsetX", roi.nHOffset);
    SetIfChanged("OffsetY", roi.nVOffset);
    SetIfChanged("Width", roi.nWidth);
    SetIfChanged("Height", roi.nHeight);
    // The results of the four writes are not part of the return value.
    return true;
}

// ---- exposure, line scan, test image ----------------------------------------------------------

bool CXPDeviceCore::IsSupportExposureTime() { return true; }

bool CXPDeviceCore::GetExposureAttr(double& min, double& max, double& step)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    // When the attributes can't be read, the three outputs keep the caller's values.
    if (!ReadAttributes("AcquisitionExpTime", e, copy))
        return false;
    // The limits come from the integer members and are divided by 1000, so a raw minimum of 15 is
    // returned as 0.015. The double divisor keeps the fraction.
    min = double(e.vMin.n) / 1000.0;
    max = double(e.vMax.n) / 1000.0;
    step = double(e.vInc.n) / 1000.0;
    return true;
}

double CXPDeviceCore::GetLineRate() { return GetElementdBValue("AcquisitionLineRate"); }
void CXPDeviceCore::SetLineRate(double rate) { SetElementdBValue("AcquisitionLineRate", rate); }

// Prepares grabber and camera for frames of the given height. Just the last step depends on the
// argument; the others set fixed values.
void CXPDeviceCore::SetScanLength(int height)
{
    struct Step {
        const char* name;
        int value;
        // Names the feature tree that holds the feature, since the buffer settings belong to the
        // frame grabber and the scan type and height to the camera.
        HLXML_DEVICE tree;
    };
    const Step steps[] = {{"BufferHeight", 1, HLXML_DEVICE_GRABBER},
                          {"ScanLength", 1, HLXML_DEVICE_GRABBER},
                          {"SegmentsPerBuffer", 1, HLXML_DEVICE_GRABBER},
                          {"DeviceScanType", 0, HLXML_DEVICE_CAMERA},
                          {"Height", height, HLXML_DEVICE_CAMERA}};
    // The steps run in table order and the results of the writes are ignored, so a failure does
    // not stop the later ones.
    for (const Step& s : steps) {
        qCDebug(lcDeviceCore, "%s", s.name);
        SetIfChanged(s.name, s.value, s.tree);
    }
    qCDebug(lcDeviceCore, "Height");
}

char* CXPDeviceCore::GetTDIStagesP1String() { return GetGenICamElementString(GetTDIStagesP1NodeName()); }
int CXPDeviceCore::GetTDIStagesP1() { return static_cast<int>(ReadInteger(GetTDIStagesP1NodeName())); }
void CXPDeviceCore::SetTDIStagesP1(int stages) { SetIfChanged(GetTDIStagesP1NodeName(), stages); }

void CXPDeviceCore::SetTDIStagesP1(const char* stages)
{
    // The first lambda supplies the camera's current entries, the second applies an index. Its int
    // argument selects the int overload of SetTDIStagesP1, so the text version does not call
    // itself.
    SelectByText(stages, [this](std::vector<char*>& l) { GetElementList(l, GetTDIStagesP1NodeName()); },
                 [this](int i) { SetTDIStagesP1(i); }, "SetTDIStagesP1 %s failed");
}

char* CXPDeviceCore::GetTDIStagesP2String() { return GetGenICamElementString(GetTDIStagesP2NodeName()); }
int CXPDeviceCore::GetTDIStagesP2() { return static_cast<int>(ReadInteger(GetTDIStagesP2NodeName())); }
void CXPDeviceCore::SetTDIStagesP2(int stages) { SetIfChanged(GetTDIStagesP2NodeName(), stages); }

void CXPDeviceCore::SetTDIStagesP2(const char* stages)
{
    // Same arrangement as for P1, with both lambdas bound to the P2 feature.
    SelectByText(stages, [this](std::vector<char*>& l) { GetElementList(l, GetTDIStagesP2NodeName()); },
                 [this](int i) { SetTDIStagesP2(i); }, "SetTDIStagesP2 %s failed");
}

char* CXPDeviceCore::GetOperationModeString() { return GetGenICamElementString("OperationMode"); }
void CXPDeviceCore::SetOperationMode(int mode) { SetIfChanged("OperationMode", mode); }
char* CXPDeviceCore::GetScanDirectionString() { return GetGenICamElementString("ScanDirection"); }
void CXPDeviceCore::SetScanDirection(int direction) { SetIfChanged("ScanDirection", direction); }
bool CXPDeviceCore::IsSupportTestImage() { return true; }
void CXPDeviceCore::GetTestImageList(std::vector<char*>& list) { GetElementList(list, "TestPattern"); }
int CXPDeviceCore::GetTestImage() { return static_cast<int>(ReadInteger("TestPattern")); }
char* CXPDeviceCore::GetTestImageString() { return GetGenICamElementString("TestPattern"); }
void CXPDeviceCore::SetTestImage(int image) { SetIfChanged("TestPattern", image); }
// Writes the same feature as SetTestImage, so the later of the two calls decides.
void CXPDeviceCore::SetTestPattern(int pattern) { SetIfChanged("TestPattern", pattern); }
void CXPDeviceCore::SetLUTEnable(int enable) { SetIfChanged("LUTEnable", enable); }

// ---- device controls ------------------------------------------------------------------------------

bool CXPDeviceCore::IsSupportLEDEnable() { return IsSupport("DeviceLED", HLXML_DEVICE_CAMERA); }
bool CXPDeviceCore::GetLEDEnable() { return ReadInteger("DeviceLED") != 0; }
void CXPDeviceCore::SetLEDEnable(bool on) { SetIfChanged("DeviceLED", on ? 1 : 0); }
// The PI methods act on the camera's "AntiDew" feature; a nonzero value counts as on.
bool CXPDeviceCore::IsSupportPIEnable() { return IsSupport("AntiDew", HLXML_DEVICE_CAMERA); }
bool CXPDeviceCore::GetPIEnable() { return ReadInteger("AntiDew") != 0; }
void CXPDeviceCore::SetPIEnable(bool on) { SetIfChanged("AntiDew", on ? 1 : 0); }

// The fan is put into manual mode before its duty factor is written. It stays in that mode
// afterwards, and the speed is passed on without a range check.
void CXPDeviceCore::SetFanSpeed(int speed)
{
    SetIfChanged("FanOperationMode", 1);  // manual
    SetIfChanged("FanDutyFactor", speed);
}

// ---- cooling --------------------------------------------------------------------------------------------

bool CXPDeviceCore::IsSupportCooling() { return IsSupport("CoolOperationTemperature", HLXML_DEVICE_CAMERA); }

void CXPDeviceCore::GetCoolingRange(double& min, double& max)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    // Serves as a test for the feature: if its attributes can't be read, both limits stay as the
    // caller set them. The limits themselves come from the two helpers below, not from this
    // record.
    if (!ReadAttributes("SetSensorTemperature", e, copy))
        return;
    min = MinimumAsDouble("SetSensorTemperature");
    max = MaximumAsDouble("SetSensorTemperature");
}

void CXPDeviceCore::CoolOperationRange(double& min, double& max)
{
    _tagHLCAM_ELEMENT e;
    std::string name;
    if (ReadAttributes("CoolOperationTemperature", e, name)) {
        // Takes the integer members without looking at the element's type, so it suits models that
        // report this feature as an integer.
        min = static_cast<double>(e.vMin.n);
        max = static_cast<double>(e.vMax.n);
    }
}

double CXPDeviceCore::GetCoolingTemperature()
{
    static const char kName[] = "CoolOperationTemperature";
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (ReadAttributes(kName, e, copy)) {
        // The feature can be an integer or a float depending on the camera, so its reported type
        // decides how the value is read. Other types, like a failed attribute read, end in the log
        // entry and 0.0, which a caller can't tell from a real reading of zero.
        if (e.nType == HLCAM_ELEM_INTEGER)
            return double(ReadInteger(kName));
        if (e.nType == HLCAM_ELEM_FLOAT)
            return GetElementdBValue(kName);
    }
    LogFailure("GetGenicamElementAttr %s failed.", kName);
    return 0.0;
}

// No separate default is kept: this is the temperature feature's value at the time of the call.
double CXPDeviceCore::GetDefaultCoolingTemperature() { return GetCoolingTemperature(); }
void CXPDeviceCore::SetCoolingTemperature(double target) { SetElementdBValue("SetSensorTemperature", target); }

// ---- trigger and trigger output -----------------------------------------------------------------------------

bool CXPDeviceCore::IsSupportTrigger() { return IsSupport("AcquisitionTrigMode", HLXML_DEVICE_CAMERA); }

bool CXPDeviceCore::SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger)
{
    // Modes 0 and 1 pass unchanged and everything else becomes 2. GetTrigger turns 2 into 4, so
    // mode 4 survives a round trip, whereas a 3 would come back as 4.
    const int mode = trigger.nTgrMode == 0 ? 0 : (trigger.nTgrMode == 1 ? 1 : 2);
    bool ok = SetIfChanged("AcquisitionTrigMode", mode);
    // An edge of 0 is written as 1 and any other value as 0; GetTrigger applies the same swap in
    // reverse. As in SetROI, each write runs even after an earlier one failed.
    ok = SetIfChanged("TrigEdge", trigger.nEdgeMode == 0 ? 1 : 0) && ok;
    ok = SetIfChanged("TrigExpType", trigger.nExpMode) && ok;
    return SetIfChanged("TrigDelay", trigger.nDelayTm) && ok;
}

bool CXPDeviceCore::GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger)
{
    if (!trigger)
        return false;
    const qint64 mode = ReadInteger("AcquisitionTrigMode");
    trigger->nTgrMode = mode == 0 ? 0 : (mode == 1 ? 1 : 4);
    trigger->nExpMode = static_cast<int>(ReadInteger("TrigExpType"));
    trigger->nEdgeMode = ReadInteger("TrigEdge") == 0 ? 1 : 0;
    trigger->nDelayTm = static_cast<int>(ReadInteger("TrigDelay"));
    // The record has been filled by now in either case; false tells the caller that the camera
    // lacks the trigger feature and the values mean nothing.
    return IsSupportTrigger();
}

// Uses "TriggerMode" and "TriggerSource", not the "AcquisitionTrigMode" that SetTrigger and
// GetTrigger work with. Modes other than 0 and 1 are ignored and leave the camera as it is.
void CXPDeviceCore::SetTriggerMode(int mode)
{
    if (mode == 0) {
        SetIfChanged("TriggerMode", 0);
    } else if (mode == 1) {
        SetIfChanged("TriggerMode", 1);
        SetIfChanged("TriggerSource", 0);
    }
}

bool CXPDeviceCore::SoftwareTriggerSnap()
{
    return SetIfChanged("TriggerSoftware", 1);
}

bool CXPDeviceCore::IsSupportTriggerOut() { return IsSupport("TrigOutputPort", HLXML_DEVICE_CAMERA); }

bool CXPDeviceCore::SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& out)
{
    // All five values are passed on as they stand; unlike the trigger input, the edge is not
    // swapped.
    bool ok = SetIfChanged("TrigOutputPort", out.nTgrOutPort);
    ok = SetIfChanged("TrigOutputKind", out.nTgrOutMode) && ok;
    ok = SetIfChanged("TrigOutputEdge", out.nEdgeMode) && ok;
    ok = SetIfChanged("TrigOutputDelay", out.nDelayTm) && ok;
    return SetIfChanged("TrigOutputWidth", out.nWidth) && ok;
}

bool CXPDeviceCore::GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* out)
{
    if (!out)
        return false;
    out->nTgrOutPort = static_cast<int>(ReadInteger("TrigOutputPort"));
    out->nTgrOutMode = static_cast<int>(ReadInteger("TrigOutputKind"));
    out->nEdgeMode = static_cast<int>(ReadInteger("TrigOutputEdge"));
    out->nDelayTm = static_cast<int>(ReadInteger("TrigOutputDelay"));
    out->nWidth = static_cast<int>(ReadInteger("TrigOutputWidth"));
    // As with GetTrigger, the result reports support for the feature, not whether the single reads
    // succeeded.
    return IsSupportTriggerOut();
}
