// The opening half of the camera registry: starting the SDK, opening cameras
// by index and the factory that builds each camera's object by transport and
// product id.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include "CXPDeviceCore.h"
#include "KR14BWDeviceCore.h"
#include "KR32BWDeviceCore.h"
#include "KR38BWA1DeviceCore.h"
#include "KR38BWDeviceCore.h"
#include "Kavi4371MainManager.h"
#include "NewCXPDeviceCore.h"
#include "NewGenIDeviceCore.h"
#include "Orvek3150DeviceCore.h"
#include "Orvek47300DeviceCore.h"
#include "Orvek520BSIV2DeviceCore.h"
#include "Orvek520BSIV3DeviceCore.h"
#include "Orvek520BSIZDZGDeviceCore.h"
#include "Orvek520DCDeviceCore.h"
#include "Orvek520DDeviceCore.h"
#include "Orvek521AGDeviceCore.h"
#include "Orvek521DDeviceCore.h"
#include "Orvek5KTDIDeviceCore.h"
#include "Orvek5KTDIHEXDeviceCore.h"
#include "Orvek5KTDILTDeviceCore.h"
#include "Orvek5KTDIZDDeviceCore.h"
#include "Orvek73DeviceCore.h"
#include "Orvek73V2DeviceCore.h"
#include "Orvek73ZDZGDeviceCore.h"
#include "Orvek880BSIZDZGDeviceCore.h"
#include "Orvek880DeviceCore.h"
#include "Orvek880GigEDeviceCore.h"
#include "Orvek990DeviceCore.h"
#include "PW8812DeviceCore.h"
#include "PWDeviceCore.h"
#include "Pemba14DeviceCore.h"
#include "Pemba2713MainManager.h"
#include "Pemba7308MainManager.h"
#include "Rundo12KTDIDeviceCore.h"
#include "Rundo3KTDIA1DeviceCore.h"
#include "Rundo3KTDIA2DeviceCore.h"
#include "Rundo3KTDIA3DeviceCore.h"
#include "Rundo6KTDIDeviceCore.h"
#include "RundoZD3KTDIDeviceCore.h"
#include "Talsi31406mDeviceCore.h"
#include "Talsi4518CMainManager.h"
#include "Talsi4518UCMainManager.h"
#include "Talsi6602MainManager.h"
#include "Talsi6617DeviceCore.h"
#include "Talsi6617ProDeviceCore.h"
#include "TalsiUVMainManager.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"
#include "WMR64MMainManager.h"
#include "ZD3KTDIV2DeviceCore.h"
#include "ZD4KTDIDeviceCore.h"
#include "ZE212BPMainManager.h"
#include "ZE213BPMainManager.h"
#include "ZE812ZGDeviceCore.h"
#include "ZG4518DeviceCore.h"

#include <cstring>

