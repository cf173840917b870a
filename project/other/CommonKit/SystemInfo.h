#pragma once
// Readers of the Linux system files behind CommonKit's memory, version and
// machine queries, kept apart from the file access so that they can be
// checked on fixed texts.

#include "commonkit_export.h"

#include <QByteArray>
#include <QString>

namespace commonkit {

struct MemoryStatus
{
    qint64 totalBytes = 0;
    qint64 availableBytes = 0;
    bool valid = false;
};

// MemTotal and MemAvailable of /proc/meminfo.
COMMONKIT_EXPORT MemoryStatus ParseMemInfo(const QByteArray& meminfo);
// The value in kB of a "Key:  123 kB" line of /proc/<pid>/status (-1 when absent).
COMMONKIT_EXPORT qint64 ParseStatusKilobytes(const QByteArray& status, const char* key);
// "<n>GB", n the total in GB rounded up to a multiple of 4; empty for 0 bytes.
COMMONKIT_EXPORT QString MemorySizeText(qint64 totalBytes);
COMMONKIT_EXPORT bool IsMemoryEnough(qint64 totalBytes, qint64 availableBytes, float fraction);
// PRETTY_NAME of an os-release file (NAME VERSION when it is missing).
COMMONKIT_EXPORT QString ParseOsReleaseName(const QByteArray& osRelease);
// The first "model name" of /proc/cpuinfo.
COMMONKIT_EXPORT QString ParseCpuModelName(const QByteArray& cpuinfo);
// The version in the name of a shared library file ("libx.so.1.2.3" gives "1.2.3").
COMMONKIT_EXPORT QString VersionFromLibraryName(const QString& fileName);

// The identification texts of the machine's firmware tables.
struct MachineIdentity
{
    QString systemVendor, productName, productVersion; // the system
    QString boardVendor, boardName, boardVersion;      // the baseboard
    int chassisType = -1;                              // -1 when unknown
};

// Manufacturer, product and version of the system, or of the baseboard when
// the system only carries the placeholder "System manufacturer", then the
// chassis text; each followed by a blank, 200 characters at most.
COMMONKIT_EXPORT QString DescribeMachine(const MachineIdentity& identity);
COMMONKIT_EXPORT QString ChassisText(int chassisType);

} // namespace commonkit
