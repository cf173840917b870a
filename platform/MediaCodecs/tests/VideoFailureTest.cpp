// Videos whose writing fails: the writer reports the failed frame, end or
// close (a file name that resolves to /dev/full, a file that may not grow
// past a limit set with setrlimit in a child run), and an AVI cut so is made
// readable with its whole frames, read back by ffprobe and ffmpeg.
#include "MediaCodecs.h"
#include "VideoMend.h"

#include "FileContents.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr double kFps = 10.0;

// Frame `i`: a grey ramp whose rows start at 3 i, with noise; the same in
// colour as BGR.
cv::Mat Frame(int i, bool colour)
{
    cv::Mat grey(kHeight, kWidth, CV_8UC1);
    for (int r = 0; r < kHeight; ++r)
        for (int c = 0; c < kWidth; ++c)
            grey.at<uchar>(r, c) = uchar((3 * i + r + c) % 256);
    // Noise that no encoder squeezes much.
    cv::Mat noise(kHeight, kWidth, CV_8UC1);
    cv::RNG(uint64_t(i + 1)).fill(noise, cv::RNG::UNIFORM, 0, 128);
    grey += noise;
    if (!colour)
        return grey;
    cv::Mat bgr;
    cv::Mat planes[] = {grey, 255 - grey, grey / 2};
    cv::merge(planes, 3, bgr);
    return bgr;
}

// The containers and codecs the recorder writes.
struct Kind
{
    const char* name;
    const char* fourcc; // empty: uncompressed
    bool colour;
    bool avi;
};
const Kind kKinds[] = {
    {"raw.avi", "", false, true},         {"rawcolour.avi", "", true, true}, {"mpeg4.avi", "mp4v", false, true},
    {"mjpeg.avi", "MJPG", true, true},    {"mpeg4.mp4", "mp4v", false, false},
    {"mpeg4.mov", "mp4v", true, false},   {"mpeg4.wma", "mp4v", false, false},
};

int FourCCOf(const Kind& kind)
{
    const std::string f = kind.fourcc;
    return f.empty() ? 0 : mediacodecs::FourCC(f[0], f[1], f[2], f[3]);
}

bool OpenSink(mediacodecs::VideoSink& sink, const QString& path, const Kind& kind)
{
    return sink.Open(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG, FourCCOf(kind), kFps,
                     cv::Size(kWidth, kHeight), kind.colour);
}

QString RunTool(const QString& program, const QStringList& arguments, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000))
        return program + " did not finish";
    if (out)
        *out = p.readAllStandardOutput();
    return QString::fromUtf8(p.readAllStandardError()).trimmed();
}

// What ffprobe finds of the video stream: the frames its header counts, the
// frames read, the rate and the duration.
QString Probe(const QString& path)
{
    QByteArray out;
    const QString errors =
        RunTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                        "stream=nb_frames,nb_read_frames,r_frame_rate,duration", "-of", "default=noprint_wrappers=1",
                        path},
            &out);
    return QString::fromUtf8(out).trimmed().replace('\n', ' ') + (errors.isEmpty() ? "" : " errors: " + errors);
}

// The grey frames ffmpeg decodes from `path`, one after the other.
QByteArray DecodedGrey(const QString& path)
{
    QByteArray out;
    RunTool("ffmpeg", {"-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "gray", "-"}, &out);
    return out;
}

// The key-frame flag of each packet of the video stream as ffprobe reads
// them ("KK_K...").
QString PacketFlags(const QString& path)
{
    QByteArray out;
    RunTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=flags", "-of", "csv=p=0", path},
        &out);
    QString flags;
    for (const QString& line : QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts))
        flags += line.startsWith('K') ? 'K' : '_';
    return flags;
}

