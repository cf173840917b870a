// Base answers of the operations that only some camera families serve: the
// base class does nothing, answers 0, false, true, 0.0, 2048, a null text or
// the shared empty text. Families and models override them.
#include "DeviceCore.h"


// 1. identity, registers
char* DeviceCore::GetFirmwareVersion() { return EmptyText(); }
// EmptyText returns shared storage, so callers must neither write to the result nor free it. The
// pointer is not null and can be read as a string without a check.
char* DeviceCore::GetSN() { return EmptyText(); }
// Reports success although no name is stored, so true is no proof that the camera now carries the
// name.
bool DeviceCore::WriteCameraName(char*) { return true; }
// Returns 0 without touching the buffer. Callers must look at the result before they use or trust
// the data they passed.
int DeviceCore::WriterRegisterEx(quint64, char*, int) { return 0; }

// 2. size
int DeviceCore::GetWidth(int) { return 2048; }
// The argument is ignored, so each resolution index gives the same 2048. It matches the maximum
// size below, which keeps the base answers consistent with one another.
int DeviceCore::GetHeight(int) { return 2048; }
int DeviceCore::GetMaxWidth() { return 2048; }
int DeviceCore::GetMaxHeight() { return 2048; }
// Here and in the other list methods of this file the vector is left as it was, not cleared. A
// caller that reuses a vector must empty it first, or entries from an earlier query remain.
void DeviceCore::GetResolutionList(std::vector<char*>&) {}

// 3. rolling scan
bool DeviceCore::IsSupportRollingScan() { return false; }
void DeviceCore::GetRollingScanModeList(std::vector<char*>&) {}
int DeviceCore::GetRollingScanMode() { return 0; }
void DeviceCore::SetRollingScanMode(int) {}
void DeviceCore::UpdateLineTimeDelayRange() {}
// Neither pointer is written, so the caller's variables keep their earlier values and must be
// initialised before the call.
void DeviceCore::GetLineTimeDelayRange(int*, int*) {}
int DeviceCore::GetMinLineTimeDelay() { return 0; }
int DeviceCore::GetMaxLineTimeDelay() { return 0; }
// A step of 0 must not be used as a divisor, for example to work out the number of positions
// between minimum and maximum. The slit height step below needs the same care.
int DeviceCore::GetStepLineTimeDelay() { return 0; }
int DeviceCore::GetLineTimeDelay() { return 0; }
void DeviceCore::SetLineTimeDelay(int) {}
void DeviceCore::UpdateSlitHeightRange() {}
int DeviceCore::GetMinSlitHeight() { return 0; }
int DeviceCore::GetMaxSlitHeight() { return 0; }
int DeviceCore::GetStepSlitHeight() { return 0; }
int DeviceCore::GetSlitHeight() { return 0; }
void DeviceCore::SetSlitHeight(int) {}
double DeviceCore::GetLineIntervalTime() { return 0.0; }
void DeviceCore::GetReadoutDirectionList(std::vector<char*>&) {}
int DeviceCore::GetReadoutDirection() { return 0; }
void DeviceCore::SetReadoutDirection(int) {}
// The reset direction has its own list, getter and setter, separate from the readout direction. A
// family that serves both must override both groups.
void DeviceCore::GetReadoutDirectionResetList(std::vector<char*>&) {}
int DeviceCore::GetReadoutDirectionReset() { return 0; }
void DeviceCore::SetReadoutDirectionReset(int) {}
void DeviceCore::SetDefaultRollingScanParameter() {}
int DeviceCore::GetSlitHeightSingleStep() { return 0; }

