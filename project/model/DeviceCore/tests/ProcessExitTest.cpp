// Cameras still open when the process ends are closed by the registry's
// clean-up among the static destructors; their destructors log through the
// library's logging category, which must still exist at that moment.
#include "DeviceCore.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string exitFolder;

void RemoveExitFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(exitFolder, ec);
}

// The first camera destructor message switches the category's debug output
// off. A category still registered with Qt's logging registry follows that
// switch; one already destroyed does not, and its next message ends the
// process with code 3.
bool switchedOff = false;

void ExitHandler(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (!context.category || std::string(context.category) != "vistrand.devicecore")
        return;
    if (switchedOff) {
        std::fprintf(stderr, "logged through a destroyed category: %s\n", qPrintable(message));
        std::fflush(stderr);
        _exit(3);
    }
    if (message.contains(QStringLiteral("~DeviceCore!"))) {
        switchedOff = true;
        std::fprintf(stderr, "camera destructor logged at exit\n");
        std::fflush(stderr);
        QLoggingCategory::setFilterRules(QStringLiteral("vistrand.devicecore.debug=false"));
    }
}

void OpenCamerasAndExit()
{
    exitFolder = (std::filesystem::temp_directory_path() / ("devicecore-exit-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(exitFolder);
    std::atexit(RemoveExitFolder);
    qputenv("HLCAM_SIM_CAMERAS", "orvek880:64x64,vantor8:64x64");
    DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
    QByteArray folder = QByteArray::fromStdString(exitFolder);
    if (!DeviceCore::OpenCameraList(folder.data(), false))
        _exit(2);
    QLoggingCategory::setFilterRules(QStringLiteral("vistrand.devicecore.debug=true"));
    qInstallMessageHandler(ExitHandler);
    std::exit(0); // the cameras stay open: the clean-up at exit closes them
}

} // namespace

TEST(ProcessExit, CamerasLeftOpenAreClosedAtExitWhileTheirLoggingCategoryLives)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenCamerasAndExit(), ::testing::ExitedWithCode(0), "camera destructor logged at exit");
}
