// Image files, video recording, profiles, correction data and firmware update.
#include "SimFixture.h"

#include "MappedLibrary.h"
#include "MediaCodecs.h"
#include "TiffWriter.h"
#include "WithoutCodecModule.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/resource.h>

using namespace hlcamtest;
namespace fs = std::filesystem;

namespace {

class Files : public SimSdk {
protected:
    void GrabOne(int index, HLCAM_FRAME& f)
    {
        cam_ = Open(index);
        buf_ = MakeBuffer(320 * 256 * 3 * 2);
        Attach(cam_, buf_);
        ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam_, 0));
        ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
        ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam_));
    }
    // Runs Debian's Python with tifffile on a TIFF and returns "H W DTYPE SUM".
    static std::string DescribeTiff(const fs::path& path)
    {
        const std::string cmd = "/usr/bin/python3 -c \"import sys, tifffile; a = tifffile.imread(sys.argv[1]); "
                                "print(a.shape[0], a.shape[1], a.dtype, int(a.astype('int64').sum()))\" '" +
                                path.string() + "' 2>&1";
        std::string out;
        if (FILE* p = ::popen(cmd.c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, p))
                out += line;
            ::pclose(p);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        return out;
    }
    HLCAM cam_{0, nullptr};
    std::vector<unsigned char> buf_;
};

} // namespace

TEST_F(Files, SavesFramesAsImagesThatOtherReadersAccept)
{
    HLCAM_FRAME f;
    GrabOne(kMono, f);
    const std::string base = (folder_ / "shot").string();
    HLCAM_FILE_ATTR tif{HLCAM_FILE_TIFF, base.c_str(), &f};
    ASSERT_EQ(HLCAM_OK, HLCAM_File_SaveImage(&cam_, &tif));
    const cv::Mat px = Pixels(f);
    const long long sum = static_cast<long long>(cv::sum(px)[0]);
    EXPECT_EQ("256 256 uint16 " + std::to_string(sum), DescribeTiff(base + ".tif"));
    HLCAM_FILE_ATTR jpg{HLCAM_FILE_JPEG, base.c_str(), &f};
    ASSERT_EQ(HLCAM_OK, HLCAM_File_SaveImage(&cam_, &jpg));
    const cv::Mat j = mediacodecs::ReadImage(base + ".jpg", cv::IMREAD_UNCHANGED);
    EXPECT_EQ(CV_8UC1, j.type());
    EXPECT_EQ(256, j.cols);
    HLCAM_FILE_ATTR png{HLCAM_FILE_PNG, base.c_str(), &f};
    ASSERT_EQ(HLCAM_OK, HLCAM_File_SaveImage(&cam_, &png));
    EXPECT_EQ(0, cv::norm(px, mediacodecs::ReadImage(base + ".png", cv::IMREAD_UNCHANGED), cv::NORM_INF));

    HLCAM_FILE_ATTR odd{3, base.c_str(), &f};
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_File_SaveImage(&cam_, &odd));
    const std::string nowhere = (folder_ / "missing" / "dir" / "shot").string();
    HLCAM_FILE_ATTR bad{HLCAM_FILE_PNG, nowhere.c_str(), &f};
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_File_SaveImage(&cam_, &bad));
    HLCAM_FRAME broken = f;
    broken.nElemBytes = 3;
    HLCAM_FILE_ATTR wrong{HLCAM_FILE_PNG, base.c_str(), &broken};
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_File_SaveImage(&cam_, &wrong));
}

