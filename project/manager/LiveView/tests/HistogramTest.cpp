// The live histogram: copy from the frame header of the simulated camera,
// the display conversion (bins by bit depth, logarithm), the throttle, the
// capability rule and the INI keys (read back by Python's configparser).
#include "HistogramCalculateManager.h"

#include "USBDeviceCore.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QProcess>
#include <QSignalSpy>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Stands in for the current camera, so a test picks the bit depth the manager sees without
// touching the simulated device. A negative depth passes the question on to the device itself.
class HistogramCamera : public USBDeviceCore
{
public:
    explicit HistogramCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
    int GetBitOfDepth() override { return depth >= 0 ? depth : USBDeviceCore::GetBitOfDepth(); }
    int depth = -1;
};

// A frame block whose header points at a histogram block the test fills.
struct HeaderBlock
{
    // The 1024-byte record and 16 pixel bytes: 4 x 2 pixels of up to 2 bytes each, so both element
    // sizes fit.
    std::vector<unsigned char> bytes = std::vector<unsigned char>(1024 + 16, 0);
    std::vector<uint32_t> counts = std::vector<uint32_t>(4 * 65536, 0);

    HVCAM_FRAME Frame(int elementBytes)
    {
        HVCAM_FRAME f{};
        f.headerSize = 1024;
        f.width = 4;
        f.height = 2;
        f.channels = 1;
        f.elementBytes = uint8_t(elementBytes);
        f.widthStep = uint32_t(4 * elementBytes);
        f.buffer = bytes.data();
        uint32_t* at = counts.data();
        // The histogram is reached through a pointer stored at byte 56 of the record, not through
        // the returned struct. It points into the storage of counts, so the block must outlive the
        // frame and counts must not be resized; changing its values between calls is fine.
        std::memcpy(bytes.data() + 56, &at, sizeof at);
        return f;
    }
};

// An 8-bit 10 x 4 frame whose pixel (x, y) holds 10 y + x.
struct FrameBlockForProfile
{
    std::vector<unsigned char> bytes = std::vector<unsigned char>(1024 + 40, 0);
    HVCAM_FRAME Frame()
    {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 10; ++x)
                bytes[size_t(1024 + y * 10 + x)] = uint8_t(10 * y + x);
        HVCAM_FRAME f{};
        f.headerSize = 1024;
        f.width = 10;
        f.height = 4;
        f.channels = 1;
        f.elementBytes = 1;
        f.widthStep = 10;
        f.buffer = bytes.data();
        return f;
    }
};

// Runs the manager against a simulated camera with a hand-driven clock: time stands still until a
// test changes now, so the throttles can be checked to the millisecond. The members are destroyed
// in reverse order, the manager first, then the camera, then the SDK it was opened from.
class HistogramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        HistogramCamera::MakeCurrent(camera.get());
        // Set before Create(), so that the manager's start is also measured on the test's clock,
        // at 0.
        manager.SetClock([this] { return now; });
        ASSERT_TRUE(manager.Create());
    }
    // The current camera is a plain pointer; it is cleared here because the fixture destroys the
    // camera right after.
    void TearDown() override { HistogramCamera::MakeCurrent(nullptr); }

    SimSdkOf<HistogramCamera> sdk{"orvek880:64x48"};
    std::unique_ptr<HistogramCamera> camera;
    HistogramCalculateManager manager;
    qint64 now = 0;
};

} // namespace

