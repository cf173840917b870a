/*
 * Translates the general camera interface into reads and writes of named camera features, mostly
 * one feature per method, through helpers inherited from the base classes. The class adds no
 * fields, so a getter asks for the feature again at each call instead of returning a value stored
 * here. Three places do more than pass a value on: the binning text is assembled from two entries,
 * the sensor mode forces a pixel format, and the trigger settings are recoded. SetTrigger and
 * GetTrigger hold opposite halves of that recoding and have to be changed together.
 */
#include "Orvek3150DeviceCore.h"

#include <QString>

#include <cstring>
#include <string>

Orvek3150DeviceCore::Orvek3150DeviceCore(_tagHLCAM* handle) : CXPDeviceCore(handle) {}

// ---- geometry and binning ---------------------------------------------------------------

int Orvek3150DeviceCore::GetWidth(int) { return static_cast<int>(ReadInteger("WidthMax")); }
// As with the width, the index is ignored and the sensor maximum is returned, not the Height
// feature that SetROI changes.
int Orvek3150DeviceCore::GetHeight(int) { return static_cast<int>(ReadInteger("HeightMax")); }
bool Orvek3150DeviceCore::IsSupportResolution() { return false; }

char* Orvek3150DeviceCore::GetResolutionString()
{
    return KeepText(QString::asprintf("%dx%d", static_cast<int>(ReadInteger("WidthMax")),
                                      static_cast<int>(ReadInteger("HeightMax")))
                        .toStdString());
}

char* Orvek3150DeviceCore::GetBinningString()
{
    // Both axes have to read 0 for "BinOff"; if just one of them bins, the text is still put
    // together from both entries.
    if (ReadInteger("BinningHorizontal") == 0 && ReadInteger("BinningVertical") == 0)
        return KeepText("BinOff");
    const char* horizontal = GetGenICamElementString("BinningHorizontal");
    const char* vertical = GetGenICamElementString("BinningVertical");
    std::string h = horizontal ? horizontal : "";
    // Only the horizontal text loses its part up to the first X, while the vertical one keeps its
    // X as the separator. Entries "X2" and "X2" thus give "Bin2X2". A text without an X is used
    // whole, and a null entry counts as empty.
    const size_t x = h.find('X');
    if (x != std::string::npos)
        h = h.substr(x + 1);
    // Not cut to a fixed width: two-digit factors on both axes still fit.
    return KeepText("Bin" + h + (vertical ? vertical : ""));
}

bool Orvek3150DeviceCore::GetBinningAver() { return ReadInteger("BinningAver") != 0; }
void Orvek3150DeviceCore::SetBinningAver(bool on) { SetIfChanged("BinningAver", on ? 1 : 0); }
// The limit is the maximum of the Width feature itself, queried at the time of the call, and not
// the WidthMax value that GetWidth reports.
void Orvek3150DeviceCore::SetMaxWidth() { SetIfChanged("Width", MaximumAsInteger("Width")); }
void Orvek3150DeviceCore::SetMaxHeight() { SetIfChanged("Height", MaximumAsInteger("Height")); }

bool Orvek3150DeviceCore::GetROI(_tagHLCAM_ROI_ATTR* roi) { return GetPlainROI(roi); }

bool Orvek3150DeviceCore::SetROI(_tagHLCAM_ROI_ATTR& roi) { return SetPlainROI(roi); }

void Orvek3150DeviceCore::SetROI(int x, int y, int width, int height)
{
    SetIfChanged("OffsetX", x);
    SetIfChanged("Width", width);
    SetIfChanged("OffsetY", y);
    SetIfChanged("Height", height);
}

double Orvek3150DeviceCore::GetLineTime() { return -1.0; }

// ---- bit depth and modes -----------------------------------------------------------------

int Orvek3150DeviceCore::GetBitOfDepth()
{
    // Sensor mode 1 is 12 bits whatever the pixel format says, which agrees with SetSensorMode
    // selecting format 2 for it.
    if (GetSensorMode() == 1)
        return 12;
    switch (GetPixelFormat()) {
    case 0: return 8;
    case 1: return 10;
    default: return 12;
    }
}

void Orvek3150DeviceCore::SetSensorMode(int mode)
{
    if (mode == GetSensorMode())
        return;
    // Mode 1 needs pixel format 2, and mode + 1 is exactly that here because the branch runs for
    // mode 1 alone. The format is changed before the mode. Leaving mode 1 does not bring the
    // earlier format back.
    if (mode == 1 && GetPixelFormat() != 2)
        SetPixelFormat(mode + 1);
    SetIfChanged("SensorMode", mode);
}

