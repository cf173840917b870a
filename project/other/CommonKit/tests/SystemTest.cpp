/*
 * Tests the queries about memory, disk space, operating system, file versions and machine model.
 * Functions that only parse or format get fixed input with exact results. The live queries depend
 * on the machine, so they are mostly held to relations, such as available memory not exceeding the
 * total. Files and links for the disk and version tests are made in temporary folders, and the
 * tests share no state, so their order does not matter.
 */
#include "CommonKit.h"
#include "SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace commonkit;

namespace {
// The 64-bit type matters: 32768 * MB is 2 to the power of 35 and would overflow a 32-bit int.
constexpr qint64 MB = 1024 * 1024;
}

TEST(Memory, SizeTextRoundsToMultiplesOfFourAndKeepsExactSizes)
{
    // 16303 MB is about 15.9 GB and goes up to 16, and 7980 MB is about 7.8 GB and goes up to 8.
    // An exact multiple of four must not move on to the next one, and zero gives an empty text.
    EXPECT_EQ(MemorySizeText(16303 * MB), "16GB");
    EXPECT_EQ(MemorySizeText(7980 * MB), "8GB");
    EXPECT_EQ(MemorySizeText(16384 * MB), "16GB") << "an exact 16 GB machine shows 16GB, not 20GB";
    EXPECT_EQ(MemorySizeText(32768 * MB), "32GB");
    EXPECT_EQ(MemorySizeText(0), "");
}

TEST(Memory, EnoughCompareTheAvailableShareWithTheFraction)
{
    // 8192 of 16384 MB is exactly one half, so a share equal to the fraction is enough; 8090 MB is
    // about 0.494 and is not. A total of zero counts as not enough.
    EXPECT_TRUE(IsMemoryEnough(16384 * MB, 8192 * MB, 0.5f));
    EXPECT_FALSE(IsMemoryEnough(16384 * MB, 8090 * MB, 0.5f));
    EXPECT_FALSE(IsMemoryEnough(0, 0, 0.1f));
    EXPECT_TRUE(CommonKit::IsSystemMemoryEnough(1 << 30, 0.99));
    EXPECT_TRUE(CommonKit::IsSystemMemoryEnough(0, 0.0));
}

TEST(Memory, ParsesMeminfoAndStatusLines)
{
    // The kB of /proc/meminfo are units of 1024 bytes. The available size must come from
    // MemAvailable, not from MemFree, which is set to a very different 100 here.
    const MemoryStatus status = ParseMemInfo("MemTotal:       16303000 kB\nMemFree:  100 kB\n"
                                             "MemAvailable:    8000000 kB\nBuffers: 1 kB\n");
    ASSERT_TRUE(status.valid);
    EXPECT_EQ(status.totalBytes, 16303000LL * 1024);
    EXPECT_EQ(status.availableBytes, 8000000LL * 1024);
    EXPECT_FALSE(ParseMemInfo("garbage").valid);
    // The value stays in kilobytes, and -1 marks a missing line.
    EXPECT_EQ(ParseStatusKilobytes("Name:\tx\nVmHWM:\t  2048 kB\nVmRSS:\t1024 kB\n", "VmHWM"), 2048);
    EXPECT_EQ(ParseStatusKilobytes("Name:\tx\n", "VmHWM"), -1);
}

TEST(Memory, LiveQueriesOfThisMachine)
{
    qint64 total = 0, available = 0;
    // Both variables are filled by reference.
    CommonKit::GetSystemMemorySize(total, available);
    EXPECT_GT(total, 0);
    EXPECT_GT(available, 0);
    EXPECT_LE(available, total);
    EXPECT_GT(CommonKit::GetSystemFreeMemoryMB(), 0);
    EXPECT_TRUE(CommonKit::GetSystemMemoryGB().endsWith("GB"));
    EXPECT_LE(CommonKit::GetSystemMemoryUsage(), 100u);
    EXPECT_GT(CommonKit::GetCurrentProcessMemorySize(), 0);
    EXPECT_GT(CommonKit::GetCurrentProcessMemoryGB(), 0.0);
}

TEST(Disk, FreeSpaceOfAMissingFileIsThatOfItsFolder)
{
    QTemporaryDir dir;
    const int folder = CommonKit::GetDiskFreeSpaceMB(dir.path());
    // Neither "not" nor "yet" exists, so the query has to climb to the nearest existing folder,
    // which is the temporary one.
    const int missing = CommonKit::GetDiskFreeSpaceMB(dir.filePath("not/yet/there.tif"));
    EXPECT_GT(folder, 0);
    EXPECT_NEAR(missing, folder, 64); // other programs may write meanwhile
}

