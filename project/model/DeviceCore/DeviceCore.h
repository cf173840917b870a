#pragma once
// One opened camera of the camera SDK.
//
// DeviceCore is the only class of the program that calls the camera SDK. One
// object stands for one opened camera; the transport families and the camera
// models derive from it and override its virtual operations. The class is
// split by concern over several source files:
//   DeviceCore.cpp              construction, text storage, registry storage,
//                               closing and switching
//   DeviceCoreAccess.cpp        generic capability, property and vendor access
//   DeviceCoreInfo.cpp          device information, identity, link type
//   DeviceCoreStatics.cpp       handle-level statics and SDK configuration
//   DeviceCoreDefaults.cpp      base answers of family-only operations
//   DeviceCoreImage.cpp         geometry, regions, exposure, gain, frame rate
//   DeviceCoreTone.cpp          levels, gamma, contrast and other tone settings
//   DeviceCoreColor.cpp         white balance, channel gains, colour temperature
//   DeviceCoreSwitches.cpp      processing switches, focus, rotation
//   DeviceCoreCooling.cpp       cooling, fan, trigger and vendor settings
//   DeviceCoreFrames.cpp        buffers, capture, recording, files
//   DeviceCoreMaintenance.cpp   registers, serial/part number, working time, firmware
//   DeviceCoreModels.cpp        model and feature tests
// The opening half of the registry with its factory (DeviceCoreRegistry.cpp)
// and the model classes add their own files. The transport families:
//   USBDeviceCore      USB and other non-GenICam cameras (numbered capabilities)
//   GenIDeviceCore     GenICam cameras (named features), with below it
//   CXPDeviceCore      CoaXPress line-scan cameras behind a frame grabber
//   NewGenIDeviceCore  newer GenICam cameras, and NewCXPDeviceCore below it
//
// Texts: every text an operation returns (names, list entries, current-entry
// texts) is kept by the object that returned it and stays valid for the
// object's whole life; callers must neither free nor modify it. Equal texts
// share one copy. Texts of values that change while the camera runs (element
// values, gain texts) are kept per caller slot instead: such a text stays
// valid until kSlotHistory newer different texts came through the same slot,
// so status polling never grows the storage.
// Subclasses return their texts through KeepText() too. Where the base class
// has no text it answers with the shared empty text, except the sensor-mode,
// image-select, gain-mode and PGA texts, GetShutterString() with an empty
// list and GetGenICamElementString(), which answer nullptr.
//
// Overloads: a subclass that overrides one overload of a name (GetPID(),
// ReadRegister(...), SetROI(...)) must add `using DeviceCore::Name;` to keep
// the other overloads (the static handle forms among them) visible.
//
// Thread safety: operations are called from the GUI, acquisition and
// coordinator threads. Each single SDK read or write of a capability,
// property, vendor property or numeric device information item runs under
// the process-wide SDK lock (never held while a signal is emitted).

#include "devicecore_export.h"

