// Raw register access and the maintenance operations kept in the camera's
// own register space: serial number, part number, working time, firmware
// update and correction data.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include <cstring>

namespace {
constexpr quint64 kRegSerialNumber = 1;   // 64-byte text
constexpr quint64 kRegPartNumber = 2;     // 4 bytes little-endian
constexpr quint64 kRegWorkingTime = 6;    // 16 bytes, see SetWorkingTime
constexpr int kSerialNumberSize = 64;
constexpr int kWorkingTimeSize = 16;
// The largest value that fits in six bytes, 281474976710655.
constexpr quint64 kWorkingTimeMax = (quint64(1) << 48) - 1;
constexpr int kVendorFirmwareCheck = 16;
}

// The buffer belongs to the caller and must hold size bytes. Only the low 32 bits of the address
// reach the SDK.
bool DeviceCore::ReadRegister(quint64 address, char* buffer, int size)
{
    _tagHLCAM_REG_ATTR reg{};
    reg.nAddress = static_cast<quint32>(address);
    reg.pBuffer = buffer;
    reg.nSize = size;
    return HLCAM_Reg_Read(handle, &reg) == 1;
}

// The typed writers below build their byte block and end here, so they share its test for a return
// of 1.
bool DeviceCore::WriterRegister(quint64 address, char* buffer, int size)
{
    _tagHLCAM_REG_ATTR reg{};
    reg.nAddress = static_cast<quint32>(address);
    reg.pBuffer = buffer;
    reg.nSize = size;
    return HLCAM_Reg_Write(handle, &reg) == 1;
}

// Sends the high byte first, the reverse of SetPN(): 0x01020304 goes out as 01 02 03 04.
bool DeviceCore::WriteRegister(quint64 address, int value)
{
    const quint32 v = static_cast<quint32>(value);
    char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 8), static_cast<char>(v)};
    return WriterRegister(address, bytes, 4);
}

bool DeviceCore::WriteSN(char* serial)
{
    // The register block is 64 bytes; the caller's text may be shorter, so
    // it is copied into a zeroed block rather than read past its end.
    char block[kSerialNumberSize] = {0};
    // A null serial writes 64 zero bytes. Text of 64 characters or more is cut at 64 and fills the
    // block without a terminator.
    if (serial)
        std::memcpy(block, serial, strnlen(serial, kSerialNumberSize));
    return WriterRegister(kRegSerialNumber, block, kSerialNumberSize);
}

// Joins the bytes lowest first, so 04 03 02 01 gives 0x01020304. A read that leaves the zeroed
// bytes untouched gives 0.
unsigned int DeviceCore::GetPN()
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    ReadRegister(kRegPartNumber, reinterpret_cast<char*>(bytes), 4);
    return unsigned(bytes[0]) | unsigned(bytes[1]) << 8 | unsigned(bytes[2]) << 16
        | unsigned(bytes[3]) << 24;
}

// Must keep the byte order that GetPN() reads.
bool DeviceCore::SetPN(unsigned int partNumber)
{
    char bytes[4] = {static_cast<char>(partNumber), static_cast<char>(partNumber >> 8),
                     static_cast<char>(partNumber >> 16), static_cast<char>(partNumber >> 24)};
    return WriterRegister(kRegPartNumber, bytes, 4);
}

// Takes the value from the second copy, bytes 8 to 13, so SetWorkingTime() must keep filling that
// half.
quint64 DeviceCore::GetWorkingTime()
{
    unsigned char block[kWorkingTimeSize] = {0};
    ReadRegister(kRegWorkingTime, reinterpret_cast<char*>(block), kWorkingTimeSize);
    quint64 time = 0;
    for (int i = 0; i < 6; ++i)
        time |= quint64(block[8 + i]) << (8 * i);
    return time;
}

bool DeviceCore::SetWorkingTime(quint64 time)
{
    // Limits the value to 48 bits; without this, 2^48 would lose its top bit and be stored as 0.
    if (time > kWorkingTimeMax)
        time = kWorkingTimeMax;
    // 48-bit little-endian value at bytes 0-5 and again at bytes 8-13.
    char block[kWorkingTimeSize] = {0};
    // Each turn stores the next 8 bits in both copies. For 3600 (0x0E10), bytes 0 and 8 get 0x10
    // and bytes 1 and 9 get 0x0E. Bytes 6, 7, 14 and 15 stay zero.
    for (int i = 0; i < 6; ++i) {
        block[i] = static_cast<char>(time >> (8 * i));
        block[8 + i] = static_cast<char>(time >> (8 * i));
    }
    return WriterRegister(kRegWorkingTime, block, kWorkingTimeSize);
}

bool DeviceCore::FPGAFirmwareUpdate(char* path)
{
    if (!path)
        return false;
    // The last dot counts, so "fw.1.2.zip" gives "zip" and kind 4. No dot gives an empty
    // extension, and everything except lower-case "zip" takes kind 2.
    const char* dot = std::strrchr(path, '.');
    const char* extension = dot ? dot + 1 : "";
    const int kind = std::strcmp(extension, "zip") == 0 ? 4 : 2;
    qCDebug(lcDeviceCore, "extension: %s", extension);
    _tagHLCAM_UPDATE_ATTR update{};
    update.nKind = kind;
    update.pPath = path;
    const int ret = HLCAM_Vendor_Update(handle, &update);
    qCDebug(lcDeviceCore).noquote()
        << QStringLiteral("DeviceCore::FPGAFirmwareUpdate ret = %1").arg(static_cast<unsigned>(ret), 0, 16);
    return ret == 1;
}

// The SDK call takes no camera handle, and neither does the one in AbortFirmwareUpdate().
int DeviceCore::GetFirmwareUpdateProgress(int value) const
{
    return HLCAM_Api_Config(3, value);
}

bool DeviceCore::AbortFirmwareUpdate()
{
    return HLCAM_Api_Config(4, 1) == 1;
}

void DeviceCore::SetFirmwareCheck(bool on)
{
    SetVendorPropValue(kVendorFirmwareCheck, on ? 1.0 : 0.0);
}

bool DeviceCore::DSNUDataReadWrite(char* path, HLDATA_RW mode)
{
    return HLCAM_GenICam_DSNUDataRW(handle, path, mode) == 1;
}

bool DeviceCore::PRNUDataReadWrite(char* path, HLDATA_RW mode)
{
    return HLCAM_GenICam_PRNUDataRW(handle, path, mode) == 1;
}
