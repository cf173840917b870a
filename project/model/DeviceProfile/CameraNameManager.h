#pragma once
// Display names of cameras: (vendor id, product id) -> name from the table
// compiled into the resources (":/rc/vistrand/camera.ini"), and the
// name-and-serial texts ("name #serial") by which the device list, the
// information table, the coordinator and the file names refer to a camera.
// Two product ids (0xE440, 0xE00E) use the camera's own reported name.
//
// Singleton; the table is read once and never changed, so concurrent
// look-ups (the save thread's file names) are safe.

#include "deviceprofile_export.h"

#include <QMap>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT CameraNameManager
{
public:
    static CameraNameManager* GetInstance();

    // The table's name for the ids, or the camera's own name for the two
    // special product ids when `useOwnName` is set; empty when unknown.
    QString GetCameraName(int vid, int pid, bool useOwnName) const;
    // The current camera's name.
    QString GetCameraName() const;
    // GetCameraName() + " #" + serial number.
    QString GetCameraNamePort() const;
    // One "name #serial" per opened camera.
    QStringList GetCameraNamePortList() const;

    // Reads one table file into `map` (key = vid x 65536 + pid).
    static void LoadIDCameraNameMap(const QString& path, QMap<int, QString>& map);
    static int Key(int vid, int pid);

    // A manager over another table file (tests and tools).
    explicit CameraNameManager(const QString& tablePath);

private:
    CameraNameManager();
    void Init(const QString& tablePath);
    static bool IsSpecialCameraName(int pid);

    QMap<int, QString> idMap;
};
