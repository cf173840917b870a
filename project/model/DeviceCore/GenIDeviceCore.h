#pragma once
// GenICam cameras (GigE Vision, and through its subclasses CoaXPress).
//
// Where DeviceCore works on the SDK's numbered capabilities and properties,
// this family works on named GenICam features of the camera, read and written
// through the SDK's element and register functions. Every camera concept is
// bound to its feature by one node-name operation; model classes move a whole
// concept to another feature by overriding that one name.
//
// Sources:
//   GenIDeviceCoreElements.cpp     element layer, feature helpers, node names
//   GenIDeviceCoreImage.cpp        identity, geometry, modes, exposure, gain
//   GenIDeviceCoreCorrections.cpp  corrections, cooling, colour, HDR values
//
// A feature the camera lacks reads as 0, 0.0, false or the empty text and is
// never written. Texts are kept by the object (DeviceCore::KeepText).
//
// Locking: one element mutex per object around each single SDK element or
// register call; never held together with DeviceCore's SDK lock and never
// while a signal is emitted.

#include "DeviceCore.h"

#include <QMutex>

#include <string>

class DEVICECORE_EXPORT GenIDeviceCore : public DeviceCore
{
    Q_OBJECT

public:
    explicit GenIDeviceCore(_tagHLCAM* handle);
    ~GenIDeviceCore() override;

    using DeviceCore::GetBCD;
    using DeviceCore::GetPID;
    using DeviceCore::GetSN;
    using DeviceCore::ReadRegister;
    using DeviceCore::SetROI;

    // ---- element layer ------------------------------------------------------
    int GetGenicamElementAttr(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree) override;
    int GetGenicamElementNext(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree) override;
    int GetGenicamElement(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree) override;
    // Clamps an integer value onto the feature's range and step, writes it,
    // logs the write; returns the SDK result (1 = success).
    int SetGenicamElement(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree) override;
    bool IsSupport(const char* name, HLXML_DEVICE tree) override;
    bool IsSupportGenicamCamera() override;
    bool IsSupportGenicamCameralink() override;
    int GetElementValue(const char* name) override;
    int GetElementValueCount(const char* name) override;
    bool SetElementValue(const char* name, int value) override;
    char* GetElementString(const char* name) override;
    char* GetGenICamElementString(const char* name) override;
    void GetElementList(std::vector<char*>& list, const char* name) override;
    double GetElementdBValue(const char* name) override;
    void SetElementdBValue(const char* name, double value) override;
    void SetChannelControl(const char* name, int value) override;
    void GetGigeElementString(const char* name, char* text) override;
    void GetConfigValue(const char* name, int& value) override;
    void GetConfigValue(const char* name, unsigned short& first, unsigned short& second) override;
    void SetConfigValue(const char* name, unsigned char* data) override;
    void SetConfigValue(const char* name, int value) override;
    void SetConfigValue(const char* name, unsigned short first, unsigned short second) override;
    void SetConfigDoubleValue(const char* name, double first, double second) override;
    void SetConfigDoubleValue(const char* name, double value) override;
    bool ReadRegister(quint64 address, char* buffer, int size) override;
    bool WriterRegister(quint64 address, char* buffer, int size) override;
    int WriterRegisterEx(quint64 address, char* buffer, int size) override;

    // ---- identity and maintenance ----------------------------------------------
    int GetPID() override;
    int GetBCD() override;
    char* GetFirmwareVersion() override;
    char* GetSN() override;
    bool WriteSN(char* serial) override;
    bool SetWorkingTime(quint64 time) override;
    void ResetAll() override;

