// NewCXPDeviceCore: the newer CoaXPress family.
#include "NewCXPDeviceCore.h"

#include <algorithm>
#include <cstring>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kSerialRegister;
using DeviceCoreSdkIds::kSerialLength;


} // namespace

NewCXPDeviceCore::NewCXPDeviceCore(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

char* NewCXPDeviceCore::GetSN()
{
    // The buffer starts zero-filled and is never terminated afterwards, so kSerialLength has to
    // stay below 65 for the text to end in a zero.
    char text[65] = {0};
    ReadRegister(kSerialRegister, text, kSerialLength);
    return KeepText(text);
}

bool NewCXPDeviceCore::WriteSN(char* serial)
{
    char bytes[kSerialLength] = {0};  // a shorter serial number is padded with zeros
    if (serial)
        std::memcpy(bytes, serial, std::min<size_t>(std::strlen(serial), kSerialLength));
    // The full length is written each time, so nothing of a longer earlier number remains. A null
    // serial therefore writes zeros throughout.
    return WriterRegister(kSerialRegister, bytes, kSerialLength);
}