namespace {

// Given to HLCAM_Api_Init by InitCamera, which takes a result other than 1 as failure.
constexpr int kInitTimeoutMs = 1000;
// Both HLCAM_Vendor_ConfigEx calls in InitCamera write this same item, so their order decides
// which value stands.
constexpr int kVendorFactoryTest = 0;

// Keyed by the SDK's info value 3, not by the GenICam product id. It also receives cameras whose
// info could not be read: GetIntInfo then returns 0, which is neither 5 (GigE) nor 6 (CoaXPress),
// and 0 has no case here, so the result is a plain USBDeviceCore. CreateDeviceCore picks out
// 0xC801, 0xC802, 0xC009 and 0xC00A before calling this, so a case for them here would not be
// reached.
DeviceCore* CreateUSB(int pid, _tagHLCAM* handle)
{
    switch (pid) {
    case 0xE424: case 0xE425: return new Pemba14DeviceCore(handle);
    case 0xE408: return new Orvek520BSIV2DeviceCore(handle);
    case 0xE419: return new Orvek520BSIV3DeviceCore(handle);
    case 0xE420: case 0xE444: return new Orvek520BSIZDZGDeviceCore(handle);
    case 0xE404: return new Orvek520DDeviceCore(handle);
    case 0xEC03: return new Orvek520DCDeviceCore(handle);
    case 0xE005: case 0xE007: return new Orvek521DDeviceCore(handle);
    case 0xE41B: case 0xE441: case 0xE442: return new Orvek880BSIZDZGDeviceCore(handle);
    case 0xE40E: case 0xE412: case 0xE413: return new Orvek880DeviceCore(handle);
    case 0xE417: case 0xE411: return new Orvek990DeviceCore(handle);
    case 0xE406: return new Orvek73DeviceCore(handle);
    case 0xE40F: return new Orvek73V2DeviceCore(handle);
    case 0xE41F: case 0xE443: return new Orvek73ZDZGDeviceCore(handle);
    case 0xE40D: return new KR32BWDeviceCore(handle);
    case 0xE423: case 0xE436: case 0xE437: return new KR38BWDeviceCore(handle);
    case 0xE422: case 0xE426: case 0xE435: return new KR14BWDeviceCore(handle);
    case 0xE00D: return new PW8812DeviceCore(handle);
    case 0xE00F: case 0xE41C: case 0xE41D: return new PWDeviceCore(handle);
    // CreateCXP lists these two ids with the same class, there matched against the GenICam id. A
    // change to one mapping probably belongs in both.
    case 0xE440: case 0xE00E: return new NewCXPDeviceCore(handle);
    case 0xEC0C: return new Vantor23V2DeviceCore(handle);
    default:
        qCDebug(lcDeviceCore) << "new USBDeviceCore";
        return new USBDeviceCore(handle);
    }
}

// Keyed by the GenICam product id, because info value 3 holds only the transport number for these
// cameras. An id of 0, which GetGenICamPID returns when neither of its reads works, has no case
// and ends in the default class.
DeviceCore* CreateGigE(int genICamPID, _tagHLCAM* handle)
{
    switch (genICamPID) {
    case 0xE429: case 0xE42E: return new Pemba7308MainManager(handle);
    case 0xC401: case 0xC402: case 0xCC01: case 0xCC02: return new Talsi4518CMainManager(handle);
    case 0xC00C: return new TalsiUVMainManager(handle);
    case 0x6406: return new KR38BWA1DeviceCore(handle);
    case 0xE439: return new Orvek880GigEDeviceCore(handle);
    case 0x2001: return new ZE212BPMainManager(handle);
    case 0x2002: return new ZE213BPMainManager(handle);
    case 0xE43D: return new NewGenIDeviceCore(handle);
    case 0x6410: return new ZD3KTDIV2DeviceCore(handle);
    case 0x6411: return new ZD4KTDIDeviceCore(handle);
    // This id needs more than 16 bits, so it can match only when GetGenICamPID read it from the
    // HalDeviceProductID node. The register fallback keeps two bytes and cannot exceed 0xFFFF.
    case 0x8A0100: return new ZE812ZGDeviceCore(handle);
    default:
        qCDebug(lcDeviceCore) << "new Orvek521AGDeviceCore";
        return new Orvek521AGDeviceCore(handle);
    }
}

// The same scheme as CreateGigE, but with its own table: the transport is settled first, so one id
// could map to different classes on the two transports.
DeviceCore* CreateCXP(int genICamPID, _tagHLCAM* handle)
{
    switch (genICamPID) {
    case 0xE41A: return new Orvek3150DeviceCore(handle);
    case 0xE415: case 0xE421: return new Orvek5KTDIDeviceCore(handle);
    case 0xE427: return new Orvek5KTDIZDDeviceCore(handle);
    case 0xE42C: return new Orvek5KTDILTDeviceCore(handle);
    case 0xE42B: return new Rundo12KTDIDeviceCore(handle);
    case 0xE42A: case 0xE42F: case 0xE432: case 0xE43C: case 0x6409: case 0x6407:
        return new Rundo6KTDIDeviceCore(handle);
    case 0xE42D: case 0xE438: return new Kavi4371MainManager(handle);
    case 0xE428: return new WMR64MMainManager(handle);
    case 0xE43B: return new RundoZD3KTDIDeviceCore(handle);
    // 0x6410 and 0x6411 give the same classes here as in CreateGigE, so for these two ids the
    // object does not depend on the transport.
    case 0x6410: return new ZD3KTDIV2DeviceCore(handle);
    case 0x6411: return new ZD4KTDIDeviceCore(handle);
    case 0xE43A: return new Rundo3KTDIA1DeviceCore(handle);
    case 0x6408: return new Rundo3KTDIA3DeviceCore(handle);
    case 0xE43E: return new Rundo3KTDIA2DeviceCore(handle);
    case 0xE430: return new Talsi6617DeviceCore(handle);
    case 0xE431: return new Talsi6617ProDeviceCore(handle);
    case 0xE433: return new Orvek5KTDIHEXDeviceCore(handle);
    case 0xE440: case 0xE00E: return new NewCXPDeviceCore(handle);
    case 0xE43F: return new Pemba2713MainManager(handle);
    case 0x2000: return new Talsi6602MainManager(handle);
    case 0x4001: return new ZG4518DeviceCore(handle);
    case 0x2003: return new Talsi31406mDeviceCore(handle);
    // Wider than 16 bits like 0x8A0100 in CreateGigE, so it too is found only through the node and
    // not through the register.
    case 0x4A0100: return new Orvek47300DeviceCore(handle);
    default: return new NewCXPDeviceCore(handle);
    }
}

} // namespace

