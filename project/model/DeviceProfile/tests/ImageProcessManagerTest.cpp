// Averaging and integration rules, the free-run features under other
// trigger modes, the frame count of each mode, and persistence.
#include "ImageProcessManager.h"
#include "ProfileFixture.h"

#include <atomic>
#include <thread>

namespace {

// Exercises the rules that decide between averaging, integration and real-time display. The
// answers combine the mode, frame counts and flags of one shared manager with the trigger mode
// held by TriggerManager, so each case starts and ends with both reset. Setters save to a
// temporary INI file, which the cases read back to tell a lasting change from a masked one.
class ImageProcessManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        iniPath = dir.filePath("camera.ini");
        manager->SetConfigPath(iniPath);
        manager->SetDefault();
        TriggerManager::GetInstance()->StoreTriggerMode(0);
    }
    void TearDown() override
    {
        // The resets run while the path still points into the temporary folder, because SetDefault
        // saves too; only then is the path cleared.
        TriggerManager::GetInstance()->StoreTriggerMode(0);
        manager->SetDefault();
        manager->SetConfigPath(QString());
    }
    QVariant IniValue(const QString& key) const
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        return settings.value("ImageProcessManager/" + key);
    }

    QTemporaryDir dir;
    QString iniPath;
    ImageProcessManager* manager = ImageProcessManager::GetInstance();
};

