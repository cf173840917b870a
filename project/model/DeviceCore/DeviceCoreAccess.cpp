// Generic access to the SDK's numbered capabilities, properties and vendor
// properties.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include <QMutexLocker>
#include "DeviceCoreSdkIds.h"

#include <cmath>

namespace {
using DeviceCoreSdkIds::kAutoWhiteBalanceCapa;
// Wraps the numbered SDK calls so that callers get plain values instead of status codes, where a
// return of 1 means success. The Read helpers hold SdkMutex for a single call and touch the
// caller's variable only on success; the value getters build on them and turn a failure into 0.
// Attribute getters go through one static helper per kind, which yields zeros on failure.
// Capability and property setters report accepted values through log signals, while vendor writes
// emit none.
constexpr int kAutoExposureCapa = 3;
// Counts the terminating zero, so a text holds at most 63 characters.
constexpr int kTextSize = 64;
}

// ---- capabilities -----------------------------------------------------------

bool DeviceCore::ReadCapa(int id, int& value)
{
    // The SDK writes into a local first, so a failed read leaves the caller's value as it was.
    int v = 0;
    int ret;
    {
        QMutexLocker lock(&SdkMutex());
        ret = HLCAM_Capa_GetValue(handle, id, &v);
    }
    if (ret != 1)
        return false;
    value = v;
    return true;
}

bool DeviceCore::GetCapaAttr(_tagHLCAM_CAPA_ATTR* attr)
{
    if (!attr)
        return false;
    return HLCAM_Capa_GetAttr(handle, attr) == 1;
}

// A result of 0 can mean either a real 0 or a failed read; ReadCapa tells the two apart.
int DeviceCore::GetCapaValue(int id)
{
    int value = 0;
    if (!ReadCapa(id, value))
        return 0;
    return value;
}

bool DeviceCore::IsSupportCapa(int id)
{
    int value = 0;
    return HLCAM_Capa_GetValue(handle, id, &value) == 1;
}

// Outside the applyType 1 path, this reads the current value, skips a write that would change
// nothing, writes, and then signals the log. A value that was accepted but could not be read
// beforehand is not logged.
void DeviceCore::SetCapaValue(int id, int value)
{
    if (applyType == 1) {
        // Factory test: written as given, without comparison and log.
        QMutexLocker lock(&SdkMutex());
        HLCAM_Capa_SetValue(handle, id, value);
        return;
    }
    int current = 0;
    const bool readable = ReadCapa(id, current);
    // Auto exposure and auto white balance are written even when the camera already reports the
    // requested value; other capabilities skip the redundant write and its log entry.
    if (current == value && id != kAutoExposureCapa && id != kAutoWhiteBalanceCapa)
        return;
    int ret;
    {
        // The lock covers only the write and is released before the signal below, so directly
        // connected slots do not run under it.
        QMutexLocker lock(&SdkMutex());
        ret = HLCAM_Capa_SetValue(handle, id, value);
    }
    // Only a value the camera took goes to the camera log.
    if (ret == 1 && readable)
        emit signalAddCapabilityLog(id, value);
    else if (ret != 1)
        qCDebug(lcDeviceCore) << "SetCapaValue" << id << value << "refused:" << Qt::hex << ret;
}

// Fetches the attributes for the single-field getters below. nID must be set before the query
// because it selects the capability.
static _tagHLCAM_CAPA_ATTR CapaAttrOf(DeviceCore* camera, int id)
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = id;
    if (!camera->GetCapaAttr(&attr)) {
        // Clears whatever a failed query may have left behind, so the getters report 0 for
        // minimum, maximum, default and step.
        attr = _tagHLCAM_CAPA_ATTR{};
        attr.nID = id;
    }
    return attr;
}

// Both limits come from the same query, so they belong together; a failed query gives 0 and 0.
void DeviceCore::GetCapaRange(int id, int& min, int& max)
{
    const _tagHLCAM_CAPA_ATTR attr = CapaAttrOf(this, id);
    min = attr.nMin;
    max = attr.nMax;
}

int DeviceCore::GetCapaMinValue(int id)
{
    return CapaAttrOf(this, id).nMin;
}

