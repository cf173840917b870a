// Resolution lists per model, the interpolated resolution, the fixed lists
// with their index offset, and persistence of the interpolated choice.
#include "FakeCamera.h"
#include "ResolutionManager.h"

namespace {

// Checks ResolutionManager against a simulated camera whose texts, sizes, product id and current
// index the tests rewrite directly. A test usually fills the camera first and then calls Init,
// which rebuilds the resolution list and the largest frame size from it, while LoadConfig picks up
// the camera's current index again. The manager works together with the shared ROIManager and
// TriggerManager, so the fixture resets state and redirects the config paths around each test.
class ResolutionManagerTest : public FakeCameraTest
{
protected:
    // The ini path is set before SetDefault, so anything the reset saves goes to the test's own
    // file. The managers are shared instances, so a choice or trigger mode left by an earlier test
    // would otherwise carry over.
    void SetUp() override
    {
        FakeCameraTest::SetUp();
        resolution->SetConfigPath(iniPath);
        resolution->SetDefault();
        ROIManager::GetInstance()->SetConfigPath(iniPath);
        TriggerManager::GetInstance()->StoreTriggerMode(0);
    }
    void TearDown() override
    {
        resolution->SetDefault();
        resolution->SetConfigPath(QString());
        ROIManager::GetInstance()->SetConfigPath(QString());
        FakeCameraTest::TearDown();
    }
    // Camera resolution texts with their sizes.
    void CameraList(const QList<QPair<QByteArray, QPair<int, int>>>& entries)
    {
        camera->resolutionNames.clear();
        camera->sizes.clear();
        for (const auto& e : entries) {
            camera->resolutionNames << e.first;
            camera->sizes << e.second;
        }
    }
    ResolutionManager* resolution = ResolutionManager::GetInstance();
};

TEST_F(ResolutionManagerTest, BinnedTextsAreSkippedWhenSummationBinningOffersThem)
{
    // The expectations below depend on capability 37, so the test stops here if the simulated
    // camera does not offer it.
    ASSERT_TRUE(camera->IsSupportCapa(37));
    CameraList({{"2048x2048", {2048, 2048}}, {"1024x1024 Bin2", {1024, 1024}}, {"512x512 Bin4", {512, 512}}});
    resolution->Init();
    EXPECT_EQ(QStringList{"2048x2048"}, resolution->GetResolutionList());
    EXPECT_EQ(QSize(2048, 2048), resolution->GetMaxFrameSize());
    // Three per pixel of the largest frame: 2048 * 2048 * 3 = 12582912.
    EXPECT_EQ(2048 * 2048 * 3, resolution->GetMaxSize());

    camera->pid = 0xE423; // KR38 BW keeps every text
    resolution->Init();
    EXPECT_EQ(3, resolution->GetResolutionList().size());
}

TEST_F(ResolutionManagerTest, FirstOfTwoEqualAreasIsTheLargestSizeAndNoTextsUseTheMaximum)
{
    // 100 * 400 and 200 * 200 are both 40000, so only a strictly larger area may replace the
    // current best; the first entry wins.
    CameraList({{"100x400", {100, 400}}, {"200x200", {200, 200}}, {"10x10", {10, 10}}});
    resolution->Init();
    EXPECT_EQ(QSize(100, 400), resolution->GetMaxFrameSize());

    CameraList({});
    resolution->Init();
    EXPECT_TRUE(resolution->GetResolutionList().isEmpty());
    EXPECT_EQ(QSize(640, 480), resolution->GetMaxFrameSize());
}

TEST_F(ResolutionManagerTest, FixedListModelMapsBinnedEntriesWithTheFoundOffset)
{
    camera->pid = 0xE40D; // KR32 BW
    // The 1x1 sizes show that the 5472x3648 maximum comes from the fixed list, not from the
    // camera. The "2736x1824 Sum" text sits at camera index 6, which an offset of 3 maps to entry
    // 3 of the six-entry list.
    CameraList({{"a", {1, 1}}, {"b", {1, 1}}, {"c", {1, 1}}, {"d", {1, 1}}, {"e", {1, 1}}, {"f", {1, 1}},
                {"2736x1824 Sum", {1, 1}}, {"g", {1, 1}}, {"h", {1, 1}}});
    resolution->Init();
    EXPECT_EQ(6, resolution->GetResolutionList().size());
    EXPECT_EQ(3, resolution->GetBinIndexOffset());
    EXPECT_EQ(QSize(5472, 3648), resolution->GetMaxFrameSize());

    // Binned entries are shifted in both directions: list index 4 is written as 4 + 3 = 7, and
    // camera index 8 is read back as 8 - 3 = 5.
    resolution->SetResolution(4);
    EXPECT_EQ(7, camera->resolutionIndex);
    EXPECT_EQ(4, resolution->GetResolution());
    camera->resolutionIndex = 8;
    resolution->LoadConfig(iniPath);
    EXPECT_EQ(5, resolution->GetResolution());
    // Index 2 lies before the binned entries and must stay as it is; subtracting the offset would
    // give -1.
    camera->resolutionIndex = 2;
    resolution->LoadConfig(iniPath);
    EXPECT_EQ(2, resolution->GetResolution());
}

TEST_F(ResolutionManagerTest, InterpolatedResolutionKeepsTheRoiAndIsPersisted)
{
    camera->pid = 0x7590; // Brisel AF
    const int last = camera->GetCapaMaxValue(0);
    QList<QPair<QByteArray, QPair<int, int>>> entries;
    // The loop creates last + 1 camera entries of falling size, and the manager appends one
    // interpolated entry, hence the expected count of last + 2.
    for (int i = 0; i <= last; ++i)
        entries.append({QByteArray::number(i), {100 - i, 100 - i}});
    CameraList(entries);
    resolution->Init();
    ASSERT_EQ(last + 2, resolution->GetResolutionList().size());
    EXPECT_EQ(QString("3264x1836"), resolution->GetResolutionList().last());

    ROIManager::GetInstance()->SetROIRect(HLCAM_ROI_ATTR{1, 0, 0, 64, 64});
    // Index last + 1 does not exist on the camera. The camera is set to index 0 instead, and the
    // interpolated choice is remembered in the manager and in the ini file, with the ROI still
    // enabled.
    resolution->SetResolution(last + 1);
    EXPECT_EQ(0, camera->resolutionIndex);
    EXPECT_TRUE(resolution->IsInterpolateResolution());
    EXPECT_EQ(1, ROIManager::GetInstance()->GetStoredROIAttr().bEnable);
    EXPECT_EQ(last + 1, IniValue("ResolutionManager/currentInterpolateResolutionIndex").toInt());
    EXPECT_EQ(3264, resolution->GetInterpolateWidth());

    // Returning to a real camera index disables the stored ROI and saves -1, meaning that no
    // interpolated resolution is chosen.
    resolution->SetResolution(1);
    EXPECT_EQ(1, camera->resolutionIndex);
    EXPECT_FALSE(resolution->IsInterpolateResolution());
    EXPECT_EQ(0, ROIManager::GetInstance()->GetStoredROIAttr().bEnable);
    EXPECT_EQ(-1, IniValue("ResolutionManager/currentInterpolateResolutionIndex").toInt());
}

TEST_F(ResolutionManagerTest, ResolutionIsEnabledOnlyInFreeRunWithoutFreeBinning)
{
    EXPECT_TRUE(resolution->IsEnableResolution());
    TriggerManager::GetInstance()->StoreTriggerMode(1);
    EXPECT_FALSE(resolution->IsEnableResolution());
    TriggerManager::GetInstance()->StoreTriggerMode(0);
}

TEST_F(ResolutionManagerTest, DefaultKeepsTheCameraIndexOnlyOnTalsiModels)
{
    // The same camera index 2 is dropped to 0 on the first model and kept after the product id
    // changes.
    camera->resolutionIndex = 2;
    resolution->SetDefault();
    EXPECT_EQ(0, resolution->GetResolution());
    camera->pid = 0xE435;
    resolution->SetDefault();
    EXPECT_EQ(2, resolution->GetResolution());
}

TEST_F(ResolutionManagerTest, ResolutionTextsShowTheRoiAndNeverReadPastTheList)
{
    camera->roiRecord = HLCAM_ROI_ATTR{1, 0, 0, 1280, 720};
    EXPECT_EQ(QString("1280x720"), resolution->ShowResolution());
    CameraList({{"only", {10, 10}}});
    resolution->Init();
    // Index 5 points past the single entry, so the text lookup has to check the range and return
    // an empty string.
    camera->resolutionIndex = 5;
    resolution->LoadConfig(iniPath);
    EXPECT_EQ(QString(), resolution->GetResolutionString());
}

} // namespace
