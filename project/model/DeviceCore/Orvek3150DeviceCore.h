#pragma once
// Orvek 3150: a CoaXPress area-scan camera behind a frame grabber. Replaces
// the family's line-scan behaviour with area-scan operations on the
// camera's own features (sensor size, binning text, exposure limits, frame
// rate and its mode, device mode, averaging binning, trigger, trigger
// output, frame counters).
#include "CXPDeviceCore.h"

class DEVICECORE_EXPORT Orvek3150DeviceCore : public CXPDeviceCore
{
public:
    explicit Orvek3150DeviceCore(_tagHLCAM* handle);

    using CXPDeviceCore::SetROI;
    using CXPDeviceCore::SetTriggerOut;

    int GetWidth(int index = -1) override;
    int GetHeight(int index = -1) override;
    bool IsSupportResolution() override;
    char* GetResolutionString() override;
    // "BinOff" when neither axis bins, else "Bin" + horizontal factor text
    // after its "X" + vertical entry text.
    char* GetBinningString() override;
    bool GetBinningAver() override;
    void SetBinningAver(bool on) override;
    void SetMaxWidth() override;
    void SetMaxHeight() override;
    bool GetROI(_tagHLCAM_ROI_ATTR* roi) override;
    bool SetROI(_tagHLCAM_ROI_ATTR& roi) override;
    void SetROI(int x, int y, int width, int height) override;
    double GetLineTime() override;
    int GetBitOfDepth() override;
    void SetSensorMode(int mode) override;
    int GetDeviceModeCount() override;
    int GetDeviceMode() override;
    char* GetDeviceModeString() override;
    void SetDeviceMode(int mode) override;
    int GetSensorFrameCounter() override;
    int GetCxpFrameCounter() override;
    double GetFPGATemperature() override;
    const char* GetTimeStampNodeName() override;
    bool GetExposureAttr(double& min, double& max, double& step) override;
    double GetExposureTimeStep() override;
    double GetMinExposureTime() override;
    double GetMaxExposureTime() override;
    double GetExposureTime() override;
    void SetExposureTime(double ms) override;
    bool IsSupportFrameRate() override;
    double GetFrameRate() override;
    void SetMaxFrameRate() override;
    bool GetFrameRateMode() override;
    void SetFrameRateMode(bool on) override;
    bool IsSupportLEDEnable() override;
    bool GetLEDEnable() override;
    void SetLEDEnable(bool on) override;
    bool IsSupportTestImage() override;
    bool GetHorizontalMirror() override;
    void SetHorizontalMirror(bool on) override;
    bool GetVerticalMirror() override;
    void SetVerticalMirror(bool on) override;
    void GetCoolingRange(double& min, double& max) override;
    void SetCoolingTemperature(double target) override;
    bool IsSupportDSNU() override;
    bool IsSupportTrigger() override;
    bool SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger) override;
    bool GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger) override;
    bool SoftwareTriggerSnap() override;
    bool IsSupportTriggerDelayTime() override;
    bool IsSupportTriggerOut() override;
    bool SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& triggerOut) override;
    bool GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* triggerOut) override;
};