TEST_F(HistogramTest, TheSimulatedCamerasHistogramIsPublishedOnceASecond)
{
    // The camera writes its histograms behind the pixels of an attached buffer.
    const size_t image = 2048 * 2048 * 2; // room for any frame size
    // Record, pixels, then four histograms of 65536 four-byte bins and 64 spare bytes.
    std::vector<unsigned char> buffer(1024 + image + 4 * 65536 * 4 + 64, 0);
    unsigned char* histogram = buffer.data() + 1024 + image;
    // The block must name its histogram area before it is attached and the capture starts.
    std::memcpy(buffer.data() + 56, &histogram, sizeof histogram);
    ASSERT_TRUE(camera->AttachBuffer(buffer.data(), int(buffer.size())));
    // Switching the statistics on also sets the camera's capability 10; this comes before the
    // capture so that the first frame already carries counts.
    manager.SetHistogramStatisticsState(true);
    EXPECT_EQ(1, camera->GetCapaValue(10));
    HLCAM_FRAME raw{};
    raw.nFormat = HLCAM_FORMAT_PROCESSED;
    ASSERT_TRUE(camera->StartCapture(0));
    ASSERT_TRUE(camera->WaitForFrame(&raw, 20000)); // returns with the first frame
    camera->StopCapture();
    HVCAM_FRAME frame{};
    // The SDK's frame record is taken over byte for byte, which relies on both structs sharing one
    // layout. The buffer pointer is then set to the attached block.
    std::memcpy(&frame, &raw, sizeof raw);
    frame.buffer = buffer.data();
    ASSERT_EQ(2, frame.elementBytes);
    camera->depth = 12;

    QSignalSpy published(&manager, &HistogramCalculateManager::SignalUpdateHistogram);
    manager.CalcHistogramStatistics(frame);
    EXPECT_EQ(0, published.count()) << "within a second of the start";
    now = 1000;
    manager.CalcHistogramStatistics(frame);
    ASSERT_EQ(1, published.count());
    HISTOGRAM_INFO* info = manager.GetHistogramInfo();
    EXPECT_EQ(info, published.at(0).at(0).value<void*>());
    EXPECT_EQ(12, info->bits) << "a 12-bit camera publishes 4096 bins";

    // The published bins equal a histogram of the frame's own pixels.
    const cv::Mat pixels(frame.height, frame.width, CV_16UC1, buffer.data() + 1024, frame.widthStep);
    // One bin for each 16-bit value, so no sample can index past the end, whatever the camera
    // delivers.
    std::vector<uint32_t> expected(65536, 0);
    for (int y = 0; y < pixels.rows; ++y)
        for (int x = 0; x < pixels.cols; ++x)
            ++expected[pixels.at<uint16_t>(y, x)];
    {
        QMutexLocker lock(info->mutex);
        // Swapping the pointers under the mutex takes the published bins without copying them;
        // from here on they are read through spareDisplay.
        std::swap(info->display, info->spareDisplay);
    }
    EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + 4096, info->spareDisplay));
    EXPECT_EQ(std::vector<uint32_t>(expected.begin(), expected.end()),
              std::vector<uint32_t>(info->histogram, info->histogram + 65536))
        << "all 65536 bins are copied";
    double lo = 0, hi = 0;
    cv::minMaxLoc(pixels, &lo, &hi);
    // The levels come from the 4096 converted bins, so they can match the pixel extremes only if
    // no pixel lies above 4095.
    if (hi < 4096) {
        EXPECT_EQ(int(lo), info->firstLevel);
        EXPECT_EQ(int(hi), info->lastLevel);
    }
    EXPECT_NEAR(cv::mean(pixels)[0], info->mean, 1.0);

    // Only 500 ms after the last publication at 1000, so the frame is dropped.
    now = 1500;
    manager.CalcHistogramStatistics(frame);
    EXPECT_EQ(1, published.count());
    // Statistics off: nothing, however long the pause.
    manager.SetHistogramStatisticsState(false);
    EXPECT_EQ(0, camera->GetCapaValue(10));
    now = 100000;
    manager.CalcHistogramStatistics(frame);
    EXPECT_EQ(1, published.count());
    // The buffer is local while the camera belongs to the fixture, so it is detached before it
    // goes away.
    camera->DetachBuffer();
}

TEST_F(HistogramTest, TheLogarithmKeepsOneAndScalesTheRest)
{
    HeaderBlock block;
    block.counts[0] = 0;
    block.counts[1] = 1;
    block.counts[2] = 2;
    block.counts[200] = 1000;
    HVCAM_FRAME frame = block.Frame(1);
    camera->depth = 8;
    manager.SetLogarithmHistogram(true);
    manager.SetHistogramStatisticsState(true);
    now = 1000;
    manager.CalcHistogramStatistics(frame);
    HISTOGRAM_INFO* info = manager.GetHistogramInfo();
    EXPECT_EQ(8, info->bits);
    EXPECT_EQ(0u, info->display[0]);
    EXPECT_EQ(1u, info->display[1]);
    // A count n is shown as 10000 ln n, cut to an integer: 2 gives 6931.47, so 6931, and 1000
    // gives 69077.55, so 69077. A count of 1 would give 0 and look empty, hence it stays 1.
    EXPECT_EQ(6931u, info->display[2]);
    EXPECT_EQ(69077u, info->display[200]);
    EXPECT_EQ(0u, info->smallestCount);
    EXPECT_EQ(69077u, info->largestCount);
    EXPECT_EQ(1, info->firstLevel);
    EXPECT_EQ(200, info->lastLevel);

    // An 8-bit frame copies 256 bins: a 16-bit camera depth converts no more.
    camera->depth = 16;
    // Lies beyond the 256 bins of an 8-bit frame; if it were converted, the last level would
    // become 300.
    block.counts[300] = 5;
    now = 2000;
    manager.CalcHistogramStatistics(frame);
    EXPECT_EQ(8, info->bits);
    EXPECT_EQ(200, info->lastLevel);

    // An empty histogram keeps the occupied levels.
    std::fill(block.counts.begin(), block.counts.end(), 0u);
    now = 3000;
    manager.CalcHistogramStatistics(frame);
    EXPECT_EQ(1, info->firstLevel);
    EXPECT_EQ(200, info->lastLevel);
}