    // ---- resolution, binning, size, region, mirrors -----------------------------
    void GetResolutionList(std::vector<char*>& list) override;
    int GetResolution() override;
    void SetResolution(int index) override;
    void GetBinningList(std::vector<char*>& list) override;
    int GetBinning() override;
    int GetBinningCount() override;
    char* GetBinningString() override;
    void SetBinning(int index) override;
    void SetDefaultBinning() override;
    bool IsSupportBinningType() override;
    void GetBinningTypeList(std::vector<char*>& list) override;
    int GetBinningType() override;
    char* GetBinningTypeString() override;
    void SetBinningType(int type) override;
    bool IsSupportBinningAver() override;
    bool IsSupportBinningHorizontal() override;
    bool IsSupportBinningVertical() override;
    int GetWidth(int index = -1) override;
    int GetHeight(int index = -1) override;
    int GetMaxWidth() override;
    int GetMaxHeight() override;
    int GetSensorWidth() override;
    int GetSensorHeight() override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    bool IsSupportROI() override;
    // Offsets are reported in the unmirrored sensor frame; SetROI takes them
    // in the same frame, so the two are inverse with mirroring on.
    bool GetROI(_tagHLCAM_ROI_ATTR* roi) override;
    bool SetROI(_tagHLCAM_ROI_ATTR& roi) override;
    void SetROI(int x, int y, int width, int height) override;
    bool GetHorizontalMirror() override;
    void SetHorizontalMirror(bool on) override;
    bool GetVerticalMirror() override;
    void SetVerticalMirror(bool on) override;

    // ---- sensor and image modes ----------------------------------------------------
    bool IsSupportImageMode() override;
    void GetImageModeList(std::vector<char*>& list) override;
    int GetImageMode() override;
    char* GetImageModeString() override;
    void SetImageMode(int mode) override;
    int GetImageSelect() override;
    char* GetImageSelectString() override;
    void SetImageSelect(int select) override;
    bool IsSupportSensorMode() override;
    void GetSensorModeList(std::vector<char*>& list) override;
    int GetSensorModeCount() override;
    int GetSensorMode() override;
    char* GetSensorModeString() override;
    void SetSensorMode(int mode) override;
    bool IsSupportShutter() override;
    int GetShutter() override;
    char* GetShutterString() override;
    void SetShutter(int shutter) override;
    bool IsSupportPixelFormat() override;
    void GetPixelFormatList(std::vector<char*>& list) override;
    int GetPixelFormat() override;
    char* GetPixelFormatString() override;
    // The pixel-format node's value: a format change is a depth change.
    int GetBitOfDepthIndex() override;
    void SetPixelFormat(int format) override;
    bool IsSupportPixelSize() override;
    void GetPixelSizeList(std::vector<char*>& list) override;
    int GetPixelSize() override;
    char* GetPixelSizeString() override;
    void SetPixelSize(int size) override;

    // ---- exposure ------------------------------------------------------------------
    bool IsSupportAutoExposure() override;
    int GetAutoExposure() override;
    void SetAutoExposure(int mode) override;
    // The feature counts microseconds, these operations milliseconds.
    double GetExposureTime() override;
    void SetExposureTime(double ms) override;
    double GetMinExposureTime() override;
    double GetMaxExposureTime() override;
    double GetExposureTimeStep() override;
    void GetExposureTimeRange(double& min, double& max) override;
    bool IsSupportAutoTargetGray() override;
    double GetAutoTargetGray() override;
    void GetAutoTargetGrayRange(double& min, double& max) override;
    void SetAutoTargetGray(double value) override;
    bool IsSupportPixelRatio() override;
    double GetPixelRatio() override;
    void GetPixelRatioRange(double& min, double& max) override;
    void SetPixelRatio(double value) override;