// The child run of the test `name` with `marker` set to `folder`: its
// output, after it has passed.
QString RunChild(const char* name, const char* marker, const QString& folder)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(marker, folder);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    child.start(QFileInfo("/proc/self/exe").symLinkTarget(), {"--gtest_filter=" + suite + "." + name});
    EXPECT_TRUE(child.waitForFinished(240000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.right(3000).toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
    return out;
}

// Files may grow to `bytes` in this process from now on, or as far as they
// could at its start with RLIM_INFINITY (the signal that would end it
// ignored: the write fails with EFBIG instead).
void LimitFileSize(rlim_t bytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST(VideoFailure, AVideoToAFullDeviceFailsAtItsFirstFrame)
{
    QTemporaryDir dir;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const QString path = dir.filePath(kind.name);
        ASSERT_TRUE(QFile::link("/dev/full", path));
        mediacodecs::VideoSink sink;
        EXPECT_FALSE(OpenSink(sink, path, kind) && sink.Write(Frame(0, kind.colour)) && sink.Release());
        EXPECT_FALSE(sink.Write(Frame(1, kind.colour)));
        sink.Release();
        // Nothing to mend, and the device left alone.
        EXPECT_EQ(mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString()), 0);
        struct stat st;
        ASSERT_EQ(::stat("/dev/full", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}

// Files may grow to 40 KB in a child run: each kind of video fails part way
// (a frame, or an MP4's end), later frames fail too, and the close reports
// it. The AVI files keep their whole frames, their header counting them and
// an index listing them; the others are no file a player reads, and are
// left as they are.
TEST(VideoFailure, AVideoThatMayNotGrowFailsAndAnAviKeepsItsWholeFrames)
{
    constexpr int kLimit = 40 * 1024;
    const QByteArray child = qgetenv("VISTRAND_VIDEO_FSIZE_CHILD");
    if (child.isEmpty()) {
        QTemporaryDir dir;
        const QString out = RunChild("AVideoThatMayNotGrowFailsAndAnAviKeepsItsWholeFrames",
                                     "VISTRAND_VIDEO_FSIZE_CHILD", dir.path());
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(kind.name);
            const QString path = dir.filePath(kind.name);
            const int kept = out.section(QString("KEPT %1 ").arg(kind.name), 1).section('\n', 0, 0).toInt();
            const int written = out.section(QString("WRITTEN %1 ").arg(kind.name), 1).section('\n', 0, 0).toInt();
            EXPECT_GT(written, 0) << "the failure came part way";
            EXPECT_LE(QFileInfo(path).size(), kLimit);
            if (!kind.avi) {
                EXPECT_EQ(kept, 0);
                continue;
            }
            ASSERT_GT(kept, 0) << out.toStdString();
            EXPECT_LE(kept, written);
            const QString probe = Probe(path);
            EXPECT_TRUE(probe.contains(QString("nb_frames=%1 ").arg(kept))) << probe.toStdString();
            EXPECT_TRUE(probe.contains(QString("nb_read_frames=%1").arg(kept))) << probe.toStdString();
            EXPECT_TRUE(probe.contains("r_frame_rate=10/1")) << probe.toStdString();
            EXPECT_FALSE(probe.contains("errors:")) << probe.toStdString();
            if (QString(kind.fourcc).isEmpty() && !kind.colour) {
                // The pixels of the last frame kept, as written.
                const QByteArray grey = DecodedGrey(path);
                ASSERT_EQ(grey.size(), kept * kWidth * kHeight);
                const cv::Mat last(kHeight, kWidth, CV_8UC1,
                                   const_cast<char*>(grey.constData()) + (kept - 1) * kWidth * kHeight);
                EXPECT_EQ(cv::norm(last, Frame(kept - 1, false), cv::NORM_INF), 0.0);
            }
        }
        return;
    }
    const QDir dir(QString::fromLocal8Bit(child));
    LimitFileSize(kLimit);
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const QString path = dir.filePath(kind.name);
        mediacodecs::VideoSink sink;
        ASSERT_TRUE(OpenSink(sink, path, kind));
        int written = 0;
        while (written < 200 && sink.Write(Frame(written, kind.colour)))
            ++written;
        ASSERT_LT(written, 200) << "the limit was never met";
        EXPECT_FALSE(sink.Write(Frame(0, kind.colour))) << "a write after a failure";
        EXPECT_FALSE(sink.Release());
        const int kept = mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString());
        std::printf("WRITTEN %s %d\nKEPT %s %d\n", kind.name, written, kind.name, kept);
    }
    // A file whose frames all went in but whose end did not (the index the
    // AVI writer adds at its close): the frames stay, the last giving way
    // to the index where it has no room.
    LimitFileSize(RLIM_INFINITY);
    const QString path = dir.filePath("end.avi");
    mediacodecs::VideoSink sink;
    ASSERT_TRUE(OpenSink(sink, path, kKinds[0]));
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(sink.Write(Frame(i, false))) << i;
    LimitFileSize(rlim_t(QFileInfo(path).size()));
    EXPECT_FALSE(sink.Release());
    EXPECT_EQ(mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString()), 19);
}

