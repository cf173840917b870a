// The play rate of a written video set in place, read back by ffprobe; files
// that are no such container are refused and left as they were.
#include "FileContents.h"
#include "MediaCodecs.h"
#include "VideoRate.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace {

// ffprobe's frame count, play rate and duration of the video stream.
QString Probe(const QString& path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=nb_read_frames,r_frame_rate,avg_frame_rate:format=duration", "-of",
                            "default=noprint_wrappers=1", path});
    if (!probe.waitForFinished(60000))
        return "ffprobe did not finish";
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().replace('\n', ' ');
}

// The containers and codecs the recorder writes: 6 frames at 45 fps set to
// 12.5 (0.48 s).
TEST(VideoRate, EachContainerOfTheRecorderPlaysAtTheRateSetInPlace)
{
    const struct
    {
        const char* name;
        const char* fourcc; // empty: uncompressed
        bool colour;
    } rows[] = {
        {"raw.avi", "", false}, {"rawcolour.avi", "", true}, {"mjpeg.avi", "MJPG", false},
        {"mpeg4.mp4", "mp4v", false}, {"mpeg4.mov", "mp4v", true},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.name);
        const std::string f = row.fourcc;
        const int fourcc = f.empty() ? 0 : mediacodecs::FourCC(f[0], f[1], f[2], f[3]);
        {
            mediacodecs::VideoSink sink;
            ASSERT_TRUE(sink.Open(path.toStdString(), cv::CAP_FFMPEG, fourcc, 45.0, cv::Size(64, 48), row.colour));
            cv::Mat frame(48, 64, row.colour ? CV_8UC3 : CV_8UC1);
            for (int i = 0; i < 6; ++i) {
                frame.setTo(cv::Scalar::all(40 * i));
                sink.Write(frame);
            }
            sink.Release();
        }
        ASSERT_TRUE(mediacodecs::SetVideoFrameRate(path.toStdString(), 12.5));
        const QString probe = Probe(path);
        EXPECT_TRUE(probe.contains("nb_read_frames=6")) << probe.toStdString();
        EXPECT_TRUE(probe.contains("r_frame_rate=25/2")) << probe.toStdString();
        EXPECT_TRUE(probe.contains("avg_frame_rate=25/2")) << probe.toStdString();
        EXPECT_TRUE(probe.contains("duration=0.48")) << probe.toStdString();
        mediacodecs::VideoSource video;
        ASSERT_TRUE(video.Open(path.toStdString()));
        EXPECT_NEAR(12.5, video.Get(cv::CAP_PROP_FPS), 0.01);
        // Readers of AVI that take the main header's frame time (ImageJ).
        const QByteArray bytes = FileBytes(path);
        const int avih = bytes.indexOf("avih");
        if (path.endsWith(".avi")) {
            ASSERT_GT(avih, 0);
            quint32 frameMicroseconds = 0;
            std::memcpy(&frameMicroseconds, bytes.constData() + avih + 8, 4);
            EXPECT_EQ(80000u, frameMicroseconds);
        }
    }
}

// An ASF file (its times are in every packet), a text, a cut AVI header and
// a box structure whose sizes run past the file: refused, untouched.
TEST(VideoRate, FilesThatAreNoSuchContainerAreRefusedAndLeftAsTheyWere)
{
    QTemporaryDir dir;
    const QString asf = dir.filePath("video.wma");
    {
        mediacodecs::VideoSink sink;
        ASSERT_TRUE(sink.Open(asf.toStdString(), cv::CAP_FFMPEG, mediacodecs::FourCC('m', 'p', '4', 'v'), 45.0,
                              cv::Size(64, 48), false));
        sink.Write(cv::Mat(48, 64, CV_8UC1, cv::Scalar(9)));
        sink.Release();
    }
    const QString avi = dir.filePath("whole.avi");
    {
        mediacodecs::VideoSink sink;
        ASSERT_TRUE(sink.Open(avi.toStdString(), cv::CAP_FFMPEG, 0, 45.0, cv::Size(64, 48), false));
        sink.Write(cv::Mat(48, 64, CV_8UC1, cv::Scalar(9)));
        sink.Release();
    }
    QByteArray cutAvi = FileBytes(avi).left(100);
    QByteArray boxes("\0\0\0\x10" "ftypisom" "\0\0\0\0" "\xff\xff\xff\xf0" "moov", 24);
    const struct
    {
        const char* name;
        QByteArray bytes; // empty: the file written above
    } rows[] = {
        {"video.wma", {}},
        {"notes.avi", "not a video at all"},
        {"cut.avi", cutAvi},
        {"boxes.mp4", boxes},
        {"empty.mov", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.name);
        if (!row.bytes.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(row.bytes);
        }
        const QByteArray before = FileBytes(path);
        EXPECT_FALSE(mediacodecs::SetVideoFrameRate(path.toStdString(), 12.5));
        EXPECT_EQ(before, FileBytes(path));
    }
    EXPECT_FALSE(mediacodecs::SetVideoFrameRate(dir.filePath("absent.avi").toStdString(), 12.5));
    EXPECT_FALSE(mediacodecs::SetVideoFrameRate(avi.toStdString(), 0.0));
    EXPECT_FALSE(mediacodecs::SetVideoFrameRate(avi.toStdString(), 1e9));
}

} // namespace
