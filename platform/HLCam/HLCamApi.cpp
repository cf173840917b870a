// The flat C interface: argument checks, handle look-up and the one place
// where exceptions are turned into result codes.
#include "HLCam.h"
#include "HLCamSim.h"

#include "sim/CallCounter.h"
#include "sim/CameraDevice.h"
#include "sim/CameraModel.h"
#include "sim/Library.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

using hlcam::CameraDevice;
using hlcam::Library;

// Callers read this record through the C interface by byte offset, so a member that moves or
// changes size has to stop the build here instead of shifting data at run time. The pointer at 48
// plus 8 bytes gives the total of 56, which is how it falls with 64-bit pointers.
static_assert(sizeof(HLCAM_FRAME) == 56, "frame record layout");
// The size alone would still match if two members of equal width were swapped, so the offsets are
// pinned as well. They also fix widths: nDepth sits at 20 and nChannels at 22, so nDepth has two
// bytes, and making it an int would push nChannels and nElemBytes out of place.
static_assert(offsetof(HLCAM_FRAME, nHeaderSize) == 8 && offsetof(HLCAM_FRAME, nWidth) == 12 &&
                  offsetof(HLCAM_FRAME, nWidthStep) == 16 && offsetof(HLCAM_FRAME, nDepth) == 20 &&
                  offsetof(HLCAM_FRAME, nChannels) == 22 && offsetof(HLCAM_FRAME, nElemBytes) == 23 &&
                  offsetof(HLCAM_FRAME, nFormat) == 24 && offsetof(HLCAM_FRAME, nFrameIndex) == 28 &&
                  offsetof(HLCAM_FRAME, nImageSize) == 32 && offsetof(HLCAM_FRAME, nReservedCount) == 36 &&
                  offsetof(HLCAM_FRAME, pBuffer) == 48,
              "frame record offsets");
static_assert(sizeof(HLCAM_ELEMENT) == 128, "element record layout");
// vValue, vMin, vMax and vInc stand 8 bytes apart at 24, 32, 40 and 48, so each has one 8-byte
// slot. A wider value type would move nCommandValue away from 56 and everything after it.
static_assert(offsetof(HLCAM_ELEMENT, nType) == 4 && offsetof(HLCAM_ELEMENT, nAccess) == 8 &&
                  offsetof(HLCAM_ELEMENT, nVisibility) == 12 && offsetof(HLCAM_ELEMENT, vValue) == 24 &&
                  offsetof(HLCAM_ELEMENT, vMin) == 32 && offsetof(HLCAM_ELEMENT, vMax) == 40 &&
                  offsetof(HLCAM_ELEMENT, vInc) == 48 && offsetof(HLCAM_ELEMENT, nCommandValue) == 56 &&
                  offsetof(HLCAM_ELEMENT, pName) == 64 && offsetof(HLCAM_ELEMENT, pData) == 80 &&
                  offsetof(HLCAM_ELEMENT, pDescription) == 88 && offsetof(HLCAM_ELEMENT, ppEntries) == 104 &&
                  offsetof(HLCAM_ELEMENT, nPollingTime) == 112 && offsetof(HLCAM_ELEMENT, nPrecision) == 120,
              "element record offsets");

