// Memory, disk, version, system and machine queries, and process control.
#include "CommonKit.h"
#include "CommonKitLog.h"
#include "ProcessTable.h"
#include "SystemInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace commonkit;

namespace {

// An unreadable file and an empty one both come back as an empty array, so callers need only one
// check.
QByteArray ReadSystemFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // /proc and /sys files report no size: read to the end.
    return file.readAll();
}

// Reads the file afresh on each call and caches nothing. The methods below call it once and take
// both figures from that one snapshot, so total and available memory belong to the same moment.
// They test `valid` before using the figures.
MemoryStatus CurrentMemory()
{
    return ParseMemInfo(ReadSystemFile(QStringLiteral("/proc/meminfo")));
}

} // namespace

// Reports available memory, not strictly unused memory, in whole megabytes rounded down:
// 8589934592 bytes give 8192. A result of 0 also stands for a failed reading.
int CommonKit::GetSystemFreeMemoryMB()
{
    const MemoryStatus memory = CurrentMemory();
    if (!memory.valid)
        return 0;
    return static_cast<int>(memory.availableBytes / 1024.0 / 1024.0);
}

void CommonKit::GetSystemMemorySize(qint64& total, qint64& available)
{
    const MemoryStatus memory = CurrentMemory();
    total = memory.valid ? memory.totalBytes : 0;
    available = memory.valid ? memory.availableBytes : 0;
}

// Percentage of memory in use, with the fraction cut off: 16 GB in total with 6 GB available is
// 62.5 and returns 62. A failed reading returns 0, which looks the same as an idle machine.
unsigned long CommonKit::GetSystemMemoryUsage()
{
    const MemoryStatus memory = CurrentMemory();
    if (!memory.valid)
        return 0;
    const double used = static_cast<double>(memory.totalBytes - memory.availableBytes);
    return static_cast<unsigned long>(used * 100.0 / memory.totalBytes);
}

QString CommonKit::GetSystemMemoryGB()
{
    const MemoryStatus memory = CurrentMemory();
    return memory.valid ? MemorySizeText(memory.totalBytes) : QString();
}

// A failed reading counts as not enough memory.
bool CommonKit::IsSystemMemoryEnough(float fraction)
{
    const MemoryStatus memory = CurrentMemory();
    return memory.valid && IsMemoryEnough(memory.totalBytes, memory.availableBytes, fraction);
}

bool CommonKit::IsSystemMemoryEnough(int, double)
{
    // The frame pipeline asks before it allocates its save buffers and is
    // meant to proceed in any case.
    return true;
}

// Uses the resident set at this moment, which the kernel gives in kilobytes: 2097152 becomes 2.0.
// A missing field gives 0.0.
double CommonKit::GetCurrentProcessMemoryGB()
{
    const qint64 kilobytes =
        ParseStatusKilobytes(ReadSystemFile(QStringLiteral("/proc/self/status")), "VmRSS");
    return kilobytes > 0 ? kilobytes / 1024.0 / 1024.0 : 0.0;
}

// Returns the peak resident set (VmHWM) in bytes, so the figure does not fall when memory is
// released, unlike the VmRSS value used by GetCurrentProcessMemoryGB. Failure is -1 here, not 0.
qint64 CommonKit::GetCurrentProcessMemorySize()
{
    errno = 0;
    const qint64 kilobytes =
        ParseStatusKilobytes(ReadSystemFile(QStringLiteral("/proc/self/status")), "VmHWM");
    if (kilobytes < 0) {
        qCDebug(lcCommonKit, "GetCurrentProcessMemorySize fail, lastErrorCode:%d\n", errno);
        return -1;
    }
    return kilobytes * 1024;
}

int CommonKit::GetDiskFreeSpaceMB(const QString& path)
{
    QString existing = path.isEmpty() ? QStringLiteral(".") : path;
    // The folder may not have been created yet, so climb to the nearest ancestor that exists: for
    // "/data/a/b" with only "/data" present, the volume of "/data" is measured. The loop ends at
    // the root because its parent is itself.
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break; // the root itself is missing
        existing = parent;
    }
    struct statvfs volume
    {
    };
    if (statvfs(QFile::encodeName(existing).constData(), &volume) != 0) {
        qCDebug(lcCommonKit, "Call GetDiskFreeSpaceEx() failed!");
        return 0;
    }
    // Blocks free for an ordinary user: the ones reserved for root cannot be
    // written by the program.
    const double megabytes = static_cast<double>(volume.f_bavail) * volume.f_frsize / (1024.0 * 1024.0);
    // Casting a double beyond the int range is undefined, so huge volumes are reported as INT_MAX.
    return megabytes >= INT_MAX ? INT_MAX : static_cast<int>(megabytes);
}

