/*
 * Maps pixel format, cooling, analog gain, image processing and flash mode to GenICam features and
 * one register. The analog gain calls share the camera's "GainSelector", so each sets it before
 * touching "Gain".
 */
#include "Talsi4518CMainManager.h"

#include <string>

namespace {
constexpr quint64 kFlashModeRegister = 0xAC04;
}

Talsi4518CMainManager::Talsi4518CMainManager(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

const char* Talsi4518CMainManager::GetPixelFormatNodeName() { return "PixelSize"; }
int Talsi4518CMainManager::GetPixelFormat() { return static_cast<int>(ReadInteger("PixelFormat")); }
double Talsi4518CMainManager::GetCoolingTemperature() { return GetElementdBValue("DeviceTemperatureTarget"); }

void Talsi4518CMainManager::SetCoolingTemperature(double target)
{
    SetElementdBValue("DeviceTemperatureTarget", target);
}

bool Talsi4518CMainManager::IsSupportGlobalGain() { return false; }
bool Talsi4518CMainManager::IsSupportAnalogGain() { return true; }

void Talsi4518CMainManager::GetAnalogGainList(std::vector<char*>& list)
{
    list.clear();
    // Each entry's position equals its gain value, so the list and GetAnalogGainRange() must
    // change together.
    for (int i = 0; i < 40; ++i)
        list.push_back(KeepText(std::to_string(i)));
}

void Talsi4518CMainManager::GetAnalogGainRange(int& min, int& max)
{
    min = 0;
    max = 39;
}

int Talsi4518CMainManager::GetAnalogGain()
{
    // The selector decides which gain "Gain" refers to, so it has to be written first, even for a
    // read.
    SetElementValue("GainSelector", 0);
    return static_cast<int>(ReadInteger("Gain"));
}

char* Talsi4518CMainManager::GetAnalogGainString()
{
    SetElementValue("GainSelector", 0);
    return GetGenICamElementString("Gain");
}

void Talsi4518CMainManager::SetAnalogGain(int gain)
{
    SetElementValue("GainSelector", 0);
    SetElementValue("Gain", gain);
}

void Talsi4518CMainManager::SetImageProcessOff(bool off)
{
    // The argument says "off" while the features take "on", so the sense is turned round once
    // here.
    const bool on = !off;
    SetDSNU(on);
    SetPRNU(on);
    // Switching processing back on sets defect correction to level 2, whatever level was set
    // before.
    SetDPCLevel(on ? 2 : 0);
    for (const char* name : {"EnhanceEnable", "GammaEnable", "ContrastEnable", "BrightEnable", "BalanceWhiteEnable",
                             "ColorCorrectionMatrixEnable"})
        SetElementValue(name, on);
    SetElementValue("BlackLevelEnable", 0);
    SetElementValue("DenoiseEnable", on);
    SetElementValue("SharpnessEnable", on);
}

void Talsi4518CMainManager::SetFlashMode(int mode)
{
    // The value goes in the last of the four bytes, raised by 2: mode 0 is sent as 0, 0, 0, 2.
    char bytes[4] = {0, 0, 0, static_cast<char>(mode + 2)};
    WriterRegister(kFlashModeRegister, bytes, 4);
}

bool Talsi4518CMainManager::IsSupportTINTNET() { return IsColorCamera(); }