namespace {

// Every helper below counts the call under the name of the interface
// function that called it (the compiler fills in `caller`).
template <typename F>
int Guard(F&& f, const char* caller = __builtin_FUNCTION()) noexcept
{
    // Counting before f runs means that calls ending in an error or an exception are counted too.
    // This line is outside the try of a noexcept function, so CountCall must not let an exception
    // out, as that would terminate the process.
    hlcam::CountCall(caller);
    try {
        return f();
    } catch (const std::bad_alloc&) {
        // Handlers are tried in order, so this one has to stay ahead of the catch-all or running
        // out of memory would be reported as a general failure.
        return HLCAM_ERR_NO_BUFFER;
    } catch (...) {
        // No exception may travel into a C caller, so whatever else was thrown ends here. Its type
        // and message are dropped and the caller sees just the code.
        return HLCAM_ERR_FAILED;
    }
}

// Resolves the handle and runs f on the device, all inside Guard, so a throwing look-up is turned
// into a code as well. The handle is not tested here, which leaves a null cam to Find. The name in
// caller must be handed on explicitly: Guard's own default would be evaluated in this function and
// count every call as WithDevice.
template <typename F>
int WithDevice(HLCAM* cam, F&& f, const char* caller = __builtin_FUNCTION()) noexcept
{
    return Guard(
        [&]() -> int {
            // The local shared pointer keeps the device object alive until f has returned, even if
            // the library drops its own reference in the meantime, for instance through a close on
            // another thread. Passing on a bare pointer would lose that.
            std::shared_ptr<CameraDevice> device = Library::Instance().Find(cam);
            if (!device)
                return HLCAM_ERR_INVALID_HANDLE;
            return f(*device);
        },
        caller);
}

// Adds a null check for the caller's record in front of WithDevice and hands f a reference. The
// check comes before the look-up, so a null record together with an unknown handle gives
// HLCAM_ERR_INVALID_PARAMETER, not the handle error. T is deduced with its const, so a function
// taking a const record can pass it only to a device method that leaves it unchanged.
template <typename T, typename F>
int WithRecord(HLCAM* cam, T* record, F&& f, const char* caller = __builtin_FUNCTION()) noexcept
{
    if (!record) {
        // This path never reaches Guard, so the call is counted here. The path below is counted
        // inside Guard, which keeps it at one count per call either way.
        hlcam::CountCall(caller);
        return HLCAM_ERR_INVALID_PARAMETER;
    }
    return WithDevice(cam, [&](CameraDevice& d) { return f(d, *record); }, caller);
}

} // namespace

extern "C" {

int HLCAM_Api_Init(HLCAM_INIT* init, int nTimeoutMs)
{
    // Init takes the record by reference, so null has to be refused before the dereference. A
    // timeout of 0 passes and -1 does not. Calls refused here return before Guard and do not enter
    // the call count.
    if (!init || nTimeoutMs < 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    return Guard([&] { return Library::Instance().Init(*init); });
}

int HLCAM_Api_Uninit(void)
{
    return Guard([] { return Library::Instance().Uninit(); });
}

int HLCAM_Api_Config(int item, int value)
{
    return Guard([&] { return Library::Instance().Config(item, value); });
}

int HLCAM_Dev_Open(HLCAM* cam)
{
    if (!cam)
        return HLCAM_ERR_INVALID_PARAMETER;
    // Opening cannot use WithDevice, because there is no device to find until it has succeeded.
    // The library gets the caller's handle record itself.
    return Guard([&] { return Library::Instance().Open(*cam); });
}

int HLCAM_Dev_Close(HLCAM* cam)
{
    if (!cam)
        return HLCAM_ERR_INVALID_PARAMETER;
    // Closing goes to the library and not to the device, since the library is what resolves
    // handles in Find.
    return Guard([&] { return Library::Instance().Close(*cam); });
}

int HLCAM_Dev_GetInfo(HLCAM* cam, HLCAM_DEV_INFO* info)
{
    // An unplugged camera still has to answer the question whether it is connected, so that single
    // item is served ahead of the normal look-up. The null test must come first because nID is
    // read next; a null info falls through to WithRecord, which refuses it.
    if (info && info->nID == HLCAM_INFO_CONNECTION_STATE && Library::Instance().IsUnplugged(cam)) {
        // The answer is given both as a number and as text, and the two must agree: 1 stands for a
        // camera that is gone.
        info->nValue = 1;
        std::snprintf(info->szText, sizeof info->szText, "1");
        return HLCAM_OK;
    }
    return WithRecord(cam, info, [](CameraDevice& d, HLCAM_DEV_INFO& i) { return d.GetInfo(i); });
}

int HLCAM_Capa_GetAttr(HLCAM* cam, HLCAM_CAPA_ATTR* attr)
{
    return WithRecord(cam, attr, [](CameraDevice& d, HLCAM_CAPA_ATTR& a) { return d.CapaAttr(a); });
}

int HLCAM_Capa_GetValue(HLCAM* cam, int id, int* value)
{
    // A plain int serves as the record here, so a null value pointer is refused by the same check
    // and the device writes straight into the caller's variable.
    return WithRecord(cam, value, [id](CameraDevice& d, int& v) { return d.CapaGet(id, v); });
}

int HLCAM_Capa_SetValue(HLCAM* cam, int id, int value)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.CapaSet(id, value); });
}

int HLCAM_Capa_GetValueText(HLCAM* cam, int id, int value, char* text, int size)
{
    // Text and size are forwarded untested, so a null buffer or a size of 0 is for CapaText to
    // deal with.
    return WithDevice(cam, [=](CameraDevice& d) { return d.CapaText(id, value, text, size); });
}

