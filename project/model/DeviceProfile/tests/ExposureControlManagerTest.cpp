// The exposure list, input-box ranges, unit conversions and exposure modes.
#include "ExposureControlManager.h"
#include "ProfileFixture.h"

#include <cmath>

namespace {

TEST(ExposureTimeListTest, ListOfTheExampleCameraHas550EntriesStartingBelowTheMinimum)
{
    // The expected values spell out the two runs of the list. The first 250 entries are linear,
    // 0.004 ms apart: 0.02 + 249 * 0.004 = 1.016 at index 249. The other 300 are powers of
    // 1.0516091585159302, and the 300th power reaches the maximum of 3600000 ms, which makes 550
    // in all.
    const QList<double> list = ExposureControlManager::BuildExposureTimeList(0.03, 3600000, 0.001);
    // A fatal check, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(550, list.size());
    EXPECT_NEAR(0.02, list[0], 1e-12);
    EXPECT_NEAR(0.024, list[1], 1e-12);
    EXPECT_NEAR(1.016, list[249], 1e-9);
    // The geometric run counts from 1 and not from the last linear entry: 1.016 is followed by
    // 1.0516, so the list still ascends where the runs meet.
    EXPECT_NEAR(1.0516091585159302, list[250], 1e-12);
    EXPECT_NEAR(std::pow(1.0516091585159302, 2), list[251], 1e-12);
    EXPECT_EQ(3600000.0, list.last());
    for (int i = 1; i < list.size(); ++i)
        ASSERT_LT(list[i - 1], list[i]) << i;
}

TEST(ExposureTimeListTest, ListIsAscendingEndsAtTheMaximumAndNeverPassesIt)
{
    struct Case
    {
        double min, max, step;
    };
    const Case cases[] = {
        {0.005, 10000, 0.001}, // a minimum under 0.01 ms
        {0.1, 2500, 0.01},     // the middle linear rule
        {0.02, 1500, 0.001},   // the short-maximum linear rule
        {0.01, 0.8, 0.001},    // a maximum below 1 ms: no geometric run
        {0.01, 1.0, 0.001},    // a maximum of exactly 1 ms
        {0.03, 3600000, 0.0},  // a camera reporting no step
        {0.03, 3600000, -1.0}, // a camera reporting a negative step
        {0.03, 5000, 1e-12},   // a tiny step
    };
    for (const Case& c : cases) {
        const QList<double> list = ExposureControlManager::BuildExposureTimeList(c.min, c.max, c.step);
        ASSERT_FALSE(list.isEmpty()) << c.max << " " << c.step;
        // Bounds the list for a step of 0, a negative step or 1e-12, where stepping by the
        // reported value would give an endless or huge linear run.
        EXPECT_LE(list.size(), 200000);
        EXPECT_EQ(c.max, list.last()) << c.max << " " << c.step;
        for (int i = 1; i < list.size(); ++i)
            ASSERT_LT(list[i - 1], list[i]) << c.max << " " << c.step << " at " << i;
    }
    const QList<double> small = ExposureControlManager::BuildExposureTimeList(0.005, 10000, 0.001);
    EXPECT_NEAR(0.0045, small.first(), 1e-12);
}

TEST(ExposureSpinBoxTest, BoxesAreSizedFromTheMaximum)
{
    struct Case
    {
        quint64 maxUs;
        bool s, ms, us;
        int sMax, msMax, usMax;
    };
    ExposureControlManager* manager = ExposureControlManager::GetInstance();
    // The hidden boxes keep their maxima; start from a known state.
    manager->UpdateSpinBoxRange(0, 3600000000ull);
    // The rows depend on their order: 800 expects a ms maximum of 2 only because the 2500 row ran
    // before it. At 1500 us the us box stops at the remainder of 500, while at 2500 us it runs to
    // the full 999.
    const Case cases[] = {
        {3600000000ull, true, true, true, 3600, 999, 999},
        {1500, false, true, true, 3600, 1, 500},
        {2500, false, true, true, 3600, 2, 999},
        {800, false, false, true, 3600, 2, 800},
    };
    for (const Case& c : cases) {
        manager->UpdateSpinBoxRange(0, c.maxUs);
        EXPECT_EQ(c.s, manager->GetSEnable()) << c.maxUs;
        EXPECT_EQ(c.ms, manager->GetMsEnable()) << c.maxUs;
        EXPECT_EQ(c.us, manager->GetUsEnable()) << c.maxUs;
        EXPECT_EQ(c.sMax, manager->GetSExpTimeMax()) << c.maxUs;
        EXPECT_EQ(c.msMax, manager->GetMsExpTimeMax()) << c.maxUs;
        EXPECT_EQ(c.usMax, manager->GetUsExpTimeMax()) << c.maxUs;
    }
}

// Runs each test on a manager whose list and limits have just been rebuilt. The manager is one
// shared object, so without the update in SetUp() it could still hold the ranges of an earlier
// test.
class ExposureControlManagerTest : public ProfileTest
{
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        manager->UpdateExposureControlRange();
    }
    ExposureControlManager* manager = ExposureControlManager::GetInstance();
};

