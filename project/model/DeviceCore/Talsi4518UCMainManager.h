#pragma once
// Talsi 4518 UC: the USB version of the Talsi 4518 C, still driven through
// GenICam features; product id from the device information, serial number
// in register 0x20B0, flash and background through vendor property 0.
#include "Talsi4518CMainManager.h"

class DEVICECORE_EXPORT Talsi4518UCMainManager : public Talsi4518CMainManager
{
public:
    explicit Talsi4518UCMainManager(_tagHLCAM* handle);

    using Talsi4518CMainManager::GetPID;
    using Talsi4518CMainManager::GetSN;

    // Register 0xA050, least significant byte first, as a float; 0.0 and a
    // log line when unreadable.
    double GetTemperature() override;
    int GetPID() override;
    char* GetSN() override;
    bool WriteSN(char* serial) override;
    void SetFlashMode(int mode) override;
    void SetBackgroundType(int type) override;
    int GetDefaultGamma() override;
};