// 4. image mode, shutter
bool DeviceCore::IsSupportImageMode() { return false; }
void DeviceCore::GetImageModeList(std::vector<char*>&) {}
int DeviceCore::GetImageMode() { return 0; }
void DeviceCore::SetImageMode(int) {}
void DeviceCore::SetDefaultImageMode() {}
// This list holds const char* entries, unlike the mode list above, so the two vectors cannot be
// swapped or filled by the same helper without a conversion.
void DeviceCore::GetImageModeGainList(std::vector<const char*>&) {}
int DeviceCore::GetImageModeGain() { return 0; }
void DeviceCore::SetImageModeGain(int) {}
bool DeviceCore::IsSupportShutter() { return false; }
void DeviceCore::GetShutterList(std::vector<char*>&) {}
int DeviceCore::GetShutter() { return 0; }
void DeviceCore::SetShutter(int) {}

// 5. pixel format, GenICam elements
bool DeviceCore::IsSupportPixelFormat() { return false; }
// The names to look up come in as text. The base ignores them, so an unknown name and a known one
// give the same answer.
void DeviceCore::GetElementList(std::vector<char*>&, const char*) {}
int DeviceCore::GetElementValue(const char*) { return 0; }
int DeviceCore::GetElementValueCount(const char*) { return 0; }
// Returns false because nothing was set, unlike WriteCameraName, which answers true. A caller can
// therefore detect that the element was not written.
bool DeviceCore::SetElementValue(const char*, int) { return false; }
char* DeviceCore::GetElementString(const char*) { return EmptyText(); }
void DeviceCore::SetChannelControl(const char*, int) {}
double DeviceCore::GetElementdBValue(const char*) { return 0.0; }
void DeviceCore::SetElementdBValue(const char*, double) {}
void DeviceCore::GetPixelFormatList(std::vector<char*>&) {}
int DeviceCore::GetPixelFormat() { return 0; }
char* DeviceCore::GetPixelFormatString() { return EmptyText(); }
void DeviceCore::SetPixelFormat(int) {}

// 6. bit depth
bool DeviceCore::IsSupportBitOfDepth() { return false; }
int DeviceCore::GetBitOfDepthCount() { return 0; }
void DeviceCore::GetBitOfDepthList(std::vector<char*>&) {}
// Both references stay unwritten. Initialise them before the call, since an uninitialised int
// would otherwise be read as a limit.
void DeviceCore::GetBitOfDepthRange(int&, int&) {}
int DeviceCore::GetBitOfDepthIndex() { return 0; }
void DeviceCore::SetBitOfDepth(int) {}
void DeviceCore::SetDefaultBitOfDepth() {}

// 7. global gain
int DeviceCore::GetGlobalGainCount() { return 0; }

// 8. exposure
int DeviceCore::GetExposureAutoStatus() { return 0; }
// Idle is the neutral answer here: a loop that waits for auto exposure to finish ends at once on a
// camera without it, where false would keep it waiting forever.
bool DeviceCore::IsExposureAutoIdle() { return true; }
// The false result is the only sign that the three references were left unset, so it has to be
// checked before they are read.
bool DeviceCore::GetExposureAttr(double&, double&, double&) { return false; }
double DeviceCore::GetExposureTime() { return 0.0; }
void DeviceCore::SetExposureTime(double) {}

// 9. test image, frame rate
char* DeviceCore::GetTestImageString() { return EmptyText(); }
bool DeviceCore::IsSupportFrameRateMode() { return false; }
bool DeviceCore::GetFrameRateMode() { return false; }
void DeviceCore::SetFrameRateMode(bool) {}
void DeviceCore::SetMaxFrameRate() {}

// 10. levels, fan, temperatures
bool DeviceCore::IsSupportAutoLevel() { return true; }
bool DeviceCore::IsOnlySupportFanOnOff() { return false; }
double DeviceCore::GetTemperature() { return 0.0; }
double DeviceCore::GetSensorBoardTemperature() { return 0.0; }
double DeviceCore::GetFPGATemperature() { return 0.0; }