int HLCAM_Prop_GetAttr(HLCAM* cam, HLCAM_PROP_ATTR* attr)
{
    return WithRecord(cam, attr, [](CameraDevice& d, HLCAM_PROP_ATTR& a) { return d.PropAttr(a); });
}

int HLCAM_Prop_GetValue(HLCAM* cam, int id, double* value, int channel)
{
    return WithRecord(cam, value, [=](CameraDevice& d, double& v) { return d.PropGet(id, v, channel); });
}

int HLCAM_Prop_SetValue(HLCAM* cam, int id, double value, int channel)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.PropSet(id, value, channel); });
}

int HLCAM_Prop_GetValueText(HLCAM* cam, int id, double value, char* text, int size)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.PropText(id, value, text, size); });
}

int HLCAM_Vendor_Prop_GetAttr(HLCAM* cam, HLCAM_PROP_ATTR* attr)
{
    return WithRecord(cam, attr, [](CameraDevice& d, HLCAM_PROP_ATTR& a) { return d.VendorAttr(a); });
}

int HLCAM_Vendor_Prop_GetValue(HLCAM* cam, int id, double* value, int channel)
{
    // VendorGet has no channel parameter, so any channel but 0 is refused instead of being
    // silently ignored. This is decided before the look-up: channel 1 with an unknown handle gives
    // the parameter error.
    if (channel != 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    return WithRecord(cam, value, [id](CameraDevice& d, double& v) { return d.VendorGet(id, v); });
}

int HLCAM_Vendor_Prop_SetValue(HLCAM* cam, int id, double value, int channel)
{
    if (channel != 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    return WithDevice(cam, [=](CameraDevice& d) { return d.VendorSet(id, value); });
}

int HLCAM_Vendor_Config(HLCAM* cam, int item)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.VendorConfig(item); });
}

int HLCAM_Vendor_ConfigEx(int item, int value)
{
    // This setting takes no camera handle, so it goes through Guard straight to the library and
    // works without an open device.
    return Guard([&] { return Library::Instance().VendorConfigEx(item, value); });
}

int HLCAM_Vendor_Update(HLCAM* cam, const HLCAM_UPDATE_ATTR* update)
{
    if (!update)
        return HLCAM_ERR_INVALID_PARAMETER;
    return WithDevice(cam, [&](CameraDevice& d) {
        // Progress is held by the library, not by the device, and is reset first so that a reader
        // does not see the 100 left by an earlier update. An unknown handle never gets this far
        // and leaves the old value standing.
        Library::Instance().SetFirmwareProgress(0);
        const int r = d.Update(*update);
        // 100 is set on success alone. After an error code or an exception the progress stays
        // where Update left it, which is 0 if Update did not touch it.
        if (r == HLCAM_OK)
            Library::Instance().SetFirmwareProgress(100);
        return r;
    });
}

int HLCAM_Cap_Start(HLCAM* cam, int triggerMode)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.Start(triggerMode); });
}

int HLCAM_Cap_Stop(HLCAM* cam)
{
    return WithDevice(cam, [](CameraDevice& d) { return d.Stop(); });
}

int HLCAM_Cap_ClearBuffer(HLCAM* cam)
{
    return WithDevice(cam, [](CameraDevice& d) { return d.ClearBuffer(); });
}

int HLCAM_Cap_AnnounceBuffer(HLCAM* cam, int index, void* buffer)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.Announce(index, buffer); });
}

int HLCAM_Cap_DoSoftwareTrigger(HLCAM* cam, int line)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.Trigger(line); });
}

// Writes out a getter and a setter for one record type. Each expands to a real function inside the
// extern "C" block, so it has C linkage and is counted under its own name. The setter's const
// pointer carries through WithRecord to a const reference. The device methods are separate
// arguments because their names do not always follow the interface names.
#define HLCAM_RECORD_PAIR(GetName, SetName, Type, Getter, Setter)                                   \
    int GetName(HLCAM* cam, Type* r)                                                                \
    {                                                                                               \
        return WithRecord(cam, r, [](CameraDevice& d, Type& x) { return d.Getter(x); });                  \
    }                                                                                               \
    int SetName(HLCAM* cam, const Type* r)                                                          \
    {                                                                                               \
        return WithRecord(cam, r, [](CameraDevice& d, const Type& x) { return d.Setter(x); });            \
    }

