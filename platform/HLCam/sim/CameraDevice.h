// The operations of one open camera as the flat interface calls them. The
// simulated camera (Device) serves them all; a camera reached through a real
// transport (GevLinkDevice) serves the ones its callers need, and every
// operation it does not serve reports HLCAM_ERR_NOT_SUPPORTED.
//
// The recorder, the image files and the profiles are served here, for every
// kind of camera alike (CameraDeviceFiles.cpp): they work on the frames the
// caller passes and on the settings the camera serves through the other
// operations.
#pragma once

#include "HLCam.h"
#include "Recorder.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <string>

namespace hlcam {

class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    // Stops capture and ends pending waits (Dev_Close, Api_Uninit). This
    // base ends a running record; a kind that overrides it calls it last.
    virtual void Shutdown();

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
    int SimGetRecordAppendMode();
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

    // Recorder and files, the same for every kind (thread-safe). A frame
    // record's pixels are read during the call only.
    int RecStart(const HLCAM_REC_ATTR& rec);
    int RecAppend(const HLCAM_FRAME& frame);
    int RecStop();
    int RecSetAppendMode(int mode);
    int SaveImage(const HLCAM_FILE_ATTR& file);
    // A profile is a file "NAME.profile" in ProfileFolder(): its first line
    // names the model, the others hold ProfileSettings(). Loading a profile
    // of another model is refused (HLCAM_ERR_FILE).
    int SaveProfile(const char* name);
    int LoadProfile(const char* name);
    // Simulation only: every camera's recorder, image files and profiles
    // refused (HLCAM_ERR_NOT_SUPPORTED) while set. Thread-safe.
    static void SimSetFilesRefused(bool refused);

    virtual int RegRead(HLCAM_REG_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int RegWrite(const HLCAM_REG_ATTR&) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GenRegRead(char*, uint64_t, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int GenRegWrite(const char*, uint64_t, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementAttr(HLCAM_ELEMENT&, const char*, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementNext(HLCAM_ELEMENT&, const char*, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementGet(HLCAM_ELEMENT&, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int ElementSet(HLCAM_ELEMENT&, int) { return HLCAM_ERR_NOT_SUPPORTED; }
    virtual int CorrectionData(const char*, HLDATA_RW, bool) { return HLCAM_ERR_NOT_SUPPORTED; }

    // The folder of this camera's profiles (for tests and diagnostics);
    // empty for a camera that keeps none.
    virtual std::string ProfileFolder() const { return {}; }

protected:
    // The folder `configFolder`/profiles/`model`_`serial`: each camera keeps
    // its own profiles, two cameras of one model share none.
    static std::string ProfileFolderOf(const std::string& configFolder, const std::string& model,
                                       const std::string& serial);
    // The model key a profile's first line names.
    virtual std::string ProfileModel() const { return {}; }
    // The settings a profile keeps, as "key=value" lines, and their
    // application when it is loaded. These defaults work on what every kind
    // serves: the numbered capabilities, properties and vendor properties
    // the camera reads back, its trigger and region records, and on a
    // GenICam camera the region ("Width", "Height", "OffsetX", "OffsetY")
    // and the gain ("Gain") features.
    virtual std::string ProfileSettings();
    virtual void ApplyProfileSettings(std::istream& lines);
    // What each kind of a profile's "key=value" lines sets; a line of a
    // kind left empty, or whose value does not read, is passed over.
    struct ProfileEntries
    {
        std::function<void(int id, int value)> capa;
        std::function<void(int id, int channel, double value)> prop;
        std::function<void(int id, double value)> vprop;
        std::function<void(const HLCAM_TRIGGER_ATTR&)> trigger;
        std::function<void(const HLCAM_ROI_ATTR&)> roi;
        std::function<void(double db)> gain;
    };
    // Reads the lines ProfileSettings() wrote, one setting after the other.
    static void ReadProfileEntries(std::istream& lines, const ProfileEntries& to);

    Recorder recorder_;
};

} // namespace hlcam