TEST_F(Files, TiffFilesKeepTheLayoutOfOpenCvsEncoder)
{
    // Files written in one call are byte for byte those OpenCV's encoder
    // (libtiff) writes: strips of about 8 KB or of one row, several strips or
    // one, byte counts that need 32 bits, colour as red-green-blue, a frame
    // with gaps between its rows, and an odd sample count before the
    // directory.
    const struct
    {
        int width, height, type;
    } cases[] = {{2048, 2048, CV_16UC1}, {1, 1, CV_8UC1},    {2, 2, CV_8UC3},     {4097, 2, CV_8UC1},
                 {4097, 5, CV_8UC1},     {40000, 3, CV_8UC1}, {65535, 1, CV_8UC1}, {30000, 3, CV_16UC1},
                 {3000, 5, CV_8UC3},     {33, 7, CV_16UC3},  {8193, 3, CV_8UC1},  {1, 65535, CV_8UC1}};
    auto bytes = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(f), {});
    };
    cv::RNG rng(5);
    cv::Mat wide(40, 300, CV_16UC1);
    rng.fill(wide, cv::RNG::UNIFORM, 0, 65536);
    std::vector<cv::Mat> images = {wide(cv::Rect(7, 3, 101, 30))};
    for (const auto& c : cases) {
        images.emplace_back(c.height, c.width, c.type);
        rng.fill(images.back(), cv::RNG::UNIFORM, 0, 65536);
    }
    for (const cv::Mat& m : images) {
        ASSERT_TRUE(hlcam::tiff::Covered(m)) << m.cols << "x" << m.rows;
        const fs::path ours = folder_ / "ours.tif", theirs = folder_ / "theirs.tif";
        ASSERT_TRUE(hlcam::tiff::WriteUncompressed(ours.string(), m));
        ASSERT_TRUE(mediacodecs::WriteImage(theirs.string(), m, {cv::IMWRITE_TIFF_COMPRESSION, 1}));
        EXPECT_EQ(bytes(ours), bytes(theirs)) << m.cols << "x" << m.rows << " type " << m.type();
    }
    // Beyond the layouts covered here OpenCV's encoder writes the file.
    EXPECT_FALSE(hlcam::tiff::Covered(cv::Mat(1, 70000, CV_8UC1)));
    EXPECT_FALSE(hlcam::tiff::Covered(cv::Mat(4, 4, CV_32FC1)));
    EXPECT_FALSE(hlcam::tiff::Covered(cv::Mat(4, 4, CV_8UC4)));
    EXPECT_FALSE(hlcam::tiff::WriteUncompressed((folder_ / "missing" / "x.tif").string(), images[1]));
}

TEST_F(Files, RecordsAVideoFrameByFrame)
{
    HLCAM_FRAME f;
    GrabOne(kColour, f);
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Rec_SetAppendMode(&cam_, 3));
    ASSERT_EQ(HLCAM_OK, HLCAM_Rec_SetAppendMode(&cam_, HLCAM_REC_APPEND_DIRECT));
    EXPECT_EQ(HLCAM_ERR_NOT_STARTED, HLCAM_Rec_AppendFrame(&cam_, &f));
    for (int codec : {HLCAM_CODEC_MJPEG, HLCAM_CODEC_RAW}) {
        SCOPED_TRACE(codec);
        const std::string path = (folder_ / ("clip" + std::to_string(codec) + ".avi")).string();
        HLCAM_REC_ATTR rec{codec, path.c_str(), 10.0f};
        ASSERT_EQ(HLCAM_OK, HLCAM_Rec_Start(&cam_, &rec));
        EXPECT_EQ(HLCAM_ERR_BUSY, HLCAM_Rec_Start(&cam_, &rec));
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(HLCAM_OK, HLCAM_Rec_AppendFrame(&cam_, &f));
        ASSERT_EQ(HLCAM_OK, HLCAM_Rec_Stop(&cam_));
        mediacodecs::VideoSource video;
        ASSERT_TRUE(video.Open(path));
        int frames = 0;
        cv::Mat m;
        while (frames < 100 && video.Read(m)) {
            EXPECT_EQ(256, m.cols);
            ++frames;
        }
        EXPECT_EQ(5, frames);
    }
    const std::string nowhere = (folder_ / "no" / "such" / "clip.avi").string();
    HLCAM_REC_ATTR bad{HLCAM_CODEC_MJPEG, nowhere.c_str(), 10.0f};
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_Rec_Start(&cam_, &bad));
    HLCAM_REC_ATTR codec{0x1234, nowhere.c_str(), 10.0f};
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Rec_Start(&cam_, &codec));
}

