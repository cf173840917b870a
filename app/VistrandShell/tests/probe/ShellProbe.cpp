// A small program for the shell's process tests, started by them:
//   ShellProbe guard KEY yes|no   takes the single-instance guard (answering
//                                 the question with the given button when it
//                                 comes), prints "asked" when it was asked,
//                                 then "holding" (and runs until ended) or
//                                 "stopped" (and exits 0);
//   ShellProbe crash FOLDER wait|segv|abort|chain
//                                 installs the crash handler with FOLDER,
//                                 prints "ready", then waits for a signal,
//                                 writes to address 16, aborts, or
//                                 (chain) has a handler of its own installed
//                                 first that ends the process with code 42.
#include "CrashHandler.h"
#include "SingleInstance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <unistd.h>

namespace {

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Clicks the given button of the question box as soon as it shows.
void AnswerQuestion(QMessageBox::StandardButton answer)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        Say("asked");
        poll->stop();
        if (QAbstractButton* button = box->button(answer))
            button->click();
    });
    poll->start(10);
}

void OwnHandler(int, siginfo_t*, void*)
{
    const char text[] = "previous handler ran\n";
    (void)!::write(STDOUT_FILENO, text, sizeof text - 1);
    ::_exit(42);
}

int Crash(const char* folder, const char* mode)
{
    if (std::strcmp(mode, "chain") == 0) {
        struct sigaction own {};
        own.sa_sigaction = &OwnHandler;
        own.sa_flags = SA_SIGINFO;
        ::sigaction(SIGSEGV, &own, nullptr);
    }
    const QString chosen = CrashHandler::Install(QString::fromLocal8Bit(folder));
    std::printf("folder %s\n", chosen.toLocal8Bit().constData());
    Say("ready");
    if (std::strcmp(mode, "segv") == 0) {
        // An address no mapping covers (not null: the sanitizers would
        // report a null store before the fault).
        volatile int* nowhere = reinterpret_cast<int*>(std::strtoul("16", nullptr, 10));
        *nowhere = 1;
    } else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    }
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "guard") == 0) {
        AnswerQuestion(std::strcmp(argv[3], "yes") == 0 ? QMessageBox::Yes : QMessageBox::No);
        if (CheckSingleInstance(argv[2])) {
            Say("stopped");
            return 0;
        }
        Say("holding");
        return app.exec();
    }
    if (argc == 4 && std::strcmp(argv[1], "crash") == 0)
        return Crash(argv[2], argv[3]);
    std::fprintf(stderr, "usage: ShellProbe guard KEY yes|no | crash FOLDER wait|segv|abort|chain\n");
    return 2;
}
