// Formats, time-lapse times, frame limits, image options, the video encoder
// and persistence of the file saving settings.
#include "ProfileFixture.h"
#include "UseAreaManager.h"

#include <atomic>
#include <thread>

namespace {

// Checks the file saving settings through one shared manager object, with simulated cameras
// standing behind it. Each test starts from the default settings with trigger mode 0, changes
// settings through setters, camera fields or replaced queries for free memory and disk space, then
// reads the result back from the manager and in places from the ini file. Because the managers are
// singletons, whatever a test changes outside the file settings has to be put back, or it reaches
// the next test. The last two tests run a save thread against a changing thread to check the
// locking.
class FileSaveSettingsTest : public ProfileTest
{
protected:
    // Two simulated cameras are listed: the base fixture supplies the current one as camera, and
    // index 1 is opened below as the colour one.
    FileSaveSettingsTest() : ProfileTest("orvek880:256x256,vantor8:256x192") {}
    void SetUp() override
    {
        // The base set-up has to come first, since opening the second camera uses the fixture's
        // sdk.
        ProfileTest::SetUp();
        colour = sdk.Open(1);
        ASSERT_TRUE(colour);
        files->SetDefault();
        // Trigger modes override the choice between frame count and time, so a mode left by
        // another test would change what IsTotalFrameChecked returns.
        TriggerManager::GetInstance()->StoreTriggerMode(0);
    }
    void TearDown() override
    {
        // Defaults are restored while the base fixture is still set up, because the settings live
        // in a singleton that outlasts this test.
        files->SetDefault();
        ProfileTest::TearDown();
    }
    FileSaveManager* files = FileSaveManager::GetInstance();
    // Owned by the derived fixture, so it is destroyed before the sdk member of the base class.
    std::unique_ptr<TestCamera> colour;
};

TEST_F(FileSaveSettingsTest, FreshSettingsChooseTiffAndHvrOnlyOnMonochromeCameras)
{
    // The format is a bit mask: 3 is TIFF (2) plus HVR (1), and the suffix list names the same
    // two.
    EXPECT_EQ(3, files->GetSaveFormat());
    EXPECT_EQ(QStringList({".tif", ".hvr"}), files->GetImageSuffixList());
    // Nothing is set between the two reads. The HVR bit drops out because the getters take the
    // current camera into account, so 3 becomes 2.
    TestCamera::MakeCurrent(colour.get());
    EXPECT_EQ(2, files->GetSaveFormat());
    EXPECT_EQ(QStringList({".tif"}), files->GetImageSuffixList());
    // The monochrome camera is made current again, as the fixture had it before the test.
    TestCamera::MakeCurrent(camera.get());
}

TEST_F(FileSaveSettingsTest, TheLastFormatCannotBeSwitchedOff)
{
    // 8 is JPEG alone, so the request to switch it off is ignored and at least one format stays
    // chosen.
    files->SetSaveFormat(8);
    files->SetJpgFormatChecked(false);
    EXPECT_TRUE(files->jpgFormatFlag);

    // 64 selects no format of its own here: the setting falls back to TIFF, and together with 2 it
    // still gives a single .tif entry, not two.
    files->SetSaveFormat(64);
    EXPECT_TRUE(files->IsTifFormatChecked());
    EXPECT_TRUE(files->tifFormatFlag);
    EXPECT_EQ(QStringList({".tif"}), files->GetImageSuffixList());
    files->SetSaveFormat(2 | 64);
    EXPECT_EQ(QStringList({".tif"}), files->GetImageSuffixList());
    EXPECT_EQ(".tif", FileSaveManager::GetImageSuffix(64));
    EXPECT_EQ(".avi", FileSaveManager::GetVideoSuffix(7));
    EXPECT_EQ(".mov", FileSaveManager::GetVideoSuffix(3));
}

TEST_F(FileSaveSettingsTest, ExtendedDynamicRangeForcesHvrWhenNeitherHvrNorTiffIsChosen)
{
    // The dynamic range test below depends on this shared state as well as on the ini value, so
    // useArea has to go back to 0 on each way out of the test.
    UseAreaManager::GetInstance()->useArea = 1;
    UseAreaManager::GetInstance()->colorCameraFlag = false;
    const QString extended = sdk.dir.filePath("extended.ini");
    // The temporary QSettings writes its file when it is destroyed at the end of the statement, so
    // LoadConfig on the next line finds the value.
    QSettings(extended, QSettings::IniFormat).setValue("BinningManager/anybinExtend", true);
    BinningManager::GetInstance()->LoadConfig(extended);
    if (!BinningManager::GetInstance()->IsExtendDynamicRange()) {
        // GTEST_SKIP returns from the test at once, so the shared area has to be reset before it.
        UseAreaManager::GetInstance()->useArea = 0;
        GTEST_SKIP() << "the simulated camera has no free binning";
    }
    // JPEG alone (8) becomes 9, because the HVR bit is added, and the added flag is also stored in
    // the ini file.
    files->SetSaveFormat(8);
    EXPECT_EQ(8 | 1, files->GetSaveFormat());
    EXPECT_TRUE(IniValue("FileSaveManager/hvrFormatFlag").toBool());
    // With TIFF as the only choice, switching it off is refused and the flag stays set.
    files->SetSaveFormat(2);
    files->SetTifFormatChecked(false);
    EXPECT_TRUE(files->tifFormatFlag);
    // Switches the extended range off by the same route, since BinningManager keeps the loaded
    // value beyond this test.
    QSettings(extended, QSettings::IniFormat).setValue("BinningManager/anybinExtend", false);
    BinningManager::GetInstance()->LoadConfig(extended);
    UseAreaManager::GetInstance()->useArea = 0;
}

TEST_F(FileSaveSettingsTest, TimesAreLimitedToTwoHoursAndATotalOfAtLeastOneMillisecond)
{
    // With frame counting off, the progress bar runs over the total time instead of the frame
    // count.
    files->SetTotalFrameChecked(false);
    files->SetTotalTime({0, 0, 0});
    // A total of zero is raised to 1 ms. The progress bar counts whole seconds, so that 1 ms gives
    // a maximum of 0.
    EXPECT_EQ(1, files->GetTotalTimeInMs());
    EXPECT_EQ(0, files->GetProgressBarMaxValue());
    // At 120 minutes the seconds and milliseconds are dropped, giving 7200000 ms. One step below,
    // 119:59.999 is kept whole as 7199999 ms.
    files->SetIntervalTime({120, 30, 500});
    EXPECT_EQ(120 * 60000, files->GetIntervalTimeInMs());
    files->SetIntervalTime({119, 59, 999});
    EXPECT_EQ(((119 * 60) + 59) * 1000 + 999, files->GetIntervalTimeInMs());
    EXPECT_EQ(123004, FileSaveManager::GetTimeInMs({2, 3, 4}));
    // Unlike the total time, a delay may be zero.
    files->SetDelayTime({0, 0, 0});
    EXPECT_EQ(0, files->GetDelayTimeInMs());
    files->SetTotalTime({120, 5, 5});
    EXPECT_EQ(120 * 60000, files->GetTotalTimeInMs());
}

TEST_F(FileSaveSettingsTest, FrameCountIsLimitedByFreeMemoryAndTheSaveDisk)
{
    // The expected counts fit nine tenths of free memory and a disk reserve of 500 MB. With frames
    // of 8 MB, memory holds 3600 / 8 = 450 and the disk 2500 / 8 = 312, so the smaller 312 is
    // stored. GetMaxFrames still answers 450, as it reports the memory limit alone.
    ProfileEnvironment::SetFreeMemoryQuery([] { return 4000; });
    ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return 3000; });
    files->SetRamSaveChecked(true);
    files->SetTotalFrame(1000, 8388608);
    EXPECT_EQ(312, files->GetTotalFrame());
    EXPECT_EQ(450, files->GetMaxFrames(8388608));

    // With ample disk space, memory becomes the limit at 450. Once saving to RAM is off, memory no
    // longer counts and all 1000 frames are kept.
    ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return 100000; });
    files->SetTotalFrame(1000, 8388608);
    EXPECT_EQ(450, files->GetTotalFrame());
    files->SetRamSaveChecked(false);
    files->SetTotalFrame(1000, 8388608);
    EXPECT_EQ(1000, files->GetTotalFrame());

    // 400 MB is below the disk reserve, yet the count stops at 1 and does not reach 0. The cut
    // value is also what the ini file holds.
    ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return 400; });
    files->SetTotalFrame(1000, 8388608);
    EXPECT_EQ(1, files->GetTotalFrame());
    EXPECT_EQ(1, IniValue("FileSaveManager/totalFrame").toInt());
}

