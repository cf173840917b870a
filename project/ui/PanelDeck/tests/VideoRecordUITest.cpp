// The video part of the acquisition pane and its options dialog on a
// simulated camera: recordings started by "Record" and stopped by auto stop
// at 10 frames, as uncompressed AVI and as MP4 (read by ffprobe), the fixed
// playback rate, "Default", and the controls the part shows and hides.
#include "camera/VideoConfigDialog.h"
#include "camera/VideoRecordUI.h"

#include "AcquirePaneFixture.h"
#include "Orvek880DeviceCore.h"
#include "TriggerManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Runs the video part of the acquisition pane and checks the result in three places: the widgets,
// the settings kept behind Files(), and the written videos. Choices made in the pane and its
// options dialog go into those settings, a press on Record starts a recording with them, and
// ffprobe then reads the finished file. slotUpdateUI carries settings that were stored directly
// into the widgets.
class VideoPaneTest : public AcquirePaneFixture<Probe<Orvek880DeviceCore>>
{
protected:
    VideoPaneTest() : AcquirePaneFixture("orvek880:256x256") {}

    // The base is set up before the pane is built, and TearDown goes the other way, so the pane is
    // gone before the things it works with.
    void SetUp() override
    {
        AcquirePaneFixture::SetUp();
        pane.reset(new VideoRecordUI);
        pane->show();
        pane->slotUpdateUI();
    }
    void TearDown() override
    {
        pane.reset();
        AcquirePaneFixture::TearDown();
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }
    QPushButton* Record() const { return Find<QPushButton>("pushButtonVideoRecord"); }

    // The first video stream of `path` as ffprobe reports it (key=value).
    static QMap<QString, QString> FfProbe(const QString& path)
    {
        // With -count_frames the tool reads the stream and counts, so nb_read_frames tells what is
        // in the file and not what its header claims.
        const QString out = RunTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                "-show_entries", "stream=codec_name,nb_read_frames,r_frame_rate",
                                                "-of", "default=noprint_wrappers=1", path});
        QMap<QString, QString> stream;
        // "r_frame_rate=25/1" gives the key before the first = and the value after it. Empty
        // output gives an empty map, whose values are empty strings and fail the comparisons.
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
            stream.insert(line.section('=', 0, 0), line.section('=', 1).trimmed());
        return stream;
    }

    std::unique_ptr<VideoRecordUI> pane;
};

TEST_F(VideoPaneTest, RecordingsEndByThemselvesAtTenFramesInEachContainer)
{
    Files()->SetTotalFrame(10, 0);
    // Switched off in the settings first, so that the click below is what turns it on.
    Files()->SetAutoStopChecked(false);
    pane->slotUpdateUI();
    QCheckBox* autoStop = Find<QCheckBox>("checkBoxAutoStop");
    EXPECT_FALSE(autoStop->isChecked());
    autoStop->click();
    EXPECT_TRUE(Files()->IsAutoStop());

    // A fixed playback rate of 25 frames per second, set in the options.
    WithNextModalDialog([](QDialog* dialog) {
        EXPECT_STREQ("VideoConfigDialog", dialog->metaObject()->className());
        auto* encoder = Child<QComboBox>(dialog, "comboBoxEncoder");
        EXPECT_EQ((QStringList{"Full Frame(No Compression)", "MPEG-4"}),
                  (QStringList{encoder->itemText(0), encoder->itemText(1)}));
        encoder->setCurrentIndex(0);
        // The rate box depends on this check box, so it is clicked before the rate is set.
        Child<QCheckBox>(dialog, "checkBoxPlayFPS")->click();
        auto* fps = Child<QSpinBox>(dialog, "spinBoxPlayFPS");
        EXPECT_TRUE(fps->isEnabled());
        fps->setValue(25);
    });
    // A modal dialog holds up this click until it closes, so the steps for it have to be
    // registered beforehand.
    Find<QPushButton>("pushButtonVideoConfig")->click();
    EXPECT_TRUE(Files()->IsPlayFpsChecked());
    EXPECT_EQ(0, Files()->GetEncoderIndex());

    struct Case {
        const char* button;
        const char* suffix;
        const char* codec;
    } cases[] = {{"radioButtonAVI", "*.avi", "rawvideo"}, {"radioButtonMP4", "*.mp4", "mpeg4"}};
    // Both rounds use the options set above. No encoder is chosen in between, yet the AVI holds
    // rawvideo and the MP4 mpeg4.
    for (const Case& c : cases) {
        Find<QRadioButton>(c.button)->click();
        QTest::mouseClick(Record(), Qt::LeftButton);
        // If saving did not start, the waits below could only run out, so the test ends here.
        ASSERT_TRUE(Saver()->IsSaving()) << c.suffix;
        EXPECT_SOON(Record()->text() == "Stop" && Record()->isChecked(), 5000);
        EXPECT_FALSE(Find<QWidget>("widget")->isEnabled()) << "the format row is locked while recording";
        EXPECT_FALSE(autoStop->isEnabled());
        // The test does not press Stop; the recording has to end by its frame limit.
        ASSERT_SOON(SaveDone(), 60000);
        // The next round clicks the same button, so it must be ready to start again.
        EXPECT_SOON(Record()->text() == "Record" && !Record()->isChecked(), 5000);

        const QStringList videos = Written(c.suffix);
        // Exactly one file is expected, and first() must not be called on an empty list.
        ASSERT_EQ(1, videos.size()) << c.suffix;
        const QMap<QString, QString> stream = FfProbe(videos.first());
        EXPECT_EQ(c.codec, stream.value("codec_name")) << c.suffix;
        EXPECT_EQ("10", stream.value("nb_read_frames")) << c.suffix;
        // The rate is a fraction, so the 25 from the dialog reads "25/1".
        EXPECT_EQ("25/1", stream.value("r_frame_rate")) << c.suffix;
    }
}