// This line, for example, defines HLCAM_Cap_GetROI calling d.GetROI and HLCAM_Cap_SetROI calling
// d.SetROI. Further down the names differ: HLCAM_Cap_GetBIN calls GetBin, and HLCAM_Calc_GetROI
// calls GetCalcROI.
HLCAM_RECORD_PAIR(HLCAM_Cap_GetROI, HLCAM_Cap_SetROI, HLCAM_ROI_ATTR, GetROI, SetROI)
HLCAM_RECORD_PAIR(HLCAM_Cap_GetMultiROI, HLCAM_Cap_SetMultiROI, HLCAM_MULTIROI_ATTR, GetMultiROI, SetMultiROI)
HLCAM_RECORD_PAIR(HLCAM_Cap_GetTrigger, HLCAM_Cap_SetTrigger, HLCAM_TRIGGER_ATTR, GetTrigger, SetTrigger)
HLCAM_RECORD_PAIR(HLCAM_Cap_GetTriggerOut, HLCAM_Cap_SetTriggerOut, HLCAM_TRGOUT_ATTR, GetTriggerOut, SetTriggerOut)
HLCAM_RECORD_PAIR(HLCAM_Cap_GetBIN, HLCAM_Cap_SetBIN, HLCAM_BIN_ATTR, GetBin, SetBin)
HLCAM_RECORD_PAIR(HLCAM_Cap_GetBackGround, HLCAM_Cap_SetBackGround, HLCAM_IMG_BACKGROUND, GetBackground, SetBackground)
HLCAM_RECORD_PAIR(HLCAM_Cap_GetMath, HLCAM_Cap_SetMath, HLCAM_IMG_MATH, GetMath, SetMath)
HLCAM_RECORD_PAIR(HLCAM_Calc_GetROI, HLCAM_Calc_SetROI, HLCAM_CALC_ROI_ATTR, GetCalcROI, SetCalcROI)

#undef HLCAM_RECORD_PAIR

int HLCAM_Buf_Alloc(HLCAM* cam, HLCAM_FRAME* frame)
{
    return WithRecord(cam, frame, [](CameraDevice& d, HLCAM_FRAME& f) { return d.Alloc(f); });
}

int HLCAM_Buf_Release(HLCAM* cam)
{
    return WithDevice(cam, [](CameraDevice& d) { return d.Release(); });
}

int HLCAM_Buf_Attach(HLCAM* cam, unsigned char* buffer, int size)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.Attach(buffer, size); });
}

int HLCAM_Buf_Detach(HLCAM* cam)
{
    return WithDevice(cam, [](CameraDevice& d) { return d.Detach(); });
}

int HLCAM_Buf_WaitForFrame(HLCAM* cam, HLCAM_FRAME* frame, int timeoutMs)
{
    // The device reference stays held for as long as Wait runs, so closing the handle from another
    // thread does not destroy the object under a waiting caller.
    return WithRecord(cam, frame, [=](CameraDevice& d, HLCAM_FRAME& f) { return d.Wait(f, timeoutMs); });
}

int HLCAM_Buf_AbortWait(HLCAM* cam)
{
    return WithDevice(cam, [](CameraDevice& d) { return d.Abort(); });
}

int HLCAM_Buf_CopyFrame(HLCAM* cam, HLCAM_FRAME* frame)
{
    return WithRecord(cam, frame, [](CameraDevice& d, HLCAM_FRAME& f) { return d.Copy(f); });
}

int HLCAM_Buf_GetData(HLCAM* cam, HLCAM_RAWIMG_HEADER* header)
{
    return WithRecord(cam, header, [](CameraDevice& d, HLCAM_RAWIMG_HEADER& h) { return d.GetData(h); });
}

int HLCAM_Buf_DataCallBack(HLCAM* cam, HLCAM_DATA_CALLBACK callback, void* context)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.SetCallback(callback, context); });
}

int HLCAM_Rec_Start(HLCAM* cam, const HLCAM_REC_ATTR* rec)
{
    return WithRecord(cam, rec, [](CameraDevice& d, const HLCAM_REC_ATTR& r) { return d.RecStart(r); });
}

int HLCAM_Rec_AppendFrame(HLCAM* cam, const HLCAM_FRAME* frame)
{
    return WithRecord(cam, frame, [](CameraDevice& d, const HLCAM_FRAME& f) { return d.RecAppend(f); });
}

