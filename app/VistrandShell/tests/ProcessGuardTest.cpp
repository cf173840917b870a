// The single-instance guard across processes: probes holding it or asking
// for it in a runtime folder of the test. Two started together, the
// question answered No and Yes, a holder ended by kill -9, and a holder that
// is not this program, which Yes must leave alone.
#include "ProbeProcess.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

namespace {

const QString kKey = QStringLiteral("ProbeGuard");
// The lines that settle a probe's fate. "asked" is left out on purpose of the wait: WaitForLine()
// reads past it and returns it with the final line, as in "asked", "stopped".
const QStringList kEnds = {"holding", "stopped"};

class ProcessGuard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        // A runtime folder has to belong to its user alone (mode 0700), and Qt checks this for
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // `answer` is "yes" or "no", the reply the probe gives if it has to ask. The caller owns the
    // process, and dropping the pointer kills a probe that still runs.
    std::unique_ptr<ProbeProcess> Start(const char* answer)
    {
        return std::make_unique<ProbeProcess>(QStringList{"guard", kKey, answer}, ProbeEnvironment(runtime.path()));
    }
    std::unique_ptr<ProbeProcess> Holder()
    {
        auto holder = Start("no");
        // The exact list also shows that the first start did not ask. EXPECT is used because
        // ASSERT cannot leave a function that returns a value.
        EXPECT_EQ(QStringList{"holding"}, holder->WaitForLine(kEnds));
        return holder;
    }
    QString LockFile() const { return runtime.path() + "/" + kKey + ".lock"; }
    // The lock file starts with the holder's process id on a line of its own. Gives 0 when the
    // file cannot be opened.
    qint64 LockPid() const
    {
        QFile file(LockFile());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return file.readLine().trimmed().toLongLong();
    }

    QTemporaryDir runtime;
};

TEST_F(ProcessGuard, TwoStartedAtOnceLetExactlyOneGoOn)
{
    auto first = Start("no");
    auto second = Start("no");
    const QStringList a = first->WaitForLine(kEnds);
    const QStringList b = second->WaitForLine(kEnds);
    // Either probe may win the race, so the winners are counted: 0 would mean that nobody got the
    // lock, 2 that both did.
    const int holding = (a.endsWith("holding") ? 1 : 0) + (b.endsWith("holding") ? 1 : 0);
    ASSERT_EQ(1, holding) << a.join(",").toStdString() << " / " << b.join(",").toStdString();
    ProbeProcess* stopped = a.endsWith("holding") ? second.get() : first.get();
    ProbeProcess* held = a.endsWith("holding") ? first.get() : second.get();
    EXPECT_EQ((QStringList{"asked", "stopped"}), stopped->lines);
    ASSERT_TRUE(stopped->WaitEnd());
    EXPECT_EQ(0, stopped->process.exitCode());
    // The id in the file has to be that of the probe that went on, so the loser has not
    // overwritten it.
    EXPECT_EQ(held->Pid(), LockPid());
}

TEST_F(ProcessGuard, NoEndsTheNewStartWithCodeZeroAndLeavesTheHolder)
{
    auto holder = Holder();
    auto second = Start("no");
    EXPECT_EQ((QStringList{"asked", "stopped"}), second->WaitForLine(kEnds));
    ASSERT_TRUE(second->WaitEnd());
    EXPECT_EQ(QProcess::NormalExit, second->process.exitStatus());
    EXPECT_EQ(0, second->process.exitCode());
    EXPECT_TRUE(holder->Running());
    EXPECT_EQ(holder->Pid(), LockPid());
}

TEST_F(ProcessGuard, YesEndsTheHolderAndTheNewStartTakesTheLock)
{
    auto holder = Holder();
    auto second = Start("yes");
    EXPECT_EQ((QStringList{"asked", "holding"}), second->WaitForLine(kEnds));
    ASSERT_TRUE(holder->WaitEnd(10000));
    // QProcess reports a death by signal as CrashExit, which tells it from a holder that quit by
    // itself.
    EXPECT_EQ(QProcess::CrashExit, holder->process.exitStatus()) << "ended by SIGTERM";
    EXPECT_EQ(second->Pid(), LockPid());
    // A third start finds the new holder.
    auto third = Start("no");
    EXPECT_EQ((QStringList{"asked", "stopped"}), third->WaitForLine(kEnds));
}