int Orvek3150DeviceCore::GetDeviceModeCount()
{
    // The count is taken from the feature's list of entries, so it follows what the camera offers;
    // it is 0 when the list stays empty.
    std::vector<char*> entries;
    GetElementList(entries, "DeviceMode");
    return static_cast<int>(entries.size());
}

int Orvek3150DeviceCore::GetDeviceMode() { return static_cast<int>(ReadInteger("DeviceMode")); }
char* Orvek3150DeviceCore::GetDeviceModeString() { return GetGenICamElementString("DeviceMode"); }
void Orvek3150DeviceCore::SetDeviceMode(int mode) { SetIfChanged("DeviceMode", mode); }
int Orvek3150DeviceCore::GetSensorFrameCounter() { return static_cast<int>(ReadInteger("SensorFrameCounter")); }
int Orvek3150DeviceCore::GetCxpFrameCounter() { return static_cast<int>(ReadInteger("CxpFrameCounter")); }
double Orvek3150DeviceCore::GetFPGATemperature() { return GetElementdBValue("DeviceTemperature"); }
const char* Orvek3150DeviceCore::GetTimeStampNodeName() { return "TimestampEn"; }

// ---- exposure and frame rate ----------------------------------------------------------------

bool Orvek3150DeviceCore::GetExposureAttr(double& min, double& max, double& step)
{
    _tagHLCAM_ELEMENT e;
    std::string name;
    if (!ReadAttributes("ExposureTime", e, name))
        return false;
    // The element keeps its limits in a float or an integer member depending on its type, so the
    // type has to be checked before either is read.
    const bool isFloat = e.nType == HLCAM_ELEM_FLOAT;
    min = isFloat ? e.vMin.d : static_cast<double>(e.vMin.n);
    // The upper limit is widened by half of the fixed 0.001 step below, so a reported maximum of
    // 10 is returned as 10.0005. The lower limit is passed on unchanged.
    max = (isFloat ? e.vMax.d : static_cast<double>(e.vMax.n)) + 0.0005;
    step = 0.001;
    return true;
}

double Orvek3150DeviceCore::GetExposureTimeStep() { return StepAsInteger("ExposureTime"); }
double Orvek3150DeviceCore::GetMinExposureTime() { return MinimumAsDouble("ExposureTime"); }
double Orvek3150DeviceCore::GetMaxExposureTime() { return static_cast<double>(MaximumAsInteger("ExposureTime")); }
double Orvek3150DeviceCore::GetExposureTime() { return GetElementdBValue("ExposureTime"); }
void Orvek3150DeviceCore::SetExposureTime(double ms) { SetElementdBValue("ExposureTime", ms); }
bool Orvek3150DeviceCore::IsSupportFrameRate() { return true; }
double Orvek3150DeviceCore::GetFrameRate() { return GetElementdBValue("AcquisitionFrameRate"); }
// The maximum is read at each call, so a limit that changes later is not followed until this is
// called again.
void Orvek3150DeviceCore::SetMaxFrameRate() { SetFrameRate(MaximumAsDouble("AcquisitionFrameRate")); }
bool Orvek3150DeviceCore::GetFrameRateMode() { return ReadInteger("FrameRateMode") != 0; }
void Orvek3150DeviceCore::SetFrameRateMode(bool on) { SetIfChanged("FrameRateMode", on ? 1 : 0); }

// ---- other features --------------------------------------------------------------------------

bool Orvek3150DeviceCore::IsSupportLEDEnable()
{
    // Only the success of the read matters: a camera whose attributes for this feature cannot be
    // read counts as having no LED control. The element and the name are discarded.
    _tagHLCAM_ELEMENT e;
    std::string name;
    return ReadAttributes("DeviceIndicatorMode", e, name);
}

bool Orvek3150DeviceCore::GetLEDEnable() { return ReadInteger("DeviceIndicatorMode") != 0; }
void Orvek3150DeviceCore::SetLEDEnable(bool on) { SetIfChanged("DeviceIndicatorMode", on ? 1 : 0); }
bool Orvek3150DeviceCore::IsSupportTestImage() { return false; }
bool Orvek3150DeviceCore::GetHorizontalMirror() { return ReadInteger("ReverseX") != 0; }
void Orvek3150DeviceCore::SetHorizontalMirror(bool on) { SetIfChanged("ReverseX", on ? 1 : 0); }
bool Orvek3150DeviceCore::GetVerticalMirror() { return ReadInteger("ReverseY") != 0; }
void Orvek3150DeviceCore::SetVerticalMirror(bool on) { SetIfChanged("ReverseY", on ? 1 : 0); }

