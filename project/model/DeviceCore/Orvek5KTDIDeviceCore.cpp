/*
 * Drives a line-scan camera by reading and writing named features, some on the camera and some on
 * the frame grabber. In TDI operation exposure time and frame rate both rest on
 * AcquisitionLineRate, so setting either one changes the other. Both buffer limits go through
 * BufferLineLimit, which derives a line count from the current region width and bit depth, so a
 * limit worked out earlier no longer fits once either of these changes. Trigger, LED and several
 * processing features are answered as unsupported.
 */
#include "Orvek5KTDIDeviceCore.h"
#include "DeviceCoreLog.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
constexpr quint64 kSensorBoardRegister = 0x110104;
// Pause between two status reads in DSNUPRNUCommand, and also the amount its own time count grows
// with each pause.
constexpr int kPollMs = 500;
}

Orvek5KTDIDeviceCore::Orvek5KTDIDeviceCore(_tagHLCAM* handle) : CXPDeviceCore(handle) {}

// Builds the value digit by digit and pads on the right: "1A" with 3 digits goes 1, 26, 416, which
// is 0x1A0. A null text gives 0. The characters are expected to be hexadecimal digits in either
// case.
int Orvek5KTDIDeviceCore::HexDigits(const char* text, int digits)
{
    int value = 0;
    bool ended = !text;
    for (int i = 0; i < digits; ++i) {
        const char c = ended ? '0' : text[i];
        // The flag stops later rounds from reading past the terminator; they take '0' instead.
        if (c == 0) {
            ended = true;
            value *= 16;
            continue;
        }
        const int digit = c >= 'a' ? c - 87 : (c >= 'A' ? c - 55 : c - 48);
        value = value * 16 + digit;
    }
    return value;
}

double Orvek5KTDIDeviceCore::LeadingNumber(const char* text) { return text ? std::strtod(text, nullptr) : 0.0; }

bool Orvek5KTDIDeviceCore::IsTDIOperation() { return ReadInteger("OperationMode") == 0; }

char* Orvek5KTDIDeviceCore::GetCameraName()
{
    char text[129] = {0};  // one byte more than the SDK may fill
    GetGigeElementString("DeviceModelName", text);
    // Ends the text even when all 128 bytes before it are filled.
    text[128] = 0;
    return KeepText(text, 128);
}

int Orvek5KTDIDeviceCore::GetBCD() { return HexDigits(GetFirmwareVersion(), 3); }
int Orvek5KTDIDeviceCore::GetWidth(int) { return static_cast<int>(ReadInteger("WidthMax")); }

// The index is ignored. The two grabber features are tried in turn, with a reading of 0 taken as
// "not available", and the final 1 keeps callers from getting a frame without lines.
int Orvek5KTDIDeviceCore::GetHeight(int)
{
    if (ReadInteger("DeviceScanType") == 0)
        return static_cast<int>(ReadInteger("Height"));
    qint64 lines = ReadInteger("SegmentsPerBuffer", HLXML_DEVICE_GRABBER);
    if (lines == 0)
        lines = ReadInteger("BufferHeight", HLXML_DEVICE_GRABBER);
    return lines == 0 ? 1 : static_cast<int>(lines);
}

bool Orvek5KTDIDeviceCore::IsSupportResolution() { return false; }

// Reports the range of the horizontal binning feature. When its attributes cannot be read, min and
// max keep the caller's values, so they should be set beforehand.
void Orvek5KTDIDeviceCore::GetResolutionRange(int& min, int& max)
{
    _tagHLCAM_ELEMENT e;
    std::string name;
    if (ReadAttributes("BinningHorizontal", e, name)) {
        min = static_cast<int>(e.vMin.n);
        max = static_cast<int>(e.vMax.n);
    }
}

bool Orvek5KTDIDeviceCore::GetExposureAttr(double& min, double& max, double& step)
{
    _tagHLCAM_ELEMENT e;
    std::string name;
    if (!ReadAttributes("ExposureTime", e, name))
        return false;
    // The limits sit in different members for float and integer features, so the type decides
    // which one is read.
    const bool isFloat = e.nType == HLCAM_ELEM_FLOAT;
    min = isFloat ? e.vMin.d : static_cast<double>(e.vMin.n);
    // The addition is half of the 0.001 step, so a camera limit of 10 is reported as 10.0005.
    max = (isFloat ? e.vMax.d : static_cast<double>(e.vMax.n)) + 0.0005;
    step = 0.001;
    return true;
}

// In TDI operation a line is exposed once per stage, so the time is the stage count over the line
// rate: 256 stages at 100000 lines per second give 2.56 ms. The stage count is taken from the
// start of the feature's text.
double Orvek5KTDIDeviceCore::GetExposureTime()
{
    if (!IsTDIOperation())
        return GetElementdBValue("ExposureTime");
    const double stages = LeadingNumber(GetTDIStagesP1String());
    // The floor of 1 keeps a line rate that reads 0 from causing a division by zero.
    return stages * 1000.0 / std::max(GetLineRate(), 1.0);
}