TEST_F(ProcessGuard, AHolderKilledHardLeavesALockTheNextStartTakesWithoutAsking)
{
    auto holder = Holder();
    ::kill(static_cast<pid_t>(holder->Pid()), SIGKILL);
    // Waiting also collects the dead child. Until then its process id would still exist, and the
    // lock could seem to have a living owner.
    ASSERT_TRUE(holder->WaitEnd());
    ASSERT_TRUE(QFile::exists(LockFile())) << "the dead holder's lock stays behind";
    auto next = Start("no");
    // No "asked" in the list: the stale lock was taken over without a question.
    EXPECT_EQ(QStringList{"holding"}, next->WaitForLine(kEnds));
    EXPECT_EQ(next->Pid(), LockPid());
}

TEST_F(ProcessGuard, YesLeavesAHolderAloneThatIsNotThisProgram)
{
    // Another program holds the lock (file written and locked as Qt does),
    // naming itself as this program: it must not be ended.
    QProcess other;
    // The script writes the three lines of a Qt lock file (process id, program name, host name)
    // and takes the flock on it. O_EXCL makes it fail if the file is already there, and the sleep
    // ends it after 60 s at the latest.
    other.start("/usr/bin/python3",
                {"-c",
                 "import fcntl, os, socket, sys, time\n"
                 "fd = os.open(sys.argv[1], os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)\n"
                 "os.write(fd, ('%d\\nShellProbe\\n%s\\n' % (os.getpid(), socket.gethostname())).encode())\n"
                 "fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
                 "print('locked', flush=True)\n"
                 "time.sleep(60)\n",
                 LockFile()});
    // "locked" is printed only after the flock succeeded, so the probe cannot start before the
    // lock is really held.
    ASSERT_TRUE(other.waitForReadyRead(20000));
    ASSERT_EQ("locked", other.readLine().trimmed().toStdString());
    auto second = Start("yes");
    EXPECT_EQ((QStringList{"asked", "holding"}), second->WaitForLine(kEnds)) << "start-up goes on";
    EXPECT_EQ(QProcess::Running, other.state()) << "a process of another program was ended";
    // The second probe reported "holding", yet the file still names the Python process: the start
    // went on without replacing the lock.
    EXPECT_EQ(other.processId(), LockPid());
    other.kill();
    other.waitForFinished(5000);
}

TEST(SingleInstanceChecks, OnlyThisUsersProcessesOfThisExecutableCount)
{
    EXPECT_FALSE(SingleInstance::IsOwnProgram(QCoreApplication::applicationPid())) << "never itself";
    EXPECT_FALSE(SingleInstance::IsOwnProgram(1)) << "init runs another executable";
    EXPECT_FALSE(SingleInstance::IsOwnProgram(0));
    // Far above the highest process id Linux hands out, so no such process can exist.
    EXPECT_FALSE(SingleInstance::IsOwnProgram(999999999));
    QProcess sleeper;
    sleeper.start("/bin/sleep", {"30"});
    ASSERT_TRUE(sleeper.waitForStarted());
    EXPECT_FALSE(SingleInstance::IsOwnProgram(sleeper.processId()));
    // EndProcess ends a process that takes SIGTERM at once.
    EXPECT_TRUE(SingleInstance::EndProcess(sleeper.processId(), 5000, 2000));
    // Lets QProcess collect the ended child, so that the exit status read next is the real one.
    // sleep does not handle SIGTERM, hence CrashExit.
    sleeper.waitForFinished(5000);
    EXPECT_EQ(QProcess::CrashExit, sleeper.exitStatus());
}

} // namespace