// 11. sensor mode, gain mode, PGA
bool DeviceCore::IsSupportSensorMode() { return false; }
void DeviceCore::GetSensorModeList(std::vector<char*>&) {}
int DeviceCore::GetSensorModeCount() { return 0; }
// Null and not the empty text, as for the image select, gain mode and PGA strings below. Callers
// must check for null before they build a string from it.
char* DeviceCore::GetSensorModeString() { return nullptr; }
int DeviceCore::GetSensorMode() { return 0; }
void DeviceCore::SetSensorMode(int) {}
char* DeviceCore::GetImageSelectString() { return nullptr; }
int DeviceCore::GetImageSelect() { return 0; }
void DeviceCore::SetImageSelect(int) {}
char* DeviceCore::GetGainModeString() { return nullptr; }
int DeviceCore::GetGainMode() { return 0; }
int DeviceCore::GetGainModeCount() { return 0; }
void DeviceCore::SetGainMode(int) {}
char* DeviceCore::GetPGAHighString() { return nullptr; }
int DeviceCore::GetPGAHigh() { return 0; }
void DeviceCore::SetPGAHigh(int) {}
char* DeviceCore::GetPGALowString() { return nullptr; }
int DeviceCore::GetPGALow() { return 0; }
void DeviceCore::SetPGALow(int) {}

// 12. defect-pixel correction
bool DeviceCore::IsSupportDPC() { return false; }
bool DeviceCore::GetDPC() { return false; }
void DeviceCore::SetDPC(bool) {}
void DeviceCore::DPCGenerate() {}
void DeviceCore::DPCSave() {}
void DeviceCore::DPCLoad() {}
void DeviceCore::GetDPCLevelList(std::vector<char*>&) {}
char* DeviceCore::GetDPCLevelString() { return EmptyText(); }
bool DeviceCore::IsSupportSDPC() { return false; }
// The getter returns an int while the setter takes a bool, so a family that reports more than 0
// and 1 cannot restore such a value through SetSDPC.
int DeviceCore::GetSDPC() { return 0; }
void DeviceCore::SetSDPC(bool) {}

// 13. line scan (TDI)
double DeviceCore::GetLineRate() { return 0.0; }
void DeviceCore::SetLineRate(double) {}
void DeviceCore::SetScanLength(int) {}
char* DeviceCore::GetTDIStagesP1String() { return EmptyText(); }
int DeviceCore::GetTDIStagesP1() { return 0; }
// The stages can be set by text or by number. In C++ an override of one overload hides the other
// for calls made through the derived type, so a family should override both or add a using
// declaration. The gain setters further down follow the same rule.
void DeviceCore::SetTDIStagesP1(const char*) {}
void DeviceCore::SetTDIStagesP1(int) {}
char* DeviceCore::GetTDIStagesP2String() { return EmptyText(); }
int DeviceCore::GetTDIStagesP2() { return 0; }
void DeviceCore::SetTDIStagesP2(const char*) {}
void DeviceCore::SetTDIStagesP2(int) {}
char* DeviceCore::GetOperationModeString() { return EmptyText(); }
void DeviceCore::SetOperationMode(int) {}
char* DeviceCore::GetScanDirectionString() { return EmptyText(); }
void DeviceCore::SetScanDirection(int) {}
int DeviceCore::GetScanDirection() { return 0; }

