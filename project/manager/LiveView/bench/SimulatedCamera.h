#pragma once
// The simulated camera the live benchmarks run on, opened as the program
// opens it, and made the current camera for the program's managers.

#include "HLCam.h"
#include "ShotStore.h"
#include "USBDeviceCore.h"

#include <QByteArray>

#include <cstdio>

// The camera of `handle`, current for the program's managers (and the
// still store's own frame of its size) while it lives.
class BenchCamera : public USBDeviceCore
{
public:
    explicit BenchCamera(_tagHLCAM* handle) : USBDeviceCore(handle)
    {
        instance = this;
        ShotStore::GetInstance()->RefreshOwnFrame();
    }
    ~BenchCamera() override
    {
        if (instance == this)
            instance = nullptr;
    }
};

// Starts the simulated SDK with its configuration in `sdkFolder` and opens
// its first camera (`model`); nullptr, with the reason printed, when either
// fails. The handle belongs to the camera made from it.
inline _tagHLCAM* OpenSimulatedCamera(const QByteArray& sdkFolder, const char* model)
{
    qputenv("HLCAM_SIM_CAMERAS", model);
    HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL);
    HLCAM_INIT init{0, sdkFolder.constData()};
    if (HLCAM_Api_Init(&init, 1000) != HLCAM_OK) {
        std::printf("FAILED: the simulated camera SDK did not start\n");
        return nullptr;
    }
    auto* record = new _tagHLCAM{0, nullptr};
    if (HLCAM_Dev_Open(record) != HLCAM_OK) {
        std::printf("FAILED: the simulated camera did not open\n");
        return nullptr;
    }
    return record;
}
