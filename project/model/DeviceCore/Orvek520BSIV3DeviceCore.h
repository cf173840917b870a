#pragma once
// Orvek 520 BSI V3 USB camera with a rolling-scan readout.
//
// The rolling-scan mode (capability 54) ties the line time delay (55), the
// slit height (56) and the exposure time together: in mode 1 the slit height
// follows the line delay, in mode 2 the line delay follows the slit height,
// and either may lengthen the exposure so that the requested lines fit. The
// object keeps the rolling-scan parameters it last asked for, clamped to the
// ranges last read; the camera is written on every change.
//
// Also: four image-mode-gain entries ("Global Reset" switches rolling scan
// off) and HDR K values that follow the image mode on newer firmware.
//
// Threads: the rolling-scan members are not guarded; they are driven from
// the thread that drives the camera settings (the GUI thread).
#include "USBDeviceCore.h"

class DEVICECORE_EXPORT Orvek520BSIV3DeviceCore : public USBDeviceCore
{
public:
    explicit Orvek520BSIV3DeviceCore(_tagHLCAM* handle);

    // Rolling scan.
    bool IsSupportRollingScan() override;
    void GetRollingScanModeList(std::vector<char*>& list) override;
    int GetRollingScanMode() override;
    void SetRollingScanMode(int mode) override;
    void UpdateLineTimeDelayRange() override;
    void GetLineTimeDelayRange(int* min, int* max) override;
    int GetMinLineTimeDelay() override;
    int GetMaxLineTimeDelay() override;
    int GetStepLineTimeDelay() override;
    int GetLineTimeDelay() override;
    void SetLineTimeDelay(int delay) override;
    void UpdateSlitHeightRange() override;
    int GetMinSlitHeight() override;
    int GetMaxSlitHeight() override;
    int GetStepSlitHeight() override;
    int GetSlitHeight() override;
    void SetSlitHeight(int rows) override;
    double GetLineIntervalTime() override;
    void GetReadoutDirectionList(std::vector<char*>& list) override;
    int GetReadoutDirection() override;
    void SetReadoutDirection(int direction) override;
    void GetReadoutDirectionResetList(std::vector<char*>& list) override;
    int GetReadoutDirectionReset() override;
    void SetReadoutDirectionReset(int value) override;
    void SetDefaultRollingScanParameter() override;
    int GetSlitHeightSingleStep() override;

    // Image mode and gain: 0 "High Dynamic", 1 "High Speed",
    // 2 "High Sensitivity", 3 "Global Reset".
    void GetImageModeGainList(std::vector<const char*>& list) override;
    int GetImageModeGain() override;
    void SetImageModeGain(int index) override;
    void SetDefaultImageModeGain() override;
    double GetConfigHDRKH() override;
    double GetConfigHDRKL() override;

protected:
    // Exposure steps per `lines` (at least 1). When the exposure holds no
    // more than `lines` steps it is lengthened to `lines` steps and
    // signalExposureTimeChanged is emitted. `lines` below 1 gives 1 and
    // leaves the exposure alone.
    int LinesPerUnit(int lines);
    // The line time of delay `delay`: (delay + 1) exposure steps, in us.
    double LineTimeOf(int delay);
    // Product 0xE419 with firmware 0x2002 or later.
    bool IsNewFirmware();

private:
    bool ReadCapa(int id, int& value);
    void WriteCapa(int id, int value);
    bool ReadCapaAttr(int id, _tagHLCAM_CAPA_ATTR& attr);
    double ExposureStep();
    void ApplyMode(int mode);

    int mode = -1;
    int lineDelay = 0;
    int lineDelayMin = 0;
    int lineDelayMax = 0;
    int lineDelayStep = 1;
    int slitHeight = 1;
    int slitHeightMin = 1;
    int slitHeightMax = 1;
    int slitHeightStep = 1;
    double lineTime = 0.0;
    int readoutDirection = 0;
    int readoutDirectionReset = 0;
};
