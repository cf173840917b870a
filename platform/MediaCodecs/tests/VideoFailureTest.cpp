// Videos whose writing fails: the writer reports the failed frame, end or
// close (a file name that resolves to /dev/full, a file that may not grow
// past a limit set with setrlimit in a child run), and an AVI or ASF file
// cut so is made readable with its whole frames, read back by ffprobe and
// ffmpeg (which refuse any error they meet) and a few lines of RIFF walking.
#include "MediaCodecs.h"
#include "VideoMend.h"

#include "FileContents.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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
    bool kept; // a cut file keeps its whole frames (AVI, ASF)
};
const Kind kKinds[] = {
    {"raw.avi", "", false, true},       {"rawcolour.avi", "", true, true}, {"mpeg4.avi", "mp4v", false, true},
    {"mjpeg.avi", "MJPG", true, true},  {"mpeg4.mp4", "mp4v", false, false},
    {"mpeg4.mov", "mp4v", true, false}, {"mpeg4.wma", "mp4v", false, true},
    {"mjpeg.wma", "MJPG", true, true},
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
// frames read, the rate and the duration; and each error it meets (it
// stops at the first).
QString Probe(const QString& path)
{
    QByteArray out;
    const QString errors =
        RunTool("ffprobe", {"-v", "error", "-err_detect", "explode", "-count_frames", "-select_streams", "v:0",
                            "-show_entries", "stream=nb_frames,nb_read_frames,r_frame_rate,duration", "-of",
                            "default=noprint_wrappers=1", path},
            &out);
    return QString::fromUtf8(out).trimmed().replace('\n', ' ') + (errors.isEmpty() ? "" : " errors: " + errors);
}

// The frames ffmpeg decodes from `path` in `pixels` ("gray", "bgr24"), one
// after the other.
QByteArray Decoded(const QString& path, const char* pixels = "gray")
{
    QByteArray out;
    RunTool("ffmpeg", {"-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", pixels, "-"}, &out);
    return out;
}

// A chunk of a RIFF file: its id, where it starts, its size and, for a
// list, its type.
struct Chunk
{
    QByteArray id;
    qint64 at = 0;
    quint32 size = 0;
    QByteArray type;
    qint64 End() const { return at + 8 + size + (size & 1); }
};

// The chunks between `from` and `to` (the file's end where negative), as a
// reader walking them finds them.
QList<Chunk> Chunks(QFile& file, qint64 from, qint64 to = -1)
{
    QList<Chunk> chunks;
    if (to < 0)
        to = file.size();
    while (from + 8 <= to && file.seek(from)) {
        const QByteArray head = file.read(12);
        if (head.size() < 8)
            break;
        Chunk c{head.left(4), from, qFromLittleEndian<quint32>(head.constData() + 4), {}};
        if ((c.id == "RIFF" || c.id == "LIST") && head.size() == 12)
            c.type = head.mid(8, 4);
        chunks << c;
        from = c.End();
    }
    return chunks;
}

Chunk Find(const QList<Chunk>& chunks, const QByteArray& id, const QByteArray& type = {})
{
    for (const Chunk& c : chunks)
        if (c.id == id && c.type == type)
            return c;
    return {};
}

// The main header's count of frames ("avih" dwTotalFrames): those of the
// first RIFF chunk.
quint32 MainHeaderFrames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const Chunk hdrl = Find(Chunks(file, 12), "LIST", "hdrl");
    const Chunk avih = Find(Chunks(file, hdrl.at + 12, hdrl.End()), "avih");
    if (!avih.at || !file.seek(avih.at + 8 + 16))
        return 0;
    return qFromLittleEndian<quint32>(file.read(4).constData());
}

// The key-frame flag of each packet of the video stream as the file's
// index gives them ("KK_K..."; ffprobe without its parsers, which would
// find them in the frames themselves).
QString PacketFlags(const QString& path)
{
    QByteArray out;
    RunTool("ffprobe", {"-v", "error", "-fflags", "+noparse", "-select_streams", "v:0", "-show_entries",
                        "packet=flags", "-of", "csv=p=0", path},
            &out);
    QString flags;
    for (const QString& line : QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts))
        flags += line.startsWith('K') ? 'K' : '_';
    return flags;
}

