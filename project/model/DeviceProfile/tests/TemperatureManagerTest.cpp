// Cooling target limits, the temperature reports from the poll thread, fan
// lists and gears, and the fan protection.
#include "FakeCamera.h"
#include "TemperatureManager.h"

#include <QSignalSpy>

#include <thread>

namespace {

// Checks TemperatureManager against a simulated camera: target temperatures go out to the camera
// and the ini file, measured temperatures come in through SetCurrentTemperature, and fan and TEC
// gears are read from and written to the camera. The fixture sets the ini path and runs Init
// before each test, so a test that changes what Init reads has to call it again. The manager is a
// shared instance, and its path is replaced on teardown.
class TemperatureManagerTest : public FakeCameraTest
{
protected:
    void SetUp() override
    {
        FakeCameraTest::SetUp();
        temperature->SetConfigPath(iniPath);
        temperature->Init();
    }
    void TearDown() override
    {
        temperature->SetConfigPath(QString());
        FakeCameraTest::TearDown();
    }
    TemperatureManager* temperature = TemperatureManager::GetInstance();
};

TEST_F(TemperatureManagerTest, InitTakesTheTruncatedCameraDefault)
{
    EXPECT_EQ(-10, temperature->GetTargrtTemperature());
    EXPECT_TRUE(temperature->IsShowTemperatureUI());
    EXPECT_TRUE(temperature->IsTemperatureMonitoring());
    EXPECT_EQ(0.0, temperature->GetCurrentTemperature());
}

TEST_F(TemperatureManagerTest, TargetIsClampedToTheCoolingRangeAppliedAndSaved)
{
    // SetTemperature limits the target to -20..20 before using it: -50 becomes -20 and 30 becomes
    // 20. The camera and the ini file both receive the limited value, not the requested one.
    temperature->SetTemperature(-50);
    EXPECT_EQ(-20, temperature->GetTargrtTemperature());
    ASSERT_FALSE(camera->coolingWrites.empty());
    EXPECT_EQ(-20.0, camera->coolingWrites.back());
    EXPECT_EQ(-20, IniValue("TemperatureManager/coolingTemperature").toInt());

    temperature->SetTemperature(30);
    EXPECT_EQ(20, temperature->GetTargrtTemperature());

    // This setter keeps and saves -50 unchanged; the limiting belongs to SetTemperature, so a
    // caller here must pass a value already in range.
    temperature->SetTargrtTemperature(-50);
    EXPECT_EQ(-50, temperature->GetTargrtTemperature());
    EXPECT_EQ(-50, IniValue("TemperatureManager/coolingTemperature").toInt());

    temperature->SetTemperature(5);
    temperature->LoadConfig(iniPath);
    EXPECT_EQ(5, temperature->GetTargrtTemperature());
}

TEST_F(TemperatureManagerTest, GenICamCameraStoresTheTargetWithoutWritingIt)
{
    camera->genicam = true;
    // SetUp has already run Init for an ordinary camera, so it is repeated to pick up the GenICam
    // flag.
    temperature->Init();
    EXPECT_FALSE(temperature->IsShowTemperatureUI());
    EXPECT_FALSE(temperature->IsSupportspinBoxCool());
    // Writes made by the Init calls are dropped, so the list shows only what the two
    // SetTemperature calls do.
    camera->coolingWrites.clear();
    temperature->SetTemperature(3);
    temperature->SetTemperature();
    EXPECT_TRUE(camera->coolingWrites.empty());
    EXPECT_EQ(3, IniValue("TemperatureManager/coolingTemperature").toInt());
}

TEST_F(TemperatureManagerTest, ReportsFromThePollThreadSetTheFpgaFlagAndReachTheGuiQueued)
{
    QSignalSpy updates(temperature, &TemperatureManager::signalUpdateCurrentTemperature);
    std::thread poll([this] { temperature->SetCurrentTemperature(-9.5, 90.0); });
    // Joining before the checks guarantees that the values set by the other thread are visible
    // here.
    poll.join();
    EXPECT_TRUE(temperature->IsFPGATemperatureTooHigh());
    EXPECT_EQ(-9.5, temperature->GetCurrentTemperature());
    // The flag is not latched: a report of 90.0 sets it and the next one of 89.9 clears it, so 90
    // itself already counts as too high.
    temperature->SetCurrentTemperature(-9.6, 89.9);
    EXPECT_FALSE(temperature->IsFPGATemperatureTooHigh());
    ASSERT_EQ(2, updates.count());
    EXPECT_EQ(-9.5, updates.at(0).at(0).toDouble());
    EXPECT_EQ(-9.6, updates.at(1).at(0).toDouble());
}

TEST_F(TemperatureManagerTest, FanGearListsFollowTheCapabilityMaximum)
{
    const QStringList own{"g0", "g1", "g2", "g3", "g4"};
    // The first argument is the highest gear, so a list has one entry more than that number.
    // Maximum 0 means no list, 2 and 3 use fixed names, 4 takes the names passed in, and 5 gives
    // six numbered names, "Fan 1" to "Fan 6".
    EXPECT_TRUE(TemperatureManager::BuildFanGearList(0, own).isEmpty());
    EXPECT_EQ((QStringList{"High", "Medium", "Low"}), TemperatureManager::BuildFanGearList(2, own));
    EXPECT_EQ((QStringList{"High", "Medium", "Low", "Off(Water Cooling)"}),
              TemperatureManager::BuildFanGearList(3, own));
    EXPECT_EQ(own, TemperatureManager::BuildFanGearList(4, own));
    EXPECT_EQ((QStringList{"Fan 1", "Fan 2", "Fan 3", "Fan 4", "Fan 5", "Fan 6"}),
              TemperatureManager::BuildFanGearList(5, own));
}

TEST_F(TemperatureManagerTest, FanGearsAreWrittenAndProtectionActsOnlyWhenTheFanIsOff)
{
    // The simulated fan has gears 0..2 (no water-cooling gear).
    temperature->SetFan(2);
    EXPECT_EQ(2, temperature->GetFan());
    EXPECT_FALSE(temperature->GetFanStatus());
    EXPECT_EQ((QStringList{"High", "Medium", "Low"}), temperature->GetFanGearList());
    EXPECT_FALSE(temperature->IsFanTipCamera(3));
    // Gear 0 is "High", not off, so switching the fan on writes 0.
    temperature->SetFanStatus(true);
    EXPECT_EQ(0, camera->GetCapaValue(7));
    EXPECT_TRUE(temperature->GetFanStatus());

    camera->pid = 0xE412; // a model with the temperature box
    ASSERT_TRUE(camera->IsOrvekTemperatureCombox());
    // The list of this fan ends with gear 2, "Low". With 30.0 reported, the protection returns
    // false and must leave that gear alone.
    temperature->SetFan(2);
    temperature->SetCurrentTemperature(30.0, 40);
    EXPECT_FALSE(temperature->highTemperatureProtect());
    EXPECT_EQ(2, camera->GetCapaValue(7));
}

TEST_F(TemperatureManagerTest, CoolingIsEnabledUnlessTheTecGearIsOff)
{
    EXPECT_TRUE(temperature->IsCoolEnable());
    // Gear 0 blocks cooling only once the camera reports TEC support; without it the gear is not
    // considered. Both fields are read at the time of the call, so no new Init is needed.
    camera->tecSupported = true;
    camera->tecGear = 0;
    EXPECT_FALSE(temperature->IsCoolEnable());
    temperature->SetTec(2);
    EXPECT_TRUE(temperature->IsFanEnable());
    EXPECT_EQ(2, temperature->GetTec());
}

} // namespace