// The inverse of GetExposureTime: 2.56 ms with 256 stages writes a line rate of 100000. The stage
// count itself is left alone.
void Orvek5KTDIDeviceCore::SetExposureTime(double ms)
{
    if (!IsTDIOperation()) {
        SetElementdBValue("ExposureTime", ms);
        return;
    }
    const double stages = LeadingNumber(GetTDIStagesP1String());
    // Times below 0.001 ms, including 0 and negative ones, are treated as 0.001 ms, which keeps
    // the division defined.
    const double rate = stages * 1000.0 / std::max(ms, 0.001);
    qCDebug(lcDeviceCore, "value:%lf stages: %lf %lf", ms, LeadingNumber(GetTDIStagesP1String()), rate);
    SetElementdBValue("AcquisitionLineRate", rate);
}

bool Orvek5KTDIDeviceCore::IsSupportLEDEnable() { return false; }
bool Orvek5KTDIDeviceCore::GetLEDEnable() { return false; }
void Orvek5KTDIDeviceCore::SetLEDEnable(bool) {}
bool Orvek5KTDIDeviceCore::IsSupportFrameRate() { return true; }
// This is the line rate, not buffers per second; in TDI operation SetExposureTime writes the same
// feature.
double Orvek5KTDIDeviceCore::GetFrameRate() { return GetElementdBValue("AcquisitionLineRate"); }
void Orvek5KTDIDeviceCore::SetFrameRate(double rate) { SetElementdBValue("AcquisitionLineRate", rate); }
bool Orvek5KTDIDeviceCore::GetHorizontalMirror() { return ReadInteger("ReverseX") != 0; }
void Orvek5KTDIDeviceCore::SetHorizontalMirror(bool on) { SetIfChanged("ReverseX", on ? 1 : 0); }

void Orvek5KTDIDeviceCore::GetCoolingRange(double& min, double& max) { CoolOperationRange(min, max); }

void Orvek5KTDIDeviceCore::SetCoolingTemperature(double target)
{
    _tagHLCAM_ELEMENT e;
    std::string name;
    if (!ReadAttributes("CoolOperationTemperature", e, name)) {
        LogFailure("SetGenicamElementAttr %s failed.", "CoolOperationTemperature");
        return;
    }
    // The feature may be integer or float, and the write must match. An integer feature drops the
    // fraction, so -10.7 becomes -10; for other types nothing is written.
    if (e.nType == HLCAM_ELEM_INTEGER)
        SetIfChanged("CoolOperationTemperature", static_cast<qint64>(target));
    else if (e.nType == HLCAM_ELEM_FLOAT)
        SetElementdBValue("CoolOperationTemperature", target);
}

double Orvek5KTDIDeviceCore::GetSensorBoardTemperature() { return ReadRegisterFloat(kSensorBoardRegister); }
bool Orvek5KTDIDeviceCore::IsSupportTemperatureOffset() { return true; }
int Orvek5KTDIDeviceCore::GetScanDirection() { return static_cast<int>(ReadInteger("ScanDirection")); }

// Without wait, true only means the command was issued, not that it succeeded.
bool Orvek5KTDIDeviceCore::DSNUPRNUCommand(const char* name, bool isDSNU, bool wait, int timeoutMs)
{
    if (!wait) {
        Execute(name);
        return true;
    }
    const char* status = isDSNU ? "DSNUStatus" : "PRNUStatus";
    // Must be read before the command runs: a rise is measured against this value, and a quick
    // command could otherwise have raised it already.
    const qint64 before = ReadInteger(status);
    qCDebug(lcDeviceCore, "status %d ", static_cast<int>(before));
    Execute(name);
    QElapsedTimer timer;
    timer.start();
    // Elapsed time: the clock, or the pauses asked for when they ran shorter.
    qint64 paused = kPollMs;
    PollPause(kPollMs);
    for (;;) {
        // The status is checked before the time, so even a timeout of 0 gets one pause and one
        // check.
        if (ReadInteger(status) > before)
            return true;
        if (std::max(timer.elapsed(), paused) > timeoutMs)
            return false;
        PollPause(kPollMs);
        paused += kPollMs;
    }
}

int Orvek5KTDIDeviceCore::GetPRNUSelectorCount()
{
    std::vector<char*> entries;
    GetElementList(entries, "PRNUSelector");
    return static_cast<int>(entries.size());
}

