/*
 * Answers three questions about the machine through replaceable functions: each getter calls the
 * stored replacement when one is set and otherwise the real source, so storing an empty function
 * brings the real answer back.
 */
#include "ProfileEnvironment.h"

#include "CommonKit.h"

namespace {
// A static inside a function is built on first use, so a setter may run even during another file's
// static initialisation.
std::function<QDateTime()>& Clock()
{
    static std::function<QDateTime()> clock;
    return clock;
}
std::function<int()>& FreeMemory()
{
    static std::function<int()> query;
    return query;
}
std::function<int(const QString&)>& DiskFree()
{
    static std::function<int(const QString&)> query;
    return query;
}
} // namespace

QDateTime ProfileEnvironment::Now()
{
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

int ProfileEnvironment::GetSystemFreeMemoryMB()
{
    return FreeMemory() ? FreeMemory()() : CommonKit::GetSystemFreeMemoryMB();
}

int ProfileEnvironment::GetDiskFreeSpaceMB(const QString& path)
{
    return DiskFree() ? DiskFree()(path) : CommonKit::GetDiskFreeSpaceMB(path);
}

void ProfileEnvironment::SetClock(std::function<QDateTime()> clock)
{
    Clock() = std::move(clock);
}

void ProfileEnvironment::SetFreeMemoryQuery(std::function<int()> query)
{
    FreeMemory() = std::move(query);
}

void ProfileEnvironment::SetDiskFreeQuery(std::function<int(const QString&)> query)
{
    DiskFree() = std::move(query);
}