TEST_F(ImageProcessManagerTest, RulesFollowModeAndFrameCounts)
{
    EXPECT_FALSE(manager->IsImageAverage());
    EXPECT_FALSE(manager->IsImageIntegral());
    EXPECT_EQ(1, manager->GetFrames());
    EXPECT_FALSE(manager->IsRealTimeDisplay());

    struct Case {
        int mode;
        int average;
        int integral;
        bool averaging;
        bool integration;
        int frames;
    };
    // In mode 1 only an average above 1 counts, so 10 gives 10 frames. In mode 0 the average of 10
    // is ignored and the integral count rules: 5 gives 5 frames, and 0 still counts as
    // integration, with 0 frames.
    const Case cases[] = {
        {1, 10, 1, true, false, 10}, {1, 1, 1, false, false, 1}, {0, 10, 1, false, false, 1},
        {0, 10, 5, false, true, 5},  {0, 10, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        manager->SetMode(c.mode);
        manager->SetImageAverageNumber(c.average);
        manager->SetImageIntegralNumber(c.integral);
        EXPECT_EQ(c.averaging, manager->IsImageAverage()) << c.mode << " " << c.average << " " << c.integral;
        EXPECT_EQ(c.integration, manager->IsImageIntegral()) << c.mode << " " << c.integral;
        EXPECT_EQ(c.frames, manager->GetFrames());
    }
}

TEST_F(ImageProcessManagerTest, AveragingModeSwitchesTimeIntegrationOffForGood)
{
    manager->SetTimeIntegralChecked(true);
    EXPECT_TRUE(manager->IsTimeIntegral());
    // Time integration alone makes this true, although the integral frame count is still 1.
    EXPECT_TRUE(manager->IsImageIntegral());
    manager->SetMode(1);
    EXPECT_FALSE(manager->IsTimeIntegral());
    // Going back to mode 0 does not revive the flag: it was cleared and saved, not merely hidden
    // by the mode.
    manager->SetMode(0);
    EXPECT_FALSE(manager->IsTimeIntegral());
    EXPECT_FALSE(IniValue("timeIntegralFlag").toBool());
}

TEST_F(ImageProcessManagerTest, TriggeredCaptureDropsTimeIntegrationAndRealTimeDisplay)
{
    manager->SetTimeIntegralChecked(true);
    manager->SetRealTimeDisplayChecked(true);
    EXPECT_TRUE(manager->IsRealTimeDisplay());
    TriggerManager::GetInstance()->StoreTriggerMode(1);
    EXPECT_FALSE(manager->IsRealTimeDisplay());
    // Asked from the frame thread, as the pipeline does.
    bool frameThreadAnswer = true;
    // The answer starts as true so that a thread that never set it would fail the test; the join
    // makes it readable here.
    std::thread frameThread([&] { frameThreadAnswer = manager->IsTimeIntegral(); });
    frameThread.join();
    EXPECT_FALSE(frameThreadAnswer);
    EXPECT_FALSE(IniValue("timeIntegralFlag").toBool());
    // Returning to free run must not bring time integration back.
    TriggerManager::GetInstance()->StoreTriggerMode(0);
    EXPECT_FALSE(manager->IsTimeIntegral());
}

// The live view asks the rules with every frame while the pane changes the
// settings and a camera switch loads them on the camera update thread.
TEST_F(ImageProcessManagerTest, RulesReadWithEveryFrameWhileThePaneAndALoadChangeThem)
{
    manager->SetIntegralTime(250);
    manager->SetImageIntegralNumber(4);
    std::atomic<bool> stop{false};
    std::atomic<int> frames{0}, strange{0}, integrating{0};
    std::thread live([&] {
        while (!stop.load()) {
            // No setter in this test stores a count below 1 or a time of 0 or less, so such a
            // reading could only come from a disturbed state.
            if (manager->GetFrames() < 1 || manager->GetIntegralTime() <= 0 ||
                manager->GetImageIntegralNumber() < 1)
                ++strange;
            // As the display multiplier asks.
            if (manager->IsRealTimeDisplay() && manager->IsImageIntegral() && !manager->IsImageAverage())
                ++integrating;
            ++frames;
        }
    });
    std::thread loader([&] {
        for (int i = 0; i < 20; ++i) {
            manager->SetConfigPath(iniPath);
            manager->LoadConfig(iniPath);
        }
    });
    // At least 60 rounds, and more until the live thread has finished a frame; otherwise zero
    // strange readings could mean that nothing was read.
    for (int i = 0; i < 60 || frames.load() == 0; ++i) {
        manager->SetMode(i % 2);
        // Gives 2 to 6, stored in the average or the integral count depending on the mode set just
        // before.
        manager->SetFrames(2 + i % 5);
        manager->SetIntegralTime(100 + i);
        manager->SetRealTimeDisplayChecked(i % 3 == 0);
        manager->SetUSMChecked(i % 2 == 0);
    }
    // The loader finishes first so that live reads cover the whole load; stop must be set before
    // the second join or the live loop would never end.
    loader.join();
    stop = true;
    live.join();
    EXPECT_EQ(0, strange.load());
    // The three questions are separate calls and settings may change between them, so only the
    // bound of one hit per frame is certain.
    EXPECT_LE(integrating.load(), frames.load());
}

TEST_F(ImageProcessManagerTest, FramesGoToTheCountOfTheCurrentMode)
{
    manager->SetMode(1);
    manager->SetFrames(7);
    EXPECT_EQ(7, manager->GetImageAverageNumber());
    EXPECT_EQ(1, manager->GetImageIntegralNumber());
    manager->SetMode(0);
    manager->SetFrames(4);
    EXPECT_EQ(7, manager->GetImageAverageNumber());
    EXPECT_EQ(4, manager->GetImageIntegralNumber());
}

TEST_F(ImageProcessManagerTest, EverySetterSavesAllKeysAndLoadKeepsAbsentOnes)
{
    manager->SetUSMAmount(2.5f);
    manager->SetIntegralTime(250);
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.beginGroup("ImageProcessManager");
    // Two setters ran, yet all 11 keys are there: a save writes the whole section.
    EXPECT_EQ(11, settings.childKeys().size());
    settings.endGroup();
    EXPECT_FLOAT_EQ(2.5f, IniValue("usmAmount").toFloat());

    // The reset is saved as well: the file held 2.5, and the load that follows gives 1.0.
    manager->SetDefault();
    manager->LoadConfig(iniPath);
    EXPECT_FLOAT_EQ(1.0f, manager->GetUSMAmount());

    const QString other = dir.filePath("other.ini");
    manager->SetUSMThreshold(9);
    // This file was never written, so every key is absent and the 9 in memory must survive the
    // load.
    manager->LoadConfig(other);
    EXPECT_EQ(9, manager->GetUSMThreshold());
}

} // namespace