int HLCAM_Rec_Stop(HLCAM* cam)
{
    // Also of a camera unplugged under its record: the unplug ended the
    // record, and its owner learns here how the file was closed.
    return Guard([cam]() -> int {
        // The extra true widens the look-up to unplugged cameras. WithDevice has no way to ask for
        // that, so the look-up is written out here, with Guard still called directly from the
        // interface function to get the right name for the count.
        std::shared_ptr<CameraDevice> device = Library::Instance().Find(cam, true);
        return device ? device->RecStop() : HLCAM_ERR_INVALID_HANDLE;
    });
}

int HLCAM_Rec_SetAppendMode(HLCAM* cam, int mode)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.RecSetAppendMode(mode); });
}

int HLCAM_File_SaveImage(HLCAM* cam, const HLCAM_FILE_ATTR* file)
{
    return WithRecord(cam, file, [](CameraDevice& d, const HLCAM_FILE_ATTR& f) { return d.SaveImage(f); });
}

int HLCAM_File_SaveProfiles(HLCAM* cam, const char* name)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.SaveProfile(name); });
}

int HLCAM_File_LoadProfiles(HLCAM* cam, const char* name)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.LoadProfile(name); });
}

int HLCAM_Reg_Read(HLCAM* cam, HLCAM_REG_ATTR* reg)
{
    return WithRecord(cam, reg, [](CameraDevice& d, HLCAM_REG_ATTR& r) { return d.RegRead(r); });
}

int HLCAM_Reg_Write(HLCAM* cam, const HLCAM_REG_ATTR* reg)
{
    return WithRecord(cam, reg, [](CameraDevice& d, const HLCAM_REG_ATTR& r) { return d.RegWrite(r); });
}

int HLCAM_GenICam_GetRegisterValue(HLCAM* cam, char* buffer, uint64_t address, int size)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.GenRegRead(buffer, address, size); });
}

int HLCAM_GenICam_SetRegisterValue(HLCAM* cam, const char* buffer, uint64_t address, int size)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.GenRegWrite(buffer, address, size); });
}

int HLCAM_GenICam_ElementAttr(HLCAM* cam, HLCAM_ELEMENT* element, const char* name, HLXML_DEVICE device)
{
    return WithRecord(cam, element, [=](CameraDevice& d, HLCAM_ELEMENT& e) { return d.ElementAttr(e, name, device); });
}

int HLCAM_GenICam_ElementAttrNext(HLCAM* cam, HLCAM_ELEMENT* element, const char* name, HLXML_DEVICE device)
{
    return WithRecord(cam, element, [=](CameraDevice& d, HLCAM_ELEMENT& e) { return d.ElementNext(e, name, device); });
}

int HLCAM_GenICam_GetElementValue(HLCAM* cam, HLCAM_ELEMENT* element, HLXML_DEVICE device)
{
    return WithRecord(cam, element, [=](CameraDevice& d, HLCAM_ELEMENT& e) { return d.ElementGet(e, device); });
}

int HLCAM_GenICam_SetElementValue(HLCAM* cam, HLCAM_ELEMENT* element, HLXML_DEVICE device)
{
    // The element is not const even when setting, because ElementSet takes it by plain reference
    // and is free to write back into the caller's record.
    return WithRecord(cam, element, [=](CameraDevice& d, HLCAM_ELEMENT& e) { return d.ElementSet(e, device); });
}

int HLCAM_GenICam_DSNUDataRW(HLCAM* cam, const char* path, HLDATA_RW rw)
{
    // DSNU and PRNU share CorrectionData, and the last argument alone tells them apart: true here,
    // false in the function below.
    return WithDevice(cam, [=](CameraDevice& d) { return d.CorrectionData(path, rw, true); });
}

int HLCAM_GenICam_PRNUDataRW(HLCAM* cam, const char* path, HLDATA_RW rw)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.CorrectionData(path, rw, false); });
}

int HLCAM_Index_GetColorTemperature(HLCAM* cam, int red, int green, int blue, int* index)
{
    // The index comes back through the pointer, while the return value carries just the result
    // code.
    return WithRecord(cam, index, [=](CameraDevice& d, int& i) { return d.ColorTemperatureIndex(red, green, blue, i); });
}

int HLCAM_Sim_SetCameras(const char* list)
{
    // A null list is a request of its own and not an error: it ends the plugging. An empty string
    // is not null and goes to SimSetCameras like any other list.
    if (!list)
        return Guard([] { return Library::Instance().SimEndPlugging(); });
    return Guard([&] { return Library::Instance().SimSetCameras(list); });
}

