#pragma once
// Newer GenICam cameras: GenIDeviceCore with the sensor mode on
// "SensorOperationMode", the sensor temperature in a register and the
// temperature offset on "TemperatureCompensation" (or a register).

#include "GenIDeviceCore.h"

class DEVICECORE_EXPORT NewGenIDeviceCore : public GenIDeviceCore
{
    Q_OBJECT

public:
    explicit NewGenIDeviceCore(_tagHLCAM* handle);

    const char* GetSensorModeNodeName() override;
    // Register 0xA050, an IEEE single-precision float; 0.0 when unreadable.
    double GetTemperature() override;
    int GetTemperatureOffset() override;
    // "TemperatureCompensation" when the camera has it, otherwise the low
    // byte at register 0x10008 (not read back: the offset then reads 0).
    void SetTemperatureOffset(int offset) override;

protected:
    // A little-endian IEEE single-precision float register; 0.0 when unreadable.
    double ReadLittleEndianFloatRegister(quint64 address);
};