// 14. pre-processing
bool DeviceCore::IsSupportPRNU() { return true; }
bool DeviceCore::IsPRNUOn() { return false; }
void DeviceCore::SetPRNU(bool) {}
bool DeviceCore::IsSupportDSNU() { return true; }
void DeviceCore::SetDSNU(bool) {}
void DeviceCore::SetImageProcessOff(bool) {}
void DeviceCore::SetImageProcessDSNU() {}
void DeviceCore::SetImageProcessPRNU() {}
void DeviceCore::SetMaxWidth() {}
void DeviceCore::SetMaxHeight() {}
void DeviceCore::SetWidth(int) {}
void DeviceCore::SetHeight(int) {}
// Both commands answer true without doing anything, so a sequence that stops at the first failure
// runs on for cameras that have no such step.
bool DeviceCore::DSNUPRNUCommand(const char*, bool, bool, int) { return true; }
bool DeviceCore::BackgroundCorrectCommand(const char*) { return true; }
void DeviceCore::DSNUGenerateAll() {}
void DeviceCore::DSNUSave() {}
void DeviceCore::DSNULoad() {}
void DeviceCore::PRNUGenerate() {}
void DeviceCore::PRNUSave() {}
void DeviceCore::PRNUFactorySave() {}
void DeviceCore::PRNULoad() {}
bool DeviceCore::IsSupportPRNUSelector() { return false; }
// With the base answers the list stays untouched and the count is 0, so the selector index 0 below
// does not stand for an existing entry. Check support or count first.
void DeviceCore::GetPRNUSelectorList(std::vector<char*>&) {}
int DeviceCore::GetPRNUSelectorCount() { return 0; }
int DeviceCore::GetPRNUSelector() { return 0; }
void DeviceCore::SetPRNUSelector(int) {}

// 15. device mode, gains, binning variants
int DeviceCore::GetDeviceModeCount() { return 0; }
int DeviceCore::GetDeviceMode() { return 0; }
char* DeviceCore::GetDeviceModeString() { return EmptyText(); }
void DeviceCore::SetDeviceMode(int) {}
bool DeviceCore::IsSupportAnalogGain() { return false; }
void DeviceCore::GetAnalogGainList(std::vector<char*>&) {}
int DeviceCore::GetAnalogGain() { return 0; }
char* DeviceCore::GetAnalogGainString() { return EmptyText(); }
// As with the other range methods that take references, the limits keep the caller's values. Set
// both beforehand and ask IsSupportAnalogGain first.
void DeviceCore::GetAnalogGainRange(int&, int&) {}
void DeviceCore::SetAnalogGain(const char*) {}
// A literal 0 picks this overload, because int is an exact match, while a string literal or
// nullptr picks the text version.
void DeviceCore::SetAnalogGain(int) {}
bool DeviceCore::IsSupportAnalogGainP2() { return false; }
void DeviceCore::GetAnalogGainP2List(std::vector<char*>&) {}
int DeviceCore::GetAnalogGainP2() { return 0; }
char* DeviceCore::GetAnalogGainP2String() { return EmptyText(); }
void DeviceCore::GetAnalogGainP2Range(int&, int&) {}
void DeviceCore::SetAnalogGainP2(const char*) {}
void DeviceCore::SetAnalogGainP2(int) {}
bool DeviceCore::IsSupportSensorBinning() { return false; }
int DeviceCore::GetSensorBinning() { return 0; }
char* DeviceCore::GetSensorBinningString() { return EmptyText(); }
void DeviceCore::SetSensorBinning(int) {}
bool DeviceCore::IsSupportBinningAver() { return false; }
bool DeviceCore::GetBinningAver() { return false; }
void DeviceCore::SetBinningAver(bool) {}
bool DeviceCore::IsSupportBinningHorizontal() { return false; }
void DeviceCore::GetBinningHorizontalList(std::vector<char*>&) {}
int DeviceCore::GetBinningHorizontal() { return 0; }
char* DeviceCore::GetBinningHorizontalString() { return EmptyText(); }
void DeviceCore::SetBinningHorizontal(int) {}
bool DeviceCore::IsSupportBinningVertical() { return false; }
void DeviceCore::GetBinningVerticalList(std::vector<char*>&) {}
int DeviceCore::GetBinningVertical() { return 0; }
char* DeviceCore::GetBinningVerticalString() { return EmptyText(); }
void DeviceCore::SetBinningVertical(int) {}
bool DeviceCore::IsSupportBinningType() { return false; }
void DeviceCore::GetBinningTypeList(std::vector<char*>&) {}
char* DeviceCore::GetBinningTypeString() { return EmptyText(); }
void DeviceCore::SetBinningType(int) {}
int DeviceCore::GetBinningType() { return 0; }
bool DeviceCore::IsSupportDigitalGain() { return false; }
void DeviceCore::GetDigitalGainList(std::vector<char*>&) {}
void DeviceCore::GetDigitalGainRange(int&, int&) {}
int DeviceCore::GetDigitalGain() { return 0; }
char* DeviceCore::GetDigitalGainString() { return EmptyText(); }
void DeviceCore::SetDigitalGain(const char*) {}
void DeviceCore::SetDigitalGain(int) {}
// The maximum is 0 and the base range call sets no limits, so neither should be used to scale a
// control unless IsSupportDigitalGain is true.
int DeviceCore::GetMaxDigitalGain() { return 0; }
int DeviceCore::GetSensorWidth() { return 0; }
int DeviceCore::GetSensorHeight() { return 0; }
void DeviceCore::SetLUTEnable(int) {}
void DeviceCore::SetTestPattern(int) {}
void DeviceCore::SetBufferHeight(int) {}
void DeviceCore::SetSegmentsPerBuffer(int) {}