// A frame's block in memory and its files on the disk are of sizes of
// their own: each limit divides by its own, and the count keeps what cut it
// and the count asked for. (Both limits divided by the block, which had room
// for three channels: 100 frames became 24 on a disk with room for 71.)
TEST_F(FileSaveSettingsTest, MemoryAndDiskEachCutTheFrameCountByTheSizeOfWhatTheyHold)
{
    const qint64 mb = 1 << 20;
    // Each row gives the free space, the two frame sizes, the count expected after asking for
    // 1000, and the limit that cut it. In the second row memory allows 900 / 8 = 112 frames and
    // the disk 99500 / 4 = 24875, so memory is named as the cap.
    const struct
    {
        bool ram;
        int freeMemoryMB, freeDiskMB;
        qint64 memoryBytes, diskBytes;
        int stored;
        FileSaveManager::FrameCap cap;
    } rows[] = {
        {true, 4000, 3000, 8 * mb, 8 * mb, 312, FileSaveManager::FrameCap::Disk},
        {true, 1000, 100000, 8 * mb, 4 * mb, 112, FileSaveManager::FrameCap::Memory},
        {true, 100000, 600, 24 * mb, 1 * mb, 100, FileSaveManager::FrameCap::Disk},  // the disk by the files
        {true, 1000, 100000, 3 * mb, 24 * mb, 300, FileSaveManager::FrameCap::Memory}, // memory by the blocks
        {false, 100, 100000, 8 * mb, 8 * mb, 1000, FileSaveManager::FrameCap::None},  // not to memory
        {true, 100000, 100000, 8 * mb, 8 * mb, 1000, FileSaveManager::FrameCap::None},
        {true, 4000, 400, 8 * mb, 8 * mb, 1, FileSaveManager::FrameCap::Disk},         // less than the reserve
        {true, 10, 10, 0, 0, 1000, FileSaveManager::FrameCap::None},                    // no sizes, no limits
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "memory " << row.freeMemoryMB << " MB for " << row.memoryBytes
                                        << " bytes, disk " << row.freeDiskMB << " MB for " << row.diskBytes);
        // The lambdas refer to the row in the local table, so they must not be called once this
        // test has returned.
        ProfileEnvironment::SetFreeMemoryQuery([&row] { return row.freeMemoryMB; });
        ProfileEnvironment::SetDiskFreeQuery([&row](const QString&) { return row.freeDiskMB; });
        files->SetRamSaveChecked(row.ram);
        files->SetTotalFrame(1000, row.memoryBytes, row.diskBytes);
        EXPECT_EQ(row.stored, files->GetTotalFrame());
        EXPECT_EQ(row.stored, IniValue("FileSaveManager/totalFrame").toInt());
        // The count asked for stays 1000 even where a smaller one is stored.
        EXPECT_EQ(1000, files->GetAskedTotalFrame());
        EXPECT_EQ(int(row.cap), int(files->GetTotalFrameCap()));
    }
    // Removes the queries before the table they refer to goes out of scope.
    ProfileEnvironment::SetFreeMemoryQuery({});
    ProfileEnvironment::SetDiskFreeQuery({});

    // A count set otherwise is the count asked for: one frame for "Save As",
    // the stored count of a load.
    files->SetUseDialogChecked(true);
    // The dialog choice replaces the earlier request of 1000 and clears the cap left by the last
    // row.
    EXPECT_EQ(1, files->GetAskedTotalFrame());
    EXPECT_EQ(int(FileSaveManager::FrameCap::None), int(files->GetTotalFrameCap()));
    files->SetUseDialogChecked(false);
    // A frame size of 0 means no limit applies, so exactly 40 is stored and comes back from the
    // load as the count asked for.
    files->SetTotalFrame(40, 0);
    files->LoadConfig(iniPath);
    EXPECT_EQ(40, files->GetAskedTotalFrame());
}

