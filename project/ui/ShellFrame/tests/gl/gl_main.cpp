// Entry point of the OpenGL drawing tests. They need a display with GLX
// (Mesa's llvmpipe is enough): without one the program runs itself again
// under xvfb-run; when no GL context can be made there either, every test
// skips with a message. Listing the tests needs no display.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

bool Listing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return true;
    }
    return false;
}

// Replaces this process by `xvfb-run -a <this program> <args>`; returns
// only when that cannot start.
void RunUnderXvfb(int argc, char** argv)
{
    setenv("VISTRAND_GL_UNDER_XVFB", "1", 1);
    std::vector<char*> args;
    std::string server = "-screen 0 1280x1024x24";
    args.push_back(const_cast<char*>("xvfb-run"));
    args.push_back(const_cast<char*>("-a"));
    args.push_back(const_cast<char*>("-s"));
    args.push_back(server.data());
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
}

} // namespace

int main(int argc, char** argv)
{
    const bool listing = Listing(argc, argv);
    if (!listing && !std::getenv("DISPLAY") && !std::getenv("VISTRAND_GL_UNDER_XVFB"))
        RunUnderXvfb(argc, argv);
    if (!listing && std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || listing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VistrandTests"));
    QCoreApplication::setApplicationName(QStringLiteral("ShellFrameGLTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
