// Test entry point: a QApplication (offscreen) whose configuration folder is
// a fresh temporary folder, so that the settings singletons start from their
// defaults and nothing of the user's is touched. The build names the
// application through VISTRAND_TEST_APPLICATION_NAME.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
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