// Both accepted keys lead to the same answer; any other key gives an empty text. The running
// program reports the version set on the application object, while another file is judged by its
// name alone, without being opened.
QString CommonKit::GetSoftWareVersion(const QString& file, const QString& key)
{
    if (key != QLatin1String("FileVersion") && key != QLatin1String("ProductVersion"))
        return QString();
    const QFileInfo info(file);
    if (!info.isFile())
        return QString();
    // Links are resolved first, so that a library reached through a short link is judged by its
    // real file name, and the program is recognised even when named through a link.
    const QString canonical = info.canonicalFilePath();
    if (QCoreApplication::instance() &&
        canonical == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return QCoreApplication::applicationVersion();
    return VersionFromLibraryName(QFileInfo(canonical).fileName());
}

QString CommonKit::GetSoftWareVersion(const QString& key)
{
    return GetSoftWareVersion(QCoreApplication::applicationFilePath(), key);
}

QString CommonKit::GetOperateSystemVersion()
{
    QByteArray text = ReadSystemFile(QStringLiteral("/etc/os-release"));
    // The os-release standard puts the file in /etc first, with /usr/lib as the fallback.
    if (text.isEmpty())
        text = ReadSystemFile(QStringLiteral("/usr/lib/os-release"));
    return ParseOsReleaseName(text);
}

QString CommonKit::GetProcessorName()
{
    return ParseCpuModelName(ReadSystemFile(QStringLiteral("/proc/cpuinfo")));
}

// Judges by the architecture name of the running CPU: "x86_64" and "arm64" contain "64", "i386"
// does not.
QString CommonKit::GetProcessType()
{
    return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ? QStringLiteral("64bit")
                                                                            : QStringLiteral("32bit");
}

QString CommonKit::GetComputerManufacturer()
{
    const QString folder = QStringLiteral("/sys/class/dmi/id/");
    if (!QFileInfo(folder).isDir())
        return QString();
    // A field that is missing or unreadable becomes an empty text; trimming removes the newline
    // that sysfs puts after the value.
    auto field = [&](const char* name) {
        return QString::fromUtf8(ReadSystemFile(folder + QLatin1String(name))).trimmed();
    };
    MachineIdentity identity;
    identity.systemVendor = field("sys_vendor");
    identity.productName = field("product_name");
    identity.productVersion = field("product_version");
    identity.boardVendor = field("board_vendor");
    identity.boardName = field("board_name");
    identity.boardVersion = field("board_version");
    bool ok = false;
    const int chassis = field("chassis_type").toInt(&ok);
    // -1 marks a chassis type that was absent or not a number.
    identity.chassisType = ok ? chassis : -1;
    return DescribeMachine(identity);
}

bool CommonKit::IsWin32()
{
    return false;
}

bool CommonKit::IsMacOS()
{
    return false;
}

// The calling process is not left out, so asking for the program's own name finds at least itself.
bool CommonKit::IsAppRunning(const QString& name)
{
    const std::vector<int> pids = FindProcessesNamed(name);
    if (pids.empty())
        return false;
    QStringList ids;
    for (int pid : pids)
        ids << QString::number(pid);
    qCDebug(lcCommonKit, "%s", qUtf8Printable(name + ": " + ids.join(' ')));
    return true;
}

std::vector<int> CommonKit::GetPIDList(const QString& name)
{
    const std::vector<int> pids = FindProcessesNamed(name);
    for (int pid : pids)
        qCDebug(lcCommonKit, "pid: %d", pid);
    return pids;
}

// Listed pids are above zero, so -1 spares none: if the caller bears this name, it is ended too.
void CommonKit::KillAppProcess(const QString& name)
{
    EndProcessesNamed(name, -1);
}

void CommonKit::KillAppProcess(const QString& name, bool skipSelf)
{
    EndProcessesNamed(name, skipSelf ? static_cast<int>(getpid()) : -1);
}

bool CommonKit::MovePathToRecycleBin(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink() lets such a link be
    // trashed as well.
    if (!info.exists() && !info.isSymLink())
        return false;
    QString absolute = info.absoluteFilePath();
    return QFile::moveToTrash(absolute);
}
