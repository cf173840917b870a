#pragma once
// Orvek 5K TDI: the CoaXPress line-scan camera with time-delay integration
// that the other TDI models build on.
//
// In TDI operation ("OperationMode" 0) the exposure time is not a camera
// setting: it is stages x 1000 / line rate (ms), and setting it writes the
// line rate. A frame is the frame grabber's buffer height in lines; the
// buffer-height limit keeps it within a memory budget.
#include "CXPDeviceCore.h"

class DEVICECORE_EXPORT Orvek5KTDIDeviceCore : public CXPDeviceCore
{
public:
    explicit Orvek5KTDIDeviceCore(_tagHLCAM* handle);

    using CXPDeviceCore::GetBCD;
    using CXPDeviceCore::SetROI;
    using CXPDeviceCore::SetTriggerMode;
    using CXPDeviceCore::SetTriggerOut;

    char* GetCameraName() override;
    // The first three firmware-version characters as hexadecimal digits.
    int GetBCD() override;
    int GetWidth(int index = -1) override;
    // Area scan: "Height"; line scan: the grabber's segments per buffer or
    // buffer height, at least 1.
    int GetHeight(int index = -1) override;
    bool IsSupportResolution() override;
    void GetResolutionRange(int& min, int& max) override;
    bool GetExposureAttr(double& min, double& max, double& step) override;
    double GetExposureTime() override;
    void SetExposureTime(double ms) override;
    bool IsSupportLEDEnable() override;
    bool GetLEDEnable() override;
    void SetLEDEnable(bool on) override;
    bool IsSupportFrameRate() override;
    double GetFrameRate() override;
    void SetFrameRate(double rate) override;
    bool GetHorizontalMirror() override;
    void SetHorizontalMirror(bool on) override;
    void GetCoolingRange(double& min, double& max) override;
    void SetCoolingTemperature(double target) override;
    double GetSensorBoardTemperature() override;
    bool IsSupportTemperatureOffset() override;
    int GetScanDirection() override;
    // (name, isDSNU, wait, timeout ms): runs the command; with `wait` polls
    // the DSNU/PRNU status every 500 ms until it rises (true) or the
    // timeout passes (false). Blocks the calling thread meanwhile.
    bool DSNUPRNUCommand(const char* name, bool isDSNU, bool wait, int timeoutMs) override;
    int GetPRNUSelectorCount() override;
    bool IsSupportSensorBinning() override;
    int GetSensorBinning() override;
    char* GetSensorBinningString() override;
    void SetSensorBinning(int binning) override;
    bool IsSupportTDI() override;
    bool IsAreaScanCamera() override;
    bool IsSupportHardWare() override;
    bool IsSupportPreProcessing() override;
    bool IsSupportPostProcessing() override;
    bool IsSupportTimeLapse() override;
    bool IsSupportSaveTo() override;
    bool IsSupportTrigger() override;
    bool IsSupportTriggerOut() override;
    bool SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger) override;
    bool GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger) override;
    bool SoftwareTriggerSnap() override;
    bool SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& triggerOut) override;
    bool GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* triggerOut) override;
    void SetTriggerMode(int mode) override;
    bool GetROI(_tagHLCAM_ROI_ATTR* roi) override;
    bool SetROI(_tagHLCAM_ROI_ATTR& roi) override;
    // Horizontal only: the vertical values are not used.
    void SetROI(int x, int y, int width, int height) override;
    void LimitBufferHeight(quint64 memoryMB) override;
    void LimitHeight(_tagHLCAM_ELEMENT& element, quint64 memoryMB) override;
    const char* GetGainModeNodeName() override;

    // The first `digits` characters of `text` as hexadecimal digits, most
    // significant first; a missing character counts as 0.
    static int HexDigits(const char* text, int digits);

protected:
    // The number `text` begins with (0 when none).
    static double LeadingNumber(const char* text);
    bool IsTDIOperation();
    // The most lines a buffer may hold within `memoryMB`; false when the
    // region's width reads 0 (no limit can be computed).
    bool BufferLineLimit(quint64 memoryMB, qint64& lines);
};
