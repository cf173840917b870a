// NewGenIDeviceCore: the newer GenICam family.
#include "NewGenIDeviceCore.h"
#include "DeviceCoreLog.h"

#include <cstring>

namespace {

constexpr quint64 kSensorTemperatureRegister = 0xA050;
constexpr quint64 kTemperatureOffsetRegister = 0x10008;

} // namespace

NewGenIDeviceCore::NewGenIDeviceCore(_tagHLCAM* handle) : GenIDeviceCore(handle) {}

const char* NewGenIDeviceCore::GetSensorModeNodeName() { return "SensorOperationMode"; }

double NewGenIDeviceCore::GetTemperature() { return ReadRegisterFloat(kSensorTemperatureRegister); }

int NewGenIDeviceCore::GetTemperatureOffset()
{
    return static_cast<int>(GetElementdBValue("TemperatureCompensation"));
}

void NewGenIDeviceCore::SetTemperatureOffset(int offset)
{
    if (IsSupport("TemperatureCompensation", HLXML_DEVICE_CAMERA)) {
        SetElementdBValue("TemperatureCompensation", offset);
        return;
    }
    // The offset sits in the last of the four bytes: 5 is sent as 00 00 00 05 and -1 as 00 00 00
    // FF. Higher bits are dropped, so 300 (0x12C) would arrive as 0x2C.
    char bytes[4] = {0, 0, 0, static_cast<char>(offset & 0xFF)};
    WriterRegister(kTemperatureOffsetRegister, bytes, 4);
}

double NewGenIDeviceCore::ReadLittleEndianFloatRegister(quint64 address)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (!ReadRegister(address, reinterpret_cast<char*>(bytes), 4)) {
        qCDebug(lcDeviceCore) << "Talsi4518UCMainManager::ReadFloatRegister false";
        return 0.0;
    }
    // Building the word by shifts gives the same result on any host byte order. Bytes 00 00 20 41
    // become 0x41200000, which is 10.0 as a float.
    const quint32 bits = quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
    float value;
    // Copying the bits avoids the undefined behaviour of reading an integer through a float
    // pointer.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