bool Orvek5KTDIDeviceCore::IsSupportSensorBinning() { return IsSupport("SensorBinning", HLXML_DEVICE_CAMERA); }
int Orvek5KTDIDeviceCore::GetSensorBinning() { return static_cast<int>(ReadInteger("SensorBinning")); }
char* Orvek5KTDIDeviceCore::GetSensorBinningString() { return GetGenICamElementString("SensorBinning"); }
void Orvek5KTDIDeviceCore::SetSensorBinning(int binning) { SetIfChanged("SensorBinning", binning); }
bool Orvek5KTDIDeviceCore::IsSupportTDI() { return true; }
// A line-scan camera: every TDI model below this class answers the same.
bool Orvek5KTDIDeviceCore::IsAreaScanCamera() { return false; }
bool Orvek5KTDIDeviceCore::IsSupportHardWare() { return false; }
bool Orvek5KTDIDeviceCore::IsSupportPreProcessing() { return false; }
bool Orvek5KTDIDeviceCore::IsSupportPostProcessing() { return false; }
bool Orvek5KTDIDeviceCore::IsSupportTimeLapse() { return false; }
bool Orvek5KTDIDeviceCore::IsSupportSaveTo() { return false; }
// The trigger calls below refuse with false, and the two getters leave the caller's structure
// untouched. SetTriggerMode still writes to the camera.
bool Orvek5KTDIDeviceCore::IsSupportTrigger() { return false; }
bool Orvek5KTDIDeviceCore::IsSupportTriggerOut() { return false; }
bool Orvek5KTDIDeviceCore::SetTrigger(const _tagHLCAM_TRIGGER_ATTR&) { return false; }
bool Orvek5KTDIDeviceCore::GetTrigger(_tagHLCAM_TRIGGER_ATTR*) { return false; }
bool Orvek5KTDIDeviceCore::SoftwareTriggerSnap() { return false; }
bool Orvek5KTDIDeviceCore::SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR&) { return false; }
bool Orvek5KTDIDeviceCore::GetTriggerOut(_tagHLCAM_TRGOUT_ATTR*) { return false; }

// Reads the element first and changes only its value, so the rest of what is written back is as
// the camera described it. If the read fails, nothing is written.
void Orvek5KTDIDeviceCore::SetTriggerMode(int mode)
{
    _tagHLCAM_ELEMENT e;
    std::string name;
    if (!ReadAttributes("TriggerMode", e, name))
        return;
    e.vValue.n = mode;
    SetGenicamElement(&e, HLXML_DEVICE_CAMERA);
}

bool Orvek5KTDIDeviceCore::GetROI(_tagHLCAM_ROI_ATTR* roi) { return GetPlainROI(roi); }

bool Orvek5KTDIDeviceCore::SetROI(_tagHLCAM_ROI_ATTR& roi) { return SetPlainROI(roi); }

void Orvek5KTDIDeviceCore::SetROI(int x, int, int width, int)
{
    SetIfChanged("OffsetX", x);
    SetIfChanged("Width", width);
}

bool Orvek5KTDIDeviceCore::BufferLineLimit(quint64 memoryMB, qint64& lines)
{
    // Zeroed first, so a region that is not filled in has width 0 and ends below instead of
    // dividing by zero.
    _tagHLCAM_ROI_ATTR roi{};
    GetROI(&roi);
    if (roi.nWidth <= 0)
        return false;
    quint64 bytes = memoryMB * 1048576ull;
    // Any depth other than 8 is counted as two bytes per pixel, which halves the pixels that fit.
    if (GetBitOfDepth() != 8)
        bytes /= 2;
    // With 1024 MB, a width of 8192 and 16-bit pixels, 536870912 pixels give 65536 lines, and the
    // division by 16 leaves 4096. The cap on the next line keeps the result within a 32-bit int.
    const quint64 limit = bytes / static_cast<quint64>(roi.nWidth) / 16;
    lines = static_cast<qint64>(std::min<quint64>(limit, 0x7FFFFFFF));
    return true;
}

// Lowers the grabber's current setting when it is over the limit and never raises it. BufferHeight
// is preferred when the grabber has both features.
void Orvek5KTDIDeviceCore::LimitBufferHeight(quint64 memoryMB)
{
    const bool hasHeight = IsSupport("BufferHeight", HLXML_DEVICE_GRABBER);
    if (!hasHeight && !IsSupport("SegmentsPerBuffer", HLXML_DEVICE_GRABBER))
        return;
    qint64 limit = 0;
    if (!BufferLineLimit(memoryMB, limit))
        return;
    const char* name = hasHeight ? "BufferHeight" : "SegmentsPerBuffer";
    // A budget too small for a single line gives limit 0, so 1 is written instead.
    if (ReadInteger(name, HLXML_DEVICE_GRABBER) > limit)
        SetIfChanged(name, std::max<qint64>(limit, 1), HLXML_DEVICE_GRABBER);
}

// Corrects the value in the passed element and writes nothing to the device; elements with other
// names pass unchanged. With a limit of 4096, 5000 becomes 4096 and 0 becomes 1.
void Orvek5KTDIDeviceCore::LimitHeight(_tagHLCAM_ELEMENT& element, quint64 memoryMB)
{
    if (!element.pName
        || (std::strcmp(element.pName, "SegmentsPerBuffer") != 0 && std::strcmp(element.pName, "BufferHeight") != 0))
        return;
    qint64 limit = 0;
    if (!BufferLineLimit(memoryMB, limit))
        return;
    element.vValue.n = std::max<qint64>(std::min<qint64>(element.vValue.n, limit), 1);
    qCDebug(lcDeviceCore, "[LimitHeight] maxFrames = %d", static_cast<int>(limit));
}

const char* Orvek5KTDIDeviceCore::GetGainModeNodeName() { return "ReadoutMode"; }