    // ---- gain ------------------------------------------------------------------------
    // The interface's gain unit is a tenth of the "Gain" feature's (dB).
    bool IsSupportGlobalGain() override;
    double GetGlobalGain() override;
    void GetGlobalGainRange(double& min, double& max) override;
    void SetGlobalGain(double gain) override;
    char* GetGlobalGainText() override;
    int GetGainMode() override;
    int GetGainModeCount() override;
    char* GetGainModeString() override;
    void SetGainMode(int mode) override;
    bool IsSupportAnalogGain() override;
    void GetAnalogGainList(std::vector<char*>& list) override;
    int GetAnalogGain() override;
    char* GetAnalogGainString() override;
    void GetAnalogGainRange(int& min, int& max) override;
    void SetAnalogGain(const char* gain) override;
    void SetAnalogGain(int gain) override;
    bool IsSupportAnalogGainP2() override;
    void GetAnalogGainP2List(std::vector<char*>& list) override;
    int GetAnalogGainP2() override;
    char* GetAnalogGainP2String() override;
    void GetAnalogGainP2Range(int& min, int& max) override;
    void SetAnalogGainP2(const char* gain) override;
    void SetAnalogGainP2(int gain) override;
    bool IsSupportDigitalGain() override;
    void GetDigitalGainList(std::vector<char*>& list) override;
    int GetDigitalGain() override;
    char* GetDigitalGainString() override;
    void GetDigitalGainRange(int& min, int& max) override;
    void SetDigitalGain(const char* gain) override;
    void SetDigitalGain(int gain) override;
    int GetMaxDigitalGain() override;
    int GetPGAHigh() override;
    char* GetPGAHighString() override;
    void SetPGAHigh(int value) override;
    int GetPGALow() override;
    char* GetPGALowString() override;
    void SetPGALow(int value) override;

    // ---- frame rate, trigger, time stamps -------------------------------------------
    bool IsSupportFrameRate() override;
    double GetFrameRate() override;
    void SetFrameRate(double fps) override;
    double GetMaxFrameRate() override;
    bool IsSupportFrameRateMode() override;
    using DeviceCore::SetTriggerMode;
    void SetTriggerMode(int mode, int edge, int exposure, int delay) override;
    void SetStreamMode() override;
    bool IsSupportTimeStamp() override;
    int GetTimeStampEnable() override;
    void SetTimeStampEnable(bool on) override;
    bool IsSupportCloseTimeStamp() override;

    // ---- defect pixel correction, DSNU, PRNU --------------------------------------------
    bool IsSupportDPC() override;
    bool GetDPC() override;
    void SetDPC(bool on) override;
    void DPCGenerate() override;
    void DPCSave() override;
    void DPCLoad() override;
    bool IsSupportDPCLevel() override;
    void GetDPCLevelList(std::vector<char*>& list) override;
    int GetDPCLevel() override;
    char* GetDPCLevelString() override;
    void GetDPCLevelRange(double& min, double& max) override;
    double GetDefaultDPCLevel() override;
    void SetDPCLevel(int level) override;
    void SetDefaultDPCLevel() override;
    bool IsSupportSDPC() override;
    int GetSDPC() override;
    void SetSDPC(bool on) override;
    bool IsSupportDSNU() override;
    bool IsDSNUOn() override;
    void SetDSNU(bool on) override;
    bool IsSupportPRNU() override;
    bool IsPRNUOn() override;
    void SetPRNU(bool on) override;
    void DSNUGenerateAll() override;
    void DSNUSave() override;
    void DSNULoad() override;
    void PRNUGenerate() override;
    void PRNUSave() override;
    void PRNUFactorySave() override;
    void PRNULoad() override;
    bool IsSupportPRNUSelector() override;
    void GetPRNUSelectorList(std::vector<char*>& list) override;
    int GetPRNUSelector() override;
    void SetPRNUSelector(int selector) override;
    int GetPRNUDarkMean() override;
    void SetPRNUDarkMean(int value) override;
    // Runs the correction command `name` and waits (polling every 500 ms, at
    // most BackgroundCorrectTimeoutMs()) for "BackgroundCorrectStatus" to rise.
    // False when the command could not run or the camera did not finish in time.
    bool BackgroundCorrectCommand(const char* name) override;
    bool LoadBackground() override;

