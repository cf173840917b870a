// Device information items, identity and link type.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include <QMutexLocker>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kInfoProduct;
using DeviceCoreSdkIds::kProductGigE;
using DeviceCoreSdkIds::kProductCoaXPress;
using DeviceCoreSdkIds::kInfoBitDepth;
// Item numbers placed in nID to choose what HLCAM_Dev_GetInfo reports. The remaining ones come
// from DeviceCoreSdkIds through the using lines above.
constexpr int kInfoBus = 1;
constexpr int kInfoVendorId = 2;
constexpr int kInfoSdkVersion = 4;
constexpr int kInfoFirmwareVersion = 5;
constexpr int kInfoTransferRate = 8;
constexpr int kInfoCameraName = 9;
constexpr int kInfoChannels = 12;
constexpr int kInfoBcd = 13;
constexpr int kInfoHighTemperatureAlarm = 14;
constexpr int kInfoUsbPort = 23;
constexpr int kInfoConnection = 24;
constexpr int kInfoBufferTotal = 25;
constexpr int kInfoBufferCurrent = 26;
constexpr int kInfoZeroTemperature = 29;
constexpr int kInfoPayloadSize = 33;

// Compared with GetPID(), not with the product item; IsBrisel5KRTSP() tests the same number.
constexpr int kNetworkStreamPid = 1;

// Names and information texts are held in 50 bytes, terminator included.
constexpr size_t kInfoTextLength = 49;
}

// Reports success apart from the value, so a genuine 0 can be told from a failed read. On failure,
// value keeps what the caller had in it.
bool DeviceCore::ReadInfoInt(int id, int extra, int& value)
{
    _tagHLCAM_DEV_INFO info{};
    info.nID = id;
    // A negative extra means none was given and leaves nExtra at zero.
    if (extra >= 0)
        info.nExtra = extra;
    int ret;
    {
        QMutexLocker lock(&SdkMutex());
        ret = HLCAM_Dev_GetInfo(handle, &info);
    }
    if (ret != 1)
        return false;
    value = info.nValue;
    return true;
}

// Turns a failed read into 0. Callers that must tell the two apart use ReadInfoInt().
int DeviceCore::GetIntInfo(int id, int extra)
{
    int value = 0;
    if (!ReadInfoInt(id, extra, value))
        return 0;
    return value;
}

// The text arrives in a local record that ends with this method, so KeepText() supplies the
// returned pointer.
char* DeviceCore::GetStringInfo(int id)
{
    _tagHLCAM_DEV_INFO info{};
    info.nID = id;
    if (HLCAM_Dev_GetInfo(handle, &info) != 1)
        return EmptyText();
    return KeepText(info.szText, std::min(kInfoTextLength, sizeof(info.szText)));
}

char* DeviceCore::GetSDKVersion()
{
    return GetStringInfo(kInfoSdkVersion);
}

char* DeviceCore::GetCameraName()
{
    return GetStringInfo(kInfoCameraName);
}

int DeviceCore::GetPID()
{
    // A failed read (0) is asked again next time.
    int pid = cachedPID.load();
    if (pid == 0) {
        pid = GetIntInfo(kInfoProduct);
        cachedPID = pid;
    }
    return pid;
}

// Cached like the product id: 0 means not yet known, and a nonzero id is kept for later calls.
int DeviceCore::GetVID()
{
    int vid = cachedVID.load();
    if (vid == 0) {
        vid = GetIntInfo(kInfoVendorId);
        cachedVID = vid;
    }
    return vid;
}

int DeviceCore::GetBCD()
{
    return GetIntInfo(kInfoBcd);
}

int DeviceCore::GetFirmwareVersionNumber()
{
    return GetIntInfo(kInfoFirmwareVersion);
}

int DeviceCore::GetChannels()
{
    return GetIntInfo(kInfoChannels);
}

int DeviceCore::GetPayloadSize()
{
    return GetIntInfo(kInfoPayloadSize);
}

int DeviceCore::GetUSBPortID()
{
    return GetIntInfo(kInfoUsbPort);
}

int DeviceCore::GetZeroTemperature()
{
    return GetIntInfo(kInfoZeroTemperature);
}

int DeviceCore::GetBitOfDepth()
{
    return GetIntInfo(kInfoBitDepth);
}

bool DeviceCore::IsCameraConnected()
{
    // An unreadable item counts as 0: a failed read reports "connected".
    return GetIntInfo(kInfoConnection) == 0;
}

// Exactly 1 is an alarm, so a failed read, which gives 0, reports none.
bool DeviceCore::IsHighTemperatureAlarm()
{
    return GetIntInfo(kInfoHighTemperatureAlarm) == 1;
}

bool DeviceCore::IsGigECamera()
{
    return GetIntInfo(kInfoProduct) == kProductGigE;
}

bool DeviceCore::IsCXPCamera()
{
    return GetIntInfo(kInfoProduct) == kProductCoaXPress;
}

// Returns 1 for GigE or a network stream, 2 for Camera Link, 3 for CoaXPress and 0 for the rest,
// USB included. The bus number only matters once the product tests have failed.
int DeviceCore::GetCommunicationInterfaceID()
{
    const int product = GetIntInfo(kInfoProduct);
    if (product == kProductGigE)
        return 1;
    if (product == kProductCoaXPress)
        return 3;
    if (GetPID() == kNetworkStreamPid)
        return 1;
    const int bus = GetIntInfo(kInfoBus);
    if (bus == 3 || bus == 4)
        return 2;
    return 0;
}

bool DeviceCore::IsCameraLinkConnect()
{
    return GetCommunicationInterfaceID() == 2;
}

// Builds the display name from the product item first, then from the bus number, with a last
// correction for network streams.
char* DeviceCore::GetCommunicationInterface()
{
    const char* text;
    if (GetIntInfo(kInfoProduct) == kProductGigE) {
        text = "GigE";
    } else if (IsCXPCamera()) {
        text = "CoaXPress";
    } else {
        const int bus = GetIntInfo(kInfoBus);
        const int rate = GetIntInfo(kInfoTransferRate);
        qCDebug(lcDeviceCore, "HLIDI_BUS: 0x%0x HLIDI_TRANSFER_RATE: %d", bus, rate);
        // The USB values spell the version in hex, so 0x310 is 3.1. An unknown bus, or the 0 of a
        // failed read, is shown as "USB 3.0".
        switch (bus) {
        case 0x200:
        case 0x210: text = "USB 2.0"; break;
        case 3:
        case 4: text = "CameraLink"; break;
        case 0x300: text = "USB 3.0"; break;
        case 0x310: text = "USB 3.1"; break;
        case 0x320: text = "USB 3.2"; break;
        default: text = "USB 3.0"; break;
        }
    }
    // Runs last so that it replaces whatever the bus number gave; a network stream would otherwise
    // keep a name such as the switch's default.
    if (GetPID() == kNetworkStreamPid)
        text = "GigE";
    return KeepText(text);
}

int DeviceCore::GetTotalBufferProcess()
{
    return GetIntInfo(kInfoBufferTotal);
}

int DeviceCore::GetCurrentBufferProcess()
{
    return GetIntInfo(kInfoBufferCurrent);
}

// Supported means the item can be read at all, whatever its value. GetIntInfo() would hide that
// behind a 0.
bool DeviceCore::IsSupportBufferProcess()
{
    int value = 0;
    return ReadInfoInt(kInfoBufferTotal, -1, value);
}
