#pragma once
// CoaXPress cameras reached through a frame grabber (the TDI line-scan models
// and one area-scan model). A GenICam camera that moves several concepts to
// the CoaXPress cameras' own features, keeps its serial number and name in
// fixed registers, adds the line-scan settings and serves trigger, trigger
// output and the region of interest from its acquisition features.

#include "GenIDeviceCore.h"

class DEVICECORE_EXPORT CXPDeviceCore : public GenIDeviceCore
{
    Q_OBJECT

public:
    explicit CXPDeviceCore(_tagHLCAM* handle);

    using DeviceCore::SetTriggerOut;
    using GenIDeviceCore::SetROI;
    using GenIDeviceCore::SetTriggerMode;

    // Node names of the CoaXPress cameras.
    const char* GetBinningTypeNodeName() override;
    const char* GetExposureTimeNodeName() override;
    const char* GetDSNUNodeName() override;
    const char* GetPRNUNodeName() override;
    const char* GetDPCNodeName() override;
    const char* GetDPCLevelNodeName() override;

    // Identity.
    using GenIDeviceCore::GetSN;
    char* GetSN() override;
    bool WriteSN(char* serial) override;
    bool WriteCameraName(char* name) override;

    // Geometry and pixel format.
    int GetWidth(int index = -1) override;
    int GetHeight(int index = -1) override;
    bool IsSupportResolution() override;
    bool IsSupportImageMode() override;
    void GetBinningHorizontalList(std::vector<char*>& list) override;
    int GetBinningHorizontal() override;
    char* GetBinningHorizontalString() override;
    void SetBinningHorizontal(int factor) override;
    void GetBinningVerticalList(std::vector<char*>& list) override;
    int GetBinningVertical() override;
    char* GetBinningVerticalString() override;
    void SetBinningVertical(int factor) override;
    void GetBitOfDepthList(std::vector<char*>& list) override;
    int GetBitOfDepthIndex() override;
    int GetBitOfDepth() override;
    void SetBitOfDepth(int index) override;
    int GetMove() override;
    // True when every feature of the region could be read, resp. written.
    bool GetROI(_tagHLCAM_ROI_ATTR* roi) override;
    bool SetROI(_tagHLCAM_ROI_ATTR& roi) override;
    void SetROI(int x, int y, int width, int height) override;

    // Exposure, line scan, test image.
    bool IsSupportExposureTime() override;
    bool GetExposureAttr(double& min, double& max, double& step) override;
    double GetLineRate() override;
    void SetLineRate(double rate) override;
    void SetScanLength(int height) override;
    char* GetTDIStagesP1String() override;
    int GetTDIStagesP1() override;
    void SetTDIStagesP1(const char* stages) override;
    void SetTDIStagesP1(int stages) override;
    char* GetTDIStagesP2String() override;
    int GetTDIStagesP2() override;
    void SetTDIStagesP2(const char* stages) override;
    void SetTDIStagesP2(int stages) override;
    char* GetOperationModeString() override;
    void SetOperationMode(int mode) override;
    char* GetScanDirectionString() override;
    void SetScanDirection(int direction) override;
    bool IsSupportTestImage() override;
    void GetTestImageList(std::vector<char*>& list) override;
    int GetTestImage() override;
    char* GetTestImageString() override;
    void SetTestImage(int image) override;
    void SetTestPattern(int pattern) override;
    void SetLUTEnable(int enable) override;

    // Device controls.
    bool IsSupportLEDEnable() override;
    bool GetLEDEnable() override;
    void SetLEDEnable(bool on) override;
    bool IsSupportPIEnable() override;
    bool GetPIEnable() override;
    void SetPIEnable(bool on) override;
    void SetFanSpeed(int speed) override;

    // Cooling: the target is written to "SetSensorTemperature" and read back
    // from "CoolOperationTemperature".
    bool IsSupportCooling() override;
    void GetCoolingRange(double& min, double& max) override;
    double GetCoolingTemperature() override;
    double GetDefaultCoolingTemperature() override;
    void SetCoolingTemperature(double target) override;

    // Trigger and trigger output on the acquisition features. The camera's
    // "AcquisitionTrigMode" 2 is the software trigger (mode 4 here), and its
    // edge value runs opposite to the record's. The setters report whether
    // the camera took every value, the getters whether it has the features.
    bool IsSupportTrigger() override;
    bool SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger) override;
    bool GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger) override;
    void SetTriggerMode(int mode) override;
    bool SoftwareTriggerSnap() override;
    bool IsSupportTriggerOut() override;
    bool SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& triggerOut) override;
    bool GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* triggerOut) override;

    // Operations added by the CoaXPress family, in their fixed order.
    virtual const char* GetTDIStagesP1NodeName();
    virtual const char* GetTDIStagesP2NodeName();

protected:
    // The region on the plain "OffsetX", "OffsetY", "Width" and "Height"
    // features, for the models without the "ROI..." ones: always reported as
    // on; switching it off sets the full "WidthMax" x "HeightMax" frame.
    bool GetPlainROI(_tagHLCAM_ROI_ATTR* roi);
    bool SetPlainROI(_tagHLCAM_ROI_ATTR& roi);
    // The integer limits of "CoolOperationTemperature"; both left as they are
    // when the camera lacks it.
    void CoolOperationRange(double& min, double& max);
};
