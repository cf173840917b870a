#include "TileMerge.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

std::string libraryFolder()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&initJoint), &info);
    std::string path(info.dli_fname ? info.dli_fname : "");
    return path.substr(0, path.rfind('/') + 1);
}

// Runs a set-up with the debug channel captured.
std::string setUpLog()
{
    testing::internal::CaptureStderr();
    const bool ok = initJoint(200, 300, 1, 8, 100, 100, 0, 0);
    uinitJoint();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ok);
    return log;
}

TEST(DeviceChoice, StitchTxtBesideTheLibraryForcesTheCpuAndOneInTheWorkingDirectoryDoesNot)
{
    const std::string beside = libraryFolder() + "stitch.txt";
    ASSERT_NE(::access(beside.c_str(), F_OK), 0) << "a stitch.txt is already there";

    // Without the file every device is tried; here only the CPU is usable.
    std::string log = setUpLog();
    EXPECT_NE(log.find("use CUDA/CL/CPU"), std::string::npos) << log;
    EXPECT_NE(log.find("use CPU"), std::string::npos) << log;

    // A file in the current directory is not read.
    char dirTemplate[] = "/tmp/vistrand-stitchtxt-XXXXXX";
    const std::string dir = ::mkdtemp(dirTemplate);
    char cwdBuffer[4096] = {};
    ASSERT_NE(::getcwd(cwdBuffer, sizeof(cwdBuffer)), nullptr);
    const std::string cwd = cwdBuffer;
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    std::ofstream(dir + "/stitch.txt") << "1\n";
    log = setUpLog();
    EXPECT_NE(log.find("use CUDA/CL/CPU"), std::string::npos) << log;
    ASSERT_EQ(::chdir(cwd.c_str()), 0);
    std::remove((dir + "/stitch.txt").c_str());
    ::rmdir(dir.c_str());

    // The file beside the library forces the CPU at once.
    std::ofstream(beside) << "1\n";
    log = setUpLog();
    std::remove(beside.c_str());
    EXPECT_EQ(log.find("use CUDA/CL/CPU"), std::string::npos) << log;
    EXPECT_NE(log.find("use CPU"), std::string::npos) << log;
}

}  // namespace