int DeviceCore::GetCapaMaxValue(int id)
{
    return CapaAttrOf(this, id).nMax;
}

int DeviceCore::GetCapaDefaultValue(int id)
{
    return CapaAttrOf(this, id).nDef;
}

int DeviceCore::GetCapaStep(int id)
{
    return CapaAttrOf(this, id).nStep;
}

// Both ends are included, so a range of 0 to 3 gives 4. The query is made here rather than through
// CapaAttrOf, whose zeros on failure would count as one value (0 - 0 + 1).
int DeviceCore::GetCapaCount(int id)
{
    // A capability the camera lacks has no values.
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = id;
    if (!GetCapaAttr(&attr) || attr.nMax < attr.nMin)
        return 0;
    return attr.nMax - attr.nMin + 1;
}

// Entry i holds the text of value nMin + i, up to kMaxListedValues entries. If the attributes
// cannot be read, the list keeps its old content; otherwise it is replaced.
void DeviceCore::GetCapaTextList(std::vector<char*>& list, int id)
{
    _tagHLCAM_CAPA_ATTR attr{};
    attr.nID = id;
    if (!GetCapaAttr(&attr))
        return;
    list.clear();
    // Widened before the subtraction, because the span of two ints can exceed an int.
    const long long count = static_cast<long long>(attr.nMax) - attr.nMin + 1;
    if (count > kMaxListedValues)
        qCWarning(lcDeviceCore, "capability %d: %lld values, only the first %d listed", id, count,
                  kMaxListedValues);
    // The counter is wider than int so that it can step past an nMax equal to the largest int and
    // end the loop.
    for (long long v = attr.nMin; v <= attr.nMax && static_cast<int>(list.size()) < kMaxListedValues; ++v) {
        char text[kTextSize] = {0};
        HLCAM_Capa_GetValueText(handle, id, static_cast<int>(v), text, kTextSize);
        text[kTextSize - 1] = 0;
        // An entry is added whatever the text call returned, which keeps positions matched to
        // values. The buffer ends with this pass, so the list must hold the pointer from KeepText,
        // not the buffer's own.
        list.push_back(KeepText(text, kTextSize - 1));
    }
}

// ---- properties ---------------------------------------------------------------

bool DeviceCore::ReadProp(int id, int channel, double& value)
{
    double v = 0.0;
    int ret;
    {
        QMutexLocker lock(&SdkMutex());
        ret = HLCAM_Prop_GetValue(handle, id, &v, channel);
    }
    if (ret != 1)
        return false;
    value = v;
    return true;
}

bool DeviceCore::GetPropAttr(_tagHLCAM_PROP_ATTR* attr)
{
    if (!attr)
        return false;
    return HLCAM_Prop_GetAttr(handle, attr) == 1;
}

double DeviceCore::GetPropValue(int id, int channel)
{
    double value = 0.0;
    if (!ReadProp(id, channel, value))
        return 0.0;
    return value;
}

bool DeviceCore::IsSupportProp(int id)
{
    double value = 0.0;
    return HLCAM_Prop_GetValue(handle, id, &value, 0) == 1;
}

// Unlike SetCapaValue, this does not compare with the current value, so writing an unchanged value
// still reaches the SDK. Nothing is written or logged if the property cannot be read on channel 0.
void DeviceCore::SetPropValue(int id, double value, int channel)
{
    if (!IsSupportProp(id))
        return;
    // A camera that is not a colour camera is always written on channel 0. A call with channel 3
    // then writes channel 0 but is logged with 3.
    const int writeChannel = IsColorCamera() ? channel : 0;
    int ret;
    {
        QMutexLocker lock(&SdkMutex());
        ret = HLCAM_Prop_SetValue(handle, id, value, writeChannel);
    }
    // The log keeps the caller's channel; only a value the camera took is logged.
    if (ret == 1)
        emit signalAddPropertyLog(id, value, channel);
    else
        qCDebug(lcDeviceCore) << "SetPropValue" << id << value << channel << "refused:" << Qt::hex << ret;
}

