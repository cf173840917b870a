// Frames, capture, waiting, copies, recording, image and profile files on
// the simulated cameras.
#include "SimCamera.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include "MediaCodecs.h"

#include <atomic>
#include <thread>

namespace {

// Trigger codes given to StartCapture. With 4 the camera delivers a frame after
// SoftwareTriggerSnap, while with 0 frames come without a trigger.
constexpr int kFreeRun = 0;
constexpr int kSoftwareTrigger = 4;

class FramesTest : public ::testing::Test
{
protected:
    // Must stay above camera: members are initialised in this order, and camera is opened through
    // sdk. Destruction runs backwards, so the camera goes first.
    SimSdk sdk{"orvek880:256x256"};
    std::unique_ptr<SimCamera> camera = sdk.Open(0);

    void TearDown() override
    {
        // Runs even after a fatal assertion left the test early, so the camera may be null or
        // still capturing. Capture stops before the buffer that it fills is released.
        if (camera) {
            camera->StopCapture();
            camera->ReleaseBuffer();
        }
    }

    // Allocates the SDK's frame buffer for processed frames.
    _tagHLCAM_FRAME AllocatedFrame()
    {
        _tagHLCAM_FRAME frame{};
        frame.nFormat = HLCAM_FORMAT_PROCESSED;
        // The format has to be set before this call. The check is not fatal because ASSERT can
        // only be used in functions that return void.
        EXPECT_TRUE(camera->AllocBuffer(&frame));
        return frame;
    }
};

TEST_F(FramesTest, CapturedFramesCarryTheImageAndFollowTheBinning)
{
    ASSERT_TRUE(camera);
    _tagHLCAM_FRAME frame = AllocatedFrame();
    ASSERT_TRUE(camera->StartCapture(kFreeRun));
    ASSERT_TRUE(camera->WaitForFrame(&frame, 3000));
    EXPECT_EQ(256, frame.nWidth);
    EXPECT_EQ(256, frame.nHeight);
    ASSERT_NE(nullptr, frame.pBuffer);
    // The pixels are a real image: not all equal.
    const auto* pixels = reinterpret_cast<const uint16_t*>(frame.pBuffer + frame.nHeaderSize);
    // Start values at the opposite ends, so the first pixel sets both. A uniform image would end
    // with lo equal to hi.
    uint16_t lo = 0xFFFF, hi = 0;
    for (int i = 0; i < frame.nWidth * frame.nHeight; ++i) {
        lo = std::min(lo, pixels[i]);
        hi = std::max(hi, pixels[i]);
    }
    EXPECT_LT(lo, hi);

    // Binning 2x2 halves the frame.
    camera->StopCapture();
    // Set while capture is stopped, and the buffer is allocated again afterwards because the frame
    // shrinks from 256 to 128 pixels a side.
    camera->SetBinning(2);
    frame = AllocatedFrame();
    ASSERT_TRUE(camera->StartCapture(kFreeRun));
    ASSERT_TRUE(camera->GetFrame(&frame));
    EXPECT_EQ(128, frame.nWidth);
    EXPECT_EQ(128, frame.nHeight);

    // The last frame can be copied again, and as raw data.
    _tagHLCAM_FRAME copy = frame;
    EXPECT_TRUE(camera->CopyFrame(&copy));
    EXPECT_EQ(frame.nFrameIndex, copy.nFrameIndex);
    _tagHLCAM_RAWIMG_HEADER raw{};
    EXPECT_TRUE(camera->GetRAWData(&raw));
    EXPECT_EQ(128, raw.nWidth);
}

TEST_F(FramesTest, RawFrameRequestOnARawRecordNeedsNoCall)
{
    // No frame was ever captured, so a copy would fail: the record already
    // asks for raw data and is left as it is.
    _tagHLCAM_FRAME frame{};
    frame.nFormat = HLCAM_FORMAT_RAW;
    frame.nWidth = 7;
    EXPECT_TRUE(camera->GetRAWFrame(frame));
    EXPECT_EQ(7, frame.nWidth);

    _tagHLCAM_FRAME processed{};
    processed.nFormat = HLCAM_FORMAT_PROCESSED;
    // The copy fails because there is no frame yet, but the record's format has already been
    // changed to raw.
    EXPECT_FALSE(camera->GetRAWFrame(processed));
    EXPECT_EQ(HLCAM_FORMAT_RAW, processed.nFormat);
}

TEST_F(FramesTest, WaitTimesOutAndAbortEndsAPendingWait)
{
    _tagHLCAM_FRAME frame = AllocatedFrame();
    ASSERT_TRUE(camera->StartCapture(kSoftwareTrigger));
    // No trigger: no frame.
    EXPECT_FALSE(camera->WaitForFrame(&frame, 100));

    // Starts as true, so a false at the end can only come from the waiting thread.
    std::atomic<bool> result{true};
    QElapsedTimer timer;
    timer.start();
    std::thread waiter([&] {
        _tagHLCAM_FRAME f = frame;
        result = camera->WaitForFrame(&f, 10000);
    });
    // Gives the thread time to enter its wait, so that the abort meets a pending one.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(camera->WaitAbort());
    waiter.join();
    EXPECT_FALSE(result);
    // The wait could last 10 seconds, so ending within 5 shows that the abort ended it and not the
    // timeout.
    EXPECT_LT(timer.elapsed(), 5000);

    // One software trigger gives one frame.
    ASSERT_TRUE(camera->SoftwareTriggerSnap());
    EXPECT_TRUE(camera->WaitForFrame(&frame, 3000));
    EXPECT_FALSE(camera->WaitForFrame(&frame, 200));
}

TEST_F(FramesTest, AttachedBufferReceivesTheFrames)
{
    // Room for one whole frame: the header, 256 x 256 pixels of 2 bytes, which is 131072 bytes,
    // and the histogram.
    std::vector<unsigned char> block(HLCAM_HEADER_SIZE + 256 * 256 * 2 + HLCAM_HISTOGRAM_BYTES);
    ASSERT_TRUE(camera->AttachBuffer(block.data(), int(block.size())));
    _tagHLCAM_FRAME frame{};
    frame.nFormat = HLCAM_FORMAT_PROCESSED;
    ASSERT_TRUE(camera->StartCapture(kFreeRun));
    ASSERT_TRUE(camera->WaitForFrame(&frame, 3000));
    // The frame points at the test's own block, so the image was delivered there and not into a
    // buffer of the SDK. The block has to stay alive until DetachBuffer.
    EXPECT_EQ(block.data(), frame.pBuffer);
    camera->StopCapture();
    EXPECT_TRUE(camera->DetachBuffer());
}

TEST_F(FramesTest, RecordedVideoIsReadableByAnIndependentReader)
{
    _tagHLCAM_FRAME frame = AllocatedFrame();
    const QByteArray path = sdk.Path("clip.avi").toLocal8Bit();
    ASSERT_TRUE(camera->SetAppendRecordMode(HLCAM_REC_APPEND_DIRECT));
    ASSERT_TRUE(camera->StartRecord(10.0, HLCAM_CODEC_MJPEG, const_cast<char*>(path.constData())));
    ASSERT_TRUE(camera->StartCapture(kFreeRun));
    constexpr int kFrames = 5;
    for (int i = 0; i < kFrames; ++i) {
        ASSERT_TRUE(camera->WaitForFrame(&frame, 3000));
        // In this mode the test adds the frames itself, so the number in the file is known: 5
        // appended and 5 read back.
        ASSERT_TRUE(camera->AppendRecordFrame(&frame));
    }
    EXPECT_TRUE(camera->StopRecord());

    mediacodecs::VideoSource video;
    ASSERT_TRUE(video.Open(path.toStdString()));
    int read = 0;
    cv::Mat image;
    // The limit of 1000 ends the loop if the reader never reports the end of the file.
    while (read < 1000 && video.Read(image)) {
        EXPECT_EQ(256, image.cols);
        EXPECT_EQ(256, image.rows);
        ++read;
    }
    EXPECT_EQ(kFrames, read);
    // Appending after the end is refused.
    EXPECT_FALSE(camera->AppendRecordFrame(&frame));
}

TEST_F(FramesTest, SavedImageAndProfilesRoundTrip)
{
    _tagHLCAM_FRAME frame = AllocatedFrame();
    ASSERT_TRUE(camera->StartCapture(kFreeRun));
    ASSERT_TRUE(camera->WaitForFrame(&frame, 3000));
    const QByteArray base = sdk.Path("still").toLocal8Bit();
    ASSERT_TRUE(camera->SaveImage(frame, const_cast<char*>(base.constData()), HLCAM_FILE_TIFF));
    // SaveImage adds the extension to the base name. The flag asks for the pixels as stored, since
    // a conversion to 8 bits would hide a loss of depth.
    const cv::Mat still = mediacodecs::ReadImage(base.toStdString() + ".tif", cv::IMREAD_UNCHANGED);
    ASSERT_FALSE(still.empty());
    EXPECT_EQ(256, still.cols);
    EXPECT_EQ(CV_16U, still.depth());
    camera->StopCapture();

    camera->SetBinning(2);
    char name[] = "session";
    ASSERT_TRUE(camera->SaveProfiles(name));
    // Moves the binning away from the saved value, so the 2 read below can come only from the
    // loaded profile.
    camera->SetBinning(0);
    ASSERT_TRUE(camera->LoadProfiles(name));
    EXPECT_EQ(2, camera->GetBinning());
    char missing[] = "never-saved";
    EXPECT_FALSE(camera->LoadProfiles(missing));
}

// The context is the counter registered together with the function. It is atomic because the
// callback may run on another thread than the test.
void CountFrame(void* context)
{
    static_cast<std::atomic<int>*>(context)->fetch_add(1);
}

TEST_F(FramesTest, DataCallbackRunsOncePerFrame)
{
    std::atomic<int> frames{0};
    ASSERT_TRUE(camera->SetGetDataCallBack(reinterpret_cast<void*>(&CountFrame), &frames));
    _tagHLCAM_FRAME frame = AllocatedFrame();
    ASSERT_TRUE(camera->StartCapture(kSoftwareTrigger));
    ASSERT_TRUE(camera->SoftwareTriggerSnap());
    ASSERT_TRUE(camera->WaitForFrame(&frame, 3000));
    camera->StopCapture();
    EXPECT_EQ(1, frames.load());
    // Removes the callback while the counter still exists; TearDown goes on using the camera after
    // this local is gone.
    EXPECT_TRUE(camera->SetGetDataCallBack(nullptr, nullptr));
}

TEST_F(FramesTest, SettingsAndTextsFromSeveralThreadsWhileCapturing)
{
    _tagHLCAM_FRAME frame = AllocatedFrame();
    ASSERT_TRUE(camera->StartCapture(kFreeRun));
    std::atomic<bool> stop{false};
    std::thread acquisition([&] {
        _tagHLCAM_FRAME f = frame;
        // At most 20 waits of 500 ms, so the thread ends after about 10 seconds even without the
        // stop flag.
        for (int i = 0; i < 20 && !stop; ++i)
            camera->WaitForFrame(&f, 500);
    });
    std::thread polling([&] {
        for (int i = 0; i < 200; ++i) {
            EXPECT_STREQ("Orvek 880", camera->GetCameraName());
            camera->GetCommunicationInterface();
            camera->GetGlobalGainText();
        }
    });
    for (int i = 0; i < 200; ++i) {
        camera->SetCapaValue(10, i % 2);
        std::vector<char*> list;
        camera->GetCapaTextList(list, 37);
        EXPECT_EQ(5u, list.size());
    }
    // The polling thread ends by itself after 200 rounds. The acquisition thread is then told to
    // stop and joined before capture ends, so no wait is pending at that moment.
    polling.join();
    stop = true;
    acquisition.join();
    camera->StopCapture();
}

TEST_F(FramesTest, ImageArithmeticAndBackgroundRecords)
{
    EXPECT_TRUE(camera->IsSupportMath());
    _tagHLCAM_IMG_MATH math{1, 1, 100};
    EXPECT_TRUE(camera->SetMath(math));
    _tagHLCAM_IMG_MATH back{};
    EXPECT_TRUE(camera->GetMath(&back));
    EXPECT_EQ(1u, back.bEnable);
    EXPECT_EQ(100, back.nValue);
    EXPECT_TRUE(camera->IsSupportBackGround());
}

} // namespace
