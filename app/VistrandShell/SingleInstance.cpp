/*
 * Keeps a lock file for the life of the process and, when another process holds it, offers to end
 * that one. CheckSingleInstance returns true only when the user declines; otherwise the start goes
 * on, even without the lock. The holder's process id comes from the lock file and is checked by
 * IsOwnProgram before EndProcess sends it a signal.
 */
#include "SingleInstance.h"

#include "ShellLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <memory>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// After a yes the start can block for about 5 + 2 + 3 = 10 seconds in the worst case.
constexpr int kTermWaitMs = 5000;
constexpr int kKillWaitMs = 2000;
constexpr int kRelockWaitMs = 3000;

// The lock must outlive CheckSingleInstance, because a QLockFile unlocks when it is destroyed.
std::unique_ptr<QLockFile>& Lock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

bool AskToEnd()
{
    const auto answer = QMessageBox::question(
        nullptr, QCoreApplication::translate("SingleInstance", "Error"),
        QCoreApplication::translate("SingleInstance",
                                    "An instance has already been running. Do you want to kill process?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}

// The executable of a process, without the " (deleted)" of a replaced file.
QString ExecutableOf(const QString& procEntry)
{
    // A running program whose file was replaced links to "/opt/app (deleted)"; cut to "/opt/app"
    // it still equals the new one's path. An unreadable link gives an empty string.
    QString target = QFile::symLinkTarget(procEntry);
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

// Whether the process still runs: an ended process that its parent has not
// reaped yet (state Z in /proc/PID/stat) counts as gone.
bool Exists(qint64 pid)
{
    // Signal 0 delivers nothing and only tests the process; EPERM means that it exists but belongs
    // to somebody else.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The name in brackets may itself hold brackets, so the last one counts: in "1234 (my (app))
    // Z" it is at 14 and the state at 16. A line that cannot be parsed counts as running.
    const int close = line.lastIndexOf(')');
    return close < 0 || close + 2 >= line.size() || line.at(close + 2) != 'Z';
}

bool WaitGone(qint64 pid, int ms)
{
    QDeadlineTimer deadline(ms);
    while (Exists(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

QString SingleInstance::LockPath(const char* key)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The lock file cannot be created in a folder that does not exist.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QString::fromLatin1(key) + QStringLiteral(".lock");
}

bool SingleInstance::IsOwnProgram(qint64 pid)
{
    // kill() takes 0 and negative numbers as process groups, so these must never get through.
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    struct stat info {};
    // A process id may have been given to another program since the lock was written, hence the
    // checks of both owner and executable.
    if (::stat(QFile::encodeName(proc).constData(), &info) != 0 || info.st_uid != ::getuid())
        return false;
    const QString own = ExecutableOf(QStringLiteral("/proc/self/exe"));
    // Without the test for empty, two unreadable links would compare as equal.
    return !own.isEmpty() && ExecutableOf(proc + QStringLiteral("/exe")) == own;
}

bool SingleInstance::EndProcess(qint64 pid, int termWaitMs, int killWaitMs)
{
    // ESRCH: the process had already ended, which is the result wanted.
    if (::kill(static_cast<pid_t>(pid), SIGTERM) != 0 && errno == ESRCH)
        return true;
    if (WaitGone(pid, termWaitMs))
        return true;
    qCInfo(lcShell, "The running instance %lld did not end on SIGTERM; killing it", pid);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    return WaitGone(pid, killWaitMs);
}

bool CheckSingleInstance(const char* key)
{
    auto& lock = Lock();
    if (!lock) {
        lock = std::make_unique<QLockFile>(SingleInstance::LockPath(key));
        // Age alone never makes the lock stale; a holder that no longer runs does.
        lock->setStaleLockTime(0);
    }
    // A repeated call in the same process finds its own lock and returns at once; tryLock(0) does
    // not wait.
    if (lock->isLocked() || lock->tryLock(0))
        return false;
    if (lock->error() != QLockFile::LockFailedError) {
        // No lock can be made here (unwritable folder): do not stand in the way.
        qCWarning(lcShell, "The single-instance lock %s cannot be made; starting without it",
                  qPrintable(SingleInstance::LockPath(key)));
        return false;
    }
    if (!AskToEnd())
        return true;

    qint64 pid = 0;
    QString host;
    QString application;
    if (lock->getLockInfo(&pid, &host, &application) && SingleInstance::IsOwnProgram(pid)) {
        if (!SingleInstance::EndProcess(pid, kTermWaitMs, kKillWaitMs))
            qCWarning(lcShell, "The running instance %lld could not be ended", pid);
    } else {
        qCWarning(lcShell, "The lock holder %lld is not this user's %s; nothing is ended", pid,
                  qPrintable(QCoreApplication::applicationName()));
    }
    // The holder has gone: its lock is stale now and is taken over.
    if (!lock->tryLock(kRelockWaitMs))
        qCWarning(lcShell, "The single-instance lock could not be taken; starting without it");
    return false;
}
