// Fuzzing harness: a preset file of a camera as it may lie in the preset
// folder (copied there by an import or left damaged): written as the open
// camera's base file, whose group list is read and which is then loaded,
// every camera setting manager reading its own section.
#include <QDir>
#include <QFile>

#include <cstdlib>

#include "DeviceCore.h"
#include "FuzzSupport.h"
#include "HLCam.h"
#include "PresetVault.h"
#include "USBDeviceCore.h"

namespace {

class FuzzCamera : public USBDeviceCore
{
public:
    explicit FuzzCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

// A simulated camera made current and the vault pointed at a preset folder.
QString OpenCamera()
{
    qputenv("HLCAM_SIM_CAMERAS", "orvek880:64x64");
    HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL);
    const QByteArray sdkFolder = (fuzzsupport::ScratchFolder() + QStringLiteral("/sdk")).toLocal8Bit();
    QDir().mkpath(QString::fromLocal8Bit(sdkFolder));
    HLCAM_INIT init{0, sdkFolder.constData()};
    if (HLCAM_Api_Init(&init, 1000) != HLCAM_OK || init.nCameraCount < 1)
        std::abort();
    auto* record = new _tagHLCAM{0, nullptr};
    if (HLCAM_Dev_Open(record) != HLCAM_OK || !record->hDevice)
        std::abort();
    FuzzCamera::MakeCurrent(new FuzzCamera(record)); // kept for the life of the process
    const QString folder = fuzzsupport::ScratchFolder() + QStringLiteral("/CamConfig_General");
    QDir().mkpath(folder);
    PresetVault::GetInstance()->SetPreviewControl({});
    PresetVault::GetInstance()->SetConfigPath(folder);
    return folder + QLatin1Char('/') + PresetVault::GetCameraConfigFileName(QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::EnsureApplication();
    static const QString base = OpenCamera();
    QFile file(base);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    PresetVault* vault = PresetVault::GetInstance();
    vault->GetParameterGroupNameList();
    vault->GetCurrentGroup();
    vault->GetCurrentGroupID();
    vault->LoadParameter(QString());
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray()});
    return 0;
}
