// One opened simulated camera: its settings (capabilities, properties, vendor
// properties, capture records, registers, GenICam nodes), its capture thread
// and its frame delivery. Every public operation is thread-safe and returns an
// HLCAM result code.
#pragma once

#include "CameraDevice.h"
#include "CameraModel.h"
#include "FrameBlocks.h"
#include "FrameRenderer.h"
#include "GenICamTree.h"
#include "HLCam.h"
#include "Scene.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hlcam {

// One rendered raw frame with its metadata; immutable once published.
struct RawFrame {
    cv::Mat pixels; // CV_8UC1 / CV_16UC1, Bayer RGGB on colour cameras
    int depth = 8;
    bool bayer = false;
    uint32_t index = 0;
    double exposureMs = 0.0;
    double timestampMs = 0.0;
    double intervalMs = 0.0;
};

// Created by Library as a shared object: the capture thread holds a reference
// while it runs.
class Device : public CameraDevice, public std::enable_shared_from_this<Device> {
public:
    Device(const CameraModel& model, int index, int usbPort, std::string configFolder,
           double driftPxPerSec);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Stops capture and recording and ends pending waits (Dev_Close).
    void Shutdown();

    const CameraModel& Model() const { return model_; }

    // Identity and settings.
    int GetInfo(HLCAM_DEV_INFO& info);
    int CapaAttr(HLCAM_CAPA_ATTR& attr);
    int CapaGet(int id, int& value);
    int CapaSet(int id, int value);
    int CapaText(int id, int value, char* text, int size);
    // Replaces the range of capability `id` on this camera (tests): the
    // value is brought into it; the default too.
    int SimSetCapaRange(int id, int min, int max);
    int PropAttr(HLCAM_PROP_ATTR& attr);
    int PropGet(int id, double& value, int channel);
    int PropSet(int id, double value, int channel);
    int PropText(int id, double value, char* text, int size);
    int VendorAttr(HLCAM_PROP_ATTR& attr);
    int VendorGet(int id, double& value);
    int VendorSet(int id, double value);
    int VendorConfig(int item);
    int Update(const HLCAM_UPDATE_ATTR& update);
    int ColorTemperatureIndex(int red, int green, int blue, int& index);
    int SimSetHighTemperatureAlarm(int value);
    int SimSetFlatFieldStalled(bool stalled);

    // Capture records.
    int GetROI(HLCAM_ROI_ATTR& roi);
    int SetROI(const HLCAM_ROI_ATTR& roi);
    int GetMultiROI(HLCAM_MULTIROI_ATTR& roi);
    int SetMultiROI(const HLCAM_MULTIROI_ATTR& roi);
    int GetTrigger(HLCAM_TRIGGER_ATTR& t);
    int SetTrigger(const HLCAM_TRIGGER_ATTR& t);
    int GetTriggerOut(HLCAM_TRGOUT_ATTR& t);
    int SetTriggerOut(const HLCAM_TRGOUT_ATTR& t);
    int GetBin(HLCAM_BIN_ATTR& b);
    int SetBin(const HLCAM_BIN_ATTR& b);
    int GetBackground(HLCAM_IMG_BACKGROUND& b);
    int SetBackground(const HLCAM_IMG_BACKGROUND& b);
    int GetMath(HLCAM_IMG_MATH& m);
    int SetMath(const HLCAM_IMG_MATH& m);
    int GetCalcROI(HLCAM_CALC_ROI_ATTR& r);
    int SetCalcROI(const HLCAM_CALC_ROI_ATTR& r);

    // Capture and frames.
    int Start(int triggerMode);
    int Stop();
    int ClearBuffer();
    int Announce(int index, void* buffer);
    int Trigger(int line);
    int Alloc(HLCAM_FRAME& frame);
    int Release();
    int Attach(unsigned char* buffer, int size);
    int Detach();
    int Wait(HLCAM_FRAME& frame, int timeoutMs);
    int Abort();
    int Copy(HLCAM_FRAME& frame);
    int GetData(HLCAM_RAWIMG_HEADER& header);
    int SetCallback(HLCAM_DATA_CALLBACK callback, void* context);
    int SimGetCaptureState(bool& capturing, unsigned char*& attached) override;

    // Registers and GenICam.
    int RegRead(HLCAM_REG_ATTR& reg);
    int RegWrite(const HLCAM_REG_ATTR& reg);
    int GenRegRead(char* buffer, uint64_t address, int size);
    int GenRegWrite(const char* buffer, uint64_t address, int size);
    int ElementAttr(HLCAM_ELEMENT& e, const char* name, int device);
    int ElementNext(HLCAM_ELEMENT& e, const char* name, int device);
    int ElementGet(HLCAM_ELEMENT& e, int device);
    int ElementSet(HLCAM_ELEMENT& e, int device);
    int CorrectionData(const char* path, HLDATA_RW rw, bool dsnu);

    struct State; // the settings, DeviceState.h

