#pragma once
// Which camera transports the camera layer enumerates: five flags (USB, GigE,
// network stream, CameraLink, CoaXPress), all set until CameraTypeSetManager.ini
// in the application configuration folder says otherwise, turned into the
// camera layer's transport mask (GigE counts for two bits). The first start
// asks the user; every start hands the stored mask to the camera layer.
//
// One object, created on first use and never deleted; GUI thread only.

#include "vistrandshell_export.h"

#include <QString>

class VISTRANDSHELL_EXPORT CameraTypeSetManager
{
public:
    static CameraTypeSetManager* GetInstance();

    // Reads the five flags, each keeping its current value when missing.
    void LoadConfig();
    // Turns USB on when no flag is set, writes the flags and hands the mask
    // to the camera layer.
    void SaveConfig();
    int GetCameraTypeMask() const;
    // Hands the mask to the camera layer; nothing is written.
    void ApplyCameraType();

    QString ConfigFile() const { return configFile; }
    // How many times SaveConfig wrote the file since the start (diagnostics).
    int SaveCount() const { return saveCount; }

    bool usbFlag = true;
    bool gigEFlag = true;
    bool rtspFlag = true; // network-stream cameras; follows the GigE choice
    bool clFlag = true;
    bool cxpFlag = true;

private:
    CameraTypeSetManager();
    int Mask() const;

    QString configFile;
    int saveCount = 0;
};
