// GenIDeviceCore: identity and maintenance, image geometry, sensor and image
// modes, exposure, gain, frame rate, trigger mode and time stamps.
#include "GenIDeviceCore.h"
#include "DeviceCoreLog.h"

#include <QString>

#include <cstring>
#include <vector>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kInfoTransport;
using DeviceCoreSdkIds::kTransportGigE;
using DeviceCoreSdkIds::kTransportCoaXPress;
using DeviceCoreSdkIds::kSerialRegister;
using DeviceCoreSdkIds::kSerialLength;

// Listed in the order of the text: GetSN joins four bytes from each address and WriteSN spreads
// its 16 bytes over them the same way, so reordering the array would scramble serial numbers.
constexpr quint64 kGigESerialRegisters[4] = {0xFBFF0064, 0xFBFF0068, 0xFBFF006C, 0xFBFF0070};

// The largest power of two not above `step` (1 for a step of 0 or 1): the
// grid a region size is rounded down to.
int SizeGrid(int step)
{
    // Also takes in negative steps, so the result is at least 1 and SetROI can use it as a
    // divisor.
    if (step <= 1)
        return 1;
    // Counts how far the highest set bit lies above bit 0. A step of 8 stops at k = 3 and gives 8;
    // a step of 6 stops at k = 2 and gives 4.
    int k = 0;
    while ((step >> (k + 1)) != 0)
        ++k;
    return 1 << (k % 32);
}

} // namespace

// ---- identity and maintenance ---------------------------------------------------------

int GenIDeviceCore::GetPID()
{
    // Zero means "not known yet". A failed lookup is therefore not cached, and the next call asks
    // the camera again.
    int pid = cachedPID.load();
    if (pid != 0)
        return pid;
    // For GigE and CoaXPress this item is only a transport code and the id has to be fetched
    // through the GenICam lookup; any other value is itself returned as the id.
    const int transport = GetIntInfo(kInfoTransport);
    pid = (transport == kTransportGigE || transport == kTransportCoaXPress)
              ? DeviceCore::GetGenICamPID(GetCameraHandle())
              : transport;
    if (pid != 0)
        cachedPID = pid;
    return pid;
}

int GenIDeviceCore::GetBCD() { return static_cast<int>(ReadInteger("BCD")); }

// Reads the feature's attributes first to size the buffer, then the text itself. The result is
// empty when the attributes cannot be read.
std::string GenIDeviceCore::ReadStringFeature(const char* name)
{
    // The SDK fills up to the feature's longest length plus a terminator
    // for a caller that read the attributes (one that did not may get only
    // the first bytes); the buffer holds that and one byte more, so the text
    // always ends.
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return {};
    // 127 is the floor. A reported maximum counts only when it is larger and below 1048576, so an
    // absurd value cannot cause a huge allocation: a maximum of 200 gives a buffer of 202 bytes, a
    // maximum of 16 one of 129.
    qint64 longest = 127;
    if (e.vMax.n > longest && e.vMax.n < (1 << 20))
        longest = e.vMax.n;
    // The zero fill matters because the result of the read below is not checked: if nothing is
    // written, the text comes out empty instead of random.
    std::vector<char> text(static_cast<size_t>(longest) + 2, 0);
    // The element only borrows this buffer, which lives until the function returns; the return
    // statement copies the characters into a std::string before it is freed.
    e.pData = text.data();
    GetGenicamElement(&e, HLXML_DEVICE_CAMERA);
    text.back() = 0;
    return text.data();
}

char* GenIDeviceCore::GetFirmwareVersion()
{
    // The string is a temporary, so its own buffer must not be returned; KeepText supplies the
    // pointer given to the caller.
    return KeepText(ReadStringFeature("DeviceVersion"));
}