// The codec libraries come with the record's start, not with its first
// frame: loading them (about a second the first time in a process) held up
// the first frames of the first record, and a save taking one frame at a
// time skipped the frames the camera delivered meanwhile. (Its own process:
// the libraries are loaded once per process.)
TEST_F(Files, ARecordLoadsTheCodecLibrariesWhenItStartsNotWithItsFirstFrame)
{
    cam_ = Open(kMono);
    ASSERT_FALSE(IsLibraryMapped("libopencv_videoio")) << "loaded before the record";
    const std::string path = (folder_ / "first.avi").string();
    HLCAM_REC_ATTR rec{HLCAM_CODEC_RAW, path.c_str(), 10.0f};
    ASSERT_EQ(HLCAM_OK, HLCAM_Rec_Start(&cam_, &rec));
    EXPECT_TRUE(IsLibraryMapped("libopencv_videoio"));
    ASSERT_EQ(HLCAM_OK, HLCAM_Rec_Stop(&cam_));
}

// A record whose file refuses its frames (a name that resolves to
// /dev/full): its first frame fails with the file error, so does every later
// one, and so does its end, for each container and codec. (The writes' and
// the end's failures were dropped: the record reported success.)
TEST_F(Files, ARecordWhoseFileRefusesItsFramesFailsAtEachFrameAndAtItsEnd)
{
    HLCAM_FRAME f;
    GrabOne(kColour, f);
    const struct
    {
        int codec;
        const char* name;
    } rows[] = {{HLCAM_CODEC_RAW, "raw.avi"},
                {HLCAM_CODEC_MJPEG, "mjpeg.avi"},
                {HLCAM_CODEC_MPEG4, "mpeg4.mp4"},
                {HLCAM_CODEC_MPEG4, "mpeg4.wma"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path path = folder_ / row.name;
        fs::create_symlink("/dev/full", path);
        HLCAM_REC_ATTR rec{row.codec, path.c_str(), 10.0f};
        ASSERT_EQ(HLCAM_OK, HLCAM_Rec_Start(&cam_, &rec));
        EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_Rec_AppendFrame(&cam_, &f));
        EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_Rec_AppendFrame(&cam_, &f));
        EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_Rec_Stop(&cam_));
        EXPECT_TRUE(fs::is_character_file(path)) << "the device left as it was";
    }
    // The next record starts afresh.
    const std::string path = (folder_ / "after.avi").string();
    HLCAM_REC_ATTR rec{HLCAM_CODEC_RAW, path.c_str(), 10.0f};
    ASSERT_EQ(HLCAM_OK, HLCAM_Rec_Start(&cam_, &rec));
    EXPECT_EQ(HLCAM_OK, HLCAM_Rec_AppendFrame(&cam_, &f));
    EXPECT_EQ(HLCAM_OK, HLCAM_Rec_Stop(&cam_));
}

