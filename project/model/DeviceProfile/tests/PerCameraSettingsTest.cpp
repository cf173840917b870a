// Every manager keeps its settings per camera file and returns to its
// defaults on reset.
#include "ProfileFixture.h"

namespace {

// Shows that two cameras' settings stay apart when they share the same single managers. A set of
// choices is applied to each camera with the managers pointed at its own file, then the files are
// loaded in turn and compared. At the end one camera is reset, and its file must hold the defaults
// while the other file keeps its values.
class PerCameraSettingsTest : public ProfileTest
{
protected:
    PerCameraSettingsTest() : ProfileTest("orvek880:256x256,pw7362mcl:256x256") {}

    // What the preset component does when a preset of a camera is loaded.
    static void LoadAll(const QString& path)
    {
        DeviceProfile::GetInstance()->LoadConfig(path);
        BinningManager::GetInstance()->LoadConfig(path);
        ROIManager::GetInstance()->LoadConfig(path);
        TriggerManager::GetInstance()->LoadConfig(path);
        FileSaveManager::GetInstance()->LoadConfig(path);
        CalculateROIManager::GetExposureTimeROI()->LoadConfig(path);
    }
    static void ResetAll()
    {
        DeviceProfile::GetInstance()->SetDefault();
        BinningManager::GetInstance()->SetDefault();
        ROIManager::GetInstance()->SetDefault();
        TriggerManager::GetInstance()->SetDefault();
        FileSaveManager::GetInstance()->SetDefault();
        CalculateROIManager::GetExposureTimeROI()->SetDefault();
    }
};

TEST_F(PerCameraSettingsTest, TwoCamerasKeepTheirOwnSettingsAndResetReturnsTheDefaults)
{
    const QString fileA = sdk.dir.filePath("cameraA.ini");
    const QString fileB = sdk.dir.filePath("cameraB.ini");
    auto cameraB = sdk.Open(1);
    ASSERT_TRUE(cameraB);

    struct Choice
    {
        int axis, vertical, roiWidth, delay, frames;
        QString prefix;
        QRect region;
    };
    // The two sets differ in every field, so a value left over from the other camera always shows.
    const Choice a{12, 2, 512, 100, 3, "A", QRect(8, 8, 64, 64)};
    const Choice b{16, 4, 256, 200, 5, "B", QRect(16, 16, 32, 32)};

    const auto apply = [](const Choice& c) {
        DeviceProfile::GetInstance()->SetAxisShowBit(c.axis);
        BinningManager::GetInstance()->SetAnyBin(1, c.vertical);
        ROIManager::GetInstance()->SetROIAttr(HLCAM_ROI_ATTR{1, 0, 0, c.roiWidth, c.roiWidth}, true);
        TriggerManager::GetInstance()->SetDelayTime(c.delay);
        TriggerManager::GetInstance()->SetFrames(c.frames);
        FileSaveManager::GetInstance()->SetFileNamePrefix(c.prefix);
        CalculateROIManager::GetExposureTimeROI()->SetROI(c.region);
    };

    // The current camera and the file path must both change before the setters run, because the
    // setters act on whichever are selected at that moment.
    TestCamera::MakeCurrent(camera.get());
    PointManagersAt(fileA);
    apply(a);
    // Only DeviceProfile is saved explicitly; the other managers' values must have reached the
    // file through their setters.
    DeviceProfile::GetInstance()->SaveConfig(fileA);

    TestCamera::MakeCurrent(cameraB.get());
    PointManagersAt(fileB);
    apply(b);
    DeviceProfile::GetInstance()->SaveConfig(fileB);

    // A is loaded while memory still holds B's values, then B, then A again, which shows that
    // loading B left A's file alone.
    for (const auto& [file, c] :
         {std::make_pair(fileA, a), std::make_pair(fileB, b), std::make_pair(fileA, a)}) {
        LoadAll(file);
        EXPECT_EQ(c.axis, DeviceProfile::GetInstance()->GetAxisShowBit());
        EXPECT_EQ(c.vertical, BinningManager::GetInstance()->GetAnyBinVertical());
        EXPECT_EQ(c.roiWidth, ROIManager::GetInstance()->GetStoredROIAttr().nWidth);
        EXPECT_EQ(c.delay, TriggerManager::GetInstance()->GetDelayTime());
        EXPECT_EQ(c.frames, TriggerManager::GetInstance()->GetFrames());
        EXPECT_EQ(c.prefix, FileSaveManager::GetInstance()->GetFileNamePrefix());
        EXPECT_EQ(c.region, CalculateROIManager::GetExposureTimeROI()->GetROI());
    }

    // Reset returns to the defaults; the managers that own a file section
    // write them into the camera's own file.
    PointManagersAt(fileB);
    ResetAll();
    EXPECT_EQ(1, BinningManager::GetInstance()->GetAnyBinVertical());
    // Reading the file again proves that the reset was written: without that, B's delay of 200 and
    // prefix "B" would return.
    LoadAll(fileB);
    EXPECT_EQ(200, ROIManager::GetInstance()->GetStoredROIAttr().nWidth);
    EXPECT_EQ(0, TriggerManager::GetInstance()->GetDelayTime());
    EXPECT_EQ(1, TriggerManager::GetInstance()->GetFrames());
    EXPECT_EQ("HAL", FileSaveManager::GetInstance()->GetFileNamePrefix());
    EXPECT_EQ(QRect(0, 0, 150, 150), CalculateROIManager::GetExposureTimeROI()->GetROI());
    // The reset of B must not have touched A's file.
    LoadAll(fileA);
    EXPECT_EQ("A", FileSaveManager::GetInstance()->GetFileNamePrefix());
    // cameraB is destroyed at the end of this test, before TearDown, so the current pointer must
    // leave it here.
    TestCamera::MakeCurrent(camera.get());
    ResetAll();
}

} // namespace
