/*
 * Replaces several register and feature accesses of the Talsi 4518 C with ones for the USB model.
 * The product id is read once and kept in cachedPID.
 */
#include "Talsi4518UCMainManager.h"
#include "DeviceCoreLog.h"

#include <cstring>
#include "DeviceCoreSdkIds.h"

namespace {
using DeviceCoreSdkIds::kInfoProduct;
using DeviceCoreSdkIds::kSerialRegister;
constexpr quint64 kTalsi4518TemperatureRegister = 0xA050;
constexpr int kVendorFlash = 0;
constexpr int kPropGamma = 8;
}

Talsi4518UCMainManager::Talsi4518UCMainManager(_tagHLCAM* handle) : Talsi4518CMainManager(handle) {}

double Talsi4518UCMainManager::GetTemperature() { return ReadLittleEndianFloatRegister(kTalsi4518TemperatureRegister); }

int Talsi4518UCMainManager::GetPID()
{
    int pid = cachedPID.load();
    // 0 stands for not read yet, so an answer of 0 is asked for again on the next call.
    if (pid == 0) {
        pid = GetIntInfo(kInfoProduct, -1);
        cachedPID = pid;
    }
    return pid;
}

char* Talsi4518UCMainManager::GetSN()
{
    char text[64] = {0};
    ReadRegister(kSerialRegister, text, 16);
    text[63] = 0;
    return KeepText(text, 63);
}

bool Talsi4518UCMainManager::WriteSN(char* serial)
{
    // The register takes 16 bytes: shorter serial numbers are padded.
    char bytes[16] = {0};
    if (serial)
        std::memcpy(bytes, serial, strnlen(serial, sizeof bytes));
    return WriterRegister(kSerialRegister, bytes, 16);
}

void Talsi4518UCMainManager::SetFlashMode(int mode) { SetVendorPropValue(kVendorFlash, mode + 2); }
// Shares the vendor property with SetFlashMode() but adds no 2, so type 2 writes the same value as
// flash mode 0, and the later call wins.
void Talsi4518UCMainManager::SetBackgroundType(int type) { SetVendorPropValue(kVendorFlash, type); }

int Talsi4518UCMainManager::GetDefaultGamma()
{
    if (IsSupport("Gamma", HLXML_DEVICE_CAMERA))
        return 220;
    return static_cast<int>(GetPropDefaultValue(kPropGamma, 0));
}