TEST_F(ExposureControlManagerTest, ListFollowsTheCameraAndItsModelLimit)
{
    ASSERT_TRUE(manager->IsExpTimeVisible());
    // The Orvek 880 series is limited to one hour.
    EXPECT_EQ(3600000.0, manager->GetExposureTimeList().last());
    // The slider works in list indexes, so its maximum is the last index and not a time.
    EXPECT_EQ(manager->GetExposureTimeList().size() - 1, manager->GetSliderExposureTimeRangeMax());
    EXPECT_TRUE(manager->GetSEnable());
    EXPECT_EQ(3600, manager->GetSExpTimeMax());

    // Model limits replace the camera's maximum.
    const std::pair<int, double> limits[] = {
        {0xEC09, 12000}, {0xE435, 60000}, {0xE41F, 300000}, {0xE007, 10000}, {0x1234, 3600000}};
    for (const auto& [pid, max] : limits) {
        camera->pid = pid;
        manager->UpdateExposureControlRange();
        EXPECT_EQ(max, manager->GetExposureTimeList().last()) << std::hex << pid;
    }
    camera->pid = -1;

    camera->genicam = true;
    manager->UpdateExposureControlRange();
    EXPECT_FALSE(manager->IsExpTimeVisible());
    camera->genicam = false;
}

TEST_F(ExposureControlManagerTest, ExposureTimeIsRoundedToWholeMicroseconds)
{
    // 1.0004 ms is 1000.4 us and rounds down; 1.0006 ms is 1000.6 us and rounds up to 1001, where
    // cutting off the fraction would give 1000.
    camera->exposure = 1.0004;
    EXPECT_EQ(1000u, manager->GetExpTime());
    camera->exposure = 1.0006;
    EXPECT_EQ(1001u, manager->GetExpTime());
    camera->exposure = 0.0;
    EXPECT_EQ(10u, manager->GetExpTime()); // the camera's minimum 0.01 ms
}

TEST_F(ExposureControlManagerTest, SettingTheTimeIsClampedToTheList)
{
    const QList<double>& list = manager->GetExposureTimeList();
    manager->SetExpTime(1e9);
    EXPECT_EQ(list.last(), camera->lastExposureWrite);
    manager->SetExpTime(0);
    EXPECT_EQ(list.first(), camera->lastExposureWrite);
    // The slider setter takes an index instead of a time: 100000 is beyond the last index and ends
    // at the last entry, while 3 writes list[3].
    manager->SetSliderExpTime(100000);
    EXPECT_EQ(list.last(), camera->lastExposureWrite);
    manager->SetSliderExpTime(3);
    EXPECT_EQ(list[3], camera->lastExposureWrite);
}

TEST_F(ExposureControlManagerTest, SliderPositionOfATimeBetweenTwoEntriesIsTheLowerOne)
{
    const QList<double>& list = manager->GetExposureTimeList();
    camera->exposure = (list[300] + list[301]) / 2;
    EXPECT_EQ(300, manager->GetSliderExpTime());
    camera->exposure = list.last() * 2;
    EXPECT_EQ(list.size() - 1, manager->GetSliderExpTime());
}

TEST_F(ExposureControlManagerTest, ModesOfACameraWithOneShotAutomaticExposure)
{
    // The simulated camera's capability 3 goes up to 2: one-shot automatic
    // exposure, no continuous mode in the list and no area.
    EXPECT_TRUE(manager->IsSupportOnceAE());
    EXPECT_FALSE(manager->IsSupportAutoAE());
    EXPECT_EQ(QStringList({"Manual"}), manager->GetExposureModeList());
    // Mode 1 writes 2 to the camera, yet the manager goes on reporting 0, the index of the only
    // entry in the mode list.
    manager->SetExposureMode(1);
    EXPECT_EQ(2, camera->GetAutoExposure());
    EXPECT_EQ(0, manager->GetExposureMode());
    manager->SetExposureMode(0);
    EXPECT_EQ(0, camera->GetAutoExposure());
}

TEST_F(ExposureControlManagerTest, SummationBinningAboveOneForcesManualExposure)
{
    TriggerManager::GetInstance()->StoreTriggerMode(0);
    camera->SetBinning(0);
    EXPECT_TRUE(manager->GetExposureModeEnable());
    camera->SetBinning(2);
    // Guards the checks below, which mean nothing unless the camera really took up a binning above
    // 1.
    ASSERT_GT(camera->GetBinning(), 1);
    EXPECT_EQ(0, manager->GetExposureMode());
    EXPECT_FALSE(manager->GetExposureModeEnable());
    // With the binning undone, the trigger mode is the one remaining cause for the disabled mode
    // choice.
    camera->SetBinning(0);
    TriggerManager::GetInstance()->StoreTriggerMode(1);
    EXPECT_FALSE(manager->GetExposureModeEnable());
    TriggerManager::GetInstance()->StoreTriggerMode(0);
}

TEST_F(ExposureControlManagerTest, Vantor23V2ModesUseTheExposureRegionForArea)
{
    camera->pid = 0xEC0C;
    CalculateROIManager* region = CalculateROIManager::GetExposureTimeROI();
    // The region is a shared object, so it is reset here and at the end to keep a checked region
    // from passing between tests.
    region->SetDefault();
    EXPECT_TRUE(manager->IsSupportAutoAE());
    EXPECT_EQ(QStringList({"Manual", "Auto"}), manager->GetExposureModeList().mid(0, 2));
    // Index 2 both writes 2 to the camera and checks the region. Reading back gives 1, so the
    // index set and the index read differ here.
    manager->SetExposureMode(2);
    EXPECT_EQ(2, camera->GetAutoExposure());
    EXPECT_TRUE(region->IsROIChecked());
    EXPECT_EQ(1, manager->GetExposureMode());
    manager->SetExposureMode(0);
    EXPECT_FALSE(region->IsROIChecked());
    EXPECT_EQ(0, manager->GetExposureMode());
    EXPECT_FALSE(manager->IsAllAutoExposure());
    region->SetDefault();
}

} // namespace