TEST(SystemText, OsReleaseCpuInfoAndLibraryVersions)
{
    // PRETTY_NAME wins over NAME when both are present.
    EXPECT_EQ(
        ParseOsReleaseName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
        "Debian GNU/Linux 12 (bookworm)");
    // Without PRETTY_NAME, name and version are joined with a space; unquoted and single-quoted
    // values are both understood.
    EXPECT_EQ(ParseOsReleaseName("NAME=Fedora\nVERSION='39'\n"), "Fedora 39");
    // The first "model name" line counts, and its value runs to the end of the line, spaces
    // included.
    EXPECT_EQ(ParseCpuModelName("processor\t: 0\nmodel name\t: AMD EPYC 7B13 64-Core Processor\nflags: x\n"
                                "model name\t: other\n"),
              "AMD EPYC 7B13 64-Core Processor");
    EXPECT_EQ(VersionFromLibraryName("libHLCam.so.2.5.13"), "2.5.13");
    EXPECT_EQ(VersionFromLibraryName("libHLCam.so"), "");
    EXPECT_EQ(VersionFromLibraryName("notes.txt"), "");

    // The expected text is checked only on x86_64, since other processors may give another one.
    if (QSysInfo::currentCpuArchitecture() == "x86_64") {
        EXPECT_EQ(CommonKit::GetProcessType(), "64bit");
    }
    EXPECT_FALSE(CommonKit::IsWin32());
    EXPECT_FALSE(CommonKit::IsMacOS());
    if (QFile::exists("/etc/os-release")) {
        EXPECT_FALSE(CommonKit::GetOperateSystemVersion().isEmpty());
    }
}

TEST(SystemText, SoftwareVersionOfFilesWithAndWithoutOne)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain.bin"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(CommonKit::GetSoftWareVersion(plain.fileName(), "FileVersion"), "");
    QFile library(dir.filePath("libdemo.so.1.2.3"));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.close();
    // The link has no version in its own name and the file is empty, so 1.2.3 can only come from
    // the name of the link's target.
    ASSERT_TRUE(QFile::link(library.fileName(), dir.filePath("libdemo.so")));
    EXPECT_EQ(CommonKit::GetSoftWareVersion(dir.filePath("libdemo.so"), "ProductVersion"), "1.2.3");
    // A file name can supply a version but no company, so this key gives an empty text.
    EXPECT_EQ(CommonKit::GetSoftWareVersion(dir.filePath("libdemo.so"), "CompanyName"), "");
    EXPECT_EQ(CommonKit::GetSoftWareVersion(dir.filePath("missing"), "FileVersion"), "");
}

TEST(Machine, PlaceholderSystemNamesGiveWayToTheBaseboard)
{
    MachineIdentity placeholder;
    placeholder.systemVendor = "System manufacturer";
    placeholder.productName = "System Product Name";
    placeholder.productVersion = "System Version";
    placeholder.boardVendor = "ASUSTeK COMPUTER INC.";
    placeholder.boardName = "PRIME Z490-A";
    placeholder.boardVersion = "Rev 1.xx";
    placeholder.chassisType = 3;
    // Vendor, name, version and chassis are each followed by a space, which is why the result ends
    // with one.
    EXPECT_EQ(DescribeMachine(placeholder), "ASUSTeK COMPUTER INC. PRIME Z490-A Rev 1.xx (Desktop) ");

    MachineIdentity named;
    named.systemVendor = "Dell Inc.";
    named.productName = "Precision 3660";
    named.boardVendor = "Dell Inc.";
    named.chassisType = 0x23;
    // Real system names are kept even though a board vendor is set, and the empty product version
    // leaves no double space.
    EXPECT_EQ(DescribeMachine(named), "Dell Inc. Precision 3660 (Other) ");

    MachineIdentity longNames;
    longNames.systemVendor = QString(150, 'a');
    // The vendor and its space take 151 of 200 characters, so 60 more do not fit. A text that does
    // not fit is dropped whole, and the "c" after it is left out too, although it is short enough.
    longNames.productName = QString(60, 'b'); // no room left
    longNames.productVersion = "c";
    const QString bounded = DescribeMachine(longNames);
    EXPECT_EQ(bounded, QString(150, 'a') + " ") << "the room is used up by the texts that did not fit";
    EXPECT_LE(bounded.size(), 200);

    EXPECT_EQ(ChassisText(10), "(Notebook)");
    EXPECT_EQ(ChassisText(14), "(Sub Notebook)");
    EXPECT_EQ(DescribeMachine(MachineIdentity()), "");
}
