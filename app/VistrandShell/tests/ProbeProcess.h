// The shell's probe program (tests/probe) run as a child of a test: its
// lines, its end, and a shared environment (a runtime folder of the test,
// offscreen, the sanitizers leaving the crash signals to the program).
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class ProbeProcess
{
public:
    ProbeProcess(const QStringList& arguments, const QProcessEnvironment& environment)
        : ProbeProcess(QStringLiteral(SHELL_PROBE), arguments, environment)
    {
    }
    // Another program (a shell that starts the probe) in the same way.
    ProbeProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
    }
    ~ProbeProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    // Waits for a line that is one of `ends` (bounded; with no `ends`, for the
    // end of the process); all lines so far.
    QStringList WaitForLine(const QStringList& ends, int ms = 30000)
    {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                lines << line;
                for (const QString& end : ends)
                    if (line == end || line.startsWith(end + ' '))
                        return lines;
            }
            if (process.state() == QProcess::NotRunning) {
                if (!process.canReadLine())
                    break;
                continue;
            }
            process.waitForReadyRead(100);
        }
        return lines;
    }
    bool WaitEnd(int ms = 30000) { return process.waitForFinished(ms) || process.state() == QProcess::NotRunning; }
    bool Running() const { return process.state() == QProcess::Running; }
    qint64 Pid() const { return process.processId(); }

    QProcess process;
    QStringList lines;
};

inline QProcessEnvironment ProbeEnvironment(const QString& runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:"
                                       "handle_sigill=0:handle_abort=0");
    return environment;
}