// The child run of the test `name` with `marker` set to `folder` (and
// VISTRAND_VIDEO_LIMIT to `limit`, where given): its output, after it has
// passed.
QString RunChild(const char* name, const char* marker, const QString& folder, qint64 limit = 0)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(marker, folder);
    if (limit > 0)
        env.insert("VISTRAND_VIDEO_LIMIT", QString::number(limit));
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
// it. The AVI and ASF files keep their whole frames, their header counting
// them (an AVI's index listing them); the others are no file a player
// reads, and are left as they are.
TEST(VideoFailure, AVideoThatMayNotGrowFailsAndAnAviOrAsfKeepsItsWholeFrames)
{
    constexpr int kLimit = 40 * 1024;
    const QByteArray child = qgetenv("VISTRAND_VIDEO_FSIZE_CHILD");
    if (child.isEmpty()) {
        QTemporaryDir dir;
        const QString out = RunChild("AVideoThatMayNotGrowFailsAndAnAviOrAsfKeepsItsWholeFrames",
                                     "VISTRAND_VIDEO_FSIZE_CHILD", dir.path());
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(kind.name);
            const QString path = dir.filePath(kind.name);
            const int kept = out.section(QString("KEPT %1 ").arg(kind.name), 1).section('\n', 0, 0).toInt();
            const int written = out.section(QString("WRITTEN %1 ").arg(kind.name), 1).section('\n', 0, 0).toInt();
            EXPECT_GT(written, 0) << "the failure came part way";
            EXPECT_LE(QFileInfo(path).size(), kLimit);
            if (!kind.kept) {
                EXPECT_EQ(kept, 0);
                continue;
            }
            ASSERT_GT(kept, 0) << out.toStdString();
            EXPECT_LE(kept, written);
            const QString probe = Probe(path);
            // An ASF file counts no frames in its header, only its time.
            if (QString(kind.name).endsWith(".avi"))
                EXPECT_TRUE(probe.contains(QString("nb_frames=%1 ").arg(kept))) << probe.toStdString();
            else
                EXPECT_TRUE(probe.contains(QString("duration=%1").arg(kept / kFps, 0, 'f', 6)))
                    << probe.toStdString();
            EXPECT_TRUE(probe.contains(QString("nb_read_frames=%1").arg(kept))) << probe.toStdString();
            EXPECT_TRUE(probe.contains("r_frame_rate=10/1")) << probe.toStdString();
            EXPECT_FALSE(probe.contains("errors:")) << probe.toStdString();
            if (QString(kind.fourcc).isEmpty() && !kind.colour) {
                // The pixels of the last frame kept, as written.
                const QByteArray grey = Decoded(path);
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
// OpenDML), as a FAT32 stick's 4 GiB limit finds it. Files may grow to a
// limit in a child run: 1 GiB and 30 MiB, then, where that file put its
// parts, 20 bytes after the first frame of the second chunk and 1600 bytes
// into the first chunk's "idx1". Each keeps the frames its indexes can
// list: those of the cut part in an index of their own, which the
// stream's super index names, the OpenDML header counting all frames; the
// first chunk alone where the second has no room for its index (it kept
// nothing); the first chunk's frames listed in its "idx1" where that was
// cut, the super index (which named an index the mend wrote over) gone.
// The main header counts the frames of the first chunk.
TEST(VideoFailure, AnAviCutAroundItsFirstGigabyteKeepsTheFramesItsIndexesList)
{
    const cv::Size size(2048, 2048);
    const QByteArray child = qgetenv("VISTRAND_VIDEO_GIGABYTE_CHILD");
    if (child.isEmpty()) {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.avi");
        const auto le32 = [](const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
        qint64 secondFirstFrameEnd = 0, firstIdx1 = 0;
        quint32 firstPartFrames = 0;
        for (const char* row : {"last-part", "after-first-frame", "in-idx1"}) {
            SCOPED_TRACE(row);
            const qint64 limit = QByteArray(row) == "last-part"         ? (qint64(1) << 30) + (qint64(30) << 20)
                                 : QByteArray(row) == "after-first-frame" ? secondFirstFrameEnd + 20
                                                                         : firstIdx1 + 1600;
            ASSERT_GT(limit, qint64(1) << 30);
            const QString out = RunChild("AnAviCutAroundItsFirstGigabyteKeepsTheFramesItsIndexesList",
                                         "VISTRAND_VIDEO_GIGABYTE_CHILD", dir.path(), limit);
            const int kept = out.section("KEPT ", 1).section('\n', 0, 0).toInt();
            const int written = out.section("WRITTEN ", 1).section('\n', 0, 0).toInt();
            ASSERT_GT(kept, 0) << out.toStdString();
            EXPECT_LE(kept, written);
            const QString probe = Probe(path);
            EXPECT_TRUE(probe.contains(QString("nb_frames=%1 ").arg(kept))) << probe.toStdString();
            EXPECT_TRUE(probe.contains(QString("nb_read_frames=%1").arg(kept))) << probe.toStdString();
            EXPECT_TRUE(probe.contains(QString("duration=%1").arg(kept / kFps, 0, 'f', 6))) << probe.toStdString();
            EXPECT_FALSE(probe.contains("errors:")) << probe.toStdString();
            // The parts, and the stream's super index: entries of 16 bytes
            // after 24, each the offset, size and frame count of an index
            // ("ix00") of one part.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QList<Chunk> riffs = Chunks(file, 0);
            const QList<Chunk> first = Chunks(file, 12, riffs.value(0).End());
            const Chunk strl = Find(Chunks(file, Find(first, "LIST", "hdrl").at + 12), "LIST", "strl");
            const QList<Chunk> stream = Chunks(file, strl.at + 12, strl.End());
            const Chunk indx = Find(stream, "indx");
            QByteArray super;
            if (indx.at && file.seek(indx.at))
                super = file.read(8 + indx.size);
            const quint32 entries = super.isEmpty() ? 0 : le32(super, 12);
            quint64 listed = 0;
            for (quint32 i = 0; i < entries && i < 8; ++i) {
                const int e = 8 + 24 + 16 * int(i);
                ASSERT_TRUE(file.seek(qint64(qFromLittleEndian<quint64>(super.constData() + e))));
                EXPECT_EQ(file.read(4), "ix00") << i;
                listed += le32(super, e + 12);
            }
            if (QByteArray(row) == "last-part") {
                ASSERT_GT(kept, 256) << "past the first RIFF chunk";
                ASSERT_EQ(riffs.size(), 2);
                EXPECT_EQ(entries, 2u);
                EXPECT_EQ(listed, quint64(kept));
                firstPartFrames = le32(super, 8 + 24 + 12);
                // Where the parts are, for the next rows.
                const QList<Chunk> second = Chunks(file, riffs[1].at + 12, riffs[1].End());
                const QList<Chunk> frames = Chunks(file, Find(second, "LIST", "movi").at + 12);
                secondFirstFrameEnd = frames.value(0).at + 8 + frames.value(0).size;
                firstIdx1 = Find(first, "idx1").at;
                // The last frame kept, found through the index by a reader
                // that seeks.
                QByteArray last;
                RunTool("ffmpeg", {"-v", "error", "-ss", QString::number((kept - 1) / kFps, 'f', 3), "-i", path,
                                   "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", "-"},
                        &last);
                ASSERT_EQ(last.size(), size.area());
                EXPECT_EQ(uchar(last[0]), uchar(kept - 1));
            } else if (QByteArray(row) == "after-first-frame") {
                EXPECT_EQ(kept, int(firstPartFrames));
                EXPECT_EQ(riffs.size(), 1);
                EXPECT_EQ(entries, 1u);
                EXPECT_EQ(listed, quint64(kept));
            } else {
                EXPECT_GE(kept, int(firstPartFrames) - 1) << "no more than a frame gives way to the index";
                EXPECT_EQ(riffs.size(), 1);
                EXPECT_EQ(entries, 0u);
            }
            EXPECT_EQ(MainHeaderFrames(path), std::min<quint32>(quint32(kept), firstPartFrames));
            file.close();
            ASSERT_TRUE(QFile::remove(path));
        }
        return;
    }
    LimitFileSize(rlim_t(qgetenv("VISTRAND_VIDEO_LIMIT").toLongLong()));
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

// The whole file of `kind` with 20 frames at `path`.
::testing::AssertionResult WriteWhole(const QString& path, const Kind& kind)
{
    mediacodecs::VideoSink sink;
    if (!OpenSink(sink, path, kind))
        return ::testing::AssertionFailure() << "cannot open " << kind.name;
    for (int i = 0; i < 20; ++i)
        if (!sink.Write(Frame(i, kind.colour)))
            return ::testing::AssertionFailure() << "frame " << i;
    if (!sink.Release())
        return ::testing::AssertionFailure() << "its end";
    return ::testing::AssertionSuccess();
}

// The frame chunks of an AVI file's (first) movi list.
QList<Chunk> FrameChunks(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Chunk movi = Find(Chunks(file, 12), "LIST", "movi");
    return movi.at ? Chunks(file, movi.at + 12, movi.End()) : QList<Chunk>();
}

// A video whose writing ended part way, cut at several places: the frames
// before the cut that an index has room for are kept, the main header
// counting them, and the index follows the frames' list where a reader
// walking the chunks finds it (after the pad byte of a last frame of odd
// size). Each frame kept decodes as the whole file's, and MPEG-4's frames
// keep their kinds (key frame or not) in the index.
TEST(VideoFailure, ACutAviKeepsTheWholeFramesBeforeTheCut)
{
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.avi");
    const QString wholeMpeg4 = dir.filePath("whole-mpeg4.avi");
    const QString wholeMjpeg = dir.filePath("whole-mjpeg.avi");
    ASSERT_TRUE(WriteWhole(whole, kKinds[0]));
    ASSERT_TRUE(WriteWhole(wholeMpeg4, kKinds[2]));
    ASSERT_TRUE(WriteWhole(wholeMjpeg, kKinds[3]));
    const QByteArray bytes = FileBytes(whole);
    const int firstFrame = bytes.indexOf("movi") + 4;
    const int frameBytes = 8 + kWidth * kHeight;
    ASSERT_GT(firstFrame, 0);
    const QByteArray mpeg4Bytes = FileBytes(wholeMpeg4);
    const QList<Chunk> mpeg4Frames = FrameChunks(wholeMpeg4);
    ASSERT_EQ(mpeg4Frames.size(), 20);
    const int idx1 = mpeg4Bytes.lastIndexOf("idx1");
    ASSERT_EQ(idx1, mpeg4Frames.last().End());
    // A Motion JPEG frame of odd size, and room for the index of the frames
    // up to it in the next one.
    const QByteArray mjpegBytes = FileBytes(wholeMjpeg);
    const QList<Chunk> mjpegFrames = FrameChunks(wholeMjpeg);
    ASSERT_EQ(mjpegFrames.size(), 20);
    int odd = 1;
    while (odd < 18 && (mjpegFrames[odd].size % 2 == 0 || mjpegFrames[odd + 1].size < 16u * (odd + 1) + 100))
        ++odd;
    ASSERT_LT(odd, 18) << "no frame of odd size";
    ASSERT_GT(mpeg4Frames[13].size, 16u * 13 + 100);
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
        // MPEG-4 cut in the data of frame 13, where its index has room,
        // and in its index, to which the last frame gives way.
        {"mpeg4-in-data.avi", wholeMpeg4, mpeg4Bytes.left(int(mpeg4Frames[13].at) + 8 + 16 * 13 + 100), 13},
        {"mpeg4-in-index.avi", wholeMpeg4, mpeg4Bytes.left(idx1 + 8 + 16 * 10 + 4), 19},
        // Motion JPEG cut after a frame of odd size, in the next one.
        {"mjpeg-odd.avi", wholeMjpeg, mjpegBytes.left(int(mjpegFrames[odd + 1].at) + 8 + 16 * (odd + 1) + 20),
         odd + 1},
    };
    // What ffmpeg reads of the whole files.
    QMap<QString, QByteArray> wholeFrames;
    QMap<QString, QString> wholeFlags;
    for (const QString& path : {whole, wholeMpeg4, wholeMjpeg}) {
        wholeFrames[path] = Decoded(path, "bgr24");
        wholeFlags[path] = PacketFlags(path);
    }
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
        EXPECT_EQ(MainHeaderFrames(path), quint32(row.kept));
        // "idx1" right after the list of frames, at an even offset.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<Chunk> top = Chunks(file, 12);
        const Chunk movi = Find(top, "LIST", "movi");
        EXPECT_EQ(movi.size % 2, 0u);
        EXPECT_EQ(Find(top, "idx1").at, movi.at + 8 + movi.size);
        EXPECT_EQ(FrameChunks(path).size(), row.kept);
        // The frames kept as the whole file's.
        const int decodedBytes = kWidth * kHeight * 3;
        const QByteArray decoded = Decoded(path, "bgr24");
        EXPECT_EQ(decoded.size(), row.kept * decodedBytes);
        EXPECT_TRUE(decoded == wholeFrames[row.source].left(row.kept * decodedBytes));
        // The index, as a reader that seeks uses it: its key frames those of
        // the whole file's.
        const QString flags = PacketFlags(path);
        EXPECT_EQ(flags.toStdString(), wholeFlags[row.source].left(row.kept).toStdString());
        EXPECT_EQ(flags.contains('_'), row.source == wholeMpeg4) << flags.toStdString();
    }
    // Whole files, files that are no video, and the first bytes of one
    // (short of a RIFF chunk's header) as they were.
    const QString wholeAsf = dir.filePath("whole.wma");
    ASSERT_TRUE(WriteWhole(wholeAsf, kKinds[6]));
    QStringList unchanged{wholeMpeg4, wholeAsf, dir.filePath("notes.avi")};
    for (int length = 1; length < 12; ++length)
        unchanged << dir.filePath(QString("short-%1.avi").arg(length));
    for (const QString& path : unchanged) {
        if (!QFileInfo::exists(path)) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const int length = QFileInfo(path).baseName().section('-', 1).toInt();
            file.write(length > 0 ? bytes.left(length) : QByteArray("RIFF notes, not a video"));
        }
        const QByteArray before = FileBytes(path);
        EXPECT_EQ(mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString()),
                  path == wholeMpeg4 || path == wholeAsf ? 20 : 0)
            << path.toStdString();
        EXPECT_EQ(FileBytes(path), before) << path.toStdString();
    }
}

// An ASF file whose writing ended part way, cut at several places: the
// frames that end in its whole packets are kept, without the pieces of the
// frame after them, its header saying the size and duration of what it
// holds, and each decodes as the whole file's. A cut in its header or in
// its first packet keeps nothing and leaves it as it was.
TEST(VideoFailure, ACutAsfKeepsTheFramesOfItsWholePackets)
{
    QTemporaryDir dir;
    for (const Kind& kind : {kKinds[6], kKinds[7]}) {
        SCOPED_TRACE(kind.name);
        const QString whole = dir.filePath(QString("whole-") + kind.name);
        ASSERT_TRUE(WriteWhole(whole, kind));
        const QByteArray bytes = FileBytes(whole);
        // The data object: its id, size, file id, packet count, 2 bytes.
        const int data = bytes.indexOf(QByteArray::fromHex("3626b2758e66cf11a6d900aa0062ce6c"));
        ASSERT_GT(data, 0);
        const int firstPacket = data + 50;
        const struct
        {
            const char* name;
            int length;
            bool some; // frames kept
        } rows[] = {
            {"in-header", 100, false},
            {"in-first-packet", firstPacket + 100, false},
            {"half-way", (firstPacket + bytes.size()) / 2, true},
            // In the index after the data: every frame is whole.
            {"in-index", bytes.size() - 10, true},
        };
        const int decodedBytes = kWidth * kHeight * 3;
        const QByteArray wholeFrames = Decoded(whole, "bgr24");
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            const QString path = dir.filePath(QString(row.name) + "-" + kind.name);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes.left(row.length));
            file.close();
            const int kept = mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString());
            if (!row.some) {
                EXPECT_EQ(kept, 0);
                EXPECT_EQ(FileBytes(path), bytes.left(row.length));
                continue;
            }
            ASSERT_GT(kept, 0);
            if (QByteArray(row.name) == "in-index")
                EXPECT_EQ(kept, 20);
            else
                EXPECT_LT(kept, 20);
            EXPECT_LE(QFileInfo(path).size(), row.length);
            const QString probe = Probe(path);
            EXPECT_TRUE(probe.contains(QString("nb_read_frames=%1").arg(kept))) << probe.toStdString();
            EXPECT_TRUE(probe.contains(QString("duration=%1").arg(kept / kFps, 0, 'f', 6))) << probe.toStdString();
            EXPECT_FALSE(probe.contains("errors:")) << probe.toStdString();
            const QByteArray decoded = Decoded(path, "bgr24");
            EXPECT_EQ(decoded.size(), kept * decodedBytes);
            EXPECT_TRUE(decoded == wholeFrames.left(kept * decodedBytes));
            // Mended once, whole from then on.
            const QByteArray mended = FileBytes(path);
            EXPECT_EQ(mediacodecs::KeepWholeVideoFrames(QFile::encodeName(path).toStdString()), kept);
            EXPECT_TRUE(FileBytes(path) == mended);
        }
    }
}

} // namespace
