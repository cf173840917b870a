// Summation and free binning, extended dynamic range and persistence.
#include "ExposureControlManager.h"
#include "ProfileFixture.h"
#include "UseAreaManager.h"

#include <QSignalSpy>

namespace {

// Runs each test on a simulated camera with the binning manager at its defaults. The managers are
// singletons that outlive a test, so the area and the colour flag are put back as well; otherwise
// one test's state would decide the next one's result.
class BinningManagerTest : public ProfileTest
{
protected:
    BinningManagerTest() : ProfileTest("orvek880:256x256") {}
    void SetUp() override
    {
        ProfileTest::SetUp();
        UseAreaManager::GetInstance()->useArea = 0;
        UseAreaManager::GetInstance()->colorCameraFlag = false;
        binning->SetDefault();
    }
    void TearDown() override
    {
        UseAreaManager::GetInstance()->useArea = 0;
        binning->SetDefault();
        ProfileTest::TearDown();
    }
    // Asks the camera itself, so a test can tell what was really written from what the manager
    // merely remembers.
    static HLCAM_BIN_ATTR OnCamera(DeviceCore* camera)
    {
        HLCAM_BIN_ATTR record{};
        camera->GetAnyBin(&record);
        return record;
    }
    // Selects the area in which the manager accepts extended dynamic range; SetUp starts with 0,
    // where it is refused.
    void PhysicsArea() { UseAreaManager::GetInstance()->useArea = 1; }
    // Stores settings as a preset load does (the others stay as they are).
    void Store(const QVariantMap& values)
    {
        const QString path = sdk.dir.filePath("stored.ini");
        {
            // The inner scope matters: the destructor of QSettings writes the file, which must
            // happen before LoadConfig opens it. The clear drops the keys of an earlier Store in
            // the same test.
            QSettings settings(path, QSettings::IniFormat);
            settings.clear();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue("BinningManager/" + it.key(), it.value());
        }
        binning->LoadConfig(path);
    }

