/*
 * Supplies the view benchmarks with frames and a current camera, both simulated. Display frames
 * are captured from device 0, while device 1 is opened and made the current camera the views see.
 * Both entry points set up the SDK through InitSdk, and CloseBenchCamera comes last, as it shuts
 * the SDK down.
 */
#include "Frames.h"

#include "HLCam.h"
#include "SimFrames.h"
#include "USBDeviceCore.h"

#include <QTemporaryDir>

#include <memory>

namespace {

class BenchCamera : public USBDeviceCore
{
public:
    explicit BenchCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

std::unique_ptr<QTemporaryDir> configDir;
std::unique_ptr<BenchCamera> benchCamera;

bool InitSdk()
{
    if (configDir)
        return true;
    configDir = std::make_unique<QTemporaryDir>();
    // A 16-bit CameraLink camera for the frames, a USB camera as the
    // current camera of the views.
    qputenv("HLCAM_SIM_CAMERAS", "pw7362mcl,orvek880");
    HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL);
    const QByteArray folder = configDir->path().toLocal8Bit();
    HLCAM_INIT init{0, folder.constData()};
    return HLCAM_Api_Init(&init, 1000) == HLCAM_OK && init.nCameraCount >= 2;
}

} // namespace

QVector<QImage> SimulatedDisplayFrames(int count)
{
    return InitSdk() ? CaptureDisplayFrames(0, count) : QVector<QImage>();
}

bool OpenBenchCamera()
{
    if (!InitSdk())
        return false;
    auto* record = new _tagHLCAM{1, nullptr};
    // On failure the record is freed here; on success it is handed to the BenchCamera.
    if (HLCAM_Dev_Open(record) != HLCAM_OK || !record->hDevice) {
        delete record;
        return false;
    }
    benchCamera = std::make_unique<BenchCamera>(record);
    BenchCamera::MakeCurrent(benchCamera.get());
    return true;
}

void CloseBenchCamera()
{
    // The current-camera pointer does not own the camera, so it is cleared before the object goes.
    BenchCamera::MakeCurrent(nullptr);
    benchCamera.reset();
    HLCAM_Api_Uninit();
}
