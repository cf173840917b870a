// Test entry point: a QApplication (offscreen) whose configuration folder is
// a fresh temporary folder, so that the settings singletons start from their
// defaults and nothing of the user's is touched. The build names the
// application through VISTRAND_TEST_APPLICATION_NAME.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// case_processes.cpp, in the programs whose cases run apart.
extern "C" int VistrandRunCasesApart(int argc, char** argv) __attribute__((weak));

int main(int argc, char** argv)
{
    // Each case that runs apart gets its own configuration folder.
    if (VistrandRunCasesApart) {
        const int status = VistrandRunCasesApart(argc, argv);
        if (status >= 0)
            return status;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VistrandTests"));
    QCoreApplication::setApplicationName(QStringLiteral(VISTRAND_TEST_APPLICATION_NAME));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