TEST_F(HistogramTest, AutoLevelsKeepTheCameraHistogramOnAndTheSettingsAreSaved)
{
    // With capability 8 on, switching the statistics off must leave capability 10 at 1.
    camera->SetCapaValue(8, 1);
    manager.SetHistogramStatisticsState(false);
    EXPECT_EQ(1, camera->GetCapaValue(10));

    QTemporaryDir dir;
    const QString ini = dir.filePath("camera.ini");
    // The path comes first, because the setter below writes the file at once.
    manager.SetConfigPath(ini);
    manager.SetLogarithmHistogram(true);
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import configparser, sys\n"
                  "c = configparser.ConfigParser()\n"
                  "c.read(sys.argv[1])\n"
                  "s = c['HistogramCalculateManager']\n"
                  "print(s['logarithmHistogramFlag'], s['histogramDrawBitShift'])\n",
                  ini});
    ASSERT_TRUE(python.waitForFinished(60000));
    // A failed script shows up here as well, since its output would then be empty.
    EXPECT_EQ(QString("true 0"), QString::fromUtf8(python.readAllStandardOutput()).trimmed());
    HistogramCalculateManager other;
    other.LoadConfig(ini);
    EXPECT_TRUE(other.IsLogarithmHistogram());
    // Restoring the defaults also saves them, which the second manager proves by reading the same
    // file.
    manager.SetDefault();
    other.LoadConfig(ini);
    EXPECT_FALSE(other.IsLogarithmHistogram());
}

TEST_F(HistogramTest, TheLineProfileRunsTwiceASecondAndRestartsAtOnce)
{
    FrameBlockForProfile block;
    HVCAM_FRAME frame = block.Frame();
    QSignalSpy spy(&manager, &HistogramCalculateManager::signalUpdateLineProfileData);
    manager.CalculateLineProfileData(frame);
    EXPECT_EQ(0, spy.count()) << "off";

    // The ends fall on columns 0 and 4 of row 1, both included, which gives 10 to 14.
    manager.SetLineProfileParameter(true, 0, QPointF(0.2, 1), QPointF(4.4, 1));
    manager.CalculateLineProfileData(frame);
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ((QList<double>{10, 11, 12, 13, 14}), spy.at(0).at(0).value<QList<double>>());
    // One millisecond short of the 500 ms interval; the next step reaches it exactly.
    now += 499;
    manager.CalculateLineProfileData(frame);
    EXPECT_EQ(1, spy.count());
    now += 1;
    manager.CalculateLineProfileData(frame);
    EXPECT_EQ(2, spy.count());

    // Off, then on again: the next frame computes at once.
    manager.SetLineProfileState(false);
    // Switching off sends an empty profile, so that a view can clear its curve.
    ASSERT_EQ(3, spy.count());
    EXPECT_TRUE(spy.at(2).at(0).value<QList<double>>().isEmpty());
    manager.CalculateLineProfileData(frame);
    manager.SetLineProfileParameter(true, 1, QPointF(1, 0), QPointF(2, 2));
    manager.CalculateLineProfileData(frame);
    // The clock has not moved since the second profile: the frame while off added no signal, and
    // the one after switching on was not throttled.
    ASSERT_EQ(4, spy.count());
    // Columns 1 and 2 over rows 0..2: means of 1, 11, 21 and 2, 12, 22.
    EXPECT_EQ((QList<double>{11, 12}), spy.at(3).at(0).value<QList<double>>());
    EXPECT_EQ((QList<double>{11, 12}), manager.GetLineProfileData());
    manager.DeleteLineProfileData();
    EXPECT_TRUE(manager.GetLineProfileData().isEmpty());
}

// The pane changes the line and the flags while the preview thread computes
// the profile: each profile read is one whole result of one of the lines.
TEST_F(HistogramTest, TheLineProfileIsChangedAndReadWhileThePreviewComputesIt)
{
    std::atomic<qint64> ticks{0};
    // Each reading moves the clock on by 1000 ms, so neither the 500 ms nor the one-second
    // throttle holds the preview thread back.
    manager.SetClock([&ticks] { return ticks.fetch_add(1000); });
    manager.SetLineProfileParameter(true, 0, QPointF(0.2, 1), QPointF(4.4, 1));
    FrameBlockForProfile block;
    HVCAM_FRAME frame = block.Frame();
    const QList<double> row{10, 11, 12, 13, 14}, columns{11, 12};
    std::atomic<bool> done{false};
    std::thread preview([&] {
        for (int i = 0; i < 400; ++i) {
            manager.CalculateLineProfileData(frame);
            manager.CalcHistogramStatistics(frame);
        }
        done = true;
    });
    int foreign = 0;
    for (int i = 0; i < 400 && !done; ++i) {
        if (i % 2)
            manager.SetLineProfileParameter(true, 1, QPointF(1, 0), QPointF(2, 2));
        else
            manager.SetLineProfileParameter(true, 0, QPointF(0.2, 1), QPointF(4.4, 1));
        // The periods 2, 3 and 5 differ, so the line and both flags change in varying
        // combinations.
        manager.SetHistogramStatisticsState(i % 3 == 0);
        manager.SetLogarithmHistogram(i % 5 == 0);
        const QList<double> profile = manager.GetLineProfileData();
        // Before the first result the profile is empty, which is allowed; a mix of both lines
        // would equal neither list.
        if (!profile.isEmpty() && profile != row && profile != columns)
            ++foreign;
    }
    // The thread uses the local frame, block and flag by reference, so it must end before they do.
    preview.join();
    EXPECT_EQ(0, foreign);
}
