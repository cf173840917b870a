#pragma once
// What the setting managers ask of the machine: the local time, the free
// system memory and the free space of a disk. Production code uses the real
// clock and CommonKit's queries; tests put fixed answers in their place.
//
// The replacements are process-wide and not guarded: set them before the
// managers are used from other threads, and reset them afterwards.

#include "deviceprofile_export.h"

#include <QDateTime>
#include <QString>

#include <functional>

class DEVICEPROFILE_EXPORT ProfileEnvironment
{
public:
    static QDateTime Now();
    static int GetSystemFreeMemoryMB();
    static int GetDiskFreeSpaceMB(const QString& path);

    // An empty function restores the real query.
    static void SetClock(std::function<QDateTime()> clock);
    static void SetFreeMemoryQuery(std::function<int()> query);
    static void SetDiskFreeQuery(std::function<int(const QString&)> query);
};
