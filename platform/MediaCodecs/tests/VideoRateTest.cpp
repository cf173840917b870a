// The play rate of a written video set in place, read back by ffprobe; files
// that are no such container are refused and left as they were.
#include "FileContents.h"
#include "MediaCodecs.h"
#include "VideoRate.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QPair>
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

// The durations, in seconds, of an MP4 or MOV file's movie header, and of
// its video track's header and media header (-1 where one is missing).
struct MovieDurations
{
    double movie = -1, track = -1, media = -1;
};

MovieDurations ReadDurations(const QByteArray& file)
{
    const auto u32 = [](const char* p) {
        return quint32(uchar(p[0])) << 24 | quint32(uchar(p[1])) << 16 | quint32(uchar(p[2])) << 8 | uchar(p[3]);
    };
    const auto u64 = [&](const char* p) { return quint64(u32(p)) << 32 | u32(p + 4); };
    // The boxes in [begin, end): type and body.
    const auto boxes = [&](const char* begin, const char* end) {
        QList<QPair<QByteArray, QPair<const char*, const char*>>> list;
        while (end - begin >= 8) {
            const quint32 size = u32(begin);
            if (size < 8 || size > quint64(end - begin))
                break;
            list.append({QByteArray(begin + 4, 4), {begin + 8, begin + size}});
            begin += size;
        }
        return list;
    };
    const auto child = [&](QPair<const char*, const char*> parent, const char* type) {
        for (const auto& box : boxes(parent.first, parent.second))
            if (box.first == type)
                return box.second;
        return QPair<const char*, const char*>{nullptr, nullptr};
    };
    // Version 0 fields of 32 bits at `at0`, version 1 of 64 bits at `at1`.
    const auto field = [&](const char* body, int at0, int at1) -> double {
        return body[0] == 1 ? double(u64(body + 4 + at1)) : double(u32(body + 4 + at0));
    };
    MovieDurations d;
    const auto moov = child({file.constData(), file.constData() + file.size()}, "moov");
    const auto mvhd = child(moov, "mvhd");
    if (!mvhd.first)
        return d;
    const double movieScale = mvhd.first[0] == 1 ? u32(mvhd.first + 4 + 16) : u32(mvhd.first + 4 + 8);
    d.movie = field(mvhd.first, 12, 20) / movieScale;
    for (const auto& trak : boxes(moov.first, moov.second)) {
        const auto mdia = child(trak.second, "mdia");
        const auto hdlr = child(mdia, "hdlr");
        if (trak.first != "trak" || !hdlr.first || QByteArray(hdlr.first + 8, 4) != "vide")
            continue;
        d.track = field(child(trak.second, "tkhd").first, 16, 24) / movieScale;
        const char* mdhd = child(mdia, "mdhd").first;
        d.media = field(mdhd, 12, 20) / (mdhd[0] == 1 ? u32(mdhd + 4 + 16) : u32(mdhd + 4 + 8));
    }
    return d;
}

// The containers and codecs the recorder writes: 6 frames at 45 fps set to
// 12.5 (0.48 s). An MP4 or MOV track lasts as long as its movie (players
// and editors that take a track's length from its header showed or cut it
// at the old rate's length).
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
        if (!path.endsWith(".avi")) {
            const MovieDurations d = ReadDurations(bytes);
            EXPECT_NEAR(d.movie, 0.48, 0.001);
            EXPECT_NEAR(d.track, 0.48, 0.001);
            EXPECT_NEAR(d.media, 0.48, 0.001);
        }
        const int avih = bytes.indexOf("avih");
        if (path.endsWith(".avi")) {
            ASSERT_GT(avih, 0);
            quint32 frameMicroseconds = 0;
            std::memcpy(&frameMicroseconds, bytes.constData() + avih + 8, 4);
            EXPECT_EQ(80000u, frameMicroseconds);
        }
    }
}

// Frames that came minutes apart: the rate set is the exact fraction (an AVI
// at under 0.0005 frames a second was given the rate 0 / 1, which players
// call broken, and up to 0.01 one rounded to thousandths; an MP4 at 0.0008
// was refused). A rate whose frame time an AVI cannot hold (over 71
// minutes) is refused, the file as it was.
TEST(VideoRate, SlowRatesAreSetAsExactFractions)
{
    const struct
    {
        const char* name;
        const char* fourcc;
        double fps;
        const char* rate; // empty: refused
        const char* duration;
    } rows[] = {
        {"slow.avi", "", 0.0008, "1/1250", "7500.000000"},
        {"slower.avi", "", 0.0003, "3/10000", "20000.000000"},
        {"tooslow.avi", "", 0.0002, "", ""},
        {"slow.mp4", "mp4v", 0.0008, "1/1250", "7500.000000"},
        {"slower.mov", "mp4v", 0.0003, "3/10000", "20000.000000"},
        {"odd.mp4", "mp4v", 89000.0 / 1977.0, "89000/1977", "0.133"}, // the movie counts whole ms
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.name);
        const std::string f = row.fourcc;
        {
            mediacodecs::VideoSink sink;
            ASSERT_TRUE(sink.Open(path.toStdString(), cv::CAP_FFMPEG,
                                  f.empty() ? 0 : mediacodecs::FourCC(f[0], f[1], f[2], f[3]), 45.0, cv::Size(64, 48),
                                  false));
            for (int i = 0; i < 6; ++i)
                ASSERT_TRUE(sink.Write(cv::Mat(48, 64, CV_8UC1, cv::Scalar(40 * i))));
            ASSERT_TRUE(sink.Release());
        }
        const QByteArray before = FileBytes(path);
        if (!*row.rate) {
            EXPECT_FALSE(mediacodecs::SetVideoFrameRate(path.toStdString(), row.fps));
            EXPECT_EQ(before, FileBytes(path));
            continue;
        }
        ASSERT_TRUE(mediacodecs::SetVideoFrameRate(path.toStdString(), row.fps));
        const QString probe = Probe(path);
        EXPECT_TRUE(probe.contains("nb_read_frames=6")) << probe.toStdString();
        EXPECT_TRUE(probe.contains(QString("avg_frame_rate=") + row.rate)) << probe.toStdString();
        EXPECT_TRUE(probe.contains(QString("duration=") + row.duration)) << probe.toStdString();
        if (!path.endsWith(".avi")) {
            const MovieDurations d = ReadDurations(FileBytes(path));
            // The movie and the track within the movie's ms, the media exact.
            const double seconds = 6 / row.fps;
            EXPECT_NEAR(d.movie, seconds, 0.0005 + seconds * 1e-9);
            EXPECT_NEAR(d.track, seconds, 0.0005 + seconds * 1e-9);
            EXPECT_NEAR(d.media, seconds, seconds * 1e-9);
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
