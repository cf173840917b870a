#pragma once
// Vantor 23 V2: a colour camera found on USB but driven entirely through
// GenICam features of its own. Gain in tenths of a decibel split over an
// analog and a digital stage, white balance by channel ratios, regional
// automatic exposure and white balance, its own trigger and trigger-output
// vocabulary. Holds no state: every answer is read from the camera.
#include "NewGenIDeviceCore.h"

class DEVICECORE_EXPORT Vantor23V2DeviceCore : public NewGenIDeviceCore
{
    Q_OBJECT

public:
    explicit Vantor23V2DeviceCore(_tagHLCAM* handle);

    using NewGenIDeviceCore::SetTriggerOut;

    // The linear factor of the largest analog gain (23.27), in dB.
    static constexpr double kAnalogGainLimitDb = 27.335927665734;
    // From this gain on (dB) the gain selector is left on the digital stage.
    static constexpr double kDigitalSplitDb = 27.3;

    // Resolution and binning (binning is capability 37, summation binning).
    const char* GetResolutionNodeName() override;
    void GetResolutionList(std::vector<char*>& list) override;
    int GetBinning() override;
    void SetBinning(int index) override;
    void SetDefaultBinning() override;

    // Image mode gain on "GainMode".
    bool IsSupportImageModeGain() override;
    void GetImageModeGainList(std::vector<const char*>& list) override;
    int GetImageModeGain() override;
    void SetImageModeGain(int index) override;
    void SetDefaultImageModeGain() override;

    // Pixel format and bit depth on "PixelSize".
    bool IsSupportPixelFormat() override;
    void GetPixelFormatList(std::vector<char*>& list) override;
    int GetPixelFormat() override;
    char* GetPixelFormatString() override;
    void SetPixelFormat(int format) override;
    void GetBitOfDepthList(std::vector<char*>& list) override;
    int GetBitOfDepthIndex() override;
    // A value above 1 is a bit count looked up as "<n>bit" among the entries.
    void SetBitOfDepth(int value) override;

    // Gain (tenths of a decibel).
    bool IsSupportGlobalGain() override;
    void GetGlobalGainRange(double& min, double& max) override;
    double GetGlobalGain() override;
    void SetGlobalGain(double gain) override;
    int GetAutoGainMode() override;
    void SetAutoGainMode(int mode) override;

    // Automatic exposure.
    bool IsSupportAreaExposure() override;
    void SetAutoExposure(int mode) override;
    int GetExposureAutoStatus() override;
    bool IsExposureAutoIdle() override;
    bool IsSupportAutoExposureConfig() override;
    bool IsSupportVantorAutoExposureConfig() override;
    bool IsSupportAutoExposureAjustType() override;
    int GetAutoExposureAjustType() override;
    void SetAutoExposureAjustType(int type) override;
    void SetDefaultAutoExposureAjustType() override;
    bool IsSupportExposureAdjustUpper() override;
    void GetExposureAdjustUpperRange(int& min, int& max) override;
    int GetExposureAdjustUpperLimit() override;
    void SetExposureAdjustUpperLimit(int limit) override;
    void SetDefaultExposureAdjustUpperLimit() override;

    // LED, test image, mirrors.
    bool IsSupportLEDEnable() override;
    bool GetLEDEnable() override;
    void SetLEDEnable(bool on) override;
    bool IsSupportTestImage() override;
    void GetTestImageList(std::vector<char*>& list) override;
    int GetTestImage() override;
    void GetTestImageRange(int& min, int& max) override;
    void SetTestImage(int image) override;
    char* GetTestImageString() override;
    bool IsSupportHorizontalMirror() override;
    bool IsSupportVerticalMirror() override;

    // Temperature.
    double GetCoolingTemperature() override;
    void SetCoolingTemperature(double target) override;
    // Register 0xA058, least significant byte first, as a float.
    double GetTemperature() override;