// Restarts the SDK with a configuration folder and records how many cameras it found, without
// opening one. A refused path returns before HLCAM_Api_Uninit, so the SDK keeps running as it was.
// After a failed start or a count of zero, camCount keeps its earlier value, so callers must check
// the result before using it.
bool DeviceCore::InitCamera(char* path, bool flag)
{
    const char* folder = path ? path : "";
    // strnlen stops at the buffer size, so an unterminated or very long path is not read beyond
    // that. With a buffer of N bytes the longest accepted path has N - 1 characters, which leaves
    // room for the terminator written below.
    const size_t length = strnlen(folder, sizeof configPath);
    if (length >= sizeof configPath) {
        // A cut path would name another folder: refuse it.
        qCDebug(lcDeviceCore, "[DeviceCore] configuration path longer than %d characters refused.",
                static_cast<int>(sizeof configPath - 1));
        return false;
    }
    std::memcpy(configPath, folder, length);
    configPath[length] = 0;

    // The SDK is shut down first so that the following start runs afresh with the new folder and
    // counts the cameras again.
    HLCAM_Api_Uninit();
    // The SDK receives a pointer to configPath, not to the caller's string, so the caller may
    // release path after this method returns.
    HLCAM_INIT init{0, configPath};
    if (HLCAM_Api_Init(&init, kInitTimeoutMs) != 1) {
        qCDebug(lcDeviceCore) << "[DeviceCore] HLCAM_Api_Init failed.";
        return false;
    }
    qCDebug(lcDeviceCore, "[DeviceCore] OpenCamera num: %d", init.nCameraCount);
    if (init.nCameraCount <= 0)
        return false;
    camCount = init.nCameraCount;
    if (applyType == 1)
        HLCAM_Vendor_ConfigEx(kVendorFactoryTest, 1);
    // Runs after the applyType check on purpose of order: with applyType 1 and flag set, the item
    // is written 1 and then 0, so flag wins.
    if (flag)
        HLCAM_Vendor_ConfigEx(kVendorFactoryTest, 0);
    return true;
}

// Opens one camera by its SDK index and appends its object to deviceCoreList. CreateDeviceCore
// hands the object over through instance, so after success instance points to the camera opened
// last. Callers that open several cameras set it back to the front of the list afterwards.
bool DeviceCore::OpenCamera(int index)
{
    qCDebug(lcDeviceCore) << "DeviceCore::OpenCamera";
    auto* handle = new _tagHLCAM{index, nullptr};
    // Both the return code and the device handle are checked. On failure no camera object has
    // taken the handle yet, so it must be deleted here; after success it goes to the camera object
    // and is not deleted by this method.
    if (HLCAM_Dev_Open(handle) != 1 || !handle->hDevice) {
        qCDebug(lcDeviceCore, "[DeviceCore] Camera%d HLCAM_Dev_Open failed.", index);
        delete handle;
        return false;
    }
    CreateDeviceCore(handle);
    deviceCoreList.push_back(instance.load());
    return true;
}

