/*
 * Keeps five flags in an ini file and turns them into one integer of transport bits for
 * DeviceCore. The flags are public and callers write them directly, so a change reaches the file
 * and the camera layer only through SaveConfig; ApplyCameraType passes the mask on without
 * writing. The constructor loads the file, so the first GetInstance already returns stored values.
 */
#include "CameraTypeSetManager.h"

#include "DeviceCore.h"
#include "ShellLog.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// Transport bits of the camera layer.
constexpr int kUsbBits = 0x01;
constexpr int kGigEBits = 0x02 | 0x20;
constexpr int kCameraLinkBits = 0x04;
constexpr int kCoaXPressBits = 0x08;
constexpr int kRtspBits = 0x10;

} // namespace

CameraTypeSetManager* CameraTypeSetManager::GetInstance()
{
    static CameraTypeSetManager* instance = new CameraTypeSetManager();
    return instance;
}

CameraTypeSetManager::CameraTypeSetManager()
    : configFile(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "//CameraTypeSetManager.ini")
{
    LoadConfig();
}

void CameraTypeSetManager::LoadConfig()
{
    QSettings settings(configFile, QSettings::IniFormat);
    usbFlag = settings.value("usbFlag", usbFlag).toBool();
    gigEFlag = settings.value("gigEFlag", gigEFlag).toBool();
    rtspFlag = settings.value("rtspFlag", rtspFlag).toBool();
    clFlag = settings.value("clFlag", clFlag).toBool();
    cxpFlag = settings.value("cxpFlag", cxpFlag).toBool();
}

void CameraTypeSetManager::SaveConfig()
{
    // Runs before the write, so the file and the mask agree on USB. The flag itself changes, so a
    // caller that shows the flags must read them again afterwards.
    if (Mask() == 0)
        usbFlag = true;
    {
        QSettings settings(configFile, QSettings::IniFormat);
        settings.setValue("usbFlag", usbFlag);
        settings.setValue("gigEFlag", gigEFlag);
        settings.setValue("rtspFlag", rtspFlag);
        settings.setValue("clFlag", clFlag);
        settings.setValue("cxpFlag", cxpFlag);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qCWarning(lcShell, "camera types not written to %s", qUtf8Printable(configFile));
    }
    ++saveCount;
    const int mask = Mask();
    qCDebug(lcShell, "type %d", mask);
    DeviceCore::SetCameraType(mask);
}

int CameraTypeSetManager::Mask() const
{
    // The groups share no bit, so OR combines them freely: USB and GigE alone give 0x01 | 0x22 =
    // 0x23 (35).
    return (usbFlag ? kUsbBits : 0) | (gigEFlag ? kGigEBits : 0) | (rtspFlag ? kRtspBits : 0) |
           (clFlag ? kCameraLinkBits : 0) | (cxpFlag ? kCoaXPressBits : 0);
}

int CameraTypeSetManager::GetCameraTypeMask() const
{
    const int mask = Mask();
    qCDebug(lcShell, "type %d", mask);
    return mask;
}

void CameraTypeSetManager::ApplyCameraType()
{
    DeviceCore::SetCameraType(GetCameraTypeMask());
}