TEST_F(VideoPaneTest, DefaultRestoresTheEncoderAndThePlaybackRate)
{
    // These values differ from the defaults in all three settings (1 against 0, true against
    // false, 40 against 25), so a setting that is not reset shows up.
    Files()->SetEncoderIndex(1);
    Files()->SetPlayFpsChecked(true);
    Files()->SetPlayFps(40);
    // Built after the settings are stored, because the checks below expect it to open with them.
    VideoConfigDialog dialog;
    auto* encoder = Child<QComboBox>(&dialog, "comboBoxEncoder");
    auto* flag = Child<QCheckBox>(&dialog, "checkBoxPlayFPS");
    auto* fps = Child<QSpinBox>(&dialog, "spinBoxPlayFPS");
    EXPECT_EQ(1, encoder->currentIndex());
    EXPECT_TRUE(flag->isChecked());
    EXPECT_EQ(40, fps->value());
    EXPECT_EQ(1, fps->minimum());
    EXPECT_EQ(1000, fps->maximum());

    Child<QPushButton>(&dialog, "pushButtonDefault")->click();
    EXPECT_EQ("Full Frame(No Compression)", encoder->currentText());
    EXPECT_FALSE(flag->isChecked());
    EXPECT_EQ(25, fps->value());
    EXPECT_FALSE(fps->isEnabled());
    // The defaults reach the stored settings at once, without the dialog being accepted.
    EXPECT_EQ(0, Files()->GetEncoderIndex());
    EXPECT_FALSE(Files()->IsPlayFpsChecked());
    EXPECT_EQ(25, Files()->GetPlayFps());
}

TEST_F(VideoPaneTest, ShowsWhatTheManagerKeeps)
{
    EXPECT_TRUE(Find<QRadioButton>("radioButtonMov")->isHidden());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxRecordVoice")->isHidden());
    EXPECT_EQ("F11", Record()->toolTip());

    // A MOV stored in the settings checks the hidden button only.
    Files()->SetVideoFormat(3);
    pane->slotUpdateUI();
    for (const char* name : {"radioButtonAVI", "radioButtonMP4", "radioButtonWMA"})
        EXPECT_FALSE(Find<QRadioButton>(name)->isChecked()) << name;
    EXPECT_TRUE(Find<QRadioButton>("radioButtonMov")->isChecked());
    Find<QRadioButton>("radioButtonWMA")->click();
    EXPECT_EQ(2, Files()->GetVideoFormat());

    // Auto stop stays on while frames go to RAM.
    Files()->SetRamSaveChecked(true);
    // If the box was on, the click itself unchecks it, so the pane has to check it again and not
    // only keep the stored flag.
    Find<QCheckBox>("checkBoxAutoStop")->click();
    EXPECT_TRUE(Files()->IsAutoStop());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxAutoStop")->isChecked());

    // The sound option is stored, though no control of the form calls it.
    pane->on_checkBoxRecordAudio_clicked(true);
    EXPECT_TRUE(Files()->GetRecordVoiceFlag());

    // Another trigger mode disables the whole part.
    TriggerManager::GetInstance()->StoreTriggerMode(1);
    pane->slotUpdateUI();
    EXPECT_FALSE(pane->isEnabled());
    // Shows that the pane recovers, and leaves the shared manager in mode 0.
    TriggerManager::GetInstance()->StoreTriggerMode(0);
    pane->slotUpdateUI();
    EXPECT_TRUE(pane->isEnabled());
}

} // namespace
