// The capture progress panel driven by a save state set up in the file
// settings and the capture engine's modes, and by the engine's own signals:
// the frames and time lines, the frames dropped, the bar, the height, the
// hiding 500 ms after a save and the conversion count.
#include "AcquireProgressUI.h"

#include "CommonKit.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "ImageProcessManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include "Soon.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Sizes expected below go through the same conversion as other callers of GetActualSize use, so a
// height such as S(75) holds at whatever scaling that function applies.
int S(int pixels)
{
    return CommonKit::GetActualSize(pixels);
}

// What the save in progress is.
struct SaveState
{
    // The tables below fill this struct by position, so the field order is part of the test data:
    // {false, true, true, true, false, 10, 60, 10} is a delayed capture that stops after 10
    // frames, with a delay of 10 seconds. A new field belongs at the end, or the existing rows
    // change meaning.
    bool video = false;
    bool delayed = false;
    bool autoStop = true;
    // Chooses which limit counts: true takes `frames`, false takes `totalSeconds`. The limit also
    // becomes the bar's maximum, 10 for a 10 frame save and 120 for a two minute one.
    bool totalFrame = true;
    bool ram = false;
    int frames = 10;
    int totalSeconds = 60;
    int delaySeconds = 0;
};

// Writes all the fields on each call, so a case inherits nothing from the one before it, and a
// default SaveState restores the baseline.
void Apply(const SaveState& s)
{
    FrameSaveManager* save = FrameSaveManager::GetInstance();
    save->SetSaveAsVideoChecked(s.video);
    save->SetDelayCaptureChecked(s.delayed);
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetRamSaveChecked(s.ram);
    files->SetAutoStopChecked(s.autoStop);
    files->SetTotalFrameChecked(s.totalFrame);
    files->SetTotalFrame(s.frames, 0);
    // The seconds are split into minutes and seconds for the settings: 120 becomes {2, 0, 0}, and
    // 10 would become {0, 10, 0}.
    files->SetTotalTime({s.totalSeconds / 60, s.totalSeconds % 60, 0});
    files->SetDelayTime({s.delaySeconds / 60, s.delaySeconds % 60, 0});
    ImageProcessManager::GetInstance()->SetMode(0);
}

class AcquireProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        save = FrameSaveManager::GetInstance();
        host = std::make_unique<QWidget>();
        host->resize(600, 400);
        // The host widget owns the panel through Qt's parent link, so the raw pointer, like the
        // child pointers looked up below, is valid only until host.reset().
        panel = new AcquireProgressUI(host.get());
        // isVisible() on a child is true only while its window is shown too, so the host has to be
        // up before the tests ask about the panel.
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        bar = panel->findChild<QProgressBar*>("progressBar");
        frames = panel->findChild<QLabel*>("labelFrames");
        time = panel->findChild<QLabel*>("labelTime");
        // The children are found by object name. A renamed one gives null here and stops the test
        // before it is dereferenced.
        ASSERT_TRUE(bar && frames && time);
    }
    void TearDown() override
    {
        // The settings live in singletons that outlast the test, so the defaults are put back for
        // the next one.
        Apply(SaveState{});
        host.reset();
    }
    // The save thread's running state, delivered as the engine does (queued).
    void Running(bool running)
    {
        emit save->signalSaveThreadRunningChanged(running);
        // A queued slot runs only when the event loop turns; without this the checks after
        // Running() would still see the old state. The count and time signals are emitted without
        // such a turn, and their effect is expected at once.
        QCoreApplication::processEvents();
    }

    FrameSaveManager* save = nullptr;
    std::unique_ptr<QWidget> host;
    AcquireProgressUI* panel = nullptr;
    QProgressBar* bar = nullptr;
    QLabel* frames = nullptr;
    QLabel* time = nullptr;
};

