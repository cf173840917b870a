// Operations on a raw SDK handle, used before a camera object exists, and
// the SDK's process-wide configuration calls.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include <QMutexLocker>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kInfoProduct;
using DeviceCoreSdkIds::kProductGigE;
using DeviceCoreSdkIds::kProductCoaXPress;
// Read by GetGenICamPID only when the product id node gives no value.
constexpr quint64 kProductIdRegister = 0x80000;

// Shared body of the integer info queries. A negative extra leaves nExtra at zero, and value is
// written only on success. The mutex covers just the SDK call, so it is free again before the
// result is examined.
bool ReadInfo(_tagHLCAM* handle, int id, int extra, QMutex& mutex, int& value)
{
    _tagHLCAM_DEV_INFO info{};
    info.nID = id;
    if (extra >= 0)
        info.nExtra = extra;
    int ret;
    {
        QMutexLocker lock(&mutex);
        ret = HLCAM_Dev_GetInfo(handle, &info);
    }
    if (ret != 1)
        return false;
    value = info.nValue;
    return true;
}
}

// Returns 0 on failure, so a caller cannot tell a failed read from a real 0.
int DeviceCore::GetIntInfo(_tagHLCAM* handle, int id, int extra)
{
    int value = 0;
    if (!ReadInfo(handle, id, extra, SdkMutex(), value))
        return 0;
    return value;
}

int DeviceCore::GetPID(_tagHLCAM* handle)
{
    return GetIntInfo(handle, kInfoProduct, -1);
}

// Asks the SDK again on each call. A failed read gives 0 and therefore false, here and in
// IsCXPCamera.
bool DeviceCore::IsGigECamera(_tagHLCAM* handle)
{
    return GetIntInfo(handle, kInfoProduct, -1) == kProductGigE;
}

bool DeviceCore::IsCXPCamera(_tagHLCAM* handle)
{
    return GetIntInfo(handle, kInfoProduct, -1) == kProductCoaXPress;
}

// Tries the named node first and the register second, and returns 0 when both fail. The attribute
// call must succeed before the value is requested.
int DeviceCore::GetGenICamPID(_tagHLCAM* handle)
{
    static const char kNode[] = "HalDeviceProductID";
    _tagHLCAM_ELEMENT element{};
    element.pName = kNode;
    element.nType = 7;
    if (HLCAM_GenICam_ElementAttr(handle, &element, kNode, HLXML_DEVICE_CAMERA) == 1
        && HLCAM_GenICam_GetElementValue(handle, &element, HLXML_DEVICE_CAMERA) == 1) {
        const int value = static_cast<int>(element.vValue.n);
        qCDebug(lcDeviceCore, "GetGenICamPID from HalDeviceProductID: %0X", static_cast<unsigned>(value));
        return value;
    }
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (HLCAM_GenICam_GetRegisterValue(handle, reinterpret_cast<char*>(bytes), kProductIdRegister, 4) != 1)
        return 0;
    // The register arrives with its high byte first and only the low 16 bits are kept: bytes 00 00
    // E4 1A give 0xE41A.
    return bytes[2] << 8 | bytes[3];
}

// Reads four bytes, high byte first, and leaves value untouched on failure.
bool DeviceCore::ReadRegister(_tagHLCAM* handle, quint64 address, int& value)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (HLCAM_GenICam_GetRegisterValue(handle, reinterpret_cast<char*>(bytes), address, 4) != 1)
        return false;
    // The bytes are widened to quint32 before shifting, because a top byte of 0x80 or more shifted
    // by 24 would not fit a signed int. Bytes 00 01 02 03 give 0x10203.
    value = static_cast<int>(quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16
                             | quint32(bytes[2]) << 8 | quint32(bytes[3]));
    return true;
}

void DeviceCore::SetCameraType(int types)
{
    HLCAM_Api_Config(0, types);
}

void DeviceCore::SetNeutralVersion()
{
    HLCAM_Api_Config(1, 1);
}

bool DeviceCore::IsGenICamCommandDone()
{
    return HLCAM_Api_Config(2, 0) == 1;
}

// Returns the raw SDK result, whereas SetApiConfig makes the same call and reduces the result to
// success or failure.
int DeviceCore::GetApiConfig(int item, int value)
{
    return HLCAM_Api_Config(item, value);
}

bool DeviceCore::SetApiConfig(int item, int value)
{
    return HLCAM_Api_Config(item, value) == 1;
}

// InitCamera reads this value, so it takes effect there only if set before the cameras are opened.
void DeviceCore::SetApplyType(int type)
{
    applyType = type;
}

bool DeviceCore::IsFactoryTest()
{
    return applyType == 1;
}