TEST_F(FileSaveSettingsTest, RamSavingKeepsAutomaticStop)
{
    files->SetRamSaveChecked(true);
    // The request is ignored while RAM saving is on, and not remembered either: automatic stop is
    // still on after RAM saving ends, until it is switched off again.
    files->SetAutoStopChecked(false);
    EXPECT_TRUE(files->IsAutoStop());
    files->SetRamSaveChecked(false);
    EXPECT_TRUE(files->IsAutoStop());
    files->SetAutoStopChecked(false);
    EXPECT_FALSE(files->IsAutoStop());
}

TEST_F(FileSaveSettingsTest, TriggerModesAlwaysCountFrames)
{
    // With time chosen, 30 seconds give a progress maximum of 30. Trigger mode 4 then overrides
    // the choice without another setter call, and the maximum becomes the frame count.
    files->SetTotalFrameChecked(false);
    files->SetTotalTime({0, 30, 0});
    EXPECT_FALSE(files->IsTotalFrameChecked());
    EXPECT_EQ(30, files->GetProgressBarMaxValue());
    TriggerManager::GetInstance()->StoreTriggerMode(4);
    EXPECT_TRUE(files->IsTotalFrameChecked());
    EXPECT_EQ(files->GetTotalFrame(), files->GetProgressBarMaxValue());
    TriggerManager::GetInstance()->StoreTriggerMode(0);
}

