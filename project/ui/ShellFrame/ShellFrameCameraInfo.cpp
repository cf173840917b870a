/*
 * Builds the table for the open camera by asking the current device for its identity, one name and
 * value after the other, and handing the flat list to CommonKit.
 */
#include "ShellFrame.h"

#include "CameraNameManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"

#include <QCoreApplication>
#include <QDir>

QWidget* ShellFrame::GetCameraInfoUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return CommonKit::GetPropertyUI({tr("Name"), tr("No Camera")});
    // Names and values alternate, so each addition must append exactly two entries, or all later
    // rows would shift.
    QStringList rows;
    rows << tr("Name") << CameraNameManager::GetInstance()->GetCameraName();
    const QString link = QString::fromLocal8Bit(camera->GetCommunicationInterface());
    rows << (camera->GetCommunicationInterfaceID() == 0 ? tr("USB") : tr("Type")) << link;
    // At least four hex digits, padded with zeros: 0xA1 becomes 0x00A1.
    rows << tr("VID") << QString::asprintf("0x%04X", unsigned(camera->GetVID()));
    rows << tr("PID") << QString::asprintf("0x%04X", unsigned(camera->GetPID()));
    if (camera->IsSupportDisplayFWAndSN()) {
        rows << tr("Firmware Serial No.") << QString::fromLocal8Bit(camera->GetFirmwareVersion());
        rows << tr("SN") << QString::fromLocal8Bit(camera->GetSN());
    }
    // The camera SDK library beside the program; its version is part of the
    // library's file name.
    const QString sdk = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libHLCam.so"));
    rows << tr("SDK Serial No.") << CommonKit::GetSoftWareVersion(sdk, QStringLiteral("ProductVersion"));
    return CommonKit::GetPropertyUI(rows);
}
