// The time-lapse part of the acquisition pane beside the capture and video
// parts on a simulated camera: the interval enables the buttons, a series
// takes its frames at least an interval apart (time stamps of the raw
// sequence), any start button stops the save under way, "Record" cannot
// interrupt a capture, and another trigger mode disables the parts.
#include "camera/HvrConfigDialog.h"
#include "camera/ImageCaptureUI.h"
#include "camera/JpgImageSizeConfigureUI.h"
#include "camera/VideoConfigDialog.h"
#include "camera/TimeLapseUI.h"
#include "camera/VideoRecordUI.h"

#include "AcquirePaneFixture.h"
#include "Orvek880DeviceCore.h"
#include "TriggerManager.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

class TimeLapsePaneTest : public AcquirePaneFixture<Probe<Orvek880DeviceCore>>
{
protected:
    TimeLapsePaneTest() : AcquirePaneFixture("orvek880:256x256") {}

    void SetUp() override
    {
        AcquirePaneFixture::SetUp();
        for (QWidget* part : {static_cast<QWidget*>(&capture), static_cast<QWidget*>(&video),
                              static_cast<QWidget*>(&timeLapse)})
            part->show();
        Refresh();
    }

    // What the acquisition pane's refresh does with its parts.
    void Refresh()
    {
        capture.UpdateUI();
        video.slotUpdateUI();
        timeLapse.UpdateUI();
    }
    QSpinBox* Box(const char* name) { return Child<QSpinBox>(&timeLapse, name); }
    QPushButton* Frames() { return Child<QPushButton>(&timeLapse, "pushButtonCaptureAsFrames"); }
    QPushButton* AsVideo() { return Child<QPushButton>(&timeLapse, "pushButtonCaptureAsVideo"); }
    QPushButton* Capture() { return Child<QPushButton>(&capture, "pushButtonCaptureImage"); }
    QPushButton* Record() { return Child<QPushButton>(&video, "pushButtonVideoRecord"); }
    void SetInterval(int minute, int second, int millisecond)
    {
        Box("spinBoxIntervalTimeMinute")->setValue(minute);
        Box("spinBoxIntervalTimeSecond")->setValue(second);
        Box("spinBoxIntervalTimeMillisecond")->setValue(millisecond);
    }

    ImageCaptureUI capture;
    VideoRecordUI video;
    TimeLapseUI timeLapse;
};

TEST_F(TimeLapsePaneTest, TheIntervalEnablesTheButtons)
{
    SetInterval(0, 0, 0);
    EXPECT_FALSE(Frames()->isEnabled());
    EXPECT_FALSE(AsVideo()->isEnabled());
    Box("spinBoxIntervalTimeMillisecond")->setValue(1);
    EXPECT_EQ(1, Files()->GetIntervalTimeInMs());
    EXPECT_TRUE(Frames()->isEnabled());
    EXPECT_TRUE(AsVideo()->isEnabled());

    // 120 minutes clear the seconds and milliseconds.
    SetInterval(0, 5, 5);
    Box("spinBoxIntervalTimeMinute")->setValue(120);
    EXPECT_EQ(120 * 60000, Files()->GetIntervalTimeInMs());
    EXPECT_EQ(0, Box("spinBoxIntervalTimeSecond")->value());
    EXPECT_EQ(0, Box("spinBoxIntervalTimeMillisecond")->value());

    // A refresh shows the stored interval and stores nothing else.
    Files()->SetIntervalTime({1, 2, 3});
    timeLapse.UpdateUI();
    EXPECT_EQ(62003, Files()->GetIntervalTimeInMs());
    EXPECT_EQ(2, Box("spinBoxIntervalTimeSecond")->value());
}

TEST_F(TimeLapsePaneTest, SeriesFramesAreAnIntervalApart)
{
    Files()->SetHvrFormatChecked(true);
    Files()->SetTifFormatChecked(false);
    Files()->SetFramesPerStack(3);
    Files()->SetTotalFrame(3, 0);
    Refresh();
    SetInterval(0, 0, 300);

    QTest::mouseClick(Frames(), Qt::LeftButton);
    ASSERT_TRUE(Saver()->IsSaving());
    EXPECT_TRUE(Saver()->IsDelayCapture());
    EXPECT_SOON(Frames()->text() == "Stop" && Frames()->isChecked(), 5000);
    EXPECT_FALSE(Child<QWidget>(&timeLapse, "frame")->isEnabled());
    EXPECT_TRUE(Frames()->isEnabled()) << "it stops the series";
    EXPECT_SOON(!Record()->isEnabled(), 5000);
    EXPECT_EQ("Capture", Capture()->text()) << "not the capture button's save";
    ASSERT_SOON(SaveDone(), 60000);
    EXPECT_SOON(Frames()->text() == "Capture as Frames" && !Frames()->isChecked(), 5000);

    const QStringList sequences = Written("*.hvr");
    ASSERT_EQ(1, sequences.size());
    // Frame count, then per frame: index, time stamp (ms), pixel sum, first sample.
    const QStringList lines = RunPython(kHvrReaderScript, sequences).split('\n');
    ASSERT_EQ(4, lines.size()) << lines.join(" / ").toStdString();
    EXPECT_EQ("3", lines[0].section(' ', 0, 0));
    // The camera stamps a frame when its exposure starts, the engine takes
    // it on arrival an interval after the last one: the stamps are an
    // interval apart up to the arrival delay's jitter, which a loaded
    // machine makes a few tens of milliseconds. Frames taken back to back
    // would be one frame period (tens of ms) apart.
    const double jitterMs = 50.0;
    for (int i = 2; i < 4; ++i) {
        const double gap = lines[i].section(' ', 1, 1).toDouble() - lines[i - 1].section(' ', 1, 1).toDouble();
        EXPECT_GE(gap, 300.0 - jitterMs) << lines.join(" / ").toStdString();
    }
}