// 16. processing switches, family tests, GenICam elements
int DeviceCore::GetMove() { return 1; }
int DeviceCore::GetFlashMode() { return 0; }
void DeviceCore::SetFlashMode(int) {}
void DeviceCore::SetBackgroundType(int) {}
void DeviceCore::SetFanSpeed(int) {}
void DeviceCore::GetDynamicRangeCorrectList(std::vector<char*>&) {}
void DeviceCore::GetGammaList(std::vector<char*>&) {}
void DeviceCore::GetPGAGainList(std::vector<char*>&) {}
int DeviceCore::GetPGAGain() { return 0; }
void DeviceCore::SetPGAGain(int) {}
bool DeviceCore::IsRundoTDISeries() { return false; }
bool DeviceCore::IsPWCamera() { return false; }
bool DeviceCore::IsSupportTDI() { return false; }
// These four features count as present for any camera that does not say otherwise, whereas the
// family tests above start from false.
bool DeviceCore::IsSupportHardWare() { return true; }
bool DeviceCore::IsSupportPreProcessing() { return true; }
bool DeviceCore::IsSupportTimeLapse() { return true; }
bool DeviceCore::IsSupportSaveTo() { return true; }
// Writes nothing to the output buffer, not even a terminating zero. The caller must make it a
// valid string before the call if it is read afterwards.
void DeviceCore::GetGigeElementString(const char*, char*) {}
bool DeviceCore::IsSupportGenicamCamera() { return false; }
bool DeviceCore::IsSupportGenicamCameralink() { return false; }
// The element struct is left unchanged and the result is 0, which differs from the 1 that the SDK
// wrappers of this class take as success.
int DeviceCore::GetGenicamElementAttr(_tagHLCAM_ELEMENT*, HLXML_DEVICE) { return 0; }
int DeviceCore::GetGenicamElementNext(_tagHLCAM_ELEMENT*, HLXML_DEVICE) { return 0; }
int DeviceCore::GetGenicamElement(_tagHLCAM_ELEMENT*, HLXML_DEVICE) { return 0; }
int DeviceCore::SetGenicamElement(_tagHLCAM_ELEMENT*, HLXML_DEVICE) { return 0; }

// 17. white balance
int DeviceCore::GetGenICamWhiteBalance() { return 0; }
void DeviceCore::SetGenICamWhiteBalance(int) {}

// 18. trigger, region
void DeviceCore::SetTriggerMode(int, int, int, int) {}
// SetStreamMode and SetSoftwareTriggerMode go through this overload with modes 0 and 4. A family
// that overrides only the four-argument form leaves both of them without effect.
void DeviceCore::SetTriggerMode(int) {}
bool DeviceCore::IsSupportTriggerExposureWidth() { return true; }
bool DeviceCore::IsSupportTriggerLevelSelect() { return false; }
void DeviceCore::GetTriggerLevelSelectList(std::vector<char*>&) {}
int DeviceCore::GetTriggerLevelSelect() { return 0; }
void DeviceCore::SetTriggerLevelSelect(int) {}
void DeviceCore::SetDefaultTriggerLevelSelect() {}
bool DeviceCore::IsSupportTriggerDelayTime() { return true; }
void DeviceCore::SetROI(int, int, int, int) {}

