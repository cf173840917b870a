/*
 * Finds processes by executable name through /proc and ends them by force. The search walks the
 * numeric folders and compares names exactly, and ending builds on that search. Only processes of
 * the current effective user are signalled; the call then waits a limited time for them to
 * disappear, and the calling process, if it matches, goes last.
 */
#include "ProcessTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace commonkit {

namespace {

QString ProcessName(const QString& pidText)
{
    const QString base = QStringLiteral("/proc/") + pidText;
    // The link gives the real executable but may be unreadable for other users' processes; the
    // first command line argument then serves instead.
    QString exe = QFile::symLinkTarget(base + QStringLiteral("/exe"));
    if (!exe.isEmpty()) {
        // The kernel adds this mark, ten characters long, once the running file has been removed
        // or replaced on disk.
        if (exe.endsWith(QLatin1String(" (deleted)")))
            exe.chop(10);
        return QFileInfo(exe).fileName();
    }
    QFile cmdline(base + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray args = cmdline.read(4096);
    const QByteArray first = args.left(args.indexOf('\0') >= 0 ? args.indexOf('\0') : args.size());
    return QFileInfo(QFile::decodeName(first)).fileName();
}

bool OwnedByCurrentUser(int pid)
{
    struct stat info
    {
    };
    const QByteArray path = "/proc/" + QByteArray::number(pid);
    return stat(path.constData(), &info) == 0 && info.st_uid == geteuid();
}

// A process has ended when it is gone or only waits for its parent (zombie).
bool HasEnded(int pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')'); // the name may hold blanks and parentheses
    // The state letter follows the parenthesis and one blank: in "42 (a b) Z 1" it is Z.
    return close < 0 || line.mid(close + 2, 1) == "Z" || line.mid(close + 2, 1) == "X";
}

} // namespace

std::vector<int> FindProcessesNamed(const QString& name)
{
    std::vector<int> pids;
    if (name.isEmpty())
        return pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (ok && pid > 0 && ProcessName(entry) == name)
            pids.push_back(pid);
    }
    // Folder names are listed as text, where "10" precedes "9"; this puts the pids in numeric
    // order.
    std::sort(pids.begin(), pids.end());
    return pids;
}

void EndProcessesNamed(const QString& name, int sparePid)
{
    const int self = static_cast<int>(getpid());
    bool endSelf = false;
    std::vector<int> killed;
    for (int pid : FindProcessesNamed(name)) {
        if (pid == sparePid || !OwnedByCurrentUser(pid))
            continue;
        if (pid == self) {
            endSelf = true;
            continue;
        }
        if (::kill(pid, SIGKILL) == 0)
            killed.push_back(pid);
    }
    // Return once they have ended, as the caller may go on to take over what
    // they held; bounded, since a process in uninterruptible sleep ends late.
    QElapsedTimer waited;
    waited.start();
    for (int pid : killed) {
        // The 3000 ms are shared by all the processes, not granted to each.
        while (!HasEnded(pid) && waited.elapsed() < 3000)
            QThread::msleep(5);
    }
    // SIGKILL cannot be caught, so signalling itself any earlier would leave the others
    // unsignalled or unawaited.
    if (endSelf)
        ::kill(self, SIGKILL);
}

} // namespace commonkit
