#pragma once
// USB cameras (and the other transports that are neither GigE Vision nor
// CoaXPress). Works, like DeviceCore, on the SDK's numbered capabilities and
// properties; maps resolution and image size onto the resolution texts, bit
// depth onto capability 2, image mode onto capability 22 counted from its
// minimum, shutter onto 70, defect correction onto 14, DSNU/PRNU onto 29,
// and writes picture defaults for the MQ series when constructed.

#include "DeviceCore.h"

class DEVICECORE_EXPORT USBDeviceCore : public DeviceCore
{
    Q_OBJECT

public:
    explicit USBDeviceCore(_tagHLCAM* handle);

    using DeviceCore::GetSN;
    using DeviceCore::SetTriggerMode;

    // Identity.
    char* GetFirmwareVersion() override;
    char* GetSN() override;

    // Resolution and image size from the resolution texts ("2048x2048").
    void GetResolutionList(std::vector<char*>& list) override;
    int GetResolution() override;
    int GetWidth(int index = -1) override;
    int GetHeight(int index = -1) override;

    // Bit depth: capability 2 holds an index (minimum below 8) or the depth.
    bool IsSupportBitOfDepth() override;
    void GetBitOfDepthRange(int& min, int& max) override;
    int GetBitOfDepth() override;
    int GetBitOfDepthCount() override;
    void GetBitOfDepthList(std::vector<char*>& list) override;
    int GetBitOfDepthIndex() override;
    void SetBitOfDepth(int index) override;
    void SetDefaultBitOfDepth() override;

    // Image mode (capability 22, an index from its minimum), image-mode gain
    // and shutter (capability 70).
    bool IsSupportImageMode() override;
    void GetImageModeList(std::vector<char*>& list) override;
    int GetImageMode() override;
    void SetImageMode(int mode) override;
    void SetDefaultImageMode() override;
    void GetImageModeGainList(std::vector<const char*>& list) override;
    int GetImageModeGain() override;
    void SetImageModeGain(int gain) override;
    bool IsSupportShutter() override;
    void GetShutterList(std::vector<char*>& list) override;
    int GetShutter() override;
    void SetShutter(int shutter) override;

    // Gain, exposure (property 1) and temperature (property 4).
    int GetGlobalGainCount() override;
    double GetExposureTime() override;
    void SetExposureTime(double ms) override;
    double GetTemperature() override;

    // Corrections: capability 14 (defect pixels) and 29 (0 off, 10 DSNU,
    // 14 DSNU and PRNU).
    bool IsSupportDPC() override;
    bool GetDPC() override;
    void SetDPC(bool on) override;
    char* GetDPCLevelString() override;
    bool IsSupportPRNU() override;
    bool IsSupportDSNU() override;
    bool IsPRNUOn() override;
    void SetPRNU(bool on) override;
    void SetImageProcessOff(bool off) override;
    void SetImageProcessDSNU() override;
    void SetImageProcessPRNU() override;
    // On cameras with six gain values, gains 0-2 are the DSNU variants of 3-5.
    void SetDSNU(bool on) override;

    // Vendor properties and trigger.
    int GetFlashMode() override;
    void SetFlashMode(int mode) override;
    void SetHighGainKCorrectCoefficient(double k) override;
    void SetLowGainKCorrectCoefficient(double k) override;
    void SetFPNChecked(bool on) override;
    void SetTriggerMode(int mode) override;

    // Operations added by the USB family, in their fixed order.
    virtual void GetGainPropRange(double& min, double& max);
    virtual double GetGainPropValue();
    virtual void SetGainPropValue(double value);

private:
    // The two numbers of resolution text `index` (0 where missing).
    void ResolutionNumbers(int index, int& first, int& second);
    bool IsBitDepthIndexForm();
};
