/*
 * Tests finding and ending processes by executable name, using real child processes. The fixture
 * copies /bin/sleep into a temporary folder under a name containing the test's process id, starts
 * copies on demand and kills whatever is left afterwards. The tests look these children up, end
 * them with or without an exception, and confirm the outcome through /proc and QProcess. The last
 * test starts a renamed copy of this very program, which reads its own name from an environment
 * variable and ends itself, so the test runner is not hit.
 */
#include "CommonKit.h"
#include "ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Gone, or a zombie that only waits for its parent to collect it.
bool HasEnded(int pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The line looks like "1234 (name) S 1 ...", and the name may itself hold spaces or brackets.
    // The state letter is therefore taken two characters after the last closing bracket.
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// Starts copies of sleep under a name of its own, so that only these
// processes can match.
class NamedSleepers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        name = QStringLiteral("vk_sleep_%1").arg(getpid());
        ASSERT_TRUE(QFile::copy("/bin/sleep", dir.filePath(name)));
        QFile(dir.filePath(name)).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        // Also runs after a failed assertion, so no sleeper outlives its test. For a process that
        // has already ended, both calls have nothing left to do.
        for (auto& process : processes) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // The fixture keeps ownership. The returned pointer stays valid when the vector grows, because
    // the vector moves the unique_ptr and not the QProcess.
    QProcess* Start()
    {
        processes.emplace_back(new QProcess);
        processes.back()->start(dir.filePath(name), {"30"});
        EXPECT_TRUE(processes.back()->waitForStarted(5000));
        return processes.back().get();
    }

    QTemporaryDir dir;
    QString name;
    // Declared after dir, so the processes are destroyed before the folder that holds their
    // executable.
    std::vector<std::unique_ptr<QProcess>> processes;
};

} // namespace

TEST_F(NamedSleepers, ProcessesAreFoundByExecutableName)
{
    EXPECT_FALSE(CommonKit::IsAppRunning(name));
    EXPECT_TRUE(CommonKit::GetPIDList(name).empty());
    QProcess* a = Start();
    QProcess* b = Start();
    // The list is expected in ascending order, and process ids can wrap around, so the start order
    // of a and b proves nothing.
    std::vector<int> expected{static_cast<int>(a->processId()), static_cast<int>(b->processId())};
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(CommonKit::IsAppRunning(name));
    EXPECT_EQ(CommonKit::GetPIDList(name), expected);
    EXPECT_TRUE(CommonKit::GetPIDList(name.left(5)).empty()) << "the whole name must match";
}

TEST_F(NamedSleepers, EndingSparesTheGivenProcessAndEndsTheOthers)
{
    QProcess* spared = Start();
    QProcess* ended = Start();
    const int endedPid = static_cast<int>(ended->processId());
    commonkit::EndProcessesNamed(name, static_cast<int>(spared->processId()));
    // Asked before waitForFinished, as the child may still be a zombie that QProcess has not
    // collected; HasEnded counts that as ended.
    EXPECT_TRUE(HasEnded(endedPid)) << "the call returns once the process has ended";
    EXPECT_TRUE(ended->waitForFinished(5000));
    // QProcess reports death by a signal as CrashExit; a sleep that simply ran out would give
    // NormalExit.
    EXPECT_EQ(ended->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(spared->state(), QProcess::Running);

    const int sparedPid = static_cast<int>(spared->processId());
    CommonKit::KillAppProcess(name, true); // the test itself is not among them
    EXPECT_TRUE(HasEnded(sparedPid));
    EXPECT_TRUE(spared->waitForFinished(5000));
    EXPECT_TRUE(CommonKit::GetPIDList(name).empty());
}

TEST_F(NamedSleepers, KillByNameRunsNoShell)
{
    const QString marker = dir.filePath("marker");
    // A shell would cut the first text at the semicolon and run touch, and would run it in the
    // second by command substitution. Either way the marker file would appear.
    CommonKit::KillAppProcess(name + "; touch " + marker);
    CommonKit::KillAppProcess("$(touch " + marker + ")", true);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(
        commonkit::FindProcessesNamed(QFileInfo(QCoreApplication::applicationFilePath()).fileName()).empty(),
        false);
}

// Run only inside the copy started by the test below: ends its own process.
TEST(KillAppProcessHelper, EndsItsOwnProcessWhenAsked)
{
    // In an ordinary run the variable is unset and the test passes without doing anything.
    if (qEnvironmentVariable("VISTRAND_KILL_SELF_NAME").isEmpty())
        return;
    printf("calling\n");
    // Output to a pipe is buffered, and a killed process would lose the text unless it is flushed
    // first.
    fflush(stdout);
    CommonKit::KillAppProcess(qEnvironmentVariable("VISTRAND_KILL_SELF_NAME"));
    printf("survived\n");
}

TEST(KillAppProcess, WithoutTheSkipFlagTheCallerEndsToo)
{
    // A copy of this test program under a name of its own, so that no other
    // test program can match.
    QTemporaryDir dir;
    const QString name = QStringLiteral("vk_self_%1").arg(getpid());
    const QString copy = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VISTRAND_KILL_SELF_NAME", name);
    child.setProcessEnvironment(environment);
    // The filter keeps the copy from running the whole suite, including this test, which would
    // start further copies.
    child.start(copy, {"--gtest_filter=KillAppProcessHelper.*"});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_TRUE(output.contains("calling"));
    EXPECT_FALSE(output.contains("survived"));
}
