// The capture engine's modes: which predicates hold for each pair of mode
// flags and settings, frames per result and the acquisition ring's size.
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "ImageProcessManager.h"

#include <gtest/gtest.h>

// Drives the shared manager singletons through eight flag combinations and checks each predicate
// against a hand-written expected row, so a new mode or setting needs both an input and an
// expected column here.
TEST(FrameSaveModes, PredicatesFollowTheModeAndTheSettings)
{
    FrameSaveManager* m = FrameSaveManager::GetInstance();
    FileSaveManager* s = FileSaveManager::GetInstance();
    ImageProcessManager* p = ImageProcessManager::GetInstance();
    p->SetMode(0);
    p->SetImageIntegralNumber(1);
    p->SetTimeIntegralChecked(false);
    // Processing has to be off before the table runs: it makes IsRAMSave false even with the RAM
    // box checked, which would break row 1.
    ASSERT_FALSE(p->IsImageAverage() || p->IsImageIntegral());
    // The first five fields are inputs and the last four are expected results. Row 3 and row 6
    // both count frames with auto stop off, yet only row 6 stops, because delay overrides that
    // setting.
    const struct
    {
        bool video, delay, ram, byCount, autoStop;
        bool diskNormal, ramSave, timeStop, stops;
    } cases[] = {
        // normal capture
        {false, false, false, true, true, true, false, false, true},
        {false, false, true, true, true, false, true, false, true},
        {false, false, false, false, true, false, false, true, true},
        // normal record: auto stop from the settings
        {true, false, false, true, false, false, false, false, false},
        {true, false, false, false, true, false, false, true, true},
        {true, false, false, false, false, false, false, false, false},
        // delay capture and delay record always stop
        {false, true, false, true, false, false, false, false, true},
        {true, true, false, false, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        m->SetSaveAsVideoChecked(c.video);
        m->SetDelayCaptureChecked(c.delay);
        s->SetRamSaveChecked(c.ram);
        s->SetTotalFrameChecked(c.byCount);
        s->SetAutoStopChecked(c.autoStop);
        ASSERT_EQ(s->IsTotalFrameChecked(), c.byCount) << "no camera: the total-frame box holds";
        // The loop variable is a reference into the array, so the pointer difference is the row
        // index; a by-value copy would break it.
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(m->IsDiskNormalCapture(), c.diskNormal) << at;
        EXPECT_EQ(m->IsRAMSave(), c.ramSave) << at;
        EXPECT_EQ(m->IsTimeAutoStop(), c.timeStop) << at;
        EXPECT_EQ(m->IsAutoStop(), c.stops) << at;
        // The bools add up as ints, so a sum of 1 means the four modes exclude each other and one
        // of them holds.
        EXPECT_EQ(m->IsNormalCapture() + m->IsNormalRecord() + m->IsDelayCapture() + m->IsDelayRecord(), 1);
    }
    // The singletons outlive this test, so the last row's video and delay flags would otherwise
    // carry over into whatever runs next.
    m->SetSaveAsVideoChecked(false);
    m->SetDelayCaptureChecked(false);
    s->SetRamSaveChecked(false);
    s->SetTotalFrameChecked(true);
}

TEST(FrameSaveModes, AveragingMultipliesTheTargetAndSizesTheRing)
{
    FrameSaveManager* m = FrameSaveManager::GetInstance();
    FileSaveManager* s = FileSaveManager::GetInstance();
    ImageProcessManager* p = ImageProcessManager::GetInstance();
    m->SetSaveAsVideoChecked(false);
    m->SetDelayCaptureChecked(false);
    s->SetTotalFrameChecked(true);
    s->totalFrame = 5;
    s->SetRamSaveChecked(true);
    p->SetMode(0);
    p->SetImageIntegralNumber(1);
    p->SetTimeIntegralChecked(false);
    ASSERT_FALSE(p->IsImageAverage() || p->IsImageIntegral());
    EXPECT_EQ(m->GetProcessFrames(), 1);
    EXPECT_EQ(m->GetTotalFrame(), 5);
    // Five target frames with no processing give 5 + 1 = 6 blocks.
    EXPECT_EQ(m->GetBufListSize(), 6) << "a RAM capture by count holds N + 1 blocks";
    p->SetMode(1);
    p->SetImageAverageNumber(4);
    ASSERT_TRUE(p->IsImageAverage());
    EXPECT_TRUE(m->IsImageProcess());
    EXPECT_FALSE(m->IsRAMSave()) << "processing writes as it goes";
    EXPECT_EQ(m->GetProcessFrames(), 4);
    EXPECT_EQ(m->GetTotalFrame(), 20) << "N results of M frames take N x M frames";
    // The RAM box is still checked, but averaging turns RAM saving off, so the ring drops from 6
    // to 2.
    EXPECT_EQ(m->GetBufListSize(), 2);
    // Progress counts acquired frames, 5 x 4 = 20, not the 5 results.
    EXPECT_EQ(m->GetProgressBarMaxValue(), 20);
    // Integration by count: its frame count per result.
    p->SetMode(0);
    p->SetImageIntegralNumber(3);
    ASSERT_TRUE(p->IsImageIntegral());
    EXPECT_EQ(m->GetProcessFrames(), 3);
    // A count of 1 switches integration off again, so the ring size of 2 below comes from the
    // cleared RAM box and not from processing.
    p->SetImageIntegralNumber(1);
    s->SetRamSaveChecked(false);
    EXPECT_EQ(m->GetBufListSize(), 2);
}