#include "HLCam.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class DEVICECORE_EXPORT DeviceCore : public QObject
{
    Q_OBJECT

public:
    ~DeviceCore() override;

    // The SDK record of the opened camera; owned by this object, valid for
    // its whole life.
    _tagHLCAM* GetCameraHandle() const;

    // ---- registry ------------------------------------------------------
    // The opened cameras live in a process-wide list in open order; the
    // list owns them. The registry is driven from one thread (the camera
    // coordinator's); GetInstance() is read from every thread.
    //
    // Opening, with the factory that picks each camera's class
    // (DeviceCoreRegistry.cpp):
    static bool InitCamera(char* path, bool flag);
    static bool OpenCamera(int index);
    static bool OpenCamera(char* path, bool flag);
    static bool OpenCameraList(char* path, bool flag);
    static void OpenAllCameraAndInitDeviceCoreList(int count);
    static bool OpenAllSlaveCamera();
    static void CreateDeviceCore(_tagHLCAM* handle);
    // Closing and switching:
    // Clears the current camera, closes the SDK handle of every listed
    // camera and empties the list. A thread may still hold a pointer it got
    // from GetInstance() just before: the closed objects therefore stay
    // allocated (every SDK call on them fails, as on an unplugged camera)
    // and are deleted by a later CloseAllCamera() once they have been
    // closed for RetireGraceMs() or longer, and at process exit.
    static void CloseAllCamera();
    // Camera count 0, CloseAllCamera(), then stops the SDK.
    static void CloseCameraList();
    // Makes list element `index` current; an index outside the list selects
    // element 0; nothing happens with an empty list.
    static void SetCurrentCamera(int index);
    // The current camera, or null before a camera is opened and after all
    // cameras were closed. A plain read: callable from any thread. The
    // object stays allocated for at least RetireGraceMs() after it is
    // closed, so a caller may finish the calls it began with it.
    static DeviceCore* GetInstance();
    // List element `index` in open order; null for an index outside the list.
    static DeviceCore* GetInstance(int index);
    static int GetCameraCount();
    static void GetCameraNameList(std::vector<const char*>& names);
    static void GetCommunicationInterfaceIDList(std::vector<int>& ids);
    // Index-based getters over the list; 0, the empty text, 0, 0 for an
    // index outside the list.
    int GetPID(int index);
    char* GetSN(int index);
    int GetVID(int index);
    int GetBCD(int index);
    int GetUSBPortID(int index);

    // ---- statics on a raw handle and SDK configuration -------------------
    static int GetPID(_tagHLCAM* handle);
    static int GetIntInfo(_tagHLCAM* handle, int id, int extra);
    static int GetGenICamPID(_tagHLCAM* handle);
    static bool IsGigECamera(_tagHLCAM* handle);
    static bool IsCXPCamera(_tagHLCAM* handle);
    static bool ReadRegister(_tagHLCAM* handle, quint64 address, int& value);
    static void SetCameraType(int types);
    static void SetNeutralVersion();
    static bool IsGenICamCommandDone();
    static int GetApiConfig(int item, int value);
    static bool SetApiConfig(int item, int value);
    static void SetApplyType(int type);
    static bool IsFactoryTest();

    // ---- generic capability access ----------------------------------------
    bool GetCapaAttr(_tagHLCAM_CAPA_ATTR* attr);
    int GetCapaValue(int id);
    void SetCapaValue(int id, int value);
    bool IsSupportCapa(int id);
    void GetCapaRange(int id, int& min, int& max);
    int GetCapaMinValue(int id);
    int GetCapaMaxValue(int id);
    int GetCapaDefaultValue(int id);
    int GetCapaStep(int id);
    int GetCapaCount(int id);
    void GetCapaTextList(std::vector<char*>& list, int id);

    // ---- generic property access ------------------------------------------
    bool GetPropAttr(_tagHLCAM_PROP_ATTR* attr);
    double GetPropValue(int id, int channel = 0);
    void SetPropValue(int id, double value, int channel = 0);
    bool IsSupportProp(int id);
    void GetPropRange(int id, double& min, double& max, int channel = 0);
    double GetPropMinValue(int id, int channel = 0);
    double GetPropMaxValue(int id, int channel = 0);
    double GetPropDefaultValue(int id, int channel = 0);
    double GetPropStep(int id, int channel = 0);
    double GetPropStepValue(int id, int channel = 0);
    void GetPropTextList(std::vector<char*>& list, int id);
    bool IsSupportVendorProp(int id);
    double GetVendorPropValue(int id);
    void SetVendorPropValue(int id, double value);
    // As SetVendorPropValue; true when the camera took the value.
    bool WriteVendorPropValue(int id, double value);
    void SetDSNUBOffset(int id, double value);

    // ---- device information and identity ----------------------------------
    int GetIntInfo(int id, int extra = -1);
    char* GetStringInfo(int id);
    char* GetSDKVersion();
    int GetVID();
    int GetFirmwareVersionNumber();
    int GetChannels();
    int GetPayloadSize();
    int GetUSBPortID();
    int GetZeroTemperature();
    bool IsCameraConnected();
    bool IsHighTemperatureAlarm();
    bool IsGigECamera();
    bool IsCXPCamera();
    // 0 USB, 1 GigE (also the network-stream camera), 2 CameraLink, 3 CoaXPress.
    int GetCommunicationInterfaceID();
    bool IsCameraLinkConnect();
    char* GetCommunicationInterface();
    int GetTotalBufferProcess();
    int GetCurrentBufferProcess();
    bool IsSupportBufferProcess();

    // ---- frames and buffers -------------------------------------------------
    // The SDK allocates the frame buffer of `frame`; it stays the SDK's until
    // ReleaseBuffer().
    bool AllocBuffer(_tagHLCAM_FRAME* frame);
    bool ReleaseBuffer();
    // The caller's buffer of `size` bytes becomes the capture buffer; the
    // caller keeps owning it and must not free it before DetachBuffer().
    bool AttachBuffer(unsigned char* buffer, int size);
    bool DetachBuffer();
    bool AnnounceBuffer(int index, void* buffer);
    bool ClearBuffer();
    bool StartCapture(int mode);
    bool StopCapture();
    // Blocks up to `timeout` ms; returns early when WaitAbort() is called
    // from another thread. True when a frame came.
    bool WaitForFrame(_tagHLCAM_FRAME* frame, int timeout);
    bool GetFrame(_tagHLCAM_FRAME* frame);
    bool WaitAbort();
    bool CopyFrame(_tagHLCAM_FRAME* frame);
    bool GetRAWFrame(_tagHLCAM_FRAME& frame);
    bool GetRAWData(_tagHLCAM_RAWIMG_HEADER* header);
    // The SDK calls `callback(context)` once per frame on its own thread.
    bool SetGetDataCallBack(void* callback, void* context);

    // ---- recording, files, image arithmetic ----------------------------------
    bool StartRecord(double fps, int codec, char* path);
    bool AppendRecordFrame(_tagHLCAM_FRAME* frame);
    bool StopRecord();
    bool SetAppendRecordMode(int mode);
    bool SaveImage(_tagHLCAM_FRAME& frame, char* path, int format);
    bool SaveProfiles(char* name);
    bool LoadProfiles(char* name);
    // Whether the last of the calls above (record, image file, profile)
    // made by the calling thread failed because the camera does not offer
    // the operation, rather than because the file could not be written.
    static bool LastFileCallRefusedByCamera();
    bool IsSupportMath();
    bool GetMath(_tagHLCAM_IMG_MATH* math);
    bool SetMath(const _tagHLCAM_IMG_MATH& math);
    bool IsSupportBackGround();
    bool GetBackGround(_tagHLCAM_IMG_BACKGROUND* background);
    bool SetBackGround(const _tagHLCAM_IMG_BACKGROUND& background);
    virtual bool ConfigBackgroundCorrect();

    // ---- registers and maintenance --------------------------------------------
    bool WriteRegister(quint64 address, int value);
    unsigned int GetPN();
    bool SetPN(unsigned int partNumber);
    bool FPGAFirmwareUpdate(char* path);
    int GetFirmwareUpdateProgress(int value) const;
    bool AbortFirmwareUpdate();
    void SetFirmwareCheck(bool on);
    bool DSNUDataReadWrite(char* path, HLDATA_RW mode);
    bool PRNUDataReadWrite(char* path, HLDATA_RW mode);

    // ---- model tests: single products ----------------------------------------
    bool IsB3370SWIR();
    bool IsPemba2713();
    bool IsPemba14();
    bool IsPemba14LT();
    bool IsPemba7302();
    bool IsPemba7302LT();
    bool IsPemba7304();
    bool IsPemba7308();
    bool IsOrvek307D();
    bool IsOrvek3150();
    bool IsOrvek47300();
    bool IsOrvek520BSIV2();
    bool IsOrvek520BSIV3();
    bool IsOrvek520D();
    bool IsOrvek520DCX100();
    bool IsOrvek521D();
    bool IsOrvek880();
    bool IsOrvek880BSI();
    bool IsOrvek880GigE10G();
    bool IsOrvek880V2();
    bool IsOrvek990();
    bool IsOrvek990BSI();
    bool IsOrvek990BSICXP();
    bool IsOrvek990FSI();
    bool IsOrvek73LT();
    bool IsOrvek73V1();
    bool IsOrvek73V2();
    bool IsOrvek5KTDI();
    bool IsOrvek5KTDIHEX();
    bool IsOrvek5KTDILT();
    bool IsOrvek5KTDIV2();
    bool IsOrvekZD520BSI();
    bool IsOrvekZD880BSI();
    bool IsOrvekZD73();
    bool IsOrvekZD5KTDI();
    bool IsOrvekZE990();
    bool IsKR32();
    bool IsKR32BW();
    bool IsKR38BW();
    bool IsKR38BWA1();
    bool IsKR14BW();
    bool IsKR14BWLT();
    bool IsRundo12K500KTDI();
    bool IsRundo12KTDI();
    bool IsRundo3KTDIA1();
    bool IsRundo3KTDIA2();
    bool IsRundo3KTDIA3();
    bool IsRundo6KTDI500KCXP();
    bool IsRundo6KTDI();
    bool IsRundo6KTDIA1();
    bool IsRundo6KTDIHEX();
    bool IsRundo6KTDIV2();
    bool IsRundoZD3KTDI();
    bool IsJ418QE();
    bool IsFenloV2();
    bool IsE31208M();
    bool IsKavi4371();
    bool IsKavi4371Pro();
    bool IsTalsi12();
    bool IsTalsi18();
    bool IsTalsi19();
    bool IsTalsi4507C();
    bool IsTalsi4507M();
    bool IsTalsi4507UC();
    bool IsTalsi4507UM();
    bool IsTalsi4518C();
    bool IsTalsi4518M();
    bool IsTalsi4518UC();
    bool IsTalsi4518UM();
    bool IsTalsi6602();
    bool IsTalsi6617();
    bool IsTalsi6617Pro();
    bool IsTalsiUV();
    bool IsVantor11();
    bool IsVantor23();
    bool IsVantor23BW();
    bool IsVantor23V2();
    bool IsVantor4BW();
    bool IsVantor7BW();
    bool IsVantor7Pro();
    bool IsVantor8();
    bool IsVantorAF12();
    bool IsPW7362MCL();
    bool IsPW8812MCL();
    bool IsTarrow();
    bool IsWMR64M();
    bool IsBriselAFIII();
    bool IsBriselII();
    bool IsBriselIIS();
    bool IsBrisel5KRTSP();
    bool IsZD3KTDIV2();
    bool IsZD520BSIA1();
    bool IsZD880BSIA1();
    bool IsZD4KTDI();
    bool IsZD73A1();
    bool IsZE212BP();
    bool IsZE213BP();
    bool IsZE812ZG();
    bool IsZG4518();
    bool IsZG880SS();

    // ---- model tests: groups ----------------------------------------------------
    bool IsPemba14Series();
    bool IsOrvek880All();
    bool IsOrvek880Series();
    bool IsOrvek990All();
    bool IsOrvek5KTDISeries();
    bool IsOrvekUnCooled();
    bool IsOrvekTemperatureCombox();
    bool IsOrvekTemperatureComboxName();
    bool IsOrvek307DNew();
    bool IsOrvek520BSIV3New();
    bool IsOrvek521DNew();
    bool IsOrvek73V2New();
    bool IsOrvek521AG();
    bool IsD47M();
    bool IsKR14BWAll();
    bool IsKR();
    bool IsRundo3KTDISeries();
    bool IsKavi4371Series();
    bool IsTalsi12_18_19();
    bool IsTalsi6617Series();
    bool IsColorVantor();
    bool IsVantor();
    bool IsVantorEx();
    bool IsPWC613MCL();
    bool IsMQ3();
    bool IsMQ8();
    bool IsMQ17();
    bool IsMQ();
    bool IsFenloV1();
    bool IsFenloV3();
    bool IsFenlo();
    bool IsBrisel5K();
    bool IsBrisel5KPro();
    bool IsBriselAF();
    bool IsBriselMetrics();
    bool IsBrisel();
    bool IsBriselSeries();
    bool IsBriselFenloMQ();

    // ---- feature tests derived from the models -----------------------------------
    bool IsColorCamera();
    bool IsCMOS();
    bool IsHasVerticalFlip();
    bool IsSupportEDF();
    bool IsSupportStitching();
    bool IsSupportImageProcessing();
    bool IsSupportDarkfieldCorrect();
    bool IsSupportShootingAdjust();
    bool IsFirstLineErrorCamera();
    bool IsSupportDisplayFWAndSN();
    bool IsSupportBlackBalance();

    // ---- image settings shared by every camera (not overridden) -------------------
    int GetMaxResolution();
    void SetDefaultResolution();
    bool IsSupportBinning();
    int GetMaxBinning();
    bool IsSupportAnyBin();
    bool GetAnyBin(_tagHLCAM_BIN_ATTR* bin);
    bool SetAnyBin(const _tagHLCAM_BIN_ATTR& bin);
    bool IsAnyBinOpen();
    bool IsSupportMultiROI();
    bool GetMultiROI(_tagHLCAM_MULTIROI_ATTR* roi);
    // The SDK's own result: 1 on success, else its error code.
    int SetMultiROI(const _tagHLCAM_MULTIROI_ATTR& roi);
    void SetDefaultExposureTime();
    void SetAutoExposureMode(int mode);
    bool IsSupportGainAdjust();
    void GetGainAdjustRange(double& min, double& max);
    int GetGainAdjustUpperLimit();
    void GetImageModeRange(int& min, int& max);
    int GetCurrentChannel();
    void SetCurrentChannel(int channel);
    void SetDefaultCurrentChannel();
    int GetAutoLevel();
    void SetAutoLevel(int value);
    void SetDefaultAutoLevel();
    void SetAutoLevelGear(int gear);
    bool IsSupportLeftLevel();
    int GetLeftLevel();
    int GetLeftLevel(int channel);
    void GetLeftLevelRange(double& min, double& max);
    void SetLeftLevel(int value, int channel);
    void SetDefaultLeftLevel(int channel);
    bool IsSupportRightLevel();
    int GetRightLevel();
    int GetRightLevel(int channel);
    void GetRightLevelRange(double& min, double& max);
    void SetRightLevel(int value, int channel);
    void SetDefaultRightLevel(int channel);
    bool IsSupportAutoLevelPercent();
    double GetAutoLevelPercent();
    void GetAutoLevelPercentRange(double& min, double& max);
    void SetAutoLevelPercent(double value, int channel);
    void SetAutoLevelPercentDefault();
    bool IsHistogramStatisticsOn();
    void SetHistogramStatisticsOn(bool on);
    void SetDefaultGamma();
    void SetDefaultContrast();
    void SetBlackLevelOffsetEnable(bool on);
    bool IsSupportSharpness();
    double GetSharpness();
    void GetSharpnessRange(double& min, double& max);
    double GetDefaultSharpness();
    void SetSharpness(double value);
    void SetDefaultSharpness();
    bool IsSupportStrength();
    double GetStrength();
    void GetStrengthRange(double& min, double& max);
    double GetDefaultStrength();
    void SetStrength(double value);
    void SetDefaultStrength();
    int GetDPCLevelStep();
    bool IsSupport3DDenoise();
    double Get3DDenoise();
    void Get3DDenoiseRange(double& min, double& max);
    double GetDefault3DDenoise();
    void Set3DDenoise(double value);
    void SetDefault3DDenoise();
    double Get3DDenoiseStep();
    void SetDefaultPixelRatio();
    void SetDefaultFrameRate();
    void SetDefaultLEDEnable();
    void SetDefaultPIEnable();
    void SetDefaultHorizontalMirror();
    void SetDefaultVerticalMirror();
    bool IsSupportFlatFieldCorrect();
    int GetFlatFieldCorrect();
    void SetFlatFieldCorrect(int value);
    void SetDefaultFlatFieldCorrect();
    bool IsSupportVisibility();
    int GetVisibility();
    void SetVisibility(int value);
    void SetDefaultVisibility();
    bool IsSupportSignalFilter();
    int GetSignalFilter();
    void GetSignalFilterRange(int& min, int& max);
    int GetDefaultSignalFilter();
    void SetSignalFilter(int value);
    void SetDefaultSignalFilter();
    void SetDataFormat(int value);
    void SetDefaultDefectCorrect();
    void SetBlackBalance(int value);
    void SetDefaultTestImage();
    bool IsSupportAutoFocus();
    int GetAutoFocus();
    void SetAutoFocus(int value);
    bool IsSupportAutoFocusStatus();
    int GetAutoFocusStatus();
    bool IsSupportFocusCMount();
    int GetFocusCMount();
    void SetFocusCMount(bool on);
    bool IsSupportFocusPosition();
    int GetFocusPosition();
    void GetFocusPositionRange(double& min, double& max);
    void SetFocusPosition(int value);
    bool IsSupportPowerFrequencyEnable();
    bool GetPowerFrequencyEnable();
    void SetPowerFrequencyEnable(bool on);
    void SetDefaultPowerFrequencyEnable();
    bool IsSupportPowerFrequency();
    int GetPowerFrequency();
    int GetMinPowerFrequency();
    int GetMaxPowerFrequency();
    int GetPowerFrequencyStep();
    void SetPowerFrequency(int value);
    void SetDefalutPowerFrequency();
    bool IsSupportSensorReset();
    bool IsSupportRotate();
    bool GetRightRotate90Degree();
    void SetRightRotate90Degree(bool on);
    void SetDefaultRightRotate90Degree();
    bool GetLeftRotate90Degree();
    void SetLeftRotate90Degree(bool on);
    void SetDefaultLeftRotate90Degree();
    int GetRotate();
    int GetRotateDegree();
    bool IsRotate90Degree();
    void SetRightRotate();

    // ---- cooling, fan and trigger shared by every camera ---------------------------
    void SetDefaultCoolingTemperature();
    void GetTecGearRange(int& min, int& max);
    int GetDefaultTecGear();
    void SetDefaultTecGear();
    bool IsSupportFanGear();
    int GetFanGear();
    void GetFanGearRange(int& min, int& max);
    void GetFanGearTextList(std::vector<char*>& list);
    void SetFanGear(int gear);
    int GetDefaultFanGear();
    void SetDefaultFanGear();
    bool IsSupportTriggerExtend();
    bool SetAcquireBufferFrames(const _tagHLCAM_TRIGGER_ATTR& trigger);

    // ======================================================================
    // Virtual operations, in their fixed order. Families and models override
    // them and add their own after the last one.
    // ======================================================================

    // 1. identity, registers
    virtual char* GetCameraName();
    virtual int GetPID();
    virtual int GetBCD();
    virtual char* GetFirmwareVersion();
    virtual char* GetSN();
    virtual bool WriteSN(char* serial);
    virtual bool WriteCameraName(char* name);
    virtual quint64 GetWorkingTime();
    virtual bool SetWorkingTime(quint64 time);
    virtual bool ReadRegister(quint64 address, char* buffer, int size);
    virtual bool WriterRegister(quint64 address, char* buffer, int size);
    virtual int WriterRegisterEx(quint64 address, char* buffer, int size);

    // 2. size, resolution, binning
    virtual int GetWidth(int index = -1);
    virtual int GetHeight(int index = -1);
    virtual int GetMaxWidth();
    virtual int GetMaxHeight();
    virtual bool IsSupportResolution();
    virtual void GetResolutionList(std::vector<char*>& list);
    virtual void GetResolutionRange(int& min, int& max);
    virtual int GetResolution();
    virtual char* GetResolutionString();
    virtual void SetResolution(int index);
    virtual void GetBinningList(std::vector<char*>& list);
    virtual int GetBinning();
    virtual int GetBinningCount();
    virtual char* GetBinningString();
    virtual void SetBinning(int index);
    virtual void SetDefaultBinning();

    // 3. rolling scan
    virtual bool IsSupportRollingScan();
    virtual void GetRollingScanModeList(std::vector<char*>& list);
    virtual int GetRollingScanMode();
    virtual void SetRollingScanMode(int mode);
    virtual void UpdateLineTimeDelayRange();
    virtual void GetLineTimeDelayRange(int* min, int* max);
    virtual int GetMinLineTimeDelay();
    virtual int GetMaxLineTimeDelay();
    virtual int GetStepLineTimeDelay();
    virtual int GetLineTimeDelay();
    virtual void SetLineTimeDelay(int delay);
    virtual double GetLineTime();
    virtual void UpdateSlitHeightRange();
    virtual int GetMinSlitHeight();
    virtual int GetMaxSlitHeight();
    virtual int GetStepSlitHeight();
    virtual int GetSlitHeight();
    virtual void SetSlitHeight(int rows);
    virtual double GetLineIntervalTime();
    virtual void GetReadoutDirectionList(std::vector<char*>& list);
    virtual int GetReadoutDirection();
    virtual void SetReadoutDirection(int direction);
    virtual void GetReadoutDirectionResetList(std::vector<char*>& list);
    virtual int GetReadoutDirectionReset();
    virtual void SetReadoutDirectionReset(int value);
    virtual void SetDefaultRollingScanParameter();
    virtual int GetSlitHeightSingleStep();

    // 4. image mode, shutter
    virtual bool IsSupportImageMode();
    virtual void GetImageModeList(std::vector<char*>& list);
    virtual int GetImageMode();
    virtual char* GetImageModeString();
    virtual void SetImageMode(int mode);
    virtual void SetDefaultImageMode();
    virtual bool IsSupportImageModeGain();
    virtual void GetImageModeGainList(std::vector<const char*>& list);
    virtual int GetImageModeGain();
    virtual void SetImageModeGain(int gain);
    virtual void SetDefaultImageModeGain();
    virtual bool IsSupportShutter();
    virtual void GetShutterList(std::vector<char*>& list);
    virtual int GetShutter();
    virtual char* GetShutterString();
    virtual void SetShutter(int shutter);
    virtual void SetDefaultShutter();

    // 5. pixel format, GenICam elements
    virtual bool IsSupportPixelFormat();
    virtual void GetElementList(std::vector<char*>& list, const char* name);
    virtual int GetElementValue(const char* name);
    virtual int GetElementValueCount(const char* name);
    virtual bool SetElementValue(const char* name, int value);
    virtual char* GetElementString(const char* name);
    virtual void SetChannelControl(const char* name, int value);
    virtual double GetElementdBValue(const char* name);
    virtual void SetElementdBValue(const char* name, double value);
    virtual void GetPixelFormatList(std::vector<char*>& list);
    virtual int GetPixelFormat();
    virtual char* GetPixelFormatString();
    virtual void SetPixelFormat(int format);

    // 6. bit depth
    virtual bool IsSupportBitOfDepth();
    virtual int GetBitOfDepthCount();
    virtual void GetBitOfDepthList(std::vector<char*>& list);
    virtual void GetBitOfDepthRange(int& min, int& max);
    virtual int GetBitOfDepth();
    virtual int GetBitOfDepthIndex();
    virtual void SetBitOfDepth(int index);
    virtual void SetDefaultBitOfDepth();

    // 7. global gain, shift
    virtual bool IsSupportGlobalGain();
    virtual void GetGlobalGainList(std::vector<char*>& list);
    virtual void GetGlobalGainRange(double& min, double& max);
    virtual int GetGlobalGainCount();
    virtual double GetGlobalGain();
    virtual char* GetGlobalGainText();
    virtual void SetGlobalGain(double gain);
    virtual void SetDefaultGlobalGain();
    // The gain shift (capability 9) of the bit-shift model; supported when readable.
    bool IsSupportShift();
    virtual void GetShiftRange(int& min, int& max);
    virtual int GetShift();
    virtual void SetShift(int shift);
    virtual void SetDefaultShift();

    // 8. exposure
    virtual bool IsSupportAreaExposure();
    virtual bool IsSupportAutoExposure();
    virtual int GetAutoExposure();
    virtual void SetAutoExposure(int mode);
    virtual void SetDefaultAutoExposure();
    virtual int GetExposureAutoStatus();
    virtual bool IsExposureAutoIdle();
    virtual bool GetExposureAttr(double& min, double& max, double& step);
    virtual bool IsSupportExposureTime();
    virtual void GetExposureTimeRange(double& min, double& max);
    virtual double GetExposureTimeStep();
    virtual double GetMinExposureTime();
    virtual double GetMaxExposureTime();
    virtual double GetExposureTime();
    virtual void SetExposureTime(double ms);

    // 9. LED, PI, test image, frame rate
    virtual bool IsSupportLEDEnable();
    virtual bool GetLEDEnable();
    virtual void SetLEDEnable(bool on);
    virtual bool IsSupportPIEnable();
    virtual bool GetPIEnable();
    virtual void SetPIEnable(bool on);
    virtual bool IsSupportTestImage();
    virtual void GetTestImageList(std::vector<char*>& list);
    virtual int GetTestImage();
    virtual void GetTestImageRange(int& min, int& max);
    virtual void SetTestImage(int image);
    virtual char* GetTestImageString();
    virtual bool IsSupportFrameRateMode();
    virtual bool GetFrameRateMode();
    virtual void SetFrameRateMode(bool on);
    virtual bool IsSupportFrameRate();
    virtual double GetFrameRate();
    virtual void SetFrameRate(double fps);
    virtual void SetMaxFrameRate();

    // 10. mirrors, levels, fan, cooling
    virtual bool IsSupportHorizontalMirror();
    virtual bool GetHorizontalMirror();
    virtual void SetHorizontalMirror(bool on);
    virtual bool IsSupportVerticalMirror();
    virtual bool GetVerticalMirror();
    virtual void SetVerticalMirror(bool on);
    virtual bool IsSupportAutoLevel();
    virtual void SetAutoLevel(bool left, bool right);
    virtual bool IsAutoLeftLevel();
    virtual bool IsAutoRightLevel();
    virtual bool IsOnlySupportFanOnOff();
    virtual bool IsSupportFanSpeedSwitch();
    virtual bool IsSupportTecGear();
    virtual int GetTecGear();
    virtual void SetTecGear(int gear);
    virtual bool IsSupportCooling();
    virtual void GetCoolingRange(double& min, double& max);
    virtual double GetCoolingTemperature();
    virtual double GetDefaultCoolingTemperature();
    virtual void SetCoolingTemperature(double target);
    virtual double GetTemperature();
    virtual double GetSensorBoardTemperature();
    virtual double GetFPGATemperature();
    virtual bool IsSupportTemperatureOffset();
    virtual int GetTemperatureOffset();
    virtual void SetTemperatureOffset(int offset);

    // 11. sensor mode, gain mode, PGA
    virtual bool IsSupportSensorMode();
    virtual void GetSensorModeList(std::vector<char*>& list);
    virtual int GetSensorModeCount();
    virtual char* GetSensorModeString();
    virtual int GetSensorMode();
    virtual void SetSensorMode(int mode);
    virtual char* GetImageSelectString();
    virtual int GetImageSelect();
    virtual void SetImageSelect(int select);
    virtual char* GetGainModeString();
    virtual int GetGainMode();
    virtual int GetGainModeCount();
    virtual void SetGainMode(int mode);
    virtual char* GetPGAHighString();
    virtual int GetPGAHigh();
    virtual void SetPGAHigh(int value);
    virtual char* GetPGALowString();
    virtual int GetPGALow();
    virtual void SetPGALow(int value);

    // 12. defect-pixel correction
    virtual bool IsSupportDPC();
    virtual bool GetDPC();
    virtual void SetDPC(bool on);
    virtual void DPCGenerate();
    virtual void DPCSave();
    virtual void DPCLoad();
    virtual bool IsSupportDPCLevel();
    virtual void GetDPCLevelList(std::vector<char*>& list);
    virtual int GetDPCLevel();
    virtual char* GetDPCLevelString();
    virtual void GetDPCLevelRange(double& min, double& max);
    virtual double GetDefaultDPCLevel();
    virtual void SetDPCLevel(int level);
    virtual void SetDefaultDPCLevel();
    virtual bool IsSupportSDPC();
    virtual int GetSDPC();
    virtual void SetSDPC(bool on);

    // 13. line scan (TDI)
    virtual double GetLineRate();
    virtual void SetLineRate(double rate);
    virtual void SetScanLength(int length);
    virtual char* GetTDIStagesP1String();
    virtual int GetTDIStagesP1();
    virtual void SetTDIStagesP1(const char* stages);
    virtual void SetTDIStagesP1(int stages);
    virtual char* GetTDIStagesP2String();
    virtual int GetTDIStagesP2();
    virtual void SetTDIStagesP2(const char* stages);
    virtual void SetTDIStagesP2(int stages);
    virtual char* GetOperationModeString();
    virtual void SetOperationMode(int mode);
    virtual char* GetScanDirectionString();
    virtual void SetScanDirection(int direction);
    virtual int GetScanDirection();

    // 14. pre-processing
    virtual bool IsSupportPRNU();
    virtual bool IsPRNUOn();
    virtual void SetPRNU(bool on);
    virtual bool IsSupportDSNU();
    virtual bool IsDSNUOn();
    virtual void SetDSNU(bool on);
    virtual void SetImageProcessOff(bool off);
    virtual void SetImageProcessDSNU();
    virtual void SetImageProcessPRNU();
    virtual void SetMaxWidth();
    virtual void SetMaxHeight();
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    virtual bool DSNUPRNUCommand(const char* command, bool dsnu, bool prnu, int value);
    virtual bool BackgroundCorrectCommand(const char* command);
    virtual void DSNUGenerateAll();
    virtual void DSNUSave();
    virtual void DSNULoad();
    virtual void PRNUGenerate();
    virtual void PRNUSave();
    virtual void PRNUFactorySave();
    virtual void PRNULoad();
    virtual bool IsSupportPRNUSelector();
    virtual void GetPRNUSelectorList(std::vector<char*>& list);
    virtual int GetPRNUSelectorCount();
    virtual int GetPRNUSelector();
    virtual void SetPRNUSelector(int selector);

    // 15. device mode, gains, binning variants
    virtual int GetDeviceModeCount();
    virtual int GetDeviceMode();
    virtual char* GetDeviceModeString();
    virtual void SetDeviceMode(int mode);
    virtual bool IsSupportAnalogGain();
    virtual void GetAnalogGainList(std::vector<char*>& list);
    virtual int GetAnalogGain();
    virtual char* GetAnalogGainString();
    virtual void GetAnalogGainRange(int& min, int& max);
    virtual void SetAnalogGain(const char* gain);
    virtual void SetAnalogGain(int gain);
    virtual bool IsSupportAnalogGainP2();
    virtual void GetAnalogGainP2List(std::vector<char*>& list);
    virtual int GetAnalogGainP2();
    virtual char* GetAnalogGainP2String();
    virtual void GetAnalogGainP2Range(int& min, int& max);
    virtual void SetAnalogGainP2(const char* gain);
    virtual void SetAnalogGainP2(int gain);
    virtual bool IsSupportSensorBinning();
    virtual int GetSensorBinning();
    virtual char* GetSensorBinningString();
    virtual void SetSensorBinning(int binning);
    virtual bool IsSupportBinningAver();
    virtual bool GetBinningAver();
    virtual void SetBinningAver(bool on);
    virtual bool IsSupportBinningHorizontal();
    virtual void GetBinningHorizontalList(std::vector<char*>& list);
    virtual int GetBinningHorizontal();
    virtual char* GetBinningHorizontalString();
    virtual void SetBinningHorizontal(int factor);
    virtual bool IsSupportBinningVertical();
    virtual void GetBinningVerticalList(std::vector<char*>& list);
    virtual int GetBinningVertical();
    virtual char* GetBinningVerticalString();
    virtual void SetBinningVertical(int factor);
    virtual bool IsSupportBinningType();
    virtual void GetBinningTypeList(std::vector<char*>& list);
    virtual char* GetBinningTypeString();
    virtual void SetBinningType(int type);
    virtual int GetBinningType();
    virtual bool IsSupportDigitalGain();
    virtual void GetDigitalGainList(std::vector<char*>& list);
    virtual void GetDigitalGainRange(int& min, int& max);
    virtual int GetDigitalGain();
    virtual char* GetDigitalGainString();
    virtual void SetDigitalGain(const char* gain);
    virtual void SetDigitalGain(int gain);
    virtual int GetMaxDigitalGain();
    virtual int GetSensorWidth();
    virtual int GetSensorHeight();
    virtual void SetLUTEnable(int enable);
    virtual void SetTestPattern(int pattern);
    virtual void SetBufferHeight(int height);
    virtual void SetSegmentsPerBuffer(int segments);

    // 16. processing switches, family tests, GenICam elements
    virtual int GetMove();
    virtual int GetFlashMode();
    virtual void SetFlashMode(int mode);
    virtual void SetBackgroundType(int type);
    virtual void SetFanSpeed(int speed);
    virtual void SetVerticalCorrect(bool on);
    virtual int GetFilter();
    virtual void SetFilter(int filter);
    virtual void GetDynamicRangeCorrectList(std::vector<char*>& list);
    virtual int GetDynamicRangeCorrect();
    virtual void SetDynamicRangeCorrect(int value);
    virtual bool IsSupportGamma();
    virtual void GetGammaList(std::vector<char*>& list);
    virtual int GetGamma();
    virtual int GetDefaultGamma();
    virtual void GetGammaRange(double& min, double& max);
    virtual void SetGamma(int gamma);
    virtual bool GetEnhance();
    virtual void SetEnhance(bool on);
    virtual void GetPGAGainList(std::vector<char*>& list);
    virtual char* GetPGAGainString();
    virtual int GetPGAGain();
    virtual void SetPGAGain(int gain);
    virtual bool IsRundoTDISeries();
    virtual bool IsPWCamera();
    virtual bool IsSupportTDI();
    virtual bool IsSupportHardWare();
    virtual bool IsSupportPreProcessing();
    virtual bool IsSupportPostProcessing();
    virtual bool IsSupportTimeLapse();
    virtual bool IsSupportSaveTo();
    virtual void GetGigeElementString(const char* name, char* text);
    virtual bool IsSupportGenicamCamera();
    virtual bool IsSupportGenicamCameralink();
    virtual int GetGenicamElementAttr(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree);
    virtual int GetGenicamElementNext(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree);
    virtual int GetGenicamElement(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree);
    virtual int SetGenicamElement(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree);

    // 17. white balance, colour
    virtual bool IsSupportAreaWhiteBalance();
    virtual bool IsSupportAutoWhiteBalance();
    virtual bool GetAutoWhiteBalance();
    virtual bool GetDefaultAutoWhiteBalance();
    virtual void SetAutoWhiteBalance(bool on);
    virtual void SetDefaultAutoWhiteBalance();
    virtual int GetGenICamWhiteBalance();
    virtual void SetGenICamWhiteBalance(int mode);
    virtual bool IsSupportMono();
    virtual bool GetMono();
    virtual void SetMono(bool on);
    virtual void SetDefaultMono();
    virtual bool IsSupportRedGain();
    virtual void SetDefalutChannelGain();
    virtual void GetRedGainRange(double& min, double& max);
    virtual double GetRedGain();
    virtual void SetRedGain(double gain);
    virtual void SetDefaultRedGain();
    virtual bool IsSupportGreenGain();
    virtual bool IsGreenGainEnable();
    virtual void GetGreenGainRange(double& min, double& max);
    virtual double GetGreenGain();
    virtual void SetGreenGain(double gain);
    virtual void SetDefaultGreenGain();
    virtual bool IsSupportBlueGain();
    virtual void GetBlueGainRange(double& min, double& max);
    virtual double GetBlueGain();
    virtual void SetBlueGain(double gain);
    virtual void SetDefaultBlueGain();
    virtual bool IsSupportColorTemperature();
    virtual void GetColorTemperatureRange(double& min, double& max);
    virtual int GetColorTemperatureIndex();
    virtual char* GetColorTemperatureText();
    virtual void SetColorTemperature(double value);
    virtual void SetDefaultColorTemperature();

    // 18. trigger, region
    virtual bool IsSupportTrigger();
    virtual void SetTriggerMode(int mode, int edge, int exposure, int delay);
    virtual void SetTriggerMode(int mode);
    virtual bool SetTrigger(const _tagHLCAM_TRIGGER_ATTR& trigger);
    virtual bool GetTrigger(_tagHLCAM_TRIGGER_ATTR* trigger);
    virtual bool SoftwareTriggerSnap();
    virtual bool IsSupportTriggerExposureWidth();
    virtual bool IsSupportTriggerLevelSelect();
    virtual void GetTriggerLevelSelectList(std::vector<char*>& list);
    virtual int GetTriggerLevelSelect();
    virtual void SetTriggerLevelSelect(int value);
    virtual void SetDefaultTriggerLevelSelect();
    virtual bool IsSupportTriggerDelayTime();
    virtual bool IsSupportTriggerOut();
    virtual bool SetTriggerOut(int port, int mode, int edge, int delay, int width);
    virtual bool SetTriggerOut(const _tagHLCAM_TRGOUT_ATTR& triggerOut);
    virtual bool GetTriggerOut(_tagHLCAM_TRGOUT_ATTR* triggerOut);
    virtual bool IsSupportTriggerOutEnable();
    virtual bool GetTriggerOutEnable();
    virtual void SetTriggerOutEnable(bool on);
    virtual void SetDefaultTriggerOutEnable();
    virtual void SetStreamMode();
    virtual void SetSoftwareTriggerMode();
    virtual bool IsSupportROI();
    virtual bool GetROI(_tagHLCAM_ROI_ATTR* roi);
    virtual bool SetROI(bool enable);
    // Clears the two low bits of the offsets and sizes in the caller's record.
    virtual bool SetROI(_tagHLCAM_ROI_ATTR& roi);
    virtual void SetROI(int x, int y, int width, int height);
    virtual bool GetCalcROI(_tagHLCAM_CALC_ROI_ATTR* roi);
    virtual bool SetCalcROI(const _tagHLCAM_CALC_ROI_ATTR& roi);

    // 19. HDR, tone, black level, time stamp
    virtual bool IsSupportHDR();
    virtual bool GetHDR();
    virtual void SetHDR(bool on);
    virtual void SetDefaultHDR();
    virtual bool IsSupportNegative();
    virtual bool GetNegative();
    virtual void SetNegative(bool on);
    virtual void SetDefaultNegative();
    virtual bool IsSupportBright();
    virtual double GetBright();
    virtual double GetDefaultBright();
    virtual void GetBrightRange(double& min, double& max);
    virtual void SetBright(double value);
    virtual void SetDefaultBright();
    virtual bool IsSupportPixelRatio();
    virtual double GetPixelRatio();
    virtual void GetPixelRatioRange(double& min, double& max);
    virtual void SetPixelRatio(double value);
    virtual bool IsSupportHue();
    virtual double GetHue();
    virtual double GetDefaultHue();
    virtual void GetHueRange(double& min, double& max);
    virtual void SetHue(double value);
    virtual void SetDefaultHue();
    virtual bool IsSupportSaturation();
    virtual double GetSaturation();
    virtual double GetDefaultSaturation();
    virtual void GetSaturationRange(double& min, double& max);
    virtual void SetSaturation(double value);
    virtual void SetDefaultSaturation();
    virtual bool IsSupportLight();
    virtual double GetLight();
    virtual double GetDefaultLight();
    virtual void GetLightRange(double& min, double& max);
    virtual void SetLight(double value);
    virtual void SetDefaultLight();
    virtual bool IsSupportContrast();
    virtual double GetContrast();
    virtual double GetDefaultContrast();
    virtual void GetContrastRange(double& min, double& max);
    virtual void SetContrast(double value);
    virtual bool IsSupportBlackLevel();
    virtual double GetBlackLevel();
    virtual double GetDefaultBlackLevel();
    virtual void GetBlackLevelRange(double& min, double& max);
    virtual int GetBlackLevelStep();
    virtual void SetBlackLevel(double value);
    virtual void SetDefaultBlackLevel();
    virtual bool IsSupportTimeStamp();
    virtual int GetTimeStampEnable();
    virtual void SetTimeStampEnable(bool on);

    // 20. vendor settings, counters
    virtual bool IsSupportConfigHDRKH();
    virtual void SetConfigHDRDarkfieldValue(double high, double low);
    virtual void SetConfigHDRDarkfieldHighGain(double value);
    virtual void SetConfigHDRDarkfieldLowGain(double value);
    virtual double GetConfigHDRKH();
    virtual void SetConfigHDRKH(double value);
    virtual double GetConfigHDRKL();
    virtual void SetConfigHDRKL(double value);
    virtual void SetHighGainKCorrectCoefficient(double value);
    virtual void SetLowGainKCorrectCoefficient(double value);
    virtual bool IsSupportSystemGainK();
    virtual double GetSystemGainK();
    virtual void SetSystemGainK(double value);
    virtual bool IsSupportBackgroundOffset();
    virtual bool IsSupportAverageBlackLevel();
    virtual double GetBackgroundOffset();
    virtual void SetBackgroundOffset(double value);
    virtual bool IsSupportMaxFrameRate();
    virtual double GetMaxFrameRate();
    virtual bool IsSupportCloseTimeStamp();
    virtual bool LoadBackground();
    virtual char* GetGenICamElementString(const char* name);
    virtual void SetFPNChecked(bool on);
    virtual bool IsSetGlobalGainStopLive();
    virtual bool IsSupportLowGainCorrect();
    virtual void GetLowGainCorrect(int& k, int& b, int& threshold);
    virtual void SetLowGainCorrect(double k, double b, unsigned short threshold);
    virtual int GetSensorFrameCounter();
    virtual int GetCxpFrameCounter();
    virtual bool IsSupportLowPowerEnable();
    virtual bool GetLowPowerEnable();
    virtual void SetLowPowerEnable(bool on);
    virtual bool IsSupportSensorOBEnable();
    virtual bool IsSensorOBEnable();
    virtual void SetSensorOBEnable(int enable);
    virtual bool IsSupportTINTNET();
    virtual bool IsSupportAutoTargetGray();
    virtual double GetAutoTargetGray();
    virtual void GetAutoTargetGrayRange(double& min, double& max);
    virtual void SetAutoTargetGray(double value);

    // 21. exposure configuration, configuration values, pixel size
    virtual bool IsSupportAutoExposureConfig();
    virtual bool IsSupportVantorAutoExposureConfig();
    virtual bool IsSupportAutoExposureAjustType();
    virtual int GetAutoExposureAjustType();
    virtual void SetAutoExposureAjustType(int type);
    virtual void SetDefaultAutoExposureAjustType();
    virtual int GetExposureAdjustUpperLimit();
    virtual void SetExposureAdjustUpperLimit(int limit);
    virtual void SetDefaultExposureAdjustUpperLimit();
    virtual void SetGainAdjustUpperLimit(int limit);
    virtual void SetDefaultGainAdjustUpperLimit();
    virtual bool IsSupportExposureAdjustUpper();
    virtual void GetExposureAdjustUpperRange(int& min, int& max);
    virtual bool IsFogWarning();
    virtual void GetConfigValue(const char* name, int& value);
    virtual void GetConfigValue(const char* name, unsigned short& first, unsigned short& second);
    virtual void SetConfigValue(const char* name, unsigned char* data);
    virtual void SetConfigValue(const char* name, int value);
    virtual void SetConfigValue(const char* name, unsigned short first, unsigned short second);
    virtual void SetConfigDoubleValue(const char* name, double first, double second);
    virtual void SetConfigDoubleValue(const char* name, double value);
    virtual void LimitBufferHeight(quint64 memoryMB);
    virtual void LimitHeight(_tagHLCAM_ELEMENT& element, quint64 memoryMB);
    virtual void ResetAll();
    virtual bool IsSupport(const char* name, HLXML_DEVICE tree);
    virtual int GetPRNUDarkMean();
    virtual void SetPRNUDarkMean(int value);
    virtual int GetAutoGainMode();
    virtual void SetAutoGainMode(int mode);
    virtual bool IsGenICamCustomUI();
    virtual bool IsGenICamNonCustomUI();
    virtual bool IsSupportHistogramRGB();
    virtual bool IsSupportPixelSize();
    virtual void GetPixelSizeList(std::vector<char*>& list);
    virtual int GetPixelSize();
    virtual char* GetPixelSizeString();
    virtual void SetPixelSize(int size);

    // Added after the fixed order.
    // True for area cameras; the line-scan (TDI) classes answer false.
    virtual bool IsAreaScanCamera();

signals:
    void signalAddStringLog(QString value);
    void signalAddCapabilityLog(int capabilityID, int value);
    void signalAddPropertyLog(int propertyID, double value, int channel);
    void signalExposureTimeChanged();

protected:
    // Takes ownership of the opened SDK record, allocated with `new` (closed
    // and deleted in the destructor). A null handle makes a camera object on
    // which every SDK call fails.
    explicit DeviceCore(_tagHLCAM* handle);

    // Lists built value by value (text lists, GenICam element lists) stop
    // here: a list over a full 32-bit range would exhaust memory.
    static constexpr int kMaxListedValues = 10000;

    // Text storage (see the header comment). KeepText copies at most
    // `maxLength` bytes of `text` (stopping at its terminator) and returns
    // the object's stored copy; a null `text` gives the empty text.
    char* KeepText(const char* text, size_t maxLength = 4096);
    char* KeepText(const std::string& text);
    // The same for a text that changes with the camera's state: `slot` names
    // the caller (an operation, or an operation and its node), and only the
    // slot's kSlotHistory most recent different texts are kept.
    static constexpr size_t kSlotHistory = 4;
    char* KeepSlotText(const std::string& slot, const std::string& text);
    // Number of texts this object keeps (both kinds).
    size_t KeptTextCount();
    // One shared empty text; never freed.
    static char* EmptyText();
    // Entry `index` of `list`, or the empty text when outside it.
    static char* ListEntry(const std::vector<char*>& list, long long index);

    // The process-wide lock around single SDK reads and writes of device
    // information, capabilities and properties (not recursive).
    static QMutex& SdkMutex();

    // Registry storage: the opened cameras in open order (owning) and the
    // current one. Filled by the registry operations.
    static std::vector<DeviceCore*> deviceCoreList;
    // Written by the registry's thread, read from every thread.
    static std::atomic<DeviceCore*> instance;
    static int camCount;
    static int applyType;
    // The configuration folder handed to the SDK (terminated, cut to fit).
    static char configPath[260];

    // Closed camera objects not yet deleted (see CloseAllCamera()).
    static size_t RetiredCameraCount();
    // How long a closed camera object outlives its closing; 10 s unless set.
    static int RetireGraceMs();
    static void SetRetireGraceMs(int ms);

private:
    // Closes the cameras and stops the SDK at process exit.
    class GarbageCollection
    {
    public:
        // Creates the logging category and the SDK lock first, so that they
        // are destroyed after this object: the camera destructors it runs at
        // exit log and may lock.
        GarbageCollection();
        ~GarbageCollection();
    };
    static GarbageCollection garbageCollection;

    // Reads the current value of capability `id` under the SDK lock.
    bool ReadCapa(int id, int& value);
    bool ReadProp(int id, int channel, double& value);
    bool ReadVendorProp(int id, double& value);
    bool ReadInfoInt(int id, int extra, int& value);

    _tagHLCAM* handle = nullptr;
    // Closes the SDK handle (once); the record itself is freed with the object.
    void CloseHandle();
    bool handleClosed = false;
    // Deletes the retired objects closed before `deadline` (steady-clock ms).
    static void DeleteRetired(qint64 deadline);

protected:
    // Identity read once from the SDK (0 until read; a read of 0 is
    // retried). Filled from whichever thread asks first.
    std::atomic<int> cachedVID{0};
    std::atomic<int> cachedPID{0};

private:
    // Guards `texts` and `slotTexts`; taken only for the insertion itself.
    std::mutex textMutex;
    // Every text this object handed out; node-based so that returned
    // pointers stay valid while texts are added.
    std::unordered_set<std::string> texts;
    // Per slot, its most recent different texts, oldest first (a deque keeps
    // the other elements in place when one is added or dropped).
    std::unordered_map<std::string, std::deque<std::string>> slotTexts;
};