// Property counterpart of CapaAttrOf: the id and channel select the query, and a failure leaves
// zeros in all other fields.
static _tagHLCAM_PROP_ATTR PropAttrOf(DeviceCore* camera, int id, int channel)
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = id;
    attr.nChannel = channel;
    if (!camera->GetPropAttr(&attr)) {
        attr = _tagHLCAM_PROP_ATTR{};
        attr.nID = id;
        attr.nChannel = channel;
    }
    return attr;
}

void DeviceCore::GetPropRange(int id, double& min, double& max, int channel)
{
    const _tagHLCAM_PROP_ATTR attr = PropAttrOf(this, id, channel);
    min = attr.dMin;
    max = attr.dMax;
}

double DeviceCore::GetPropMinValue(int id, int channel)
{
    return PropAttrOf(this, id, channel).dMin;
}

double DeviceCore::GetPropMaxValue(int id, int channel)
{
    return PropAttrOf(this, id, channel).dMax;
}

double DeviceCore::GetPropDefaultValue(int id, int channel)
{
    return PropAttrOf(this, id, channel).dDef;
}

double DeviceCore::GetPropStep(int id, int channel)
{
    return PropAttrOf(this, id, channel).dStep;
}

double DeviceCore::GetPropStepValue(int id, int channel)
{
    return GetPropStep(id, channel);
}

// A failed attribute query leaves the list untouched, while an unusable range leaves it empty,
// because the clear comes in between.
void DeviceCore::GetPropTextList(std::vector<char*>& list, int id)
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = id;
    attr.nChannel = 0;
    if (!GetPropAttr(&attr))
        return;
    list.clear();
    // One text per whole value from the minimum (truncated) to the maximum,
    // at most kMaxListedValues of them; a range that is not a number lists nothing.
    if (!(attr.dMin <= attr.dMax) || !(std::fabs(attr.dMin) < 9.0e15))
        return;
    // Truncation goes toward zero: a range of 0.5 to 3.2 lists 0, 1, 2 and 3, and a minimum of
    // -1.5 starts at -1.
    const double first = std::trunc(attr.dMin);
    if (attr.dMax - first + 1.0 > kMaxListedValues)
        qCWarning(lcDeviceCore, "property %d: range [%g, %g] too wide, only the first %d values listed", id,
                  attr.dMin, attr.dMax, kMaxListedValues);
    for (double v = first; v <= attr.dMax && static_cast<int>(list.size()) < kMaxListedValues; v += 1.0) {
        char text[kTextSize] = {0};
        HLCAM_Prop_GetValueText(handle, id, v, text, kTextSize);
        text[kTextSize - 1] = 0;
        list.push_back(KeepText(text, kTextSize - 1));
    }
}

// ---- vendor properties -----------------------------------------------------------

bool DeviceCore::ReadVendorProp(int id, double& value)
{
    double v = 0.0;
    int ret;
    {
        QMutexLocker lock(&SdkMutex());
        ret = HLCAM_Vendor_Prop_GetValue(handle, id, &v, 0);
    }
    if (ret != 1)
        return false;
    value = v;
    return true;
}

// Support is judged by the attribute query, not by reading a value as IsSupportProp does.
bool DeviceCore::IsSupportVendorProp(int id)
{
    _tagHLCAM_PROP_ATTR attr{};
    attr.nID = id;
    attr.nChannel = 0;
    return HLCAM_Vendor_Prop_GetAttr(handle, &attr) == 1;
}

double DeviceCore::GetVendorPropValue(int id)
{
    double value = 0.0;
    if (!ReadVendorProp(id, value))
        return 0.0;
    return value;
}

// Drops the result; callers that need to know whether the value was accepted use
// WriteVendorPropValue.
void DeviceCore::SetVendorPropValue(int id, double value)
{
    WriteVendorPropValue(id, value);
}

bool DeviceCore::WriteVendorPropValue(int id, double value)
{
    QMutexLocker lock(&SdkMutex());
    return HLCAM_Vendor_Prop_SetValue(handle, id, value, 0) == 1;
}

void DeviceCore::SetDSNUBOffset(int id, double value)
{
    SetVendorPropValue(id, value);
}