// 20. vendor settings, counters
void DeviceCore::SetHighGainKCorrectCoefficient(double) {}
void DeviceCore::SetLowGainKCorrectCoefficient(double) {}
// Returns null, while the similar GetElementString returns the empty text. The two are not
// interchangeable for a caller that does not check the pointer.
char* DeviceCore::GetGenICamElementString(const char*) { return nullptr; }
void DeviceCore::SetFPNChecked(bool) {}
// The default is the cautious answer, true. A family that can change its global gain during live
// view has to say so by overriding it.
bool DeviceCore::IsSetGlobalGainStopLive() { return true; }
int DeviceCore::GetSensorFrameCounter() { return 0; }
int DeviceCore::GetCxpFrameCounter() { return 0; }
bool DeviceCore::IsSupportSensorOBEnable() { return false; }
bool DeviceCore::IsSensorOBEnable() { return false; }
// Takes an int although the matching state query returns a bool, so a bool passed in arrives as 0
// or 1.
void DeviceCore::SetSensorOBEnable(int) {}
bool DeviceCore::IsSupportTINTNET() { return false; }
bool DeviceCore::IsSupportAutoTargetGray() { return false; }
double DeviceCore::GetAutoTargetGray() { return 0.0; }
// The two limits are doubles here and are not written, so set them before the call.
void DeviceCore::GetAutoTargetGrayRange(double&, double&) {}
void DeviceCore::SetAutoTargetGray(double) {}

// 21. configuration values, pixel size
bool DeviceCore::IsSupportExposureAdjustUpper() { return false; }
void DeviceCore::GetExposureAdjustUpperRange(int&, int&) {}
bool DeviceCore::IsFogWarning() { return false; }
void DeviceCore::GetConfigValue(const char*, int&) {}
// One name can carry a single int or a pair of 16-bit values, and the number of arguments picks
// the overload. Neither form writes its outputs here or reports that it did not.
void DeviceCore::GetConfigValue(const char*, unsigned short&, unsigned short&) {}
// The raw pointer comes without a length, so an override has to know from the name how many bytes
// it may read.
void DeviceCore::SetConfigValue(const char*, unsigned char*) {}
void DeviceCore::SetConfigValue(const char*, int) {}
void DeviceCore::SetConfigValue(const char*, unsigned short, unsigned short) {}
void DeviceCore::SetConfigDoubleValue(const char*, double, double) {}
void DeviceCore::SetConfigDoubleValue(const char*, double) {}
void DeviceCore::LimitBufferHeight(quint64) {}
// The element is passed by reference so that an override can lower its values in place. The base
// leaves it unlimited.
void DeviceCore::LimitHeight(_tagHLCAM_ELEMENT&, quint64) {}
void DeviceCore::ResetAll() {}
// Every name is answered with false, so code that asks here before it touches an element skips it
// on cameras that have no element tree.
bool DeviceCore::IsSupport(const char*, HLXML_DEVICE) { return false; }
int DeviceCore::GetPRNUDarkMean() { return 0; }
void DeviceCore::SetPRNUDarkMean(int) {}
int DeviceCore::GetAutoGainMode() { return 0; }
void DeviceCore::SetAutoGainMode(int) {}
bool DeviceCore::IsGenICamCustomUI() { return false; }
bool DeviceCore::IsSupportPixelSize() { return false; }
void DeviceCore::GetPixelSizeList(std::vector<char*>&) {}
int DeviceCore::GetPixelSize() { return 0; }
char* DeviceCore::GetPixelSizeString() { return EmptyText(); }
void DeviceCore::SetPixelSize(int) {}

// Added after the fixed order.
bool DeviceCore::IsAreaScanCamera() { return true; }