// A record cannot start where the codec module cannot be loaded (a child
// run whose MediaCodecs library finds no module beside it): the start fails
// with the file error and makes no file. (It started, and its frames went
// nowhere.)
TEST_F(Files, ARecordCannotStartWithoutItsCodecModule)
{
    if (!std::getenv("HLCAM_NO_CODEC_MODULE_CHILD")) {
        const std::string libraries = FolderWithoutCodecModule(folder_ / "lib");
        ASSERT_FALSE(libraries.empty());
        const std::string command = "LD_LIBRARY_PATH='" + libraries + "' HLCAM_NO_CODEC_MODULE_CHILD=1 '" +
                                    fs::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=Files.ARecordCannotStartWithoutItsCodecModule 2>&1";
        std::string out;
        FILE* child = ::popen(command.c_str(), "r");
        ASSERT_TRUE(child);
        char line[512];
        while (std::fgets(line, sizeof line, child))
            out += line;
        EXPECT_EQ(0, ::pclose(child)) << out;
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
        return;
    }
    ASSERT_NE("", mediacodecs::LoadError()) << "the module was found";
    cam_ = Open(kMono);
    const fs::path path = folder_ / "nothing.avi";
    HLCAM_REC_ATTR rec{HLCAM_CODEC_RAW, path.c_str(), 10.0f};
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_Rec_Start(&cam_, &rec));
    EXPECT_EQ(HLCAM_ERR_NOT_STARTED, HLCAM_Rec_Stop(&cam_));
    EXPECT_FALSE(fs::exists(path));
}

// A record whose camera is unplugged ends with it, its file closed then;
// HLCAM_Rec_Stop, called as ever at the record's end, tells how: a whole
// video, or the file error where its end could not be written (in a child
// run, files may not grow past what the frames took). (The unplug's end of
// the record went unsaid: an MP4 without its index looked whole.)
TEST_F(Files, ARecordEndedByItsCamerasUnplugTellsHowItsFileWasClosed)
{
    if (!std::getenv("HLCAM_UNPLUG_RECORD_CHILD")) {
        const std::string command = "HLCAM_UNPLUG_RECORD_CHILD=1 '" + fs::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=Files.ARecordEndedByItsCamerasUnplugTellsHowItsFileWasClosed 2>&1";
        std::string out;
        FILE* child = ::popen(command.c_str(), "r");
        ASSERT_TRUE(child);
        char line[512];
        while (std::fgets(line, sizeof line, child))
            out += line;
        EXPECT_EQ(0, ::pclose(child)) << out;
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
        return;
    }
    struct PlugBack
    {
        ~PlugBack() { HLCAM_Sim_SetCameras(nullptr); }
    } plugBack;
    ::signal(SIGXFSZ, SIG_IGN);
    const struct
    {
        int codec;
        const char* name;
        bool whole; // else its end may not be written
    } rows[] = {{HLCAM_CODEC_RAW, "whole.avi", true},
                {HLCAM_CODEC_RAW, "end.avi", false},
                {HLCAM_CODEC_MPEG4, "end.mp4", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HLCAM_FRAME f;
        GrabOne(kMono, f);
        const fs::path path = folder_ / row.name;
        HLCAM_REC_ATTR rec{row.codec, path.c_str(), 10.0f};
        ASSERT_EQ(HLCAM_OK, HLCAM_Rec_Start(&cam_, &rec));
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(HLCAM_OK, HLCAM_Rec_AppendFrame(&cam_, &f));
        rlimit limit{};
        ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &limit));
        const rlim_t unlimited = limit.rlim_cur;
        if (!row.whole) {
            limit.rlim_cur = rlim_t(fs::file_size(path));
            ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limit));
        }
        int unit = -1;
        ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(kMono, &unit));
        ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
        limit.rlim_cur = unlimited;
        ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limit));
        EXPECT_EQ(row.whole ? HLCAM_OK : HLCAM_ERR_FILE, HLCAM_Rec_Stop(&cam_));
        EXPECT_EQ(HLCAM_ERR_NOT_STARTED, HLCAM_Rec_Stop(&cam_)) << "told once";
        EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Rec_AppendFrame(&cam_, &f));
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam_));
        if (row.whole) {
            mediacodecs::VideoSource video;
            ASSERT_TRUE(video.Open(path.string()));
            EXPECT_EQ(3.0, video.Get(cv::CAP_PROP_FRAME_COUNT));
        }
        // The camera back, for the next row.
        HLCAM_Sim_SetCameras(nullptr);
        HLCAM_Api_Uninit();
        HLCAM_INIT init{0, folderText_.c_str()};
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    }
}