TEST_F(FileSaveSettingsTest, SaveAdjustedImageAndChannelSwapFollowTheCamera)
{
    EXPECT_TRUE(files->IsSaveAdjustedImageVisible());
    EXPECT_FALSE(files->IsSaveAdjustedImageChecked());
    // For TIFF on the monochrome camera the red and blue swap depends on the stack size: needed
    // for one frame per file, not for two.
    files->SetSaveFormat(2);
    files->framesPerStack = 2;
    EXPECT_FALSE(files->IsNeedSwapRedBlueChannel());
    files->framesPerStack = 1;
    EXPECT_TRUE(files->IsNeedSwapRedBlueChannel());

    TestCamera::MakeCurrent(colour.get());
    EXPECT_FALSE(files->IsSaveAdjustedImageVisible());
    EXPECT_TRUE(files->IsSaveAdjustedImageChecked());
    // On the colour camera the swap is needed for a stack of two as well.
    files->framesPerStack = 2;
    EXPECT_TRUE(files->IsNeedSwapRedBlueChannel());
    // The camera is already current when its fields change, so the answers have to be worked out
    // at each call and not kept from the moment of switching.
    colour->genicam = true;
    colour->customUI = true;
    EXPECT_TRUE(files->IsSaveAdjustedImageVisible());
    EXPECT_FALSE(files->IsNeedSwapRedBlueChannel());
    TestCamera::MakeCurrent(camera.get());
    EXPECT_EQ(camera->IsSupportCloseTimeStamp(), files->IsImageMetadataVisible());
}