TEST_F(TimeLapsePaneTest, AnyStartButtonStopsTheSaveUnderWay)
{
    SetInterval(0, 10, 0);
    Files()->SetTotalFrame(5, 0);

    // "Capture" stops a series waiting for its next frame; its own text stays.
    QTest::mouseClick(AsVideo(), Qt::LeftButton);
    ASSERT_TRUE(Saver()->IsSaving());
    EXPECT_TRUE(Saver()->IsDelayRecord());
    EXPECT_SOON(AsVideo()->text() == "Stop", 5000);
    EXPECT_SOON(!Record()->isEnabled(), 5000);
    EXPECT_EQ("Record", Record()->text());
    QTest::mouseClick(Capture(), Qt::LeftButton);
    ASSERT_SOON(SaveDone(), 30000);
    EXPECT_SOON(AsVideo()->text() == "Record as Video" && !AsVideo()->isChecked(), 5000);
    EXPECT_EQ("Capture", Capture()->text());
    EXPECT_FALSE(Capture()->isChecked());

    // During a capture "Record" is disabled; "Capture as Frames" stops it.
    Files()->SetTotalFrameChecked(false);
    Files()->SetTotalTime({1, 0, 0});
    QTest::mouseClick(Capture(), Qt::LeftButton);
    ASSERT_TRUE(Saver()->IsNormalCapture() && Saver()->IsSaving());
    EXPECT_SOON(Capture()->text() == "Stop", 5000);
    EXPECT_SOON(!Record()->isEnabled(), 5000);
    EXPECT_TRUE(Frames()->isEnabled());
    QTest::mouseClick(Frames(), Qt::LeftButton);
    ASSERT_SOON(SaveDone(), 30000);
    EXPECT_TRUE(Saver()->IsNormalCapture()) << "the press stopped the capture and started nothing";
    EXPECT_SOON(Capture()->text() == "Capture", 5000);
    EXPECT_TRUE(Record()->isEnabled());
}

TEST_F(TimeLapsePaneTest, ALateReportOfTheLastSavesEndLeavesEachStartButtonShowingTheNextSave)
{
    // The save thread's reports come queued: the end of the last save may
    // reach the panes after the next one has started. It must not offer the
    // start again (a click then would stop the save it means to start).
    SetInterval(0, 10, 0);
    Files()->SetTotalFrame(5, 0);
    const struct
    {
        QPushButton* start;
        const char* idle;
    } cases[] = {
        {Capture(), "Capture"},
        {Record(), "Record"},
        {Frames(), "Capture as Frames"},
        {AsVideo(), "Record as Video"},
    };
    for (const auto& c : cases) {
        QPushButton* start = c.start;
        ASSERT_EQ(c.idle, start->text());
        QTest::mouseClick(start, Qt::LeftButton);
        ASSERT_FALSE(Saver()->IsSaveFinished()) << c.idle;
        capture.onFrameSaveThreadRunningChanged(false);
        video.onFrameSaveThreadRunningChanged(false);
        timeLapse.onFrameSaveThreadRunningChanged(false);
        EXPECT_EQ("Stop", start->text().toStdString()) << c.idle;
        EXPECT_TRUE(start->isChecked()) << c.idle;
        Saver()->StopSaving();
        ASSERT_SOON(SaveDone(), 30000) << c.idle;
        EXPECT_SOON(start->text() == c.idle && !start->isChecked(), 5000) << c.idle;
    }
}

TEST_F(TimeLapsePaneTest, AnotherTriggerModeDisablesBothParts)
{
    TriggerManager::GetInstance()->StoreTriggerMode(1);
    Refresh();
    EXPECT_FALSE(video.isEnabled());
    EXPECT_FALSE(timeLapse.isEnabled());
    TriggerManager::GetInstance()->StoreTriggerMode(0);
    Refresh();
    EXPECT_TRUE(video.isEnabled());
    EXPECT_TRUE(timeLapse.isEnabled());
}

// For a person to look at under Xvfb: the three parts stacked as the
// acquisition pane shows them, and the three option dialogs.
TEST_F(TimeLapsePaneTest, Screenshots)
{
    Files()->SetJpgFormatChecked(true);
    Files()->SetIntervalTime({0, 1, 500});
    QWidget parts;
    auto* layout = new QVBoxLayout(&parts);
    auto* shownCapture = new ImageCaptureUI;
    auto* shownVideo = new VideoRecordUI;
    auto* shownTimeLapse = new TimeLapseUI;
    layout->addWidget(shownCapture);
    layout->addWidget(shownVideo);
    layout->addWidget(shownTimeLapse);
    shownCapture->UpdateUI();
    shownVideo->slotUpdateUI();
    shownTimeLapse->UpdateUI();
    parts.resize(400, parts.sizeHint().height());
    if (!WriteScreenshot(&parts, "acquire-parts-orvek880"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    JpgImageSizeConfigureUI jpg;
    HvrConfigDialog hvr;
    VideoConfigDialog videoConfig;
    WriteScreenshot(&jpg, "jpg-config");
    WriteScreenshot(&hvr, "hvr-config");
    WriteScreenshot(&videoConfig, "video-config");
}

} // namespace