// GigE cameras spread the serial number over four registers, with the standard feature as a
// fallback; the other transports read it in one piece from a single register.
char* GenIDeviceCore::GetSN()
{
    std::string sn;
    if (GetIntInfo(kInfoTransport) == kTransportGigE) {
        bool read = false;
        for (quint64 address : kGigESerialRegisters) {
            // Four bytes are read into five, so the last one stays zero and ends the text for the
            // append. A serial of "AB1234" arrives as "AB12", then "34", then two empty pieces.
            char chunk[5] = {0, 0, 0, 0, 0};
            // The read stands to the left of the "or" so that it runs for each address; the other
            // way round, the first success would skip the remaining registers.
            read = ReadRegister(address, chunk, 4) || read;
            sn += chunk;
        }
        // A GigE Vision camera of another maker has none of these
        // registers: its serial number is its standard feature.
        if (!read && IsSupport("DeviceSerialNumber", HLXML_DEVICE_CAMERA))
            sn = ReadStringFeature("DeviceSerialNumber");
        return KeepText(sn);
    }
    // Larger than the kSerialLength bytes read, so a serial that fills the whole register still
    // ends in a zero.
    char text[65] = {0};
    ReadRegister(kSerialRegister, text, kSerialLength);
    return KeepText(text);
}

// Writes a fixed block of kSerialLength bytes: a shorter serial is padded with zeros, a longer one
// is cut, and a null pointer writes zeros only. The result is true only if each register write
// succeeded.
bool GenIDeviceCore::WriteSN(char* serial)
{
    const size_t length = serial ? std::strlen(serial) : 0;
    qCDebug(lcDeviceCore, "size:%d", static_cast<int>(length));
    // The serial number may be shorter than the 16 bytes written.
    char bytes[kSerialLength] = {0};
    // The minimum keeps the copy inside the block; the bytes after a short serial keep their zeros
    // and so overwrite what is left of a longer old one.
    if (serial)
        std::memcpy(bytes, serial, std::min<size_t>(length, kSerialLength));
    if (GetIntInfo(kInfoTransport) == kTransportGigE) {
        bool ok = true;
        // Register i takes bytes 4*i to 4*i+3, so the third one gets bytes 8 to 11. The write
        // comes before "&& ok", so a failure does not stop the later pieces from being written.
        for (int i = 0; i < 4; ++i)
            ok = WriterRegister(kGigESerialRegisters[i], bytes + 4 * i, 4) && ok;
        return ok;
    }
    return WriterRegister(kSerialRegister, bytes, kSerialLength);
}

bool GenIDeviceCore::SetWorkingTime(quint64)
{
    // The argument is unnamed and plays no part: whatever is passed, the feature is written as 0.
    qCDebug(lcDeviceCore, "GenIDeviceCore::SetWorkingTime");
    return SetElementValue("DeviceFactoryWorkTime", 0);
}

void GenIDeviceCore::ResetAll()
{
    // UserSetLoad acts on the set that the selector points to, so the selector has to be written
    // first; otherwise whichever set was selected before would be loaded.
    SetElementValue("UserSetSelector", 0);
    SetElementValue("UserSetLoad", 1);
}

// ---- resolution and binning ------------------------------------------------------------

void GenIDeviceCore::GetResolutionList(std::vector<char*>& list) { GetElementList(list, GetResolutionNodeName()); }
int GenIDeviceCore::GetResolution() { return static_cast<int>(ReadInteger(GetResolutionNodeName())); }
void GenIDeviceCore::SetResolution(int index) { SetIfChanged(GetResolutionNodeName(), index); }

void GenIDeviceCore::GetBinningList(std::vector<char*>& list) { GetElementList(list, GetBinningNodeName()); }
// The value also serves as a shift count in GetMaxWidth and GetMaxHeight: 0 stands for full size,
// 1 for half, 2 for a quarter.
int GenIDeviceCore::GetBinning() { return static_cast<int>(ReadInteger(GetBinningNodeName())); }
int GenIDeviceCore::GetBinningCount() { return GetElementValueCount(GetBinningNodeName()); }
char* GenIDeviceCore::GetBinningString() { return GetGenICamElementString(GetBinningNodeName()); }
void GenIDeviceCore::SetBinning(int index) { SetElementValue(GetBinningNodeName(), index); }
// Deliberately empty body: a call leaves the current binning as it is.
void GenIDeviceCore::SetDefaultBinning() {}

