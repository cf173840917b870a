// A real GigE Vision camera served by the SDK through the transport
// EtherCamLink (camera kind "gevlink@ADDRESS"). Stand-in: it exists so that
// the program's whole road to a camera (camera layer, SDK, transport, GVCP
// and GVSP) runs against a real device such as Aravis' fake camera, and it
// serves only what the camera layer's open, live, snapshot and capture paths
// use: device information, bit depth (PixelFormat Mono8, Mono16, RGB8) and
// exposure (ExposureTime or ExposureTimeAbs, in ms), free-run capture into
// frame blocks, the data callback with the raw frame (called for each frame
// a wait takes, on the waiting thread: frames come when they are waited
// for), GenICam elements by name on the camera's own description, and
// register access; the recorder, image files and profiles come from
// CameraDevice, as for every camera. Every other operation reports
// HLCAM_ERR_NOT_SUPPORTED.
//
// A camera that stops answering (cable or power gone) is lost as soon as
// the transport says so (its heartbeat failed, its control channel refuses
// requests): from then on the device reports connection state 1, its
// waits, pending or new, end with HLCAM_ERR_FAILED and its control requests
// fail at once, as an unplugged USB camera's do. Lost stays lost: the
// camera is opened again after a new enumeration finds it.
#pragma once

#include "CameraDevice.h"
#include "CameraModel.h"
#include "FrameBlocks.h"
#include "GevDescription.h"
#include "GevLinkApi.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hlcam {

// The GigE Vision cameras that answer on the local address `bindIp`, as models
// of the kind "gevlink"; none (with the reason on the error output) when the
// transport cannot be loaded or nothing answers. Discovery broadcasts: only
// an explicit camera list ever asks for it.
std::vector<CameraModel> EnumerateGevLink(const std::string& bindIp, const std::string& configFolder);

class GevLinkDevice : public CameraDevice {
public:
    // Connects to the camera of `model` with control access and reads its
    // description; `error` holds the reason when Open fails.
    GevLinkDevice(const CameraModel& model, std::string configFolder);
    ~GevLinkDevice() override;
    GevLinkDevice(const GevLinkDevice&) = delete;
    GevLinkDevice& operator=(const GevLinkDevice&) = delete;

    int Open(std::string& error);
    void Shutdown() override;

    int GetInfo(HLCAM_DEV_INFO& info) override;
    int CapaAttr(HLCAM_CAPA_ATTR& attr) override;
    int CapaGet(int id, int& value) override;
    int CapaSet(int id, int value) override;
    int CapaText(int id, int value, char* text, int size) override;
    int PropAttr(HLCAM_PROP_ATTR& attr) override;
    int PropGet(int id, double& value, int channel) override;
    int PropSet(int id, double value, int channel) override;

    int Start(int triggerMode) override;
    int Stop() override;
    int Alloc(HLCAM_FRAME& frame) override;
    int Release() override;
    int Attach(unsigned char* buffer, int size) override;
    int Detach() override;
    int Wait(HLCAM_FRAME& frame, int timeoutMs) override;
    int Abort() override;
    int Copy(HLCAM_FRAME& frame) override;
    int GetData(HLCAM_RAWIMG_HEADER& header) override;
    int SetCallback(HLCAM_DATA_CALLBACK callback, void* context) override;

    int RegRead(HLCAM_REG_ATTR& reg) override;
    int RegWrite(const HLCAM_REG_ATTR& reg) override;
    int GenRegRead(char* buffer, uint64_t address, int size) override;
    int GenRegWrite(const char* buffer, uint64_t address, int size) override;
    int ElementAttr(HLCAM_ELEMENT& e, const char* name, int device) override;
    int ElementNext(HLCAM_ELEMENT& e, const char* name, int device) override;
    int ElementGet(HLCAM_ELEMENT& e, int device) override;
    int ElementSet(HLCAM_ELEMENT& e, int device) override;

    // Kept under the serial number of the camera's discovery record.
    std::string ProfileFolder() const override;

    // Frames given up because packets were missing (for tests and diagnostics).
    uint64_t IncompleteFrames() const;

protected:
    std::string ProfileModel() const override { return model_.key; }

private:
    struct Picture; // one delivered frame, kept for Copy
    bool ReadMemory(uint64_t address, void* data, uint32_t size);
    bool WriteMemory(uint64_t address, const void* data, uint32_t size);
    const char* ExposureFeatureLocked() const;
    // The bit-depth choices the camera offers, as PixelFormat entry names.
    std::vector<std::string> DepthEntriesLocked();
    int Deliver(const Picture& picture, HLCAM_FRAME& frame);
    void CloseLocked();
    // Whether the transport has lost the camera (or the device is closed);
    // asks the transport, without a request to the camera and without the
    // locks, so that it answers at once while a control exchange with a
    // silent camera waits out its time-outs. Thread-safe.
    bool LinkLost();

    const CameraModel model_;
    const std::string configFolder_;
    const gev::GevLinkApi* api_ = nullptr;

    // Guards the handle, the description and every control exchange.
    mutable std::mutex mutex_;
    GEV_HANDLE handle_ = 0;
    // The handle as LinkLost reads it (0 when closed), and the loss once seen.
    std::atomic<GEV_HANDLE> link_{0};
    std::atomic<bool> lost_{false};
    bool libraryStarted_ = false;
    std::unique_ptr<gev::GevDescription> description_;
    double exposureMs_ = 0.0;

    // Guards the capture state, waits and the kept frame.
    mutable std::mutex frameMutex_;
    std::condition_variable frameCv_;
    bool capturing_ = false;
    bool shutdown_ = false;
    bool abortPending_ = false;
    int reaping_ = 0; // waits holding a transport buffer
    uint64_t incomplete_ = 0;
    double startNs_ = 0.0;
    double lastNs_ = 0.0;
    std::shared_ptr<const Picture> delivered_;
    std::shared_ptr<const Picture> dataPicture_; // the one GetData handed out
    HLCAM_DATA_CALLBACK callback_ = nullptr;
    void* callbackContext_ = nullptr;

    FrameBlocks blocks_; // the capture buffers
};

} // namespace hlcam