    // ---- background offset, black level, optical black ----------------------------------
    bool IsSupportAverageBlackLevel() override;
    double GetBackgroundOffset() override;
    void SetBackgroundOffset(double value) override;
    double GetBlackLevel() override;
    double GetDefaultBlackLevel() override;
    void SetBlackLevel(double value) override;
    void SetDefaultBlackLevel() override;
    bool IsSupportSensorOBEnable() override;
    bool IsSensorOBEnable() override;
    void SetSensorOBEnable(int enable) override;
    void SetBackgroundType(int type) override;
    void SetFlashMode(int mode) override;

    // ---- cooling and temperatures ---------------------------------------------------------
    bool IsSupportTecGear() override;
    int GetTecGear() override;
    void SetTecGear(int gear) override;
    bool IsSupportCooling() override;
    double GetCoolingTemperature() override;
    double GetDefaultCoolingTemperature() override;
    void SetCoolingTemperature(double target) override;
    double GetTemperature() override;
    double GetFPGATemperature() override;
    bool IsSupportTemperatureOffset() override;

    // ---- colour and tone -------------------------------------------------------------------
    int GetGenICamWhiteBalance() override;
    void SetGenICamWhiteBalance(int mode) override;
    bool IsSupportRedGain() override;
    bool IsSupportColorTemperature() override;
    int GetColorTemperatureIndex() override;
    void GetColorTemperatureRange(double& min, double& max) override;
    char* GetColorTemperatureText() override;
    void SetColorTemperature(double value) override;
    void SetDefaultColorTemperature() override;
    bool IsSupportMono() override;
    bool GetMono() override;
    void SetMono(bool on) override;
    void SetDefaultMono() override;
    bool IsSupportNegative() override;
    bool GetNegative() override;
    void SetNegative(bool on) override;
    void SetDefaultNegative() override;
    bool IsSupportHDR() override;
    bool GetHDR() override;
    void SetHDR(bool on) override;
    void SetDefaultHDR() override;
    bool IsSupportGamma() override;
    int GetGamma() override;
    int GetDefaultGamma() override;
    void GetGammaRange(double& min, double& max) override;
    void SetGamma(int gamma) override;
    bool IsSupportSystemGainK() override;
    double GetSystemGainK() override;
    void SetSystemGainK(double value) override;

    // ---- HDR configuration values ------------------------------------------------------------
    bool IsSupportConfigHDRKH() override;
    double GetConfigHDRKH() override;
    void SetConfigHDRKH(double value) override;
    double GetConfigHDRKL() override;
    void SetConfigHDRKL(double value) override;
    void SetConfigHDRDarkfieldHighGain(double value) override;
    void SetConfigHDRDarkfieldLowGain(double value) override;
    void SetConfigHDRDarkfieldValue(double high, double low) override;

    // ======================================================================
    // Operations added by the GenICam family, in their fixed order.
    // ======================================================================
    virtual double GetGainModeValue();
    // The 4 bytes of register element `name`, big-endian.
    virtual int GetRegisterElementValue(const char* name);
    virtual const char* GetResolutionNodeName();
    virtual const char* GetBinningNodeName();
    virtual const char* GetBinningTypeNodeName();
    virtual const char* GetMaxWidthNodeName();
    virtual const char* GetMaxHeightNodeName();
    virtual const char* GetOffsetXNodeName();
    virtual const char* GetOffsetYNodeName();
    virtual const char* GetWidthNodeName();
    virtual const char* GetHeightNodeName();
    virtual const char* GetHorizontalMirrorNodeName();
    virtual const char* GetVerticalMirrorNodeName();
    virtual const char* GetExposureTimeNodeName();
    virtual const char* GetImageModeNodeName();
    virtual const char* GetSensorModeNodeName();
    virtual const char* GetDSNUNodeName();
    virtual const char* GetPRNUNodeName();
    virtual const char* GetDPCNodeName();
    virtual const char* GetDPCLevelNodeName();
    virtual const char* GetSDPCNodeName();
    virtual const char* GetTimeStampNodeName();
    virtual const char* GetGainModeNodeName();
    virtual const char* GetTriggerModeNodeName();
    virtual const char* GetShutterNodeName();
    virtual const char* GetCoolingTemperatureNodeName();
    virtual const char* GetPixelFormatNodeName();
    virtual const char* GetTecGearNodeName();
    virtual const char* GetAutoTargetGrayNodeName();
    virtual const char* GetPixelRatioNodeName();
    virtual const char* GetPixelSizeNodeName();
    virtual const char* GetColorTemperatureNodeName();
    virtual const char* GetMonoNodeName();
    virtual const char* GetNegativeNodeName();
    virtual const char* GetHDRNodeName();
    virtual const char* GetProductIDNodeName();