// Opens only camera 0. camCount still holds the full number found, which is what
// OpenAllSlaveCamera needs to open the others later.
bool DeviceCore::OpenCamera(char* path, bool flag)
{
    if (!InitCamera(path, flag))
        return false;
    // The list is expected to be empty here (at start-up or after closing);
    // cameras still listed are closed rather than dropped (dropping would
    // leave them open and their objects lost).
    if (!deviceCoreList.empty())
        CloseAllCamera();
    return OpenCamera(0);
}

// Succeeds when at least one camera opened, not only when all did.
bool DeviceCore::OpenCameraList(char* path, bool flag)
{
    if (!InitCamera(path, flag))
        return false;
    OpenAllCameraAndInitDeviceCoreList(camCount);
    return !deviceCoreList.empty();
}

// A camera that fails to open is skipped and the loop goes on, so a list position need not equal
// the SDK index. With three cameras where index 1 fails, the list holds cameras 0 and 2, and
// camera 2 sits at position 1.
void DeviceCore::OpenAllCameraAndInitDeviceCoreList(int count)
{
    if (!deviceCoreList.empty())
        CloseAllCamera();  // closed rather than dropped, as above
    for (int index = 0; index < count; ++index) {
        if (OpenCamera(index))
            qCDebug(lcDeviceCore, "push back :%d", index);
    }
    qCDebug(lcDeviceCore, "[DeviceCore] OpenAllCameraAndInitDeviceCoreList num: %d",
            static_cast<int>(deviceCoreList.size()));
    // OpenCamera left instance on the last camera opened; the first one in the list becomes
    // current again.
    if (!deviceCoreList.empty())
        instance = deviceCoreList.front();
}

bool DeviceCore::OpenAllSlaveCamera()
{
    if (deviceCoreList.empty()) {
        // Camera 0 must have been opened first (OpenCamera(path, flag)).
        qCDebug(lcDeviceCore) << "[DeviceCore] OpenAllSlaveCamera without camera 0.";
        return false;
    }
    // Starts at 1 because camera 0 is already listed. With camCount 1 the loop does not run and
    // the method succeeds. Unlike the open-all loop, this one stops at the first camera that
    // fails, and those opened before it stay in the list.
    for (int index = 1; index < camCount; ++index) {
        if (!OpenCamera(index))
            return false;
        qCDebug(lcDeviceCore, "push back :%d", index);
    }
    instance = deviceCoreList.front();
    return true;
}

// Chooses the class in two steps, first by transport and then by product id, and publishes the new
// object in instance, from where OpenCamera adds it to the list. The handle must already be open,
// since the ids are read from the device.
void DeviceCore::CreateDeviceCore(_tagHLCAM* handle)
{
    // Info 3 has two meanings: a product id for USB cameras, or 5 or 6 as the transport of GenICam
    // cameras. The -1 leaves the extra field of the query at zero.
    const int pid = GetIntInfo(handle, 3, -1);
    const int genICamPID = GetGenICamPID(handle);
    qCDebug(lcDeviceCore, "genICamPID: %0X pid: %0X", static_cast<unsigned>(genICamPID), static_cast<unsigned>(pid));

    DeviceCore* camera;
    // These ids are tested before the transport. They cannot collide with it, as the transport
    // values are 5 and 6.
    if (pid == 0xC801 || pid == 0xC802 || pid == 0xC009 || pid == 0xC00A)
        camera = new Talsi4518UCMainManager(handle);
    else if (IsGigECamera(handle))
        camera = CreateGigE(genICamPID, handle);
    else if (IsCXPCamera(handle))
        camera = CreateCXP(genICamPID, handle);
    else
        camera = CreateUSB(pid, handle);
    instance = camera;
}