TEST_F(Files, ProfileNamesAreReducedToPlainFileNamesInTheProfileFolder)
{
    HLCAM cam = Open(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 33.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BINNING, 2));
    ASSERT_EQ(HLCAM_OK, HLCAM_File_SaveProfiles(&cam, "../../escape/Group 1"));
    // The camera's own folder: its model and serial number.
    int profiles = 0;
    for (const auto& entry : fs::directory_iterator(folder_ / "profiles")) {
        EXPECT_EQ(0u, entry.path().filename().string().rfind("orvek880_SIM", 0)) << entry.path();
        profiles += fs::exists(entry.path() / "Group 1.profile");
    }
    EXPECT_EQ(1, profiles);
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape"));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_File_SaveProfiles(&cam, "../.."));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_File_SaveProfiles(&cam, nullptr));

    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 5.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BINNING, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_File_LoadProfiles(&cam, "Group 1"));
    double ms = 0;
    int bin = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &ms, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_BINNING, &bin));
    EXPECT_DOUBLE_EQ(33.0, ms);
    EXPECT_EQ(2, bin);
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_File_LoadProfiles(&cam, "DftGroup"));
}

// A profile whose file the disk refuses (here a full device in its place):
// the refusal shows only when the file is closed, and is reported. (The
// profile was reported written.)
TEST_F(Files, AProfileTheDiskRefusesIsReportedNotWritten)
{
    HLCAM cam = Open(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_File_SaveProfiles(&cam, "Group 1"));
    fs::path written;
    for (const auto& entry : fs::directory_iterator(folder_ / "profiles"))
        written = entry.path() / "Group 1.profile";
    ASSERT_TRUE(fs::is_regular_file(written));
    fs::remove(written);
    fs::create_symlink("/dev/full", written);
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_File_SaveProfiles(&cam, "Group 1"));
}

TEST_F(Files, FirmwareUpdateAndCorrectionDataCheckTheirFiles)
{
    HLCAM cam = Open(kGigE);
    const fs::path zip = folder_ / "fw.zip";
    const fs::path junk = folder_ / "fw.bin";
    {
        std::ofstream(zip, std::ios::binary) << std::string("PK\x03\x04 firmware", 14);
        std::ofstream(junk, std::ios::binary) << "not a zip";
    }
    const std::string z = zip.string(), j = junk.string(), none = (folder_ / "none.zip").string();
    HLCAM_UPDATE_ATTR ok{HLCAM_UPDATE_PACKAGE, z.c_str()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Vendor_Update(&cam, &ok));
    EXPECT_EQ(100, HLCAM_Api_Config(HLCAM_API_FIRMWARE_PROGRESS, 0));
    HLCAM_UPDATE_ATTR notZip{HLCAM_UPDATE_PACKAGE, j.c_str()};
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_Vendor_Update(&cam, &notZip));
    HLCAM_UPDATE_ATTR fpga{HLCAM_UPDATE_FPGA, j.c_str()};
    EXPECT_EQ(HLCAM_OK, HLCAM_Vendor_Update(&cam, &fpga));
    HLCAM_UPDATE_ATTR missing{HLCAM_UPDATE_FPGA, none.c_str()};
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_Vendor_Update(&cam, &missing));
    HLCAM_UPDATE_ATTR kind{7, z.c_str()};
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Vendor_Update(&cam, &kind));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Vendor_Update(&cam, nullptr));

    const std::string dsnu = (folder_ / "dsnu.dat").string();
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_DSNUDataRW(&cam, dsnu.c_str(), HLDATA_WRITE));
    EXPECT_EQ(HLCAM_OK, HLCAM_GenICam_DSNUDataRW(&cam, dsnu.c_str(), HLDATA_READ));
    EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_GenICam_PRNUDataRW(&cam, j.c_str(), HLDATA_READ));
    HLCAM usb = Open(kMono);
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_GenICam_DSNUDataRW(&usb, dsnu.c_str(), HLDATA_READ));
}
