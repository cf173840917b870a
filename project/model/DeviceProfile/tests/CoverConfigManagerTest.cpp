// Cover states, the signals the view and the pane rely on, and persistence
// of the rectangle and the opacity.
#include "CoverConfigManager.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The manager is a single shared object, so each test gives it a new settings file and clears the
// cover state. ResetCover leaves rectangle and opacity as they are, so a test that needs the
// defaults depends on what ran before it.
class CoverConfigManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        iniPath = dir.filePath("camera.ini");
        cover->SetConfigPath(iniPath);
        cover->ResetCover();
    }
    // The temporary folder goes away with the fixture, so the shared manager must let go of the
    // path first.
    void TearDown() override { cover->SetConfigPath(QString()); }

    QTemporaryDir dir;
    QString iniPath;
    CoverConfigManager* cover = CoverConfigManager::GetInstance();
};

TEST_F(CoverConfigManagerTest, NewManagerHasNoCoverAndTheDefaultRectangleAndOpacity)
{
    EXPECT_TRUE(cover->IsNonCover());
    EXPECT_FLOAT_EQ(0.7f, cover->GetOpacity());
    EXPECT_EQ(QRect(0, 0, 32, 32), cover->GetCoverRect());
}

TEST_F(CoverConfigManagerTest, ArmingFillShowsNoFrameButUncheckingHidesIt)
{
    // Arming sends one refresh and no frame signal; only unchecking sends a frame signal, and its
    // argument is false.
    QSignalSpy visible(cover, &CoverConfigManager::signalSetCoverFrameVisible);
    QSignalSpy refresh(cover, &CoverConfigManager::signalUpdateCoverUI);
    cover->SetFillCoverChecked(true);
    EXPECT_TRUE(cover->IsFillCoverChecked());
    EXPECT_EQ(0, visible.count());
    EXPECT_EQ(1, refresh.count());
    cover->SetFillCoverChecked(false);
    // Asserted, not just expected, because at(0) on an empty spy would be out of range.
    ASSERT_EQ(1, visible.count());
    EXPECT_FALSE(visible.at(0).at(0).toBool());
    EXPECT_TRUE(cover->IsNonCover());
}

TEST_F(CoverConfigManagerTest, ManualCoverStoresTheDrawnRectangleAndStaysArmed)
{
    QSignalSpy visible(cover, &CoverConfigManager::signalSetCoverFrameVisible);
    cover->SetManualCoverChecked(true);
    ASSERT_EQ(1, visible.count());
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    cover->slotManualCoverFinished(QRect(5, 6, 70, 80));
    EXPECT_TRUE(cover->IsManualCoverChecked());
    EXPECT_EQ(QRect(5, 6, 70, 80), cover->GetCoverRect());
    // A second QSettings reads the file itself. No save was called, so finishing the rectangle
    // must have stored it already.
    QSettings settings(iniPath, QSettings::IniFormat);
    EXPECT_EQ(QRect(5, 6, 70, 80), settings.value("CoverConfigManager/coverRect").toRect());
    cover->slotStopManualCover();
    EXPECT_TRUE(cover->IsNonCover());
}

TEST_F(CoverConfigManagerTest, FinishedFillHandsTheRectangleToTheViewAndResetKeepsIt)
{
    QSignalSpy finished(cover, &CoverConfigManager::signalFinishFillCover);
    QSignalSpy opacity(cover, &CoverConfigManager::signalSetOpacity);
    cover->SetFillCoverFinished(QRect(1, 2, 3, 4));
    EXPECT_TRUE(cover->IsFillCoverFinished());
    ASSERT_EQ(1, finished.count());
    EXPECT_EQ(QRect(1, 2, 3, 4), finished.at(0).at(0).toRect());
    cover->SetOpacity(0.3f);
    ASSERT_EQ(1, opacity.count());
    // Clears the finished state only; the rectangle and the 0.3 opacity have to survive.
    cover->ResetCover();
    EXPECT_TRUE(cover->IsNonCover());
    EXPECT_EQ(QRect(1, 2, 3, 4), cover->GetCoverRect());
    EXPECT_FLOAT_EQ(0.3f, cover->GetOpacity());

    cover->SetOpacity(0.9f);
    // Loading right after a change must give the new 0.9, so SetOpacity has to store its value at
    // once; otherwise the load could bring back an older one.
    cover->LoadConfig(iniPath);
    EXPECT_FLOAT_EQ(0.9f, cover->GetOpacity());
    // Puts the default opacity and rectangle back for other users of the shared manager. Setting
    // the rectangle this way also marks the fill as finished, hence the reset afterwards.
    cover->SetOpacity(0.7f);
    cover->SetFillCoverFinished(QRect(0, 0, 32, 32));
    cover->ResetCover();
}

} // namespace