    // Processing.
    void SetImageProcessOff(bool off) override;
    void SetBlackLevel(double value) override;
    bool IsSupportCloseTimeStamp() override;
    bool IsGenICamCustomUI() override;
    bool IsSupportHistogramRGB() override;

    // Gamma.
    bool IsSupportGamma() override;
    int GetGamma() override;
    int GetDefaultGamma() override;
    void GetGammaRange(double& min, double& max) override;
    void SetGamma(int gamma) override;

    // White balance (selector 0 red, 1 green, 2 blue).
    bool IsSupportAreaWhiteBalance() override;
    bool IsSupportAutoWhiteBalance() override;
    bool GetAutoWhiteBalance() override;
    bool GetDefaultAutoWhiteBalance() override;
    void SetAutoWhiteBalance(bool on) override;
    void SetDefaultAutoWhiteBalance() override;
    bool IsSupportRedGain() override;
    bool IsSupportGreenGain() override;
    bool IsSupportBlueGain() override;
    bool IsGreenGainEnable() override;
    void GetRedGainRange(double& min, double& max) override;
    void GetGreenGainRange(double& min, double& max) override;
    void GetBlueGainRange(double& min, double& max) override;
    double GetRedGain() override;
    double GetGreenGain() override;
    double GetBlueGain() override;
    void SetRedGain(double gain) override;
    void SetGreenGain(double gain) override;
    void SetBlueGain(double gain) override;
    void SetDefaultRedGain() override;
    void SetDefaultGreenGain() override;
    void SetDefaultBlueGain() override;
    // Resets the three channel ratios to their defaults.
    void SetDefalutChannelGain() override;

    // Picture adjustments.
    bool IsSupportHue() override;
    double GetHue() override;
    double GetDefaultHue() override;
    void GetHueRange(double& min, double& max) override;
    void SetHue(double value) override;
    bool IsSupportSaturation() override;
    double GetSaturation() override;
    double GetDefaultSaturation() override;
    void GetSaturationRange(double& min, double& max) override;
    void SetSaturation(double value) override;
    void SetDefaultSaturation() override;
    bool IsSupportLight() override;
    double GetLight() override;
    double GetDefaultLight() override;
    void GetLightRange(double& min, double& max) override;
    void SetLight(double value) override;
    bool IsSupportContrast() override;
    double GetContrast() override;
    double GetDefaultContrast() override;
    void GetContrastRange(double& min, double& max) override;
    void SetContrast(double value) override;
    void SetDefaultBright() override;

    // Trigger.
    bool IsSupportTrigger() override;
    bool SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger) override;
    bool GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger) override;
    bool SoftwareTriggerSnap() override;
    bool IsSupportTriggerExposureWidth() override;
    bool IsSupportTriggerDelayTime() override;
    bool IsSupportTriggerLevelSelect() override;
    void GetTriggerLevelSelectList(std::vector<char*>& list) override;
    int GetTriggerLevelSelect() override;
    void SetTriggerLevelSelect(int value) override;
    void SetDefaultTriggerLevelSelect() override;

    // Trigger output.
    bool IsSupportTriggerOut() override;
    bool SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& triggerOut) override;
    bool GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* triggerOut) override;
    bool IsSupportTriggerOutEnable() override;
    bool GetTriggerOutEnable() override;
    void SetTriggerOutEnable(bool on) override;
    void SetDefaultTriggerOutEnable() override;

    // Calculation regions: type 0 white balance, type 4 exposure.
    bool GetCalcROI(_tagHLCAM_CALC_ROI_ATTR* roi) override;
    bool SetCalcROI(const _tagHLCAM_CALC_ROI_ATTR& roi) override;

private:
    void GetRatioRange(int channel, double& min, double& max);
    double GetRatio(int channel);
    void SetRatio(int channel, double gain);
    void SetDefaultRatio(int channel);
    void IntRangeAsDouble(const char* name, double& min, double& max);
};
