// NewCXPDeviceCore: the newer CoaXPress family.
#include "NewCXPDeviceCore.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr quint64 kSerialRegister = 0x20B0;
constexpr int kSerialLength = 16;

} // namespace

NewCXPDeviceCore::NewCXPDeviceCore(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

char* NewCXPDeviceCore::GetSN()
{
    char text[65] = {0};
    ReadRegister(kSerialRegister, text, kSerialLength);
    return KeepText(text);
}

bool NewCXPDeviceCore::WriteSN(char* serial)
{
    char bytes[kSerialLength] = {0};  // a shorter serial number is padded with zeros
    if (serial)
        std::memcpy(bytes, serial, std::min<size_t>(std::strlen(serial), kSerialLength));
    return WriterRegister(kSerialRegister, bytes, kSerialLength);
}
