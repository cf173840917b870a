// Frame path: buffers, capture, waiting, copies, data callback, recording,
// image and profile files, image arithmetic and background records.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

namespace {
constexpr unsigned char kRawFormat = 0x10;

// The SDK's result of this thread's last record, image-file or profile call.
thread_local int lastFileResult = 1;

// Keeps `result` as the thread's last file result; true on success.
bool KeepFileResult(int result)
{
    lastFileResult = result;
    return result == 1;
}
} // namespace

// Call it on the thread that made the file call and before that thread makes another one, since
// the next result replaces the old one, success included.
bool DeviceCore::LastFileCallRefusedByCamera()
{
    return lastFileResult == HLCAM_ERR_NOT_SUPPORTED;
}

bool DeviceCore::AllocBuffer(_tagHLCAM_FRAME* frame)
{
    const int ret = HLCAM_Buf_Alloc(handle, frame);
    if (ret != 1) {
        qCDebug(lcDeviceCore, "AllocBuffer error code: %x", static_cast<unsigned>(ret));
        return false;
    }
    return true;
}

bool DeviceCore::ReleaseBuffer()
{
    return HLCAM_Buf_Release(handle) == 1;
}

// Hands the caller's memory to the SDK. This class neither copies it nor remembers the pointer, so
// the caller stays responsible for it.
bool DeviceCore::AttachBuffer(unsigned char* buffer, int size)
{
    return HLCAM_Buf_Attach(handle, buffer, size) == 1;
}

bool DeviceCore::DetachBuffer()
{
    return HLCAM_Buf_Detach(handle) == 1;
}

bool DeviceCore::AnnounceBuffer(int index, void* buffer)
{
    return HLCAM_Cap_AnnounceBuffer(handle, index, buffer) == 1;
}

bool DeviceCore::ClearBuffer()
{
    return HLCAM_Cap_ClearBuffer(handle) == 1;
}

bool DeviceCore::StartCapture(int mode)
{
    const int ret = HLCAM_Cap_Start(handle, mode);
    if (ret != 1) {
        qCDebug(lcDeviceCore, "StartCapture error code: %x", static_cast<unsigned>(ret));
        return false;
    }
    return true;
}

bool DeviceCore::StopCapture()
{
    return HLCAM_Cap_Stop(handle) == 1;
}

bool DeviceCore::WaitForFrame(_tagHLCAM_FRAME* frame, int timeout)
{
    // Any result other than 1 becomes false, so a caller cannot tell a timeout from an aborted
    // wait or another error.
    return HLCAM_Buf_WaitForFrame(handle, frame, timeout) == 1;
}

bool DeviceCore::GetFrame(_tagHLCAM_FRAME* frame)
{
    return WaitForFrame(frame, 1000);
}

bool DeviceCore::WaitAbort()
{
    return HLCAM_Buf_AbortWait(handle) == 1;
}

bool DeviceCore::CopyFrame(_tagHLCAM_FRAME* frame)
{
    return HLCAM_Buf_CopyFrame(handle, frame) == 1;
}

bool DeviceCore::GetRAWFrame(_tagHLCAM_FRAME& frame)
{
    // A frame that is already raw needs no SDK call. Otherwise the caller's struct is changed in
    // place and its earlier format is lost.
    if (frame.nFormat == kRawFormat)
        return true;
    frame.nFormat = kRawFormat;
    return HLCAM_Buf_CopyFrame(handle, &frame) == 1;
}

bool DeviceCore::GetRAWData(_tagHLCAM_RAWIMG_HEADER* header)
{
    return HLCAM_Buf_GetData(handle, header) == 1;
}

bool DeviceCore::SetGetDataCallBack(void* callback, void* context)
{
    // The cast from void* switches off type checking, so the function must have exactly the
    // signature and calling convention of HLCAM_DATA_CALLBACK, or the call through it is
    // undefined.
    return HLCAM_Buf_DataCallBack(handle, reinterpret_cast<HLCAM_DATA_CALLBACK>(callback), context) == 1;
}

// ---- recording --------------------------------------------------------------

bool DeviceCore::StartRecord(double fps, int codec, char* path)
{
    // The struct lives only for this call and holds the caller's path pointer, not a copy of the
    // text. The frame rate is narrowed to float.
    _tagHLCAM_REC_ATTR record{};
    record.nCodec = codec;
    record.pPath = path;
    record.fFrameRate = static_cast<float>(fps);
    return KeepFileResult(HLCAM_Rec_Start(handle, &record));
}

bool DeviceCore::AppendRecordFrame(_tagHLCAM_FRAME* frame)
{
    return KeepFileResult(HLCAM_Rec_AppendFrame(handle, frame));
}

bool DeviceCore::StopRecord()
{
    return KeepFileResult(HLCAM_Rec_Stop(handle));
}

// The result is kept here too, so a mode change after a failed append replaces the failure that
// LastFileCallRefusedByCamera would have reported.
bool DeviceCore::SetAppendRecordMode(int mode)
{
    return KeepFileResult(HLCAM_Rec_SetAppendMode(handle, mode));
}

// ---- files ------------------------------------------------------------------

bool DeviceCore::SaveImage(_tagHLCAM_FRAME& frame, char* path, int format)
{
    _tagHLCAM_FILE_ATTR file{};
    file.nFormat = format;
    file.pPath = path;
    file.pFrame = &frame;
    return KeepFileResult(HLCAM_File_SaveImage(handle, &file));
}

bool DeviceCore::SaveProfiles(char* name)
{
    return KeepFileResult(HLCAM_File_SaveProfiles(handle, name));
}

bool DeviceCore::LoadProfiles(char* name)
{
    return KeepFileResult(HLCAM_File_LoadProfiles(handle, name));
}

// ---- image arithmetic and background -----------------------------------------

bool DeviceCore::IsSupportMath()
{
    // Support means that reading the settings works. The scratch struct is dropped, and the
    // background test below probes in the same way.
    _tagHLCAM_IMG_MATH math{};
    return HLCAM_Cap_GetMath(handle, &math) == 1;
}

bool DeviceCore::GetMath(_tagHLCAM_IMG_MATH* math)
{
    return HLCAM_Cap_GetMath(handle, math) == 1;
}

bool DeviceCore::SetMath(const _tagHLCAM_IMG_MATH& math)
{
    return HLCAM_Cap_SetMath(handle, &math) == 1;
}

bool DeviceCore::IsSupportBackGround()
{
    _tagHLCAM_IMG_BACKGROUND background{};
    return HLCAM_Cap_GetBackGround(handle, &background) == 1;
}

bool DeviceCore::GetBackGround(_tagHLCAM_IMG_BACKGROUND* background)
{
    return HLCAM_Cap_GetBackGround(handle, background) == 1;
}

bool DeviceCore::SetBackGround(const _tagHLCAM_IMG_BACKGROUND& background)
{
    return HLCAM_Cap_SetBackGround(handle, &background) == 1;
}

bool DeviceCore::ConfigBackgroundCorrect()
{
    // Shares its SDK entry point with LoadBackground. Only the command number differs, 0 here and
    // 2 there, so the two must not be mixed up.
    return HLCAM_Vendor_Config(handle, 0) == 1;
}

bool DeviceCore::LoadBackground()
{
    return HLCAM_Vendor_Config(handle, 2) == 1;
}