void Orvek3150DeviceCore::GetCoolingRange(double& min, double& max) { CoolOperationRange(min, max); }

void Orvek3150DeviceCore::SetCoolingTemperature(double target)
{
    // The cast drops the fraction toward zero, so -10.5 is requested as -10 and 4.9 as 4.
    SetIfChanged("CoolOperationTemperature", static_cast<qint64>(target));
}

bool Orvek3150DeviceCore::IsSupportDSNU() { return false; }

// ---- trigger ------------------------------------------------------------------------------------

bool Orvek3150DeviceCore::IsSupportTrigger() { return false; }

// Mode 0 turns the trigger off, mode 1 selects source 0, and every other mode selects source 1.
// The result is true in all cases and does not tell whether the camera accepted the settings.
bool Orvek3150DeviceCore::SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger)
{
    if (trigger.nTgrMode == 0) {
        SetIfChanged("TriggerMode", 0);
    } else if (trigger.nTgrMode == 1) {
        SetIfChanged("TriggerMode", 1);
        SetIfChanged("TriggerSource", 0);
        // Only this trigger mode honours nExpMode: a nonzero value becomes ExposureMode 2. The
        // branch below always uses ExposureMode 0.
        SetIfChanged("ExposureMode", trigger.nExpMode != 0 ? 2 : 0);
    } else {
        SetIfChanged("TriggerMode", 1);
        SetIfChanged("ExposureMode", 0);
        SetIfChanged("TriggerSource", 1);
    }
    // The edge numbering is reversed between the interface and the camera: edge 0 is activation 1,
    // and any other edge is activation 0. It is set even when the trigger is off.
    SetIfChanged("TriggerActivation", trigger.nEdgeMode == 0 ? 1 : 0);
    return true;
}

bool Orvek3150DeviceCore::GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger)
{
    if (!trigger)
        return false;
    const qint64 mode = ReadInteger("TriggerMode");
    const qint64 source = ReadInteger("TriggerSource");
    // With the trigger on, source 0 reads back as mode 1 and any other source as mode 4. A mode of
    // 2 given to SetTrigger therefore comes back as 4.
    trigger->nTgrMode = mode == 0 ? 0 : (source == 0 ? 1 : 4);
    // This undoes the reversal made in SetTrigger, so edges 0 and 1 survive a round trip.
    trigger->nEdgeMode = ReadInteger("TriggerActivation") == 0 ? 1 : 0;
    trigger->nExpMode = ReadInteger("ExposureMode") != 0 ? 1 : 0;
    return true;
}

bool Orvek3150DeviceCore::SoftwareTriggerSnap()
{
    SetIfChanged("TrigSoftwareSignal", 0);
    return true;
}

bool Orvek3150DeviceCore::IsSupportTriggerDelayTime() { return false; }
bool Orvek3150DeviceCore::IsSupportTriggerOut() { return false; }

bool Orvek3150DeviceCore::SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& out)
{
    // The values go to the camera without conversion or range checks, and GetTriggerOut reads the
    // same five features back into the same fields.
    SetIfChanged("TriggerOutSel", out.nTgrOutPort);
    SetIfChanged("TriggerOutMode", out.nTgrOutMode);
    SetIfChanged("TriggerOutInverter", out.nEdgeMode);
    SetIfChanged("TriggerOutDelay", out.nDelayTm);
    SetIfChanged("TriggerOutDuration", out.nWidth);
    return true;
}

bool Orvek3150DeviceCore::GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* out)
{
    if (!out)
        return false;
    out->nTgrOutPort = static_cast<int>(ReadInteger("TriggerOutSel"));
    out->nTgrOutMode = static_cast<int>(ReadInteger("TriggerOutMode"));
    out->nEdgeMode = static_cast<int>(ReadInteger("TriggerOutInverter"));
    out->nDelayTm = static_cast<int>(ReadInteger("TriggerOutDelay"));
    out->nWidth = static_cast<int>(ReadInteger("TriggerOutDuration"));
    return true;
}
