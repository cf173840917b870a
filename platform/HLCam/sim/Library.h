// Process-wide state of the SDK: start-up, configuration, the list of present
// cameras and the registry of open cameras. Thread-safe.
#pragma once

#include "CameraDevice.h"
#include "CameraModel.h"
#include "Device.h"
#include "HLCam.h"
#include "RawDelivery.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hlcam {

// Which simulated cameras are present: a comma-separated list of model keys,
// each optionally followed by ":WIDTHxHEIGHT" to override the sensor size.
// Unknown keys are skipped. Empty text: the default set. "gevlink@ADDRESS"
// stands for the real GigE Vision cameras that answer on that local address
// (discovery through the transport, with its configuration in configFolder).
std::vector<CameraModel> ParseCameraList(const std::string& text, const std::string& configFolder = {});

// The default set: one monochrome and one colour camera.
const char* DefaultCameraList();

class Library {
public:
    static Library& Instance();

    int Init(HLCAM_INIT& init);
    int Uninit();
    int Config(int item, int value);
    int VendorConfigEx(int item, int value);

    int Open(HLCAM& cam);
    int Close(HLCAM& cam);
    // The open camera of a record, or null (unknown, closed or null record).
    std::shared_ptr<CameraDevice> Find(const HLCAM* cam);

    void SetFirmwareProgress(int percent) { firmwareProgress_ = percent; }
    // Raw-frame packing and Bayer phase chosen at Init.
    RawDelivery GetRawDelivery()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return rawDelivery_;
    }

private:
    Library() = default;

    std::mutex mutex_; // guards everything below but the atomics
    bool initialised_ = false;
    std::string configFolder_;
    int transports_ = HLCAM_TRANSPORT_ALL;
    bool factoryTest_ = false;
    bool neutral_ = false;
    double drift_ = 0.0;
    RawDelivery rawDelivery_;
    std::vector<CameraModel> present_;
    struct OpenCamera {
        uintptr_t token;
        int index;
        std::shared_ptr<CameraDevice> device;
    };
    std::vector<OpenCamera> open_;
    uintptr_t nextToken_ = 0x1000;
    std::atomic<int> firmwareProgress_{0};
};

} // namespace hlcam