// An AVI past its first gigabyte goes on in a second RIFF chunk ("AVIX",
// OpenDML), as a FAT32 stick's 4 GiB limit finds it: files may grow to
// 1 GiB and 30 MiB in a child run. The frames of the cut part are kept and
// listed in an index of their own, which the stream's super index names,
// and the OpenDML header counts all frames.
TEST(VideoFailure, AnAviCutPastItsFirstGigabyteKeepsTheFramesOfItsLastPart)
{
    constexpr qint64 kLimit = (qint64(1) << 30) + (qint64(30) << 20);
    const cv::Size size(2048, 2048);
    const QByteArray child = qgetenv("VISTRAND_VIDEO_GIGABYTE_CHILD");
    if (child.isEmpty()) {
        QTemporaryDir dir;
        const QString out = RunChild("AnAviCutPastItsFirstGigabyteKeepsTheFramesOfItsLastPart",
                                     "VISTRAND_VIDEO_GIGABYTE_CHILD", dir.path());
        const int kept = out.section("KEPT ", 1).section('\n', 0, 0).toInt();
        const int written = out.section("WRITTEN ", 1).section('\n', 0, 0).toInt();
        ASSERT_GT(kept, 256) << out.toStdString(); // past the first RIFF chunk
        EXPECT_LE(kept, written);
        const QString path = dir.filePath("big.avi");
        const QString probe = Probe(path);
        EXPECT_TRUE(probe.contains(QString("nb_frames=%1 ").arg(kept))) << probe.toStdString();
        EXPECT_TRUE(probe.contains(QString("nb_read_frames=%1").arg(kept))) << probe.toStdString();
        EXPECT_TRUE(probe.contains(QString("duration=%1").arg(kept / kFps, 0, 'f', 6))) << probe.toStdString();
        EXPECT_FALSE(probe.contains("errors:")) << probe.toStdString();
        // The stream's super index lists the index of each RIFF chunk, and
        // those of both hold all frames kept (as the OpenDML layout has it:
        // "indx" entries of 16 bytes after 24, each an offset, a size and a
        // count of frames; each pointing at an "ix00" chunk).
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(1 << 16);
        const int indx = head.indexOf("indx");
        ASSERT_GT(indx, 0);
        const auto le32 = [](const char* p) { return qFromLittleEndian<quint32>(p); };
        const quint32 entries = le32(head.constData() + indx + 12);
        EXPECT_EQ(entries, 2u);
        quint64 listed = 0;
        for (quint32 i = 0; i < entries && i < 8; ++i) {
            const char* e = head.constData() + indx + 8 + 24 + 16 * i;
            ASSERT_TRUE(file.seek(qint64(qFromLittleEndian<quint64>(e))));
            EXPECT_EQ(file.read(4), "ix00") << i;
            listed += le32(e + 12);
        }
        EXPECT_EQ(listed, quint64(kept));
        // The last frame kept, found through the index by a reader that seeks.
        QByteArray last;
        RunTool("ffmpeg", {"-v", "error", "-ss", QString::number((kept - 1) / kFps, 'f', 3), "-i", path, "-frames:v",
                       "1", "-f", "rawvideo", "-pix_fmt", "gray", "-"},
            &last);
        ASSERT_EQ(last.size(), size.area());
        EXPECT_EQ(uchar(last[0]), uchar(kept - 1));
        return;
    }
    LimitFileSize(rlim_t(kLimit));
    const QString path = QDir(QString::fromLocal8Bit(child)).filePath("big.avi");
    mediacodecs::VideoSink sink;
    ASSERT_TRUE(sink.Open(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG, 0, kFps, size, false));
    cv::Mat frame(size, CV_8UC1);
    int written = 0;
    while (written < 400 && sink.Write(frame.setTo(written % 256)))
        ++written;
    ASSERT_LT(written, 400) << "the limit was never met";
    EXPECT_FALSE(sink.Release());
    std::printf("WRITTEN %d\nKEPT %d\n", written, mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString()));
}

