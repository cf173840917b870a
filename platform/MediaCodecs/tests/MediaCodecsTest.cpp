// Files read and written through the codec module, and the module staying
// out of programs that never touch such a file.
#include "MediaCodecs.h"

#include "MappedLibrary.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string TempPath(const std::string& name)
{
    static QTemporaryDir dir;
    return dir.path().toStdString() + "/" + name;
}

// Defined first: when the whole program runs in one process it still starts
// without the codecs.
TEST(CodecFiles, CodecLibrariesLoadOnlyWithTheFirstFile)
{
    EXPECT_FALSE(IsLibraryMapped("libopencv_imgcodecs"));
    EXPECT_FALSE(IsLibraryMapped("libopencv_videoio"));
    EXPECT_TRUE(mediacodecs::ReadImage(TempPath("absent.png"), -1).empty());
    EXPECT_TRUE(IsLibraryMapped("libopencv_imgcodecs"));
    EXPECT_EQ(mediacodecs::LoadError(), "");
}

TEST(CodecFiles, ImagesComeBackWithTheirDepthAndSamples)
{
    cv::Mat grey16(7, 5, CV_16UC1);
    cv::randu(grey16, 0, 65535);
    cv::Mat colour8(6, 9, CV_8UC3);
    cv::randu(colour8, 0, 255);
    const struct {
        const char* name;
        cv::Mat image;
        std::vector<int> params;
    } cases[] = {
        {"grey16.png", grey16, {}},
        {"grey16.tif", grey16, {cv::IMWRITE_TIFF_COMPRESSION, 1}},
        {"colour8.png", colour8, {}},
        {"colour8.bmp", colour8, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(mediacodecs::WriteImage(TempPath(c.name), c.image, c.params));
        const cv::Mat back = mediacodecs::ReadImage(TempPath(c.name), cv::IMREAD_UNCHANGED);
        ASSERT_EQ(back.type(), c.image.type());
        EXPECT_EQ(cv::norm(back, c.image, cv::NORM_INF), 0.0);
    }
}

TEST(CodecFiles, FailuresAreReportedNotThrown)
{
    const std::string garbage = TempPath("garbage.png");
    std::ofstream(garbage) << "not an image";
    EXPECT_TRUE(mediacodecs::ReadImage(garbage, cv::IMREAD_UNCHANGED).empty());
    // An unknown suffix makes OpenCV throw; the module turns it into false.
    EXPECT_FALSE(mediacodecs::WriteImage(TempPath("image.unknownsuffix"), cv::Mat(4, 4, CV_8UC1, cv::Scalar(1))));
    EXPECT_FALSE(mediacodecs::WriteImage(TempPath("no/such/folder/x.png"), cv::Mat(4, 4, CV_8UC1, cv::Scalar(1))));

    mediacodecs::VideoSource source;
    EXPECT_FALSE(source.Open(TempPath("absent.avi")));
    cv::Mat frame(2, 2, CV_8UC1);
    EXPECT_FALSE(source.Read(frame));
    EXPECT_TRUE(frame.empty());
    EXPECT_EQ(source.Get(cv::CAP_PROP_FRAME_COUNT), 0.0);
}

TEST(CodecFiles, AVideoWrittenIsReadBackFrameByFrame)
{
    EXPECT_EQ(mediacodecs::FourCC('M', 'J', 'P', 'G'), 0x47504A4D);
    const std::string path = TempPath("clip.avi");
    mediacodecs::VideoSink sink;
    ASSERT_TRUE(sink.Open(path, mediacodecs::FourCC('M', 'J', 'P', 'G'), 10.0, cv::Size(64, 48), true));
    for (int i = 0; i < 5; ++i)
        sink.Write(cv::Mat(48, 64, CV_8UC3, cv::Scalar(40 * i, 100, 200)));
    sink.Release();
    EXPECT_FALSE(sink.IsOpened());

    mediacodecs::VideoSource source;
    ASSERT_TRUE(source.Open(path));
    EXPECT_EQ(source.Get(cv::CAP_PROP_FRAME_WIDTH), 64.0);
    int frames = 0;
    cv::Mat frame;
    while (frames < 10 && source.Read(frame)) {
        EXPECT_NEAR(frame.at<cv::Vec3b>(10, 10)[0], 40 * frames, 4);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
}

// An uncompressed grey AVI holds its rows top row first, as OpenCV writes
// it ("Y800"): read back by ffmpeg, a ramp whose row r holds 5 r.
TEST(CodecFiles, AnUncompressedGreyAviHoldsItsTopRowFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ramp.avi");
    cv::Mat ramp(48, 64, CV_8UC1);
    for (int r = 0; r < ramp.rows; ++r)
        ramp.row(r).setTo(5 * r);
    mediacodecs::VideoSink sink;
    ASSERT_TRUE(sink.Open(path.toStdString(), cv::CAP_FFMPEG, 0, 10.0, ramp.size(), false));
    ASSERT_TRUE(sink.Write(ramp));
    ASSERT_TRUE(sink.Release());
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_tag_string,pix_fmt", "-of",
                            "default=noprint_wrappers=1", path});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString stream = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(stream.contains("codec_tag_string=Y800\n") && stream.contains("pix_fmt=gray\n")) << stream.toStdString();
    QProcess decode;
    decode.start("ffmpeg", {"-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    ASSERT_TRUE(decode.waitForFinished(60000));
    QByteArray pixels = decode.readAllStandardOutput();
    ASSERT_EQ(pixels.size(), 64 * 48);
    EXPECT_EQ(uchar(pixels[0]), 0);
    EXPECT_EQ(uchar(pixels[47 * 64]), 235);
    EXPECT_EQ(cv::norm(cv::Mat(48, 64, CV_8UC1, pixels.data()), ramp, cv::NORM_INF), 0.0);
}

// Colour and converted frames keep their rows and colours: a frame whose top
// half is pure red and bottom half pure blue (white and black in grey),
// through the uncompressed colour writer (YUV 4:2:0, "I420"), MPEG-4 and
// Motion JPEG, decoded by ffmpeg: a pixel of the top half is red (white), one
// of the bottom half blue (black), within what 4:2:0 and the codec change.
TEST(CodecFiles, ColourAndConvertedVideosHoldTheirTopRowFirstInTheirColours)
{
    const struct
    {
        const char* name;
        char fourcc[5]; // empty: uncompressed
        bool colour;
    } rows[] = {
        {"i420.avi", "", true},   {"mpeg4.avi", "mp4v", true},  {"mjpeg.avi", "MJPG", true},
        {"mpeg4.mp4", "mp4v", true}, {"grey-mpeg4.avi", "mp4v", false}, {"grey-mjpeg.avi", "MJPG", false},
    };
    QTemporaryDir dir;
    const cv::Size size(64, 48);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        cv::Mat frame(size, row.colour ? CV_8UC3 : CV_8UC1);
        frame.rowRange(0, 24).setTo(row.colour ? cv::Scalar(0, 0, 255) : cv::Scalar(255));
        frame.rowRange(24, 48).setTo(row.colour ? cv::Scalar(255, 0, 0) : cv::Scalar(0));
        const QString path = dir.filePath(row.name);
        const std::string f = row.fourcc;
        mediacodecs::VideoSink sink;
        ASSERT_TRUE(sink.Open(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG,
                              f.empty() ? 0 : mediacodecs::FourCC(f[0], f[1], f[2], f[3]), 10.0, size, row.colour));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(sink.Write(frame));
        ASSERT_TRUE(sink.Release());
        QProcess decode;
        decode.start("ffmpeg", {"-v", "error", "-i", path, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "bgr24", "-"});
        ASSERT_TRUE(decode.waitForFinished(60000));
        QByteArray pixels = decode.readAllStandardOutput();
        ASSERT_EQ(pixels.size(), size.area() * 3) << decode.readAllStandardError().toStdString();
        const cv::Mat back(size, CV_8UC3, pixels.data());
        const cv::Vec3b expected[] = {frame.channels() == 3 ? frame.at<cv::Vec3b>(4, 32)
                                                           : cv::Vec3b::all(frame.at<uchar>(4, 32)),
                                      frame.channels() == 3 ? frame.at<cv::Vec3b>(43, 32)
                                                           : cv::Vec3b::all(frame.at<uchar>(43, 32))};
        for (int i = 0; i < 2; ++i) {
            const cv::Vec3b got = back.at<cv::Vec3b>(i == 0 ? 4 : 43, 32);
            EXPECT_LE(cv::norm(cv::Vec3i(got) - cv::Vec3i(expected[i]), cv::NORM_INF), 40.0)
                << (i == 0 ? "top " : "bottom ") << cv::Vec3i(got);
        }
    }
}

// The codec module loads on a thread of its own when asked, before anything
// needs it (the program asks at its start: its first record found it
// unloaded and loaded it on the GUI thread).
TEST(CodecModule, LoadsInTheBackgroundWithoutACodecCall)
{
    ASSERT_FALSE(IsLibraryMapped("libopencv_videoio"));
    mediacodecs::LoadInBackground();
    for (int i = 0; i < 1200 && !IsLibraryMapped("libopencv_videoio"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(IsLibraryMapped("libopencv_videoio"));
    mediacodecs::LoadInBackground(); // once only
    EXPECT_EQ(mediacodecs::LoadError(), "");
}

TEST(CodecFiles, FirstUseFromSeveralThreadsLoadsTheModuleOnce)
{
    std::vector<std::thread> threads;
    std::vector<int> ok(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &ok] {
            const std::string own = TempPath("thread" + std::to_string(t) + ".png");
            ok[t] = mediacodecs::WriteImage(own, cv::Mat(3, 3, CV_8UC1, cv::Scalar(t))) &&
                    mediacodecs::ReadImage(own, cv::IMREAD_UNCHANGED).at<uchar>(1, 1) == t;
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(ok, std::vector<int>(4, 1));
}

}  // namespace