TEST_F(FileSaveSettingsTest, VideoEncoderFollowsTheContainer)
{
    const unsigned long dib = 541215044ul;
    const unsigned long mpg4 = 877088845ul;
    EXPECT_EQ(dib, files->GetEncoder());
    // Container 1 gives the MPEG-4 code although the encoder index is still 0. In container 0 the
    // index decides: 0 is the uncompressed entry, 1 is MPEG-4.
    files->SetVideoFormat(1);
    EXPECT_EQ(mpg4, files->GetEncoder());
    EXPECT_EQ(0, files->GetEncoderIndex());
    files->SetVideoFormat(0);
    files->SetEncoderIndex(1);
    EXPECT_EQ(mpg4, files->GetEncoder());
    EXPECT_EQ(QStringList({"Full Frame(No Compression)", "MPEG-4"}), files->GetEncoderList());

    // The setter keeps 5000 as given; the range of 1 to 1000 is reported separately.
    files->SetPlayFps(5000);
    EXPECT_EQ(5000, files->GetPlayFps());
    int min = 0, max = 0;
    files->GetPlayFpsRange(min, max);
    EXPECT_EQ(1, min);
    EXPECT_EQ(1000, max);
    files->SetRecordVoiceFlag(true);
    files->SetPlayFpsChecked(true);
    // Resets the play rate, its check box and the encoder index, but leaves the voice flag alone,
    // which is why the test clears that flag itself.
    files->SetVideoConfigDefault();
    EXPECT_EQ(25, files->GetPlayFps());
    EXPECT_FALSE(files->IsPlayFpsChecked());
    EXPECT_EQ(0, files->GetEncoderIndex());
    EXPECT_TRUE(files->GetRecordVoiceFlag());
    files->SetRecordVoiceFlag(false);

    // An encoder index that names no encoder (an edited file).
    QSettings(iniPath, QSettings::IniFormat).setValue("VideoRecordManager/encoderIndex", 9);
    // The load turns the unknown index 9 into 0, and GetEncoder also answers an unknown index with
    // the uncompressed code.
    VideoRecordManager::GetInstance()->LoadConfig(iniPath);
    EXPECT_EQ(0, files->GetEncoderIndex());
    EXPECT_EQ(dib, VideoRecordManager::GetInstance()->GetEncoder(9));
}

TEST_F(FileSaveSettingsTest, IniRoundTripStartsFromTheDefaults)
{
    files->SetFileNamePrefix("cells");
    files->SetFileNameFormatIndex(3);
    files->SetJpgFormatChecked(true);
    files->SetIntervalTime({1, 2, 3});
    files->SetFramesPerStack(4);
    files->SetKeepPreviewChecked(false);
    files->SetPlayFps(30);
    // Taken before the defaults are restored, so the end of the test can compare it with the
    // changed original.
    FileSaveManager copy(*files);

    files->SaveConfig(sdk.dir.filePath("preset.ini"));
    // Clears the values in memory first; otherwise the checks after the load would pass even if
    // nothing had been read.
    files->SetDefault();
    EXPECT_EQ("HAL", files->GetFileNamePrefix());
    files->LoadConfig(sdk.dir.filePath("preset.ini"));
    EXPECT_EQ("cells", files->GetFileNamePrefix());
    EXPECT_EQ(3, files->GetFileNameFormatIndex());
    EXPECT_TRUE(files->IsJpgFormatChecked());
    // 1 minute, 2 seconds and 3 ms are 60000 + 2000 + 3.
    EXPECT_EQ(62003, files->GetIntervalTimeInMs());
    EXPECT_EQ(4, files->GetFramesPerStack());
    EXPECT_TRUE(files->IsKeepPreviewChecked()); // not stored
    // The preset file carries no video-encoder group: the current one stays.
    EXPECT_FALSE(QSettings(sdk.dir.filePath("preset.ini"), QSettings::IniFormat)
                     .childGroups()
                     .contains("VideoRecordManager"));

    // A copy taken before keeps the settings of its moment.
    EXPECT_EQ("cells", copy.GetFileNamePrefix());
    EXPECT_FALSE(copy.IsKeepPreviewChecked());

    // Missing keys take their defaults, not the values held before.
    QSettings(sdk.dir.filePath("partial.ini"), QSettings::IniFormat)
        .setValue("FileSaveManager/totalFrame", 9);
    // The prefix "cells" and the JPEG choice are still held from the first load, so finding the
    // defaults shows that loading resets fields the file does not name.
    files->LoadConfig(sdk.dir.filePath("partial.ini"));
    EXPECT_EQ(9, files->GetTotalFrame());
    EXPECT_EQ("HAL", files->GetFileNamePrefix());
    EXPECT_FALSE(files->IsJpgFormatChecked());
}