bool GenIDeviceCore::IsSupportBinningType() { return IsSupport(GetBinningTypeNodeName(), HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetBinningTypeList(std::vector<char*>& list) { GetElementList(list, GetBinningTypeNodeName()); }
int GenIDeviceCore::GetBinningType() { return static_cast<int>(ReadInteger(GetBinningTypeNodeName())); }
char* GenIDeviceCore::GetBinningTypeString() { return GetGenICamElementString(GetBinningTypeNodeName()); }
void GenIDeviceCore::SetBinningType(int type) { SetIfChanged(GetBinningTypeNodeName(), type); }

bool GenIDeviceCore::IsSupportBinningAver() { return IsSupport("BinningAver", HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::IsSupportBinningHorizontal() { return IsSupport("BinningHorizontal", HLXML_DEVICE_CAMERA); }
bool GenIDeviceCore::IsSupportBinningVertical() { return IsSupport("BinningVertical", HLXML_DEVICE_CAMERA); }

// ---- image size and region of interest ------------------------------------------------------

int GenIDeviceCore::GetWidth(int) { return static_cast<int>(ReadInteger(GetWidthNodeName())); }
int GenIDeviceCore::GetHeight(int) { return static_cast<int>(ReadInteger(GetHeightNodeName())); }

// Prefers the camera's own maximum and otherwise derives it from the sensor size and the binning.
int GenIDeviceCore::GetMaxWidth()
{
    const char* name = GetMaxWidthNodeName();
    if (IsSupport(name, HLXML_DEVICE_CAMERA))
        return static_cast<int>(ReadInteger(name));
    const int binning = GetBinning();
    // A sensor 6000 pixels wide at binning 2 gives 6000 >> 2 = 1500. The range check keeps the
    // shift count valid; a binning outside 0 to 30 yields 0, which callers must not take for a
    // usable width.
    return (binning >= 0 && binning < 31) ? static_cast<int>(ReadInteger("SensorWidth") >> binning) : 0;
}

// Same fallback as GetMaxWidth, so both must treat the binning value alike: a sensor height of
// 4000 at binning 1 gives 2000.
int GenIDeviceCore::GetMaxHeight()
{
    const char* name = GetMaxHeightNodeName();
    if (IsSupport(name, HLXML_DEVICE_CAMERA))
        return static_cast<int>(ReadInteger(name));
    const int binning = GetBinning();
    return (binning >= 0 && binning < 31) ? static_cast<int>(ReadInteger("SensorHeight") >> binning) : 0;
}

int GenIDeviceCore::GetSensorWidth() { return static_cast<int>(ReadInteger("SensorWidth")); }
int GenIDeviceCore::GetSensorHeight() { return static_cast<int>(ReadInteger("SensorHeight")); }
void GenIDeviceCore::SetWidth(int width) { SetIfChanged(GetWidthNodeName(), width); }
void GenIDeviceCore::SetHeight(int height) { SetIfChanged(GetHeightNodeName(), height); }
bool GenIDeviceCore::IsSupportROI() { return true; }

// Reports the region as seen in the displayed image, which means turning the camera's offsets
// round when a mirror is on. Returns false only for a null pointer; failed feature reads are not
// reported.
bool GenIDeviceCore::GetROI(_tagHLCAM_ROI_ATTR* roi)
{
    if (!roi)
        return false;
    const bool mirrorX = GetHorizontalMirror();
    const bool mirrorY = GetVerticalMirror();
    const int maxW = static_cast<int>(ReadInteger(GetMaxWidthNodeName()));
    const int maxH = static_cast<int>(ReadInteger(GetMaxHeightNodeName()));
    const int x = static_cast<int>(ReadInteger(GetOffsetXNodeName()));
    const int y = static_cast<int>(ReadInteger(GetOffsetYNodeName()));
    const int w = static_cast<int>(ReadInteger(GetWidthNodeName()));
    const int h = static_cast<int>(ReadInteger(GetHeightNodeName()));
    roi->nHOffset = x;
    roi->nVOffset = y;
    roi->nWidth = w;
    roi->nHeight = h;
    // The full frame is reported as "region off". The test uses the camera's raw offsets, and both
    // are zero here, so no mirror conversion is needed before returning.
    if (x == 0 && y == 0 && w == maxW && h == maxH) {
        roi->bEnable = 0;
        return true;
    }
    roi->bEnable = 1;
    // With a maximum of 4000, an offset of 500 and a width of 1000, the mirrored offset is 4000 -
    // 500 - 1000 = 2500. The same formula applied to 2500 gives 500 again, which is why SetROI can
    // use it for the way back.
    if (mirrorX)
        roi->nHOffset = maxW - x - w;
    if (mirrorY)
        roi->nVOffset = maxH - y - h;
    return true;
}

// With the region off, the caller's structure is overwritten with the full frame. With it on, the
// structure stays as passed although the size written may be smaller, so call GetROI to learn what
// was set.
bool GenIDeviceCore::SetROI(_tagHLCAM_ROI_ATTR& roi)
{
    const int maxW = static_cast<int>(ReadInteger(GetMaxWidthNodeName()));
    const int maxH = static_cast<int>(ReadInteger(GetMaxHeightNodeName()));
    if (roi.bEnable == 0) {
        roi.nHOffset = 0;
        roi.nVOffset = 0;
        roi.nWidth = maxW;
        roi.nHeight = maxH;
        // The offsets go to zero before the size grows: offset and width together must fit the
        // maximum, so a full width would not fit beside an offset that is still in place.
        bool ok = SetIfChanged(GetOffsetXNodeName(), 0);
        ok = SetIfChanged(GetOffsetYNodeName(), 0) && ok;
        ok = SetIfChanged(GetWidthNodeName(), maxW) && ok;
        return SetIfChanged(GetHeightNodeName(), maxH) && ok;
    }
    // Width and height can have different steps, so each gets a grid of its own.
    const int gridW = SizeGrid(StepAsInteger(GetWidthNodeName()));
    const int gridH = SizeGrid(StepAsInteger(GetHeightNodeName()));
    // Rounds down so that the region never exceeds the one asked for: a width of 1003 on a grid of
    // 8 loses 1003 % 8 = 3 and becomes 1000.
    const int w = roi.nWidth - roi.nWidth % gridW;
    const int h = roi.nHeight - roi.nHeight % gridH;
    // The offsets come in the frame GetROI reports: with a mirror on, the
    // camera counts them from the other edge.
    int x = roi.nHOffset;
    int y = roi.nVOffset;
    // Uses the rounded width, so the offset matches the size that is really written. A region
    // reaching over the edge would turn negative and is held at 0: 4000 - 3500 - 1000 = -500
    // becomes 0.
    if (GetHorizontalMirror())
        x = std::max(0, maxW - x - w);
    if (GetVerticalMirror())
        y = std::max(0, maxH - y - h);
    // Coming from the full frame, the size has to shrink before an offset other than zero fits.
    // Each write is tried even after a failed one, and one failure makes the result false.
    bool ok = SetIfChanged(GetWidthNodeName(), w);
    ok = SetIfChanged(GetHeightNodeName(), h) && ok;
    ok = SetIfChanged(GetOffsetXNodeName(), x) && ok;
    return SetIfChanged(GetOffsetYNodeName(), y) && ok;
}

// Takes the values as the camera counts them: unlike the overload with the structure, it neither
// rounds the size to a grid nor converts offsets for a mirror, and failures are not reported.
void GenIDeviceCore::SetROI(int x, int y, int width, int height)
{
    SetIfChanged(GetOffsetXNodeName(), x);
    SetIfChanged(GetOffsetYNodeName(), y);
    SetIfChanged(GetWidthNodeName(), width);
    SetIfChanged(GetHeightNodeName(), height);
}

// GetROI and SetROI both ask this to decide from which edge the offsets count, so a region read
// under one mirror setting should not be written back under another.
bool GenIDeviceCore::GetHorizontalMirror() { return ReadInteger(GetHorizontalMirrorNodeName()) != 0; }
void GenIDeviceCore::SetHorizontalMirror(bool on) { SetIfChanged(GetHorizontalMirrorNodeName(), on ? 1 : 0); }
bool GenIDeviceCore::GetVerticalMirror() { return ReadInteger(GetVerticalMirrorNodeName()) != 0; }
void GenIDeviceCore::SetVerticalMirror(bool on) { SetIfChanged(GetVerticalMirrorNodeName(), on ? 1 : 0); }

// ---- sensor and image modes --------------------------------------------------------------------

bool GenIDeviceCore::IsSupportImageMode() { return IsSupport(GetImageModeNodeName(), HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetImageModeList(std::vector<char*>& list) { GetElementList(list, GetImageModeNodeName()); }
int GenIDeviceCore::GetImageMode() { return static_cast<int>(ReadInteger(GetImageModeNodeName())); }
char* GenIDeviceCore::GetImageModeString() { return GetGenICamElementString(GetImageModeNodeName()); }
void GenIDeviceCore::SetImageMode(int mode) { SetIfChanged(GetImageModeNodeName(), mode); }

int GenIDeviceCore::GetImageSelect() { return static_cast<int>(ReadInteger("ImageSelect")); }
char* GenIDeviceCore::GetImageSelectString() { return GetGenICamElementString("ImageSelect"); }
void GenIDeviceCore::SetImageSelect(int select) { SetIfChanged("ImageSelect", select); }

bool GenIDeviceCore::IsSupportSensorMode() { return IsSupport(GetSensorModeNodeName(), HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetSensorModeList(std::vector<char*>& list) { GetElementList(list, GetSensorModeNodeName()); }
int GenIDeviceCore::GetSensorModeCount() { return GetElementValueCount(GetSensorModeNodeName()); }
int GenIDeviceCore::GetSensorMode() { return static_cast<int>(ReadInteger(GetSensorModeNodeName())); }
char* GenIDeviceCore::GetSensorModeString() { return GetGenICamElementString(GetSensorModeNodeName()); }
void GenIDeviceCore::SetSensorMode(int mode) { SetIfChanged(GetSensorModeNodeName(), mode); }

bool GenIDeviceCore::IsSupportShutter() { return IsSupport(GetShutterNodeName(), HLXML_DEVICE_CAMERA); }
int GenIDeviceCore::GetShutter() { return static_cast<int>(ReadInteger(GetShutterNodeName())); }
char* GenIDeviceCore::GetShutterString() { return GetGenICamElementString(GetShutterNodeName()); }
void GenIDeviceCore::SetShutter(int shutter) { SetElementValue(GetShutterNodeName(), shutter); }

bool GenIDeviceCore::IsSupportPixelFormat() { return IsSupport(GetPixelFormatNodeName(), HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetPixelFormatList(std::vector<char*>& list) { GetElementList(list, GetPixelFormatNodeName()); }
int GenIDeviceCore::GetPixelFormat() { return static_cast<int>(ReadInteger(GetPixelFormatNodeName())); }
char* GenIDeviceCore::GetPixelFormatString() { return GetGenICamElementString(GetPixelFormatNodeName()); }
// The index is the value of the pixel format feature, so SetPixelFormat changes what this returns.
int GenIDeviceCore::GetBitOfDepthIndex() { return GetPixelFormat(); }
void GenIDeviceCore::SetPixelFormat(int format) { SetIfChanged(GetPixelFormatNodeName(), format); }

bool GenIDeviceCore::IsSupportPixelSize() { return IsSupport(GetPixelSizeNodeName(), HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetPixelSizeList(std::vector<char*>& list) { GetElementList(list, GetPixelSizeNodeName()); }
int GenIDeviceCore::GetPixelSize() { return static_cast<int>(ReadInteger(GetPixelSizeNodeName())); }
char* GenIDeviceCore::GetPixelSizeString() { return GetGenICamElementString(GetPixelSizeNodeName()); }
void GenIDeviceCore::SetPixelSize(int size) { SetIfChanged(GetPixelSizeNodeName(), size); }

// ---- exposure --------------------------------------------------------------------------------------

bool GenIDeviceCore::IsSupportAutoExposure() { return IsSupport("ExposureAuto", HLXML_DEVICE_CAMERA); }
int GenIDeviceCore::GetAutoExposure() { return static_cast<int>(ReadInteger("ExposureAuto")); }
void GenIDeviceCore::SetAutoExposure(int mode) { SetIfChanged("ExposureAuto", mode); }

// The feature counts in microseconds while the interface uses milliseconds: 12500 is returned as
// 12.5.
double GenIDeviceCore::GetExposureTime() { return double(ReadInteger(GetExposureTimeNodeName())) / 1000.0; }

void GenIDeviceCore::SetExposureTime(double ms)
{
    // The cast drops fractions of a microsecond instead of rounding: 0.0127 ms becomes 12.
    SetIfChanged(GetExposureTimeNodeName(), static_cast<qint64>(ms * 1000.0));
}

double GenIDeviceCore::GetMinExposureTime() { return MinimumAsDouble(GetExposureTimeNodeName()) / 1000; }
double GenIDeviceCore::GetMaxExposureTime() { return double(MaximumAsInteger(GetExposureTimeNodeName())) / 1000.0; }
// The step is scaled like the time itself, so a step of 10 microseconds is returned as 0.01 ms.
double GenIDeviceCore::GetExposureTimeStep() { return StepAsInteger(GetExposureTimeNodeName()) / 1000.0; }

void GenIDeviceCore::GetExposureTimeRange(double& min, double& max)
{
    // Goes through the two getters so that the bounds stay in milliseconds, the unit
    // SetExposureTime expects.
    min = GetMinExposureTime();
    max = GetMaxExposureTime();
}

bool GenIDeviceCore::IsSupportAutoTargetGray() { return IsSupport(GetAutoTargetGrayNodeName(), HLXML_DEVICE_CAMERA); }
// The dB helper serves here as a plain floating-point read. No factor is applied in the getter,
// the setter or the range, so all three share the feature's own unit.
double GenIDeviceCore::GetAutoTargetGray() { return GetElementdBValue(GetAutoTargetGrayNodeName()); }

void GenIDeviceCore::GetAutoTargetGrayRange(double& min, double& max)
{
    min = MinimumAsDouble(GetAutoTargetGrayNodeName());
    max = MaximumAsDouble(GetAutoTargetGrayNodeName());
}

void GenIDeviceCore::SetAutoTargetGray(double value) { SetElementdBValue(GetAutoTargetGrayNodeName(), value); }

bool GenIDeviceCore::IsSupportPixelRatio() { return IsSupport(GetPixelRatioNodeName(), HLXML_DEVICE_CAMERA); }
double GenIDeviceCore::GetPixelRatio() { return GetElementdBValue(GetPixelRatioNodeName()); }

void GenIDeviceCore::GetPixelRatioRange(double& min, double& max)
{
    min = MinimumAsDouble(GetPixelRatioNodeName());
    max = MaximumAsDouble(GetPixelRatioNodeName());
}

void GenIDeviceCore::SetPixelRatio(double value) { SetElementdBValue(GetPixelRatioNodeName(), value); }

// ---- gain -------------------------------------------------------------------------------------------

bool GenIDeviceCore::IsSupportGlobalGain() { return IsSupport("Gain", HLXML_DEVICE_CAMERA); }
// Gains are passed around in tenths of a dB, so 2.4 dB is returned as about 24. The small addition
// guards callers that cut the value to an integer: a product of 23.99999 becomes 24.00004 and
// yields 24, not 23.
double GenIDeviceCore::GetGlobalGain() { return GetElementdBValue("Gain") * 10 + 0.00005; }

void GenIDeviceCore::GetGlobalGainRange(double& min, double& max)
{
    // The bounds carry the same factor of 10 as GetGlobalGain, but not its small addition.
    min = MinimumAsDouble("Gain") * 10;
    max = double(MaximumAsInteger("Gain")) * 10;
}

// GetGainModeNodeName may return null, and a std::string must not be built from a null pointer,
// hence the test before the name is copied.
void GenIDeviceCore::SetGlobalGain(double gain)
{
    // A separate gain-mode feature takes the value as its mode; where the
    // only gain feature is "Gain" itself (or a float), the value is a gain
    // in tenths of a dB.
    const std::string mode = GetGainModeNodeName() ? GetGainModeNodeName() : "";
    _tagHLCAM_ELEMENT e;
    std::string copy;
    // All three conditions must hold for the mode path; if the attributes cannot be read, control
    // falls through to "Gain". A value of 3 thus selects mode 3 on a camera with a separate
    // enumeration, but means 0.3 dB on one without.
    if (mode != "Gain" && ReadAttributes(mode.c_str(), e, copy) && e.nType != HLCAM_ELEM_FLOAT) {
        SetGainMode(static_cast<int>(gain));
        return;
    }
    // Undoes the factor of GetGlobalGain: 24 is written as 2.4 dB.
    SetElementdBValue("Gain", gain / 10);
}

// Shows the entry's text when the gain mode is an enumeration, otherwise the gain in dB with one
// decimal.
char* GenIDeviceCore::GetGlobalGainText()
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (ReadAttributes(GetGainModeNodeName(), e, copy) && e.nType == HLCAM_ELEM_ENUMERATION)
        return GetGainModeString();
    // Dividing by 10 returns to dB, and the small addition in GetGlobalGain vanishes in the
    // rounding: 24.00005 / 10 is printed as "2.4".
    return KeepSlotText("GlobalGainText", QString::asprintf("%.1f", GetGlobalGain() / 10).toStdString());
}

int GenIDeviceCore::GetGainMode() { return static_cast<int>(ReadInteger(GetGainModeNodeName())); }
int GenIDeviceCore::GetGainModeCount() { return GetElementValueCount(GetGainModeNodeName()); }
char* GenIDeviceCore::GetGainModeString() { return GetGenICamElementString(GetGainModeNodeName()); }
void GenIDeviceCore::SetGainMode(int mode) { SetElementValue(GetGainModeNodeName(), mode); }

bool GenIDeviceCore::IsSupportAnalogGain() { return IsSupport("AnalogGain", HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetAnalogGainList(std::vector<char*>& list) { GetElementList(list, "AnalogGain"); }
int GenIDeviceCore::GetAnalogGain() { return static_cast<int>(ReadInteger("AnalogGain")); }
char* GenIDeviceCore::GetAnalogGainString() { return GetGenICamElementString("AnalogGain"); }
void GenIDeviceCore::GetAnalogGainRange(int& min, int& max) { IntegerRange("AnalogGain", min, max); }
void GenIDeviceCore::SetAnalogGain(int gain) { SetIfChanged("AnalogGain", gain); }

void GenIDeviceCore::SetAnalogGain(const char* gain)
{
    // SelectByText gets one callback that fills the list of texts and one that sets an index, so a
    // choice by text ends in the integer overload. The last argument is a printf format with one
    // place for a text.
    SelectByText(gain, [this](std::vector<char*>& l) { GetAnalogGainList(l); },
                 [this](int i) { SetAnalogGain(i); }, "SetAnalogGain %s failed");
}

bool GenIDeviceCore::IsSupportAnalogGainP2() { return IsSupport("AnalogGainP2", HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetAnalogGainP2List(std::vector<char*>& list) { GetElementList(list, "AnalogGainP2"); }
int GenIDeviceCore::GetAnalogGainP2() { return static_cast<int>(ReadInteger("AnalogGainP2")); }
char* GenIDeviceCore::GetAnalogGainP2String() { return GetGenICamElementString("AnalogGainP2"); }
void GenIDeviceCore::GetAnalogGainP2Range(int& min, int& max) { IntegerRange("AnalogGainP2", min, max); }
void GenIDeviceCore::SetAnalogGainP2(int gain) { SetIfChanged("AnalogGainP2", gain); }

void GenIDeviceCore::SetAnalogGainP2(const char* gain)
{
    // The list and the setter must name the same feature; otherwise a text would be looked up in
    // one gain and its index written to another.
    SelectByText(gain, [this](std::vector<char*>& l) { GetAnalogGainP2List(l); },
                 [this](int i) { SetAnalogGainP2(i); }, "SetAnalogGainP2 %s failed");
}

bool GenIDeviceCore::IsSupportDigitalGain() { return IsSupport("DigitalGain", HLXML_DEVICE_CAMERA); }
void GenIDeviceCore::GetDigitalGainList(std::vector<char*>& list) { GetElementList(list, "DigitalGain"); }
int GenIDeviceCore::GetDigitalGain() { return static_cast<int>(ReadInteger("DigitalGain")); }
char* GenIDeviceCore::GetDigitalGainString() { return GetGenICamElementString("DigitalGain"); }
void GenIDeviceCore::GetDigitalGainRange(int& min, int& max) { IntegerRange("DigitalGain", min, max); }
void GenIDeviceCore::SetDigitalGain(int gain) { SetIfChanged("DigitalGain", gain); }

void GenIDeviceCore::SetDigitalGain(const char* gain)
{
    SelectByText(gain, [this](std::vector<char*>& l) { GetDigitalGainList(l); },
                 [this](int i) { SetDigitalGain(i); }, "SetDigitalGain %s failed");
}

int GenIDeviceCore::GetMaxDigitalGain() { return static_cast<int>(MaximumAsInteger("DigitalGain")); }

int GenIDeviceCore::GetPGAHigh() { return static_cast<int>(ReadInteger("PGAHigh")); }
char* GenIDeviceCore::GetPGAHighString() { return GetGenICamElementString("PGAHigh"); }
void GenIDeviceCore::SetPGAHigh(int value) { SetIfChanged("PGAHigh", value); }
int GenIDeviceCore::GetPGALow() { return static_cast<int>(ReadInteger("PGALow")); }
char* GenIDeviceCore::GetPGALowString() { return GetGenICamElementString("PGALow"); }
void GenIDeviceCore::SetPGALow(int value) { SetIfChanged("PGALow", value); }

// ---- frame rate, trigger, time stamps ----------------------------------------------------------------

bool GenIDeviceCore::IsSupportFrameRate() { return IsSupport("AcquisitionFrameRate", HLXML_DEVICE_CAMERA); }

double GenIDeviceCore::GetFrameRate()
{
    // Prefers the separate current rate where the camera has one; otherwise the answer is the
    // value that SetFrameRate writes.
    return GetElementdBValue(IsSupport("CurrentFrameRate", HLXML_DEVICE_CAMERA) ? "CurrentFrameRate"
                                                                                 : "AcquisitionFrameRate");
}

void GenIDeviceCore::SetFrameRate(double fps) { SetElementdBValue("AcquisitionFrameRate", fps); }
double GenIDeviceCore::GetMaxFrameRate() { return GetElementdBValue("AcquisitionFrameRate"); }
bool GenIDeviceCore::IsSupportFrameRateMode() { return IsSupport("FrameRateMode", HLXML_DEVICE_CAMERA); }

void GenIDeviceCore::SetTriggerMode(int mode, int edge, int exposure, int delay)
{
    if (mode == ReadInteger("TrigMode"))
        return;
    // The caller's numbers are not all the camera's: 0 and 1 are passed on as they are, while 4 is
    // written as 2. Only mode 1 uses the edge, exposure and delay arguments.
    switch (mode) {
    case 0:
        SetIfChanged("TrigMode", 0);
        break;
    case 1:
        SetIfChanged("TrigMode", 1);
        SetIfChanged("TrigEdge", edge);
        SetIfChanged("TrigExpType", exposure);
        // The space and the "(us)" belong to the feature names and must be kept to the letter.
        // Both delays get the same value, in microseconds.
        SetIfChanged("TrigDelay1 (us)", delay);
        SetIfChanged("TrigDelay2 (us)", delay);
        break;
    case 4:  // software trigger
        SetIfChanged("TrigMode", 2);
        break;
    // Any other mode writes nothing, and the caller gets no sign of it.
    default:
        break;
    }
}

// Streaming is trigger mode 0. The name comes from GetTriggerModeNodeName, whereas SetTriggerMode
// writes to the fixed name "TrigMode".
void GenIDeviceCore::SetStreamMode() { SetElementValue(GetTriggerModeNodeName(), 0); }

// Time stamps can come by either of two routes: the standard chunk data switch or a separate time
// stamp feature. One of them is enough.
bool GenIDeviceCore::IsSupportTimeStamp()
{
    return IsSupport("ChunkModeActive", HLXML_DEVICE_CAMERA) || IsSupport(GetTimeStampNodeName(), HLXML_DEVICE_CAMERA);
}

int GenIDeviceCore::GetTimeStampEnable()
{
    // Makes the same choice as SetTimeStampEnable, chunk mode first. The two must agree, or on a
    // camera with both features the state read would not be the one that was set.
    return GetElementValue(IsSupport("ChunkModeActive", HLXML_DEVICE_CAMERA) ? "ChunkModeActive"
                                                                              : GetTimeStampNodeName());
}

void GenIDeviceCore::SetTimeStampEnable(bool on)
{
    // Where both features exist, only the chunk switch is written and the other keeps its value.
    SetElementValue(IsSupport("ChunkModeActive", HLXML_DEVICE_CAMERA) ? "ChunkModeActive" : GetTimeStampNodeName(),
                    on ? 1 : 0);
}

bool GenIDeviceCore::IsSupportCloseTimeStamp() { return IsSupportTimeStamp(); }
