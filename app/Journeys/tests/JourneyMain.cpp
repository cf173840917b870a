// The journeys' entry point: every journey starts like a first program start
// on a new machine, with a fresh home folder (the default save folder lies
// below it) and configuration folder, on the offscreen platform unless a
// display is there to draw on (DISPLAY set, QT_QPA_PLATFORM unset). A journey
// run as another journey's next start (VISTRAND_JOURNEY_HOME set) takes that
// journey's home and configuration instead.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// cmake/testmain/case_processes.cpp: the journeys run each in a process of
// its own, forked before the home folder and the QApplication are made.
extern "C" int VistrandRunCasesApart(int argc, char** argv) __attribute__((weak));

int main(int argc, char** argv)
{
    if (VistrandRunCasesApart) {
        const int status = VistrandRunCasesApart(argc, argv);
        if (status >= 0)
            return status;
    }
    QTemporaryDir home;
    const QByteArray earlier = qgetenv("VISTRAND_JOURNEY_HOME");
    qputenv("HOME", earlier.isEmpty() ? home.path().toUtf8() : earlier);
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qunsetenv(folder);
    qputenv("XDG_RUNTIME_DIR", earlier.isEmpty() ? home.path().toUtf8() : earlier);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vistrand"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
