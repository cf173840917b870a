// NewGenIDeviceCore: the newer GenICam family.
#include "NewGenIDeviceCore.h"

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
    char bytes[4] = {0, 0, 0, static_cast<char>(offset & 0xFF)};
    WriterRegister(kTemperatureOffsetRegister, bytes, 4);
}