TEST_F(FileSaveSettingsTest, PathsCanBeAskedWhileThePanesChangeTheSettings)
{
    ProfileEnvironment::SetClock({});
    files->SetSavePath(sdk.dir.filePath("Image"));
    files->SetFileNameFormatIndex(4);
    files->UpdateActualSavePath(100);
    std::thread saver([this] {
        for (int i = 0; i < 200; ++i)
            EXPECT_FALSE(files->GetFileSavePath(true, QString()).isEmpty());
    });
    // Changes the prefix and formats while the other thread builds paths from them. TIFF stays
    // chosen in both cases, as the expression reads 2 or (2 | 8), so a path can be formed at any
    // moment.
    for (int i = 0; i < 200; ++i) {
        files->SetFileNamePrefix(QString("P%1").arg(i));
        files->SetSaveFormat(i % 2 ? 2 : 2 | 8);
    }
    // The thread uses the fixture through this, so it has to end before the test does.
    saver.join();
}

TEST_F(FileSaveSettingsTest, TheSaveThreadsSnapshotIsAlwaysOneWholeSetting)
{
    // The pane switches between two format sets while the save thread starts
    // captures: every snapshot holds one set or the other, never a mix, and
    // a snapshot does not change when the settings change after it.
    auto apply = [this](bool first) {
        // One change of several fields, made whole under the lock.
        FileSaveManager next(*files);
        // 8 | 4 sets the JPEG and PNG flags, 2 | 32 the TIFF and DICOM flags. The sets share no
        // flag, so any mixture matches neither check in the thread.
        next.SetSaveFormat(first ? (8 | 4) : (2 | 32));
        // Written to the field directly, which leaves out the memory and disk limits that
        // SetTotalFrame applies.
        next.totalFrame = first ? 3 : 5;
        *files = next;
    };
    // One of the two sets must be in place before the thread starts, since the defaults match
    // neither and would fail its first check.
    apply(true);
    std::atomic<bool> done{false};
    std::thread saver([this, &done] {
        while (!done) {
            const FileSaveSettings taken = files->GetSettingsSnapshot();
            const bool first = taken.jpgFormatFlag && taken.pngFormatFlag && !taken.tifFormatFlag &&
                               !taken.dicomFormatFlag && taken.totalFrame == 3;
            const bool second = !taken.jpgFormatFlag && !taken.pngFormatFlag && taken.tifFormatFlag &&
                                taken.dicomFormatFlag && taken.totalFrame == 5;
            // In a thread this assertion returns from the lambda only, so the main loop still
            // finishes and joins.
            ASSERT_TRUE(first || second);
        }
    });
    // The last value of i is 299, which is odd, so the second set with 5 frames is left for the
    // checks below.
    for (int i = 1; i < 300; ++i) // ends on the second set
        apply(i % 2 == 0);
    done = true;
    saver.join();

    const FileSaveSettings before = files->GetSettingsSnapshot();
    // The earlier snapshot still holds 5 while a new one shows 7: a snapshot is a copy, not a view
    // of the live settings.
    files->SetTotalFrame(7, 0);
    EXPECT_EQ(before.totalFrame, 5);
    EXPECT_EQ(files->GetSettingsSnapshot().totalFrame, 7);
}

} // namespace
