// The simulated spectrograph camera as the open camera of a live spectrum
// test: opened, made current and ready for the preview (kept on, so that
// the acquisition thread runs the per-frame analysis).
#pragma once

#include "FileSaveManager.h"
#include "LiveView.h"
#include "ResolutionManager.h"
#include "ShotStore.h"
#include "USBDeviceCore.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <memory>

class SpectrographCamera : public USBDeviceCore
{
public:
    explicit SpectrographCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

class SpectrographSim
{
public:
    // Camera 0 of the simulation's camera list `cameras`; null when it does
    // not open.
    LiveView* Open(const char* cameras)
    {
        sdk = std::make_unique<SimSdkOf<SpectrographCamera>>(cameras);
        camera = sdk->Open(0);
        if (!camera)
            return nullptr;
        SpectrographCamera::MakeCurrent(camera.get());
        LiveView* live = LiveView::GetInstance();
        ShotStore::GetInstance()->RefreshOwnFrame();
        ResolutionManager::GetInstance()->Init();
        FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
        return live;
    }
    void Close()
    {
        SpectrographCamera::MakeCurrent(nullptr);
        camera.reset();
        sdk.reset();
    }

    std::unique_ptr<SimSdkOf<SpectrographCamera>> sdk;
    std::unique_ptr<SpectrographCamera> camera;
};