TEST_F(AcquireProgressTest, LinesBarAndHeightFollowTheKindOfSave)
{
    struct Case
    {
        const char* name;
        SaveState state;
        // Emits the signals of the case once the save runs. Their order matters where two of them
        // could both set the bar, as in the time-limited and RAM cases.
        std::function<void(FrameSaveManager*)> emitted;
        QString framesLine;
        QString timeLine;
        bool barShown;
        int barValue; // when shown
        // Compared even when the bar is hidden: the video without automatic stop expects the
        // maximum to be 100.
        int barMaximum;
        int height;
    };
    // The height follows from what is shown beside the frames line: S(50) with either the bar or
    // the time line, S(75) with both. The RAM cases have a bar but no time line and stay at S(50).
    const std::vector<Case> cases = {
        {"video without automatic stop", {true, false, false, true, false, 10, 60, 0},
         [](FrameSaveManager* s) {
             emit s->signalUpdateSaveNumber(7);
             emit s->signalUpdateTotalTime(65);
         },
         "Record : 7", "Total Time : 01 : 05", false, 0, 100, S(50)},
        {"video stopping after its frames", {true, false, true, true, false, 20, 60, 0},
         [](FrameSaveManager* s) {
             emit s->signalUpdateSaveNumber(5);
             emit s->signalUpdateTotalTime(3);
         },
         "Record : 5 / 20", "Total Time : 00 : 03", true, 5, 20, S(75)},
        {"fixed frame count: time updates leave the bar", {false, false, true, true, false, 10, 60, 0},
         [](FrameSaveManager* s) {
             emit s->signalUpdateSaveNumber(4);
             emit s->signalUpdateTotalTime(3);
         },
         "To Disk : 4 / 10", "Total Time : 00 : 03", true, 4, 10, S(75)},
        {"limited by time: frame updates leave the bar", {false, false, true, false, false, 10, 120, 0},
         [](FrameSaveManager* s) {
             emit s->signalUpdateTotalTime(30);
             emit s->signalUpdateSaveNumber(5);
         },
         "To Disk : 5", "Total Time : 00 : 30 / 02 : 00", true, 30, 120, S(75)},
        {"RAM first, then the disk count sets the bar", {false, false, true, true, true, 10, 60, 0},
         [](FrameSaveManager* s) {
             emit s->signalUpdateRAMSaveFrames(6);
             emit s->signalUpdateSaveNumber(2);
         },
         "To Disk : 2 / 10", "", true, 2, 10, S(50)},
        {"RAM frames counting up", {false, false, true, true, true, 10, 60, 0},
         [](FrameSaveManager* s) { emit s->signalUpdateRAMSaveFrames(6); }, "To RAM : 6 / 10", "", true, 6, 10,
         S(50)},
        {"delayed capture", {false, true, true, true, false, 10, 60, 10},
         [](FrameSaveManager* s) { emit s->signalUpdateDelayTime(3); }, "To Disk : 0 / 10",
         "Delaying : 00 : 03 / 00 : 10", true, 0, 10, S(75)},
        {"just started", {false, false, true, true, false, 10, 60, 0}, [](FrameSaveManager*) {},
         "To Disk : 0 / 10", "", true, 0, 10, S(50)},
        {"frames lost to a full write buffer", {false, false, true, true, false, 10, 60, 0},
         [](FrameSaveManager* s) {
             emit s->signalUpdateSaveNumber(4);
             emit s->signalUpdateDroppedNumber(3);
         },
         "To Disk : 4 / 10", "Dropped : 3", true, 4, 10, S(75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.state);
        // The settings are in place before the start. The start must also clear the previous
        // case's counts: "just started" emits nothing and still expects 0 / 10, an empty time line
        // and a bar at 0.
        Running(true);
        EXPECT_TRUE(panel->isVisible());
        c.emitted(save);
        EXPECT_EQ(c.framesLine, frames->text());
        EXPECT_EQ(c.timeLine, time->text());
        // The time line must be hidden exactly when its text is empty; isHidden() reads the
        // label's own state, whatever its parents do.
        EXPECT_EQ(!c.timeLine.isEmpty(), !time->isHidden());
        EXPECT_EQ(c.barShown, !bar->isHidden());
        if (c.barShown) {
            EXPECT_EQ(c.barValue, bar->value());
        }
        EXPECT_EQ(c.barMaximum, bar->maximum());
        EXPECT_EQ(c.height, panel->height());
        EXPECT_EQ(S(200), panel->width());
        Running(false);
    }
}

// A time of -1 means the time has run out. The line stays until a timer fires, and is then cleared
// only for a capture limited by frames that is not a video.
TEST_F(AcquireProgressTest, ARunOutTimeIsClearedLaterOnlyWhenCountingFramesOutsideAVideo)
{
    struct Case
    {
        const char* name;
        SaveState state;
        bool cleared;
    };
    const Case cases[] = {
        {"capture by frames", {false, false, true, true, false, 10, 60, 0}, true},
        {"capture by time", {false, false, true, false, false, 10, 60, 0}, false},
        {"video by frames", {true, false, true, true, false, 10, 60, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.state);
        Running(true);
        emit save->signalUpdateTotalTime(3);
        // Taken from the label because the text differs by case: only the capture by time adds its
        // limit after the elapsed time.
        const QString shown = time->text();
        ASSERT_FALSE(shown.isEmpty());
        emit save->signalUpdateTotalTime(-1);
        EXPECT_EQ(shown, time->text()) << "kept until the timer";
        QElapsedTimer clock;
        clock.start();
        if (c.cleared) {
            EXPECT_SOON(time->text().isEmpty(), 3000);
            // The bound sits below the panel's 500 ms to leave slack for a timer that fires
            // slightly early, yet still catches a line cleared at once.
            EXPECT_GE(clock.elapsed(), 400);
            // With the time line gone only the bar is left beside the frames line, so the panel
            // shrinks back.
            EXPECT_EQ(S(50), panel->height());
        } else {
            // The timer fires (it tidies only); the line stays.
            panel->slotSetHide();
            // The timer's slot was called directly, so the unchanged line is checked without
            // waiting for half a second.
            EXPECT_EQ(shown, time->text());
        }
        EXPECT_TRUE(panel->isVisible()) << "the save still runs";
        Running(false);
    }
}

TEST_F(AcquireProgressTest, TheEndHidesThePanelHalfASecondLaterUnlessASaveRestarts)
{
    Apply(SaveState{});
    Running(true);
    // The clock starts before the end starts the panel's timer, so a slow
    // turn between the two cannot make the half second look shorter.
    QElapsedTimer clock;
    clock.start();
    Running(false);
    // The end alone must not hide the panel; only the delayed turn does.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_SOON(panel->isHidden(), 3000);
    EXPECT_GE(clock.elapsed(), 400);

    // A new save within the 500 ms: the timer's turn keeps the panel.
    Running(true);
    Running(false);
    Running(true);
    // Called by hand in place of the first end's timer. A save is running again by now, so the
    // slot has to leave the panel up.
    panel->slotSetHide();
    EXPECT_TRUE(panel->isVisible());
    Running(false);
    // The restart must not cancel hiding for good: the next end hides the panel again.
    EXPECT_SOON(panel->isHidden(), 3000);
}

TEST_F(AcquireProgressTest, ATimeRunningOutAfterTheEndStillLetsThePanelHide)
{
    // Limited by time, with 5 seconds in total, so the update to 5 below reaches the limit before
    // the end.
    Apply(SaveState{false, false, true, false, false, 10, 5, 0});
    Running(true);
    emit save->signalUpdateTotalTime(5);
    Running(false);
    // The engine's last time signal may arrive after its end.
    emit save->signalUpdateTotalTime(-1);
    // The late -1 starts its own delayed tidying; it must neither replace nor cancel the hiding
    // that the end has asked for.
    EXPECT_SOON(panel->isHidden(), 3000);
}

TEST_F(AcquireProgressTest, AConversionCountShowsThePanelWithItsTotal)
{
    ASSERT_TRUE(panel->isHidden());
    // The total comes in its own signal and has to precede the counts, which carry only the number
    // done. No save is running here, so the count alone must bring up the panel.
    emit save->signalSetTotalSaveNumber(20);
    emit save->signalUpdateHvrExtractNumber(5);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(QString("Converting to TIF : 5 / 20"), frames->text());
    EXPECT_EQ(5, bar->value());
    emit save->signalUpdateHvrExtractNumber(20);
    EXPECT_EQ(QString("Converting to TIF : 20 / 20"), frames->text());
    EXPECT_EQ(20, bar->value());
}

// Minutes are not folded into hours: 65 gives 1 minute and 5 seconds, while 7200 / 60 gives 120
// minutes, three digits wide.
TEST(AcquireProgressText, MinutesAndSeconds)
{
    EXPECT_EQ(QString("00 : 00"), AcquireProgressUI::MinutesSeconds(0));
    EXPECT_EQ(QString("01 : 05"), AcquireProgressUI::MinutesSeconds(65));
    EXPECT_EQ(QString("120 : 00"), AcquireProgressUI::MinutesSeconds(7200));
}

}  // namespace