    std::string ProfileFolder() const override;

protected:
    // A profile holds the settings as this camera keeps them, and is
    // applied under the settings lock as one change.
    std::string ProfileModel() const override { return model_.key; }
    std::string ProfileSettings() override;
    void ApplyProfileSettings(std::istream& lines) override;

private:
    struct Snapshot;
    struct Geometry {
        int sensorW = 0, sensorH = 0; // after resolution factor
        int binX = 1, binY = 1;
        bool sum = false;
        int fullW = 0, fullH = 0;     // binned, before the region
        cv::Rect roi;                 // binned coordinates
        int outW = 0, outH = 0;       // after rotation
        int depth = 8;
    };

    // Helpers named ...Locked expect mutex_ to be held by the caller.
    void ApplyDefaultsLocked();
    void BuildTreesLocked();
    // The CoaXPress acquisition, region and correction features (SimGenICamFamilies.cpp).
    void AddCoaXPressNodesLocked(GenICamTree& tree);
    // The Vantor 23 V2's own gain stages and automatic-exposure features (SimGenICamVantor.cpp).
    void AddVantorNodesLocked(GenICamTree& tree);
    int CapaSetLocked(int id, int value);
    int PropSetLocked(int id, double value, int channel);
    int VendorSetLocked(int id, double value);
    int SetTriggerLocked(const HLCAM_TRIGGER_ATTR& t);
    // Device information items 25 and 26 (models with bufferProcess).
    int GetBufferProcessInfo(HLCAM_DEV_INFO& info);
    int SetRoiLocked(const HLCAM_ROI_ATTR& roi);
    int TriggerLocked(int line);
    int RotationLocked() const;
    double TargetTemperatureLocked() const;
    bool CalcTypeSupported(int type) const;
    bool LineScanningLocked() const;
    double TdiExposureMsLocked() const;
    void AddLineScanNodesLocked(GenICamTree& tree);
    // The nodes that exercise every branch of a feature browser (chunk and
    // time-stamp nodes, wide ranges, invisible and polled nodes, grabber
    // strings); on the two GenICam browsing models only.
    void AddBrowsingNodesLocked(GenICamTree& camera);
    void AddGrabberBrowsingNodesLocked(GenICamTree& grabber);
    RenderParams RenderParamsLocked(double timeSec, uint32_t index) const;
    void RefreshDynamicRegistersLocked();
    static bool WritableRegister(uint64_t address);
    // Copies between a register block and the caller's buffer, under the lock.
    int RegAccess(const HLCAM_REG_ATTR& reg, bool write);
    GenICamTree* Tree(int device) const;
    // The named node of the device's tree; HLCAM_OK, or the error for a missing name, tree or node.
    int FindNode(const char* name, int device, const GNode*& node) const;
    std::string SerialNumber() const;

    Geometry GeometryLocked() const;
    int BitDepthLocked() const;
    double GainLocked() const;
    double IntervalMsLocked() const;
    double TemperatureLocked();
    void ResetRoiLocked();
    void FrameGeometry(int format, HLCAM_FRAME& frame) const;
    bool IsCaptureRunning() const;
    void CaptureLoop();
    void AfterFrameLocked(const RenderResult& r, const cv::Mat& raw, double intervalMs);
    int Deliver(const std::shared_ptr<const RawFrame>& raw, HLCAM_FRAME& frame);

    const CameraModel model_;
    const int index_;
    const int usbPort_;
    const std::string configFolder_;
    const double drift_;
    const std::chrono::steady_clock::time_point openTime_;

    // Guards every setting (state_), the records and the registers.
    mutable std::mutex mutex_;
    std::unique_ptr<State> state_;
    // Capability ranges a test set in place of the model's; guarded by mutex_.
    std::map<int, CapaDef> capaRanges_;
    // The capability's description (a test's range first); null when the
    // camera has none. Call with mutex_ held.
    const CapaDef* CapaDefLocked(int id) const;
    std::unique_ptr<GenICamTree> cameraTree_;
    std::unique_ptr<GenICamTree> grabberTree_;
    std::shared_ptr<const Scene> scene_; // created when capture first starts

    // Guards the frame hand-over: latest frame, sequence numbers, the abort
    // flag, trigger requests and the capture-thread state.
    mutable std::mutex frameMutex_;
    std::condition_variable frameCv_;
    std::shared_ptr<const RawFrame> latest_;              // newest frame (GetData)
    std::deque<std::shared_ptr<const RawFrame>> queue_;   // frames not yet waited for
    size_t queueCapacity_ = 2;                            // older frames are dropped
    uint64_t droppedFrames_ = 0;
    std::shared_ptr<const RawFrame> delivered_; // the frame CopyFrame repeats
    std::shared_ptr<const RawFrame> dataFrame_;  // pinned by GetData
    std::vector<uint8_t> dataBytes_;             // GetData in a packed or rephased delivery
    bool abortPending_ = false;
    int waiters_ = 0;
    bool capturing_ = false;
    bool stopRequested_ = false;
    bool shutdown_ = false;
    int pendingTriggers_ = 0;
    HLCAM_DATA_CALLBACK callback_ = nullptr;
    void* callbackContext_ = nullptr;
    std::thread captureThread_;

    // The capture buffers (attached and allocated).
    FrameBlocks blocks_;
};

} // namespace hlcam