// A video whose writing ended part way, cut at several places: the frames
// before the cut that an index has room for are kept, and MPEG-4's frames
// keep their kinds (key frames every 12) in the index.
TEST(VideoFailure, ACutAviKeepsTheWholeFramesBeforeTheCut)
{
    QTemporaryDir dir;
    const Kind& raw = kKinds[0];
    const Kind& mpeg4 = kKinds[2];
    const QString whole = dir.filePath("whole.avi");
    const QString wholeMpeg4 = dir.filePath("whole-mpeg4.avi");
    for (const auto& [path, kind] : {std::make_pair(whole, raw), std::make_pair(wholeMpeg4, mpeg4)}) {
        mediacodecs::VideoSink sink;
        ASSERT_TRUE(OpenSink(sink, path, kind));
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(sink.Write(Frame(i, false)));
        ASSERT_TRUE(sink.Release());
    }
    const QByteArray bytes = FileBytes(whole);
    const int firstFrame = bytes.indexOf("movi") + 4;
    const int frameBytes = 8 + kWidth * kHeight;
    ASSERT_GT(firstFrame, 0);
    const QByteArray mpeg4Bytes = FileBytes(wholeMpeg4);
    const int idx1 = mpeg4Bytes.lastIndexOf("idx1");
    ASSERT_GT(idx1, 0);
    const struct
    {
        const char* name;
        QString source;
        QByteArray bytes;
        int kept;
    } rows[] = {
        // 100 bytes into the data of frame 5: room for the index of 5.
        {"in-data.avi", whole, bytes.left(firstFrame + 5 * frameBytes + 108), 5},
        // 4 bytes into the header of frame 5: frame 4 gives way.
        {"in-header.avi", whole, bytes.left(firstFrame + 5 * frameBytes + 4), 4},
        {"after-whole.avi", whole, bytes.left(firstFrame + 5 * frameBytes), 4},
        {"in-first.avi", whole, bytes.left(firstFrame + 100), 0},
        {"header-only.avi", whole, bytes.left(firstFrame), 0},
        // An MPEG-4 file cut in its index, which left room for a new one.
        {"mpeg4.avi", wholeMpeg4, mpeg4Bytes.left(idx1 + 8 + 16 * 20), 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.bytes);
        file.close();
        EXPECT_EQ(mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString()), row.kept);
        if (row.kept == 0)
            continue;
        const QString probe = Probe(path);
        EXPECT_TRUE(probe.contains(QString("nb_frames=%1 ").arg(row.kept))) << probe.toStdString();
        EXPECT_TRUE(probe.contains(QString("nb_read_frames=%1").arg(row.kept))) << probe.toStdString();
        EXPECT_TRUE(probe.contains(QString("duration=%1").arg(row.kept / kFps, 0, 'f', 6))) << probe.toStdString();
        EXPECT_FALSE(probe.contains("errors:")) << probe.toStdString();
        // The index, as a reader that seeks uses it: its key frames those of
        // the whole file's.
        const QString flags = PacketFlags(path);
        EXPECT_EQ(flags, PacketFlags(row.source).left(row.kept));
        EXPECT_EQ(flags.contains('_'), QString(row.name) == "mpeg4.avi") << flags.toStdString();
    }
    // Whole files, and files that are no AVI, as they were.
    for (const QString& path : {wholeMpeg4, dir.filePath("notes.avi")}) {
        if (!QFileInfo::exists(path)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("RIFF notes, not a video");
        }
        const QByteArray before = FileBytes(path);
        mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString());
        EXPECT_EQ(FileBytes(path), before) << path.toStdString();
    }
    EXPECT_EQ(mediacodecs::KeepWholeVideoFrames(QFile::encodeName(wholeMpeg4).toStdString()), 20);
}

} // namespace