int HLCAM_Sim_Plug(const char* key, int* unit)
{
    if (!key)
        return HLCAM_ERR_INVALID_PARAMETER;
    return Guard([&] {
        // The unit number is collected in a local and copied out on success only, so a failed plug
        // leaves the caller's variable as it was. The unit pointer is optional; a caller who
        // passes null just gets the result code.
        int plugged = -1;
        const int r = Library::Instance().SimPlug(key, plugged);
        if (r == HLCAM_OK && unit)
            *unit = plugged;
        return r;
    });
}

int HLCAM_Sim_Unplug(int unit)
{
    return Guard([&] { return Library::Instance().SimUnplug(unit); });
}

int HLCAM_Sim_GetUnit(int index, int* unit)
{
    // Here the unit is the whole point of the call, so unlike in HLCAM_Sim_Plug a null pointer is
    // refused.
    if (!unit)
        return HLCAM_ERR_INVALID_PARAMETER;
    return Guard([&] { return Library::Instance().SimGetUnit(index, *unit); });
}

int HLCAM_Sim_SetDeviceEventCallback(HLCAM_SIM_DEVICE_EVENT callback, void* context)
{
    return Guard([&] { return Library::Instance().SimSetDeviceEventCallback(callback, context); });
}

// Joins the catalogue's keys with commas and returns the full length without the terminator,
// however much was copied. A caller can pass null or size 0 to learn the length, then allocate one
// byte more. A return value of size or above means the text was cut.
int HLCAM_Sim_GetModelKeys(char* text, int size)
{
    std::string keys;
    for (const hlcam::CameraModel& m : hlcam::Catalogue()) {
        if (!keys.empty())
            keys += ',';
        keys += m.key;
    }
    if (text && size > 0) {
        // One byte is kept for the terminator. With 10 characters of keys and a size of 5, n is 4,
        // the terminator goes to text[4] and the function still returns 10. The size > 0 test is
        // needed before the cast, since size - 1 would otherwise turn negative and become a huge
        // unsigned number.
        const size_t n = std::min(keys.size(), static_cast<size_t>(size - 1));
        std::memcpy(text, keys.data(), n);
        text[n] = '\0';
    }
    return static_cast<int>(keys.size());
}

int HLCAM_Sim_SetCapaRange(HLCAM* cam, int id, int min, int max)
{
    return WithDevice(cam, [=](CameraDevice& d) { return d.SimSetCapaRange(id, min, max); });
}

int HLCAM_Sim_SetHighTemperatureAlarm(HLCAM* cam, int value)
{
    return WithDevice(cam, [value](CameraDevice& d) { return d.SimSetHighTemperatureAlarm(value); });
}

int HLCAM_Sim_SetFlatFieldStalled(HLCAM* cam, int stalled)
{
    // C callers pass an int, so any nonzero value, 2 or -1 included, counts as true.
    return WithDevice(cam, [stalled](CameraDevice& d) { return d.SimSetFlatFieldStalled(stalled != 0); });
}

int HLCAM_Sim_GetRecordAppendMode(HLCAM* cam)
{
    // There is no out parameter, so what the device returns shares the int with the error codes of
    // the look-up and of Guard.
    return WithDevice(cam, [](CameraDevice& d) { return d.SimGetRecordAppendMode(); });
}

int HLCAM_Sim_SetFilesRefused(int refused)
{
    return Guard([refused] {
        // The switch is a static member of CameraDevice, so it belongs to no single camera and
        // needs no handle. Nothing is returned by it, hence the fixed HLCAM_OK.
        CameraDevice::SimSetFilesRefused(refused != 0);
        return HLCAM_OK;
    });
}

int HLCAM_Sim_GetCaptureState(HLCAM* cam, int* capturing, unsigned char** attached)
{
    return WithDevice(cam, [=](CameraDevice& d) {
        // The device fills locals, and the caller's variables are written only after HLCAM_OK.
        // Either pointer may be null when that half of the answer is not wanted. The lambda copies
        // the pointers, not what they point to, so the writes still reach the caller.
        bool running = false;
        unsigned char* block = nullptr;
        const int r = d.SimGetCaptureState(running, block);
        if (r == HLCAM_OK) {
            if (capturing)
                *capturing = running ? 1 : 0;
            if (attached)
                *attached = block;
        }
        return r;
    });
}

} // extern "C"
