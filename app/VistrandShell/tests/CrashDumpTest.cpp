// Crash dumps written by the probe program: a SIGSEGV sent by another
// process, a write to an unmapped address, abort(), a handler installed
// before ours, and a dump folder that cannot be made. Each case checks the
// one dump named by the crash time, its contents, and how the process ended
// (the exit status as the shell reports it: 128 + the signal).
#include "CrashHandler.h"
#include "ProbeProcess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <ctime>

namespace {

class CrashDump : public ::testing::Test
{
protected:
    // Runs the probe through a shell that reports its exit status.
    void Start(const QString& folder, const char* mode)
    {
        QProcessEnvironment environment = ProbeEnvironment(runtime.path());
        environment.insert("XDG_DATA_HOME", data.path());
        probe = std::make_unique<ProbeProcess>(
            "/bin/sh",
            QStringList{"-c", "\"$0\" crash \"$1\" \"$2\" & echo pid $!; wait $!; echo exit $?",
                        QStringLiteral(SHELL_PROBE), folder, QString::fromLatin1(mode)},
            environment);
        ASSERT_TRUE(probe->process.waitForStarted());
    }
    // Reads the lines up to the end of the shell.
    void Lines() { probe->WaitForLine({}); }
    QString Line(const QString& prefix) const
    {
        for (const QString& line : probe->lines)
            if (line.startsWith(prefix + ' '))
                return line.mid(prefix.size() + 1);
        return QString();
    }
    // Waits for "ready" and gives the probe's pid.
    qint64 WaitReady()
    {
        const QStringList lines = probe->WaitForLine({"ready"});
        EXPECT_TRUE(lines.contains("ready")) << lines.join(" | ").toStdString();
        return Line("pid").toLongLong();
    }
    QStringList Dumps(const QString& folder) const
    {
        return QDir(folder).entryList({"*.dmp"}, QDir::Files, QDir::Name);
    }
    QString Read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The one dump, named by a time between `crash` (taken just before the
    // crash was caused) and now.
    QString OneDump(const QString& folder, const QDateTime& crash)
    {
        const QStringList dumps = Dumps(folder);
        EXPECT_EQ(1, dumps.size()) << dumps.join(",").toStdString();
        if (dumps.size() != 1)
            return QString();
        const QString name = dumps.first();
        EXPECT_TRUE(QRegularExpression("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d[.]dmp$").match(name).hasMatch())
            << name.toStdString();
        const QDateTime named = QDateTime::fromString(name.left(19), "yyyy_MM_dd_hh_mm_ss");
        EXPECT_LE(named.secsTo(crash), 1) << name.toStdString() << " before " << crash.toString().toStdString();
        EXPECT_GE(named.secsTo(QDateTime::currentDateTime()), -1) << name.toStdString();
        return Read(folder + "/" + name);
    }

    QTemporaryDir runtime;
    QTemporaryDir data;
    QTemporaryDir dumpRoot;
    std::unique_ptr<ProbeProcess> probe;
};

TEST_F(CrashDump, ASegvFromOutsideWritesOneDumpAndEndsTheProcessBySegv)
{
    const QString folder = dumpRoot.path() + "/program/../dmp"; // made at install
    Start(folder, "wait");
    const qint64 pid = WaitReady();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(QDir::cleanPath(folder), Line("folder"));
    const QDateTime crash = QDateTime::currentDateTime();
    ::kill(static_cast<pid_t>(pid), SIGSEGV);
    Lines();
    EXPECT_EQ("139", Line("exit").toStdString()) << "ended by SIGSEGV (128 + 11)";
    const QString dump = OneDump(QDir::cleanPath(folder), crash);
    EXPECT_TRUE(dump.startsWith("errSignal: 11\nerrCode: 0\n")) << dump.left(200).toStdString();
    EXPECT_TRUE(dump.contains(QString("errPid: %1\n").arg(QCoreApplication::applicationPid()))) << "sent by the test";
    EXPECT_TRUE(dump.contains("\nbacktrace:\n"));
    EXPECT_TRUE(dump.contains("\nmaps:\n"));
    EXPECT_TRUE(dump.contains("ShellProbe")) << "the program's mapping is listed";
}

TEST_F(CrashDump, FaultsAndAbortEndByTheirSignalAfterOneDump)
{
    const struct
    {
        const char* mode;
        const char* exitCode;
        const char* start;
    } cases[] = {
        {"segv", "139", "errSignal: 11\nerrCode: 1\nerrAddr: 10\n"}, // SEGV_MAPERR at address 16
        {"abort", "134", "errSignal: 6\n"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QDateTime crash = QDateTime::currentDateTime();
        Start(folder.path(), c.mode);
        Lines();
        EXPECT_EQ(c.exitCode, Line("exit").toStdString()) << c.mode;
        const QString dump = OneDump(folder.path(), crash);
        EXPECT_TRUE(dump.startsWith(c.start)) << c.mode << ": " << dump.left(120).toStdString();
        EXPECT_TRUE(dump.contains("\nmaps:\n")) << c.mode;
    }
}

TEST_F(CrashDump, AHandlerInstalledBeforeRunsAfterTheDump)
{
    Start(dumpRoot.path(), "chain");
    const qint64 pid = WaitReady();
    const QDateTime crash = QDateTime::currentDateTime();
    ::kill(static_cast<pid_t>(pid), SIGSEGV);
    Lines();
    EXPECT_TRUE(probe->lines.contains("previous handler ran"));
    EXPECT_EQ("42", Line("exit").toStdString());
    EXPECT_TRUE(OneDump(dumpRoot.path(), crash).startsWith("errSignal: 11\n"));
}

TEST_F(CrashDump, AFolderThatCannotBeMadeGivesWayToTheUsersDataFolder)
{
    // Below a plain file no folder can be made, not even by root.
    Start("/proc/version/dmp", "wait");
    const qint64 pid = WaitReady();
    const QString folder = Line("folder");
    EXPECT_TRUE(folder.startsWith(data.path() + "/")) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith("/dmp")) << folder.toStdString();
    const QDateTime crash = QDateTime::currentDateTime();
    ::kill(static_cast<pid_t>(pid), SIGSEGV);
    Lines();
    EXPECT_EQ("139", Line("exit").toStdString());
    EXPECT_TRUE(OneDump(folder, crash).startsWith("errSignal: 11\n"));
}

TEST(CrashDumpName, IsTheLocalTimeInTheFixedFormatWrittenWithoutTheLibrary)
{
    const qint64 moments[] = {0,           951782400 /* 2000-02-29 */, 4107542400 /* 2100-03-01 */,
                              1798761599,  1700000000,                1234567890, 86399, 253402300799};
    for (qint64 seconds : moments) {
        char name[32] = {};
        const int length = CrashHandler::FormatDumpName(seconds, name);
        const QString expected =
            QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyy_MM_dd_hh_mm_ss") + ".dmp";
        EXPECT_EQ(expected.toStdString(), std::string(name, length)) << seconds;
        EXPECT_EQ('\0', name[length]);
    }
}

// The dump is named in the local time of the crash, not in the offset the
// zone had when the handler was installed: a crash after a daylight-saving
// change is an hour on.
TEST(CrashDumpName, TakesTheZonesOffsetAtTheMomentOfTheCrash)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    QTemporaryDir folder;
    ASSERT_FALSE(CrashHandler::Install(folder.path()).isEmpty());
    const int year = QDate::currentDate().year() + 1;
    const auto utc = [year](int month, int day, int hour, int minute, int second) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch();
    };
    // Summer time begins on the last Sunday of March at 01:00 UTC.
    QDate change(year, 3, 31);
    while (change.dayOfWeek() != Qt::Sunday)
        change = change.addDays(-1);
    const qint64 switchAt = QDateTime(change, QTime(1, 0), Qt::UTC).toSecsSinceEpoch();
    const struct
    {
        qint64 moment;
        qint64 offset;
    } cases[] = {{utc(1, 15, 12, 0, 0), 3600},
                 {switchAt - 1, 3600},
                 {switchAt, 7200},
                 {utc(7, 15, 12, 0, 0), 7200},
                 {utc(12, 1, 12, 0, 0), 3600}};
    for (const auto& c : cases)
        EXPECT_EQ(c.moment + c.offset, CrashHandler::LocalSeconds(c.moment)) << c.moment;
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    ::tzset();
}

} // namespace