    BinningManager* binning = BinningManager::GetInstance();
};

TEST_F(BinningManagerTest, SummationBinningIsLimitedToTheCameraMaximumAndForcesManualExposure)
{
    ASSERT_TRUE(binning->IsSupportBinning());
    const int max = camera->GetCapaMaxValue(37);
    QSignalSpy changed(binning, &BinningManager::signalBinningChanged);
    camera->SetAutoExposure(2);
    // Three above the maximum must end at the maximum, in the manager and on the camera, with a
    // single signal. Automatic exposure was set to 2 just before, so the 0 below comes from this
    // call.
    binning->SetBinning(max + 3);
    EXPECT_EQ(max, binning->GetSumBinning());
    EXPECT_EQ(max, camera->GetBinning());
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ(0, camera->GetAutoExposure());
    binning->SetBinning(0);
}

TEST_F(BinningManagerTest, SummationBinningClosesTheSensorRegion)
{
    // Starts with an enabled 64 x 64 region, so that both the stored copy and the camera's own
    // record have something to switch off.
    ROIManager::GetInstance()->SetROIAttr(HLCAM_ROI_ATTR{1, 0, 0, 64, 64}, true);
    binning->SetBinning(1);
    EXPECT_EQ(0, ROIManager::GetInstance()->GetStoredROIAttr().bEnable);
    HLCAM_ROI_ATTR roi{};
    camera->GetROI(&roi);
    EXPECT_EQ(0, roi.bEnable);
}

TEST_F(BinningManagerTest, FreeBinningRecordsFollowSquareAndTheOneByOneRule)
{
    if (!binning->IsSupportAnyBin())
        GTEST_SKIP() << "the simulated camera has no free binning";
    struct Case
    {
        bool square;
        int h, v;
        HLCAM_BIN_ATTR expected;
    };
    // Square mode takes the horizontal factor for both directions: 3 x 1 becomes 3 x 3, and 1 x 3
    // becomes 1 x 1. A 1 x 1 request disables free binning without square mode but leaves it
    // enabled with it.
    const Case cases[] = {
        {false, 1, 1, {0, 0, 1, 1}},
        {false, 2, 1, {1, 0, 2, 1}},
        {true, 3, 1, {1, 0, 3, 3}},
        {true, 1, 3, {1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        binning->SetSquare(c.square);
        binning->SetAnyBin(c.h, c.v);
        const HLCAM_BIN_ATTR record = OnCamera(camera.get());
        EXPECT_EQ(c.expected.bEnable, record.bEnable) << c.h << "x" << c.v;
        EXPECT_EQ(c.expected.nHorizontal, record.nHorizontal) << c.h << "x" << c.v;
        EXPECT_EQ(c.expected.nVertical, record.nVertical) << c.h << "x" << c.v;
        // The fields follow the camera's record.
        EXPECT_EQ(record.nHorizontal, binning->GetAnyBinHorizontal());
        EXPECT_EQ(record.nVertical, binning->GetAnyBinVertical());
        EXPECT_EQ(record.bEnable != 0, binning->GetAnyBinEnable());
    }
    // The last case asked for vertical 3, yet the file holds the accepted 1, and no explicit save
    // was needed.
    EXPECT_EQ(1, IniValue("BinningManager/anybinVertical").toInt());
}

TEST_F(BinningManagerTest, ExtendedDynamicRangeHoldsFreeBinningDisabled)
{
    if (!binning->IsSupportAnyBin())
        GTEST_SKIP() << "the simulated camera has no free binning";
    binning->SetExtendDynamicRange(true);
    EXPECT_FALSE(binning->IsExtendDynamicRange()); // not the physics area

    PhysicsArea();
    binning->SetAnyBin(2, 2);
    binning->SetExtendDynamicRange(true);
    EXPECT_TRUE(binning->IsExtendDynamicRange());
    EXPECT_FALSE(binning->GetBinModeEnable());
    // Free binning requested while extended range is on must not become active on the camera.
    // Switching the range off below brings 2 x 2 back.
    binning->SetAnyBin(2, 2);
    EXPECT_EQ(0, OnCamera(camera.get()).bEnable);

    binning->SetExtendDynamicRange(false);
    const HLCAM_BIN_ATTR record = OnCamera(camera.get());
    EXPECT_EQ(1, record.bEnable);
    EXPECT_EQ(2, record.nHorizontal);
    EXPECT_EQ(2, record.nVertical);

    // With the colour flag set, the same request in the same area leaves free binning enabled.
    UseAreaManager::GetInstance()->colorCameraFlag = true;
    binning->SetExtendDynamicRange(true);
    EXPECT_TRUE(binning->GetBinModeEnable());
    UseAreaManager::GetInstance()->colorCameraFlag = false;
}

TEST_F(BinningManagerTest, AverageModeRulesOutExtendedDynamicRange)
{
    // Index 1 is "Average" in the mode list checked below, index 0 is "Sum"; only summation leaves
    // extended range available.
    Store({{"binModeIndex", 1}});
    EXPECT_FALSE(binning->IsExtendDynamicRangeEnable());
    Store({{"binModeIndex", 0}});
    EXPECT_TRUE(binning->IsExtendDynamicRangeEnable());
    EXPECT_EQ(QStringList({"Sum", "Average"}), binning->GetBinningModeList());
}

TEST_F(BinningManagerTest, ReapplyOnACapabilityCameraNeverTouchesTheFreeBinningRecord)
{
    const HLCAM_BIN_ATTR before = OnCamera(camera.get());
    // The file enables free binning with factor 4, which differs from the camera's record.
    // SetBinning without arguments must apply the stored summation value 1 and leave that record
    // alone.
    Store({{"sumBinning", 1}, {"anybinEnable", true}, {"anybinHorizontal", 4}});
    binning->SetBinning();
    EXPECT_EQ(1, camera->GetBinning());
    const HLCAM_BIN_ATTR after = OnCamera(camera.get());
    EXPECT_EQ(before.nHorizontal, after.nHorizontal);
    EXPECT_EQ(before.bEnable, after.bEnable);
    camera->SetBinning(0);
}

TEST_F(BinningManagerTest, IniRoundTripKeepsFieldsOfAMissingGroupAndRejectsUnknownModes)
{
    Store({{"sumBinning", 2}, {"anybinSquare", true}, {"anybinVertical", 4}});
    binning->SaveConfig(iniPath);
    // Clears the fields so that the values below can come only from the file. The test relies on
    // SetDefault not writing to this file, as the load would then bring back the defaults.
    binning->SetDefault();
    binning->LoadConfig(iniPath);
    EXPECT_EQ(2, binning->GetSumBinning());
    EXPECT_TRUE(binning->GetAnyBinSquare());
    EXPECT_EQ(4, binning->GetAnyBinVertical());
    // A file without the group changes nothing: the vertical factor stays 4.
    binning->LoadConfig(sdk.dir.filePath("none.ini"));
    EXPECT_EQ(4, binning->GetAnyBinVertical());
    // The mode list has two entries: 2 is the first index past it.
    ASSERT_EQ(2, binning->GetBinningModeList().size());
    for (int stored : {2, 7, -1}) {
        // Starts from the valid index 1, so that the expected 0 proves a reset and not a field
        // that was 0 all along.
        Store({{"binModeIndex", 1}});
        // The temporary QSettings is destroyed at the end of this statement, which writes the file
        // before the load.
        QSettings(iniPath, QSettings::IniFormat).setValue("BinningManager/binModeIndex", stored);
        binning->LoadConfig(iniPath);
        EXPECT_EQ(0, binning->GetBinModeIndex()) << "stored " << stored;
    }
}

} // namespace
