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

// The value of "key = value" in the simulation's settings file of a folder.
std::string SimSettingFromFile(const std::string& folder, const std::string& key);

// The serial number of simulated camera `unit` of a model.
std::string SimSerialNumber(const CameraModel& model, int unit);

class Library {
public:
    static Library& Instance();

    int Init(HLCAM_INIT& init);
    int Uninit();
    int Config(int item, int value);
    int VendorConfigEx(int item, int value);

    int Open(HLCAM& cam);
    int Close(HLCAM& cam);
    // The open camera of a record, or null (unknown, closed or null record;
    // unplugged, unless `unplugged`).
    std::shared_ptr<CameraDevice> Find(const HLCAM* cam, bool unplugged = false);

    void SetFirmwareProgress(int percent) { firmwareProgress_ = percent; }
    // Run-time plugging (LibraryPlug.cpp). The plugged set starts as the
    // cameras of the last enumeration at the first call; a changed set takes
    // effect at the next Init (enumeration). An unplugged open camera stays
    // open but disconnected: connection state 1, pending waits end, every
    // other call fails with HLCAM_ERR_INVALID_HANDLE, but HLCAM_Rec_Stop,
    // which tells how the unplug ended the camera's record (its file's end).
    int SimSetCameras(const std::string& list);
    int SimPlug(const std::string& key, int& unit);
    int SimUnplug(int unit);
    int SimGetUnit(int index, int& unit);
    // Back to the configured list at the next Init.
    int SimEndPlugging();
    int SimSetDeviceEventCallback(HLCAM_SIM_DEVICE_EVENT callback, void* context);
    // One look at the "cameras =" line of hlcam-sim.ini (unless
    // HLCAM_SIM_CAMERAS is set): when it changed since the last look, the
    // cameras it adds are plugged and those it drops unplugged. A thread
    // started at the first Init looks once a second.
    void SimWatchIniOnce();
    // The camera of an open record was unplugged.
    bool IsUnplugged(const HLCAM* cam);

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
        int unit = -1;
        bool unplugged = false;
    };
    // Makes the plugged set from the last enumeration on first use.
    void ActivatePluggingLocked();
    bool IsPluggedLocked(int unit) const;
    // Disconnects the open cameras of `unit`; returns them for Shutdown.
    std::vector<std::shared_ptr<CameraDevice>> UnplugOpenLocked(int unit);
    void SendDeviceEvent(int event, const CameraModel& model);
    int PlugModel(CameraModel model, int& unit);
    void StartIniWatchLocked();

    bool watchStarted_ = false;
    std::mutex watchMutex_; // serialises the looks at the file
    std::string watchedList_;
    bool plugActive_ = false;
    std::vector<CameraModel> plugged_;
    int nextUnit_ = 0;
    std::mutex eventMutex_; // guards the callback and serialises its calls
    HLCAM_SIM_DEVICE_EVENT eventCallback_ = nullptr;
    void* eventContext_ = nullptr;
    std::vector<OpenCamera> open_;
    uintptr_t nextToken_ = 0x1000;
    std::atomic<int> firmwareProgress_{0};
};

} // namespace hlcam