    // Puts an integer element's value onto its range and step grid: above a
    // non-zero maximum -> maximum, below a non-zero minimum -> minimum, then
    // down to the step grid that starts at the minimum. Other types unchanged.
    static void ClampElementValue(_tagHLCAM_ELEMENT& element);
    // How long BackgroundCorrectCommand waits for the camera at most.
    static int BackgroundCorrectTimeoutMs();

protected:
    // ---- feature helpers used by the family and the model classes ----------
    // The value of `name` (0 when missing or unreadable).
    qint64 ReadInteger(const char* name, HLXML_DEVICE tree = HLXML_DEVICE_CAMERA);
    // The same, telling whether it could be read (`value` is 0 when not).
    bool TryReadInteger(const char* name, qint64& value, HLXML_DEVICE tree = HLXML_DEVICE_CAMERA);
    // Writes `value` when it differs from the current one (a command runs on
    // every call). True when the feature now holds the value (or the command
    // ran); false when it is missing or the camera refused the write.
    bool SetIfChanged(const char* name, qint64 value, HLXML_DEVICE tree = HLXML_DEVICE_CAMERA);
    // As SetIfChanged without the command rule.
    bool SetIfDifferent(const char* name, qint64 value);
    // Runs the command `name`; true when it ran.
    bool Execute(const char* name);
    // Min and max of `name`; left unchanged when it cannot be read.
    void IntegerRange(const char* name, int& min, int& max);
    double MinimumAsDouble(const char* name);
    // 64-bit: an exposure maximum in microseconds passes 2^31.
    qint64 MaximumAsInteger(const char* name);
    double MaximumAsDouble(const char* name);
    int StepAsInteger(const char* name);
    int DefaultAsInteger(const char* name);
    // The 4-byte register at `address`, big-endian; false (and a log line)
    // when it cannot be read.
    bool ReadRegister32(quint64 address, quint32& value);
    // The register at `address` as an IEEE single-precision float; 0.0 when
    // it cannot be read.
    double ReadRegisterFloat(quint64 address);
    // Selects the first entry of `list` equal to `text` through `set`; logs
    // `failure` with the text when there is none.
    template <typename List, typename Set>
    void SelectByText(const char* text, List list, Set set, const char* failure);
    // The text of a string feature ("" when the camera lacks it).
    std::string ReadStringFeature(const char* name);
    // Attribute read of `name` into `element` (the name kept in `copy`).
    bool ReadAttributes(const char* name, _tagHLCAM_ELEMENT& element, std::string& copy,
                        HLXML_DEVICE tree = HLXML_DEVICE_CAMERA);
    // Logs `format` filled with `text` (one %s).
    void LogFailure(const char* format, const char* text);
    // Sleeps `ms` (the pause after HDR register writes on some cameras).
    virtual void Pause(int ms);
    // Sleeps between status polls of BackgroundCorrectCommand.
    virtual void PollPause(int ms);

private:
    // Guards each single SDK element or register call of this object.
    QMutex elementMutex;
};

template <typename List, typename Set>
void GenIDeviceCore::SelectByText(const char* text, List list, Set set, const char* failure)
{
    std::vector<char*> entries;
    list(entries);
    for (size_t i = 0; text && i < entries.size(); ++i) {
        if (entries[i] && std::string(entries[i]) == text) {
            set(static_cast<int>(i));
            return;
        }
    }
    LogFailure(failure, text);
}
