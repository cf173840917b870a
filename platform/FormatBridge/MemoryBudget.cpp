#include "MemoryBudget.h"

#include <QFile>

namespace formatbridge {

qint64 AvailableMemoryBytes()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    // procfs files report size 0, so read until the end instead of asking atEnd().
    const QList<QByteArray> lines = meminfo.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        bool ok = false;
        const qint64 kib = parts.size() >= 2 ? parts[1].toLongLong(&ok) : 0;
        return ok && kib > 0 ? kib * 1024 : 0;
    }
    return 0;
}

} // namespace formatbridge
