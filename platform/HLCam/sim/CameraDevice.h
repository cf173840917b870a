// The operations of one open camera as the flat interface calls them. The
// simulated camera (Device) serves them all; a camera reached through a real
// transport (GevLinkDevice) serves the ones its callers need, and every
// operation it does not serve reports HLCAM_ERR_NOT_SUPPORTED.
#pragma once

#include "HLCam.h"

#include <cstdint>

namespace hlcam {

class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    // Stops capture and ends pending waits (Dev_Close, Api_Uninit).
    virtual void Shutdown() {}

    virtual int GetInfo(HLCAM_DEV_INFO&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int CapaAttr(HLCAM_CAPA_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int CapaGet(int, int&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int CapaSet(int, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int CapaText(int, int, char*, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int PropAttr(HLCAM_PROP_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int PropGet(int, double&, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int PropSet(int, double, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int PropText(int, double, char*, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int VendorAttr(HLCAM_PROP_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int VendorGet(int, double&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int VendorSet(int, double) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int VendorConfig(int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Update(const HLCAM_UPDATE_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ColorTemperatureIndex(int, int, int, int&) { return HLCAM_ERR_NOT_SUPPORTED; }
    // Simulation only: the camera's over-temperature alarm (device information item 14).
    virtual int SimSetHighTemperatureAlarm(int) { return HLCAM_ERR_NOT_SUPPORTED; }
    // Simulation only: keeps a running flat-field calibration step from ending.
    virtual int SimSetFlatFieldStalled(bool) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SimGetRecordAppendMode() { return HLCAM_ERR_NOT_SUPPORTED; }
    // Simulation only: whether a capture runs, and the attached frame block.
    virtual int SimGetCaptureState(bool&, unsigned char*&) { return HLCAM_ERR_NOT_SUPPORTED; }

    virtual int GetROI(HLCAM_ROI_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetROI(const HLCAM_ROI_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetMultiROI(HLCAM_MULTIROI_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetMultiROI(const HLCAM_MULTIROI_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetTrigger(HLCAM_TRIGGER_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetTrigger(const HLCAM_TRIGGER_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetTriggerOut(HLCAM_TRGOUT_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetTriggerOut(const HLCAM_TRGOUT_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetBin(HLCAM_BIN_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetBin(const HLCAM_BIN_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    // Tests only (HLCAM_Sim_SetCapaRange): a new range for one capability.
    virtual int SimSetCapaRange(int, int, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetBackground(HLCAM_IMG_BACKGROUND&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetBackground(const HLCAM_IMG_BACKGROUND&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetMath(HLCAM_IMG_MATH&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetMath(const HLCAM_IMG_MATH&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetCalcROI(HLCAM_CALC_ROI_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetCalcROI(const HLCAM_CALC_ROI_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }

    virtual int Start(int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Stop() { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ClearBuffer() { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Announce(int, void*) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Trigger(int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Alloc(HLCAM_FRAME&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Release() { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Attach(unsigned char*, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Detach() { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Wait(HLCAM_FRAME&, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Abort() { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int Copy(HLCAM_FRAME&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GetData(HLCAM_RAWIMG_HEADER&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SetCallback(HLCAM_DATA_CALLBACK, void*) { return HLCAM_ERR_NOT_SUPPORTED; }

    virtual int RecStart(const HLCAM_REC_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int RecAppend(const HLCAM_FRAME&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int RecStop() { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int RecSetAppendMode(int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SaveImage(const HLCAM_FILE_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int SaveProfile(const char*) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int LoadProfile(const char*) { return HLCAM_ERR_NOT_SUPPORTED; }

    virtual int RegRead(HLCAM_REG_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int RegWrite(const HLCAM_REG_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GenRegRead(char*, uint64_t, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GenRegWrite(const char*, uint64_t, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementAttr(HLCAM_ELEMENT&, const char*, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementNext(HLCAM_ELEMENT&, const char*, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementGet(HLCAM_ELEMENT&, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementSet(HLCAM_ELEMENT&, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int CorrectionData(const char*, HLDATA_RW, bool) { return HLCAM_ERR_NOT_SUPPORTED; }
};

} // namespace hlcam
