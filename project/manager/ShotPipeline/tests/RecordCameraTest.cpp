// A record belongs to the camera it began on: its recorder holds the video
// until the record ends, whichever camera is current meanwhile. Read back
// with ffprobe.
#include "CaptureFixture.h"
#include "PythonReader.h"

#include <QSignalSpy>

namespace {

// The capture fixture's SDK started again with a second camera beside the
// first, opened too.
class RecordCameraTest : public CaptureTest
{
protected:
    void SetUp() override
    {
        qputenv("HLCAM_SIM_CAMERAS", "orvek880:256x192,orvek880:256x192");
        const QByteArray configFolder = sdk.dir.path().toLocal8Bit();
        HLCAM_INIT init{0, configFolder.constData()};
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        ASSERT_EQ(2, init.nCameraCount);
        CaptureTest::SetUp();
        other = sdk.Open(1);
        ASSERT_TRUE(other);
    }

    // Records `count` frames (the record ends with its count) on the camera
    // current now; true once it has ended.
    bool RecordFrames(int count, int first = 0)
    {
        settings->SetTotalFrame(count, 0);
        manager->FrameSave(true, false);
        if (!manager->IsSaving())
            return false;
        for (int i = first; i < first + count; ++i) {
            SynthFrame f = MakeSynthFrame(quint32(i), quint16(1000 * (i + 1)), i);
            if (!Offer(f))
                return false;
        }
        return WaitFinished();
    }

    std::unique_ptr<WriterCamera> other;
};

// Another camera made current while a record runs (as a switch beneath it
// would): the record's frames, its end and its close still go to the
// recorder of its own camera. The video holds every frame and plays, no
// write failure is told, an MP4 is not removed nor an AVI cut while that
// recorder holds it, and the next record on either camera starts. (Its
// frames went to the other camera, which had no record, and were taken for
// a failed write: the video was removed or cut under the recorder, and the
// recorder, never stopped, refused every later record on its camera.)
TEST_F(RecordCameraTest, ARecordWhoseCameraIsNoLongerCurrentEndsWholeOnTheRecorderOfItsCamera)
{
    const struct
    {
        int format;
        const char* pattern;
    } rows[] = {{0, "*.avi"}, {1, "*.mp4"}};
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    ModalCloser closer; // a refused record's notice
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        WriterCamera::MakeCurrent(camera.get());
        settings->SetVideoFormat(row.format);
        const QStringList before = Files(row.pattern);
        QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
        settings->SetTotalFrame(6, 0);
        manager->FrameSave(true, false);
        ASSERT_TRUE(manager->IsSaving());
        OfferEachWhenWritten(3);
        WriterCamera::MakeCurrent(other.get());
        for (int i = 3; i < 6; ++i) {
            SynthFrame f = MakeSynthFrame(quint32(i), quint16(1000 * (i + 1)), i);
            ASSERT_TRUE(Offer(f)) << i;
        }
        ASSERT_TRUE(WaitFinished());
        EXPECT_EQ(6, manager->GetSavedCount());
        EXPECT_EQ(0, manager->GetFailedCount());
        EXPECT_EQ(0, messages.size())
            << qPrintable(messages.isEmpty() ? QString() : messages.first().at(1).toString());
        const QStringList videos = Files(row.pattern);
        ASSERT_EQ(before.size() + 1, videos.size()) << "the video is kept";
        QString video;
        for (const QString& path : videos)
            if (!before.contains(path))
                video = path;
        const QString probe =
            RunTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=nb_read_frames", "-of", "csv=p=0", video});
        EXPECT_EQ("6", probe.trimmed()) << qPrintable(video);

        // The recorders of both cameras are free.
        EXPECT_TRUE(RecordFrames(2)) << "on the other camera";
        WriterCamera::MakeCurrent(camera.get());
        EXPECT_TRUE(RecordFrames(2)) << "on the record's camera";
        EXPECT_TRUE(closer.shown.isEmpty()) << qPrintable(closer.shown.join('\n'));
        EXPECT_EQ(before.size() + 3, Files(row.pattern).size());
    }
}

} // namespace
