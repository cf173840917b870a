// Frames through the C interface: settings show in the pixel data, triggers,
// time-outs, aborts, closing during a wait, the data callback.
#include "HLCamSim.h"
#include "SimFixture.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace hlcamtest;
using Clock = std::chrono::steady_clock;

namespace {

// Fixture for tests on one simulated camera. A test calls StartCamera, changes settings, then
// calls Begin and takes frames with Grab. The camera writes into buf_, so the block has to outlive
// the capture; TearDown stops and detaches before the vector is destroyed.
class Capture : public SimSdk {
protected:
    // The default size covers both small test cameras: 320 * 256 * 3 * 2 is 491520 bytes, while a
    // 256 x 256 frame of 2 bytes takes 131072 and a 256 x 192 frame with three channels of 2 bytes
    // takes 294912. The function returns void because the ASSERT macros need that.
    void StartCamera(int index, size_t maxImage = 320 * 256 * 3 * 2)
    {
        cam_ = Open(index);
        buf_ = MakeBuffer(maxImage);
        Attach(cam_, buf_);
        // Fixed conditions: no noise-free guarantee, but a fast frame rate.
        ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 2.0, 0));
    }
    void Begin(int mode = 0) { ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam_, mode)); }
    void TearDown() override
    {
        // A null handle means the test did not open cam_ or kept its camera elsewhere, so there is
        // nothing to undo here.
        if (cam_.hDevice) {
            // Results are ignored because a test may already have stopped or detached the camera
            // itself. The order matters: the capture ends first, then the block is let go, then
            // the camera is closed.
            HLCAM_Cap_Stop(&cam_);
            HLCAM_Buf_Detach(&cam_);
            HLCAM_Dev_Close(&cam_);
        }
        SimSdk::TearDown();
    }
    // Mean pixel value of a frame taken under the current settings. It drops the waiting frames,
    // takes two and measures the second. EXPECT is used because ASSERT does not compile in a
    // function that returns a value.
    double MeanOfFreshFrame()
    {
        HLCAM_FRAME f;
        HLCAM_Cap_ClearBuffer(&cam_);
        // Skip one frame that may have been exposed with the old settings.
        EXPECT_EQ(HLCAM_OK, Grab(cam_, f));
        EXPECT_EQ(HLCAM_OK, Grab(cam_, f));
        return Mean(f);
    }
    // The square parts (of the given side, every 8 pixels) of a frame that
    // score highest and lowest, with their scores.
    struct Extremes
    {
        // Both stay empty rectangles if the frame is smaller than the side asked for.
        cv::Rect highest, lowest;
        // Start values outside the range of the scores used here, which are not negative and stay
        // far below 1e9, so the first part examined becomes both the highest and the lowest.
        double most = -1, least = 1e9;
    };
    // Slides a square window over the frame in steps of 8 pixels and scores the mean colour of
    // each position. Score is called with a cv::Scalar in B, G, R order and returns a number. A
    // 256 x 192 frame with side 64 gives 25 columns (x = 0 to 192) and 17 rows (y = 0 to 128), so
    // 425 parts.
    template <typename Score>
    static Extremes ExtremeParts(const HLCAM_FRAME& f, int side, Score score)
    {
        Extremes found;
        // Testing y + side against the height keeps the window inside the image; a rectangle
        // reaching outside would make OpenCV throw.
        for (int y = 0; y + side <= f.nHeight; y += 8)
            for (int x = 0; x + side <= f.nWidth; x += 8) {
                const cv::Rect part(x, y, side, side);
                const double value = score(cv::mean(Pixels(f)(part))); // B, G, R
                // The two tests are independent, not if and else, because the first part has to
                // set both extremes. The comparisons are strict, so on a tie the part found first,
                // row by row from the top left, is kept.
                if (value > found.most)
                    found.most = value, found.highest = part;
                if (value < found.least)
                    found.least = value, found.lowest = part;
            }
        return found;
    }

    // The null handle is what TearDown checks, so it must stay null until a camera is open.
    HLCAM cam_{0, nullptr};
    std::vector<unsigned char> buf_;
};

} // namespace

// Fixes the layout of the delivered block: the header with a copy of the record comes first, and
// the pixels follow at HLCAM_HEADER_SIZE.
TEST_F(Capture, DeliversAFrameBlockWithRecordHeaderAndPixels)
{
    StartCamera(kMono);
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    // The record handed back points at the start of the block, header included, whereas the copy
    // inside the block points past the header at the pixels.
    EXPECT_EQ(buf_.data(), f.pBuffer);
    EXPECT_EQ(HLCAM_HEADER_SIZE, f.nHeaderSize);
    EXPECT_EQ(256, f.nWidth);
    EXPECT_EQ(256, f.nHeight);
    EXPECT_EQ(2, f.nElemBytes);
    EXPECT_EQ(1, f.nChannels);
    EXPECT_EQ(16, f.nDepth);
    // A row is 256 pixels of 2 bytes, 512 bytes without padding, and the image is 512 * 256 =
    // 131072 bytes.
    EXPECT_EQ(256u * 2, f.nWidthStep);
    EXPECT_EQ(f.nWidthStep * f.nHeight, f.nImageSize);
    // The block starts with its own copy of the record, pointing at the pixels.
    HLCAM_FRAME inBlock;
    // The record and the header values are copied out with memcpy because a byte block gives no
    // guarantee of alignment for a direct cast.
    std::memcpy(&inBlock, buf_.data(), sizeof inBlock);
    EXPECT_EQ(f.nWidth, inBlock.nWidth);
    EXPECT_EQ(buf_.data() + HLCAM_HEADER_SIZE, inBlock.pBuffer);
    double exposure = 0;
    std::memcpy(&exposure, buf_.data() + HLCAM_HDR_EXPOSURE_MS, sizeof exposure);
    // The exposure that StartCamera set, expected back exactly.
    EXPECT_DOUBLE_EQ(2.0, exposure);
    double minV, maxV;
    cv::minMaxLoc(Pixels(f), &minV, &maxV);
    EXPECT_LT(minV, maxV); // a real image, not a flat field
    // Frame indices rise.
    HLCAM_FRAME g;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, g));
    // The index only has to rise; a gap is allowed, since a free-running camera can produce frames
    // between two grabs.
    EXPECT_GT(g.nFrameIndex, f.nFrameIndex);
}

TEST_F(Capture, ExposureAndGainScaleTheSignal)
{
    StartCamera(kMono);
    // The offset is a constant added to the signal. Left in, it would spoil the ratios: a signal
    // of 100 with an offset of 100 goes from 200 to 300 when the exposure doubles, a factor of 1.5
    // instead of 2.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_OFFSET, 0.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_FLAT_FIELD, 3));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_GLOBAL_GAIN, 0.0, 0)); // high dynamic: x1
    Begin();
    const double m2 = MeanOfFreshFrame();
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 4.0, 0));
    const double m4 = MeanOfFreshFrame();
    // From 2 ms to 4 ms at the same gain the mean has to double, within 0.1.
    EXPECT_NEAR(2.0, m4 / m2, 0.1);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_GLOBAL_GAIN, 1.0, 0)); // high gain: x4
    const double mg = MeanOfFreshFrame();
    // Asks for more than a factor of 2 although the gain is nominally 4, which leaves room for
    // bright pixels that clip at the top of the range.
    EXPECT_GT(mg / m4, 2.0);
}

// Walks one camera through three settings, stopping the capture before each change. The settings
// add up: the 8-bit frames at the end are still binned.
TEST_F(Capture, RoiBinningAndBitDepthShowInTheFrames)
{
    StartCamera(kMono);
    HLCAM_ROI_ATTR roi{1, 10, 20, 101, 63}; // aligned down to 4: offsets 8, 20; size 100 x 60
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetROI(&cam_, &roi));
    HLCAM_ROI_ATTR back{};
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_GetROI(&cam_, &back));
    EXPECT_EQ(1, back.bEnable);
    EXPECT_EQ(8, back.nHOffset);
    EXPECT_EQ(20, back.nVOffset);
    EXPECT_EQ(100, back.nWidth);
    EXPECT_EQ(60, back.nHeight);
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    EXPECT_EQ(100, f.nWidth);
    EXPECT_EQ(60, f.nHeight);
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam_));

    // Binning 2x2 halves the image and resets the region; summing brightens it.
    HLCAM_ROI_ATTR full{0, 0, 0, 0, 0};
    // A record with bEnable 0 switches the region off, so that the unbinned mean is taken over the
    // whole image, like the binned one it is compared with.
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetROI(&cam_, &full));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_FLAT_FIELD, 3));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_OFFSET, 0.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_GLOBAL_GAIN, 0.0, 0)); // x1: no saturation
    Begin();
    const double unbinned = MeanOfFreshFrame();
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam_));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_BINNING, 2));
    Begin();
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    EXPECT_EQ(128, f.nWidth);
    EXPECT_EQ(128, f.nHeight);
    // Each binned pixel is the sum of four, so the mean rises by a factor of 4. This holds only
    // with the offset at zero and the gain low enough that the sums do not clip.
    EXPECT_NEAR(4.0, MeanOfFreshFrame() / unbinned, 0.4);
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam_));

    // 8-bit frames.
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_BIT_DEPTH, 8));
    Begin();
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    EXPECT_EQ(1, f.nElemBytes);
    EXPECT_EQ(8, f.nDepth);
    // One byte per pixel makes the row as long as the image is wide, 128 bytes with binning still
    // on.
    EXPECT_EQ(uint32_t(f.nWidth), f.nWidthStep);
}

TEST_F(Capture, FlipsMirrorTheImage)
{
    StartCamera(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_TEST_IMAGE, 1)); // noiseless gradient
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    // The clone keeps the unmirrored pixels, because later grabs write into the same block.
    const cv::Mat plain = Pixels(f).clone();
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_HORIZONTAL_MIRROR, 1));
    HLCAM_Cap_ClearBuffer(&cam_);
    // The first frame may still have been taken before the mirror was switched on; the second one
    // is compared.
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    cv::Mat expected;
    cv::flip(plain, expected, 1);
    // The infinity norm is the largest difference of any pixel, so 0 means the images are
    // identical. That can be asked only because the test image has no noise.
    EXPECT_EQ(0, cv::norm(expected, Pixels(f), cv::NORM_INF));
}

TEST_F(Capture, ColourCameraDeliversBgrProcessedAndBayerRaw)
{
    StartCamera(kColour);
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_AUTO_WHITE_BALANCE, 2));
    Begin();
    HLCAM_FRAME f;
    // Lets the automatic balance act over several frames; the checks use the last one.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    EXPECT_EQ(3, f.nChannels);
    EXPECT_EQ(256, f.nWidth);
    EXPECT_EQ(192, f.nHeight);
    // Brightfield background balanced to grey: the channel means are close.
    const cv::Scalar m = cv::mean(Pixels(f));
    // Means are in B, G, R order, so this compares blue with green and the next line red with
    // green.
    EXPECT_NEAR(m[0] / m[1], 1.0, 0.2);
    EXPECT_NEAR(m[2] / m[1], 1.0, 0.2);
    // Asks for the frame just taken once more, this time unprocessed. Only the format is filled
    // in; the call fills in the rest.
    HLCAM_FRAME raw{};
    raw.nFormat = HLCAM_FORMAT_RAW;
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_CopyFrame(&cam_, &raw));
    EXPECT_EQ(1, raw.nChannels);
    EXPECT_EQ(0x01080009u, raw.nPixelFormat); // BayerRG8
    EXPECT_EQ(f.nFrameIndex, raw.nFrameIndex); // the same frame again

    // Mirroring and rotating a colour camera keep its colours (Bayer phase).
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_AUTO_WHITE_BALANCE, 0));
    // Mirroring shifts the Bayer pattern: a row that began red, green begins green, red
    // afterwards. Converted with the old pattern, green pixels would be taken for red and blue
    // ones, and the channel ratios compared below would move.
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_HORIZONTAL_MIRROR, 1));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_ROTATE_RIGHT, 1));
    HLCAM_Cap_ClearBuffer(&cam_);
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    EXPECT_EQ(192, f.nWidth); // turned by 90 degrees
    const cv::Scalar turned = cv::mean(Pixels(f));
    EXPECT_NEAR(m[0] / m[1], turned[0] / turned[1], 0.1);
    EXPECT_NEAR(m[2] / m[1], turned[2] / turned[1], 0.1);
}

// Area white balance: with the white-balance calculation region enabled
// the automatic balance measures that region alone, which comes out grey
// wherever it lies (on the stained specimen as on its plain background),
// and the gains follow the region when it moves.
TEST_F(Capture, AreaWhiteBalanceMeasuresItsRegionWhichComesOutGrey)
{
    StartCamera(kColour);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 20.0, 0));
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    // The most and the least green-tinted 64 x 64 parts at the default gains.
    const Extremes tint = ExtremeParts(f, 64, [](const cv::Scalar& m) {
        // Distance of green from the average of blue and red, relative to green. Grey scores 0;
        // blue 100, green 80, red 120 scores |80 - 110| / 80 = 0.375. The sign is dropped, so a
        // lack of green counts as much as an excess. The lower limit of 1 avoids dividing by zero
        // on black.
        return std::abs(m[1] - (m[0] + m[2]) / 2) / std::max(1.0, m[1]);
    });
    // Without a clear difference between the two parts the comparison of gains at the end would
    // prove nothing.
    ASSERT_GT(tint.most, tint.least + 0.05) << "the specimen has a coloured part";
    const cv::Rect tinted = tint.highest, plain = tint.lowest;

    // One row for each part, holding the red gain and then the blue gain.
    double gains[2][2] = {};
    int i = 0;
    for (const cv::Rect& part : {tinted, plain}) {
        SCOPED_TRACE(i == 0 ? "the tinted part" : "the plain part");
        // Enabled, for the purpose numbered 0, which is white balance here; the exposure test
        // passes 4 in the same place. Position and size follow.
        const HLCAM_CALC_ROI_ATTR region{1, 0, part.x, part.y, part.width, part.height};
        ASSERT_EQ(HLCAM_OK, HLCAM_Calc_SetROI(&cam_, &region));
        // Set after the region, and again for each part, so that the balance works on the region
        // just chosen.
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_AUTO_WHITE_BALANCE, 2));
        HLCAM_Cap_ClearBuffer(&cam_);
        // Several frames give the new gains time to reach the image; only the last one is
        // measured.
        for (int n = 0; n < 4; ++n)
            ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
        const cv::Scalar m = cv::mean(Pixels(f)(part));
        EXPECT_NEAR(m[0] / m[1], 1.0, 0.02) << "blue " << m[0] << ", green " << m[1];
        EXPECT_NEAR(m[2] / m[1], 1.0, 0.02) << "red " << m[2] << ", green " << m[1];
        // Channel 1 is read as red and channel 3 as blue.
        ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam_, HLCAM_PROP_CHANNEL_GAIN, &gains[i][0], 1));
        ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam_, HLCAM_PROP_CHANNEL_GAIN, &gains[i][1], 3));
        ++i;
    }
    // At least one of the two gains has to differ by more than 10 between the parts. A balance
    // that ignored the region would end at about the same gains both times.
    EXPECT_GT(std::max(std::abs(gains[0][0] - gains[1][0]), std::abs(gains[0][1] - gains[1][1])), 10.0)
        << "red " << gains[0][0] << " / " << gains[1][0] << ", blue " << gains[0][1] << " / " << gains[1][1];
}

// Area exposure: with the exposure calculation region enabled the automatic
// exposure brings that region to the target brightness, so a region on the
// stained specimen asks for a longer exposure than one on the background.
TEST_F(Capture, AreaExposureBringsItsRegionToTheTarget)
{
    StartCamera(kColour);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 20.0, 0));
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    // The brightest and the darkest 48 x 48 parts.
    const Extremes level =
        ExtremeParts(f, 48, [](const cv::Scalar& m) { return (m[0] + m[1] + m[2]) / 3; });
    // The parts must differ by at least 30 percent, or the two exposures could not be told apart
    // reliably.
    ASSERT_GT(level.most, level.least * 1.3) << "the specimen has dark and bright parts";
    const cv::Rect bright = level.highest, dark = level.lowest;

    const double target = 100;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_TARGET, target, 0));
    double exposure[2] = {};
    int i = 0;
    for (const cv::Rect& part : {bright, dark}) {
        SCOPED_TRACE(i == 0 ? "the bright part" : "the dark part");
        // The 4 selects the region for automatic exposure, unlike the 0 used for white balance.
        const HLCAM_CALC_ROI_ATTR region{1, 4, part.x, part.y, part.width, part.height};
        ASSERT_EQ(HLCAM_OK, HLCAM_Calc_SetROI(&cam_, &region));
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_AUTO_EXPOSURE, 1));
        HLCAM_Cap_ClearBuffer(&cam_);
        // The control gets twelve frames to approach the target before the result is judged.
        for (int n = 0; n < 12; ++n)
            ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
        // The target is checked on the raw frame, whose single channel has not been through colour
        // processing.
        HLCAM_FRAME raw{};
        raw.nFormat = HLCAM_FORMAT_RAW;
        ASSERT_EQ(HLCAM_OK, HLCAM_Buf_CopyFrame(&cam_, &raw));
        // A tolerance of 0.05 * 255 = 12.75 accepts means from 87.25 to 112.75.
        EXPECT_NEAR(target, cv::mean(Pixels(raw)(part))[0], 0.05 * 255);
        ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, &exposure[i], 0));
        ++i;
    }
    // Index 1 is the dark part. The bound of 1.2 lies below the brightness ratio of 1.3 demanded
    // above, because both exposures may stop anywhere within the tolerance of the target.
    EXPECT_GT(exposure[1], exposure[0] * 1.2) << "bright " << exposure[0] << " ms, dark " << exposure[1] << " ms";
}

TEST_F(Capture, SoftwareTriggerYieldsExactlyOneFrameAndWaitTimesOut)
{
    StartCamera(kMono);
    // Mode 4 is the software trigger: the capture runs, but frames come only on request.
    Begin(4);
    HLCAM_FRAME f;
    EXPECT_EQ(HLCAM_ERR_TIMEOUT, Grab(cam_, f, HLCAM_FORMAT_PROCESSED, 150));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_DoSoftwareTrigger(&cam_, 0));
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    const auto t0 = Clock::now();
    EXPECT_EQ(HLCAM_ERR_TIMEOUT, Grab(cam_, f, HLCAM_FORMAT_PROCESSED, 200));
    // Shows that the call really waited instead of failing early. The 10 ms below the time-out
    // allow for timer differences.
    EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(190));
    // Frames per trigger.
    HLCAM_TRIGGER_ATTR t{};
    // The record is read first and then changed, so that the fields not under test keep their
    // values. It also shows that the mode given to Cap_Start arrived in it.
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_GetTrigger(&cam_, &t));
    EXPECT_EQ(4, t.nTgrMode);
    t.nFrames = 3;
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetTrigger(&cam_, &t));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_DoSoftwareTrigger(&cam_, 0));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    // The three frames of the one trigger are used up, so a fourth must not come.
    EXPECT_EQ(HLCAM_ERR_TIMEOUT, Grab(cam_, f, HLCAM_FORMAT_PROCESSED, 150));
    // A hardware-trigger pulse is refused in software mode; bad modes are refused.
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Cap_DoSoftwareTrigger(&cam_, 1));
    t.nTgrMode = 9;
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Cap_SetTrigger(&cam_, &t));
}

TEST_F(Capture, AbortAndStopEndAPendingWait)
{
    StartCamera(kMono);
    Begin(4); // no frames come without a trigger
    // The first round ends the wait by an abort, the second by stopping. The capture survives the
    // abort, so the second waiter can start to wait again without a new start.
    for (int round = 0; round < 2; ++round) {
        // The waiter's own time-out gives HLCAM_ERR_TIMEOUT: its result
        // tells whether the abort or the stop ended the wait.
        auto waiting = std::async(std::launch::async, [this] {
            HLCAM_FRAME f;
            return Grab(cam_, f, HLCAM_FORMAT_PROCESSED, 2 * kExpectedWaitMs);
        });
        // Gives the other thread time to enter its wait, so that the call below meets a wait in
        // progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (round == 0)
            ASSERT_EQ(HLCAM_OK, HLCAM_Buf_AbortWait(&cam_));
        else
            ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam_));
        // The waiter would give up by itself only after twice this time, so being ready now means
        // it was woken. If the check fails, the destructor of the future still blocks until the
        // thread has finished.
        ASSERT_EQ(std::future_status::ready, waiting.wait_for(std::chrono::milliseconds(kExpectedWaitMs)));
        EXPECT_EQ(HLCAM_ERR_ABORTED, waiting.get());
    }
    HLCAM_FRAME f;
    // After the stop a wait is refused outright instead of running into its time-out.
    EXPECT_EQ(HLCAM_ERR_NOT_STARTED, Grab(cam_, f, HLCAM_FORMAT_PROCESSED, 10));
}

TEST_F(Capture, ClosingTheCameraDuringAWaitEndsIt)
{
    StartCamera(kMono);
    Begin(4);
    // The waiting thread works on its own copy of the record and touches no member of the fixture,
    // so it does not share cam_ with the close below.
    HLCAM copy = cam_;
    auto waiting = std::async(std::launch::async, [copy]() mutable {
        HLCAM_FRAME f{};
        f.nFormat = HLCAM_FORMAT_PROCESSED;
        return HLCAM_Buf_WaitForFrame(&copy, &f, 2 * kExpectedWaitMs);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam_));
    ASSERT_EQ(std::future_status::ready, waiting.wait_for(std::chrono::milliseconds(kExpectedWaitMs)));
    // On a loaded machine the waiter may only arrive after the close: then the
    // handle is already gone. Either way the wait ends at once without a frame.
    const int result = waiting.get();
    EXPECT_TRUE(result == HLCAM_ERR_ABORTED || result == HLCAM_ERR_INVALID_HANDLE) << result;
}

// The tests' view of which camera captures into which block.
TEST_F(Capture, TheCaptureStateShowsTheRunningCaptureAndTheAttachedBlock)
{
    StartCamera(kMono);
    int capturing = -1;
    unsigned char* attached = nullptr;
    // The starting values -1 and null are replaced by the call, so the checks see what it wrote.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetCaptureState(&cam_, &capturing, &attached));
    EXPECT_EQ(0, capturing);
    EXPECT_EQ(buf_.data(), attached);
    Begin();
    // The block pointer is optional; null leaves it out.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetCaptureState(&cam_, &capturing, nullptr));
    EXPECT_EQ(1, capturing);
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam_));
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Detach(&cam_));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetCaptureState(&cam_, &capturing, &attached));
    EXPECT_EQ(0, capturing);
    EXPECT_EQ(nullptr, attached);
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam_));
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Sim_GetCaptureState(&cam_, &capturing, &attached));
}

TEST_F(Capture, TooSmallOrMissingBufferIsReportedNotOverrun)
{
    // Opens the camera without StartCamera, which would attach a block of full size.
    cam_ = Open(kMono);
    // Starting without a buffer succeeds; the lack of one shows only when a frame is asked for.
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam_, 0));
    HLCAM_FRAME f;
    EXPECT_EQ(HLCAM_ERR_NO_BUFFER, Grab(cam_, f)); // nothing attached or allocated
    std::vector<unsigned char> small(HLCAM_HEADER_SIZE + 100, 0xAB);
    // Attaching a block with room for the header and 100 bytes is accepted, because the image size
    // matters only on delivery, where 131072 bytes of pixels do not fit. Ten bytes cannot hold
    // even the header and are refused at once.
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Attach(&cam_, small.data(), int(small.size())));
    EXPECT_EQ(HLCAM_ERR_NO_BUFFER, Grab(cam_, f));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Buf_Attach(&cam_, small.data(), 10));
    // The SDK's own buffer.
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Detach(&cam_));
    HLCAM_FRAME a{};
    a.nFormat = HLCAM_FORMAT_PROCESSED;
    // Fills the record with the image size and the address of the block that the SDK owns. Frames
    // then arrive in that block until it is released, which happens after the stop.
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Alloc(&cam_, &a));
    EXPECT_EQ(256, a.nWidth);
    ASSERT_NE(nullptr, a.pBuffer);
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    EXPECT_EQ(a.pBuffer, f.pBuffer);
    HLCAM_Cap_Stop(&cam_);
    EXPECT_EQ(HLCAM_OK, HLCAM_Buf_Release(&cam_));
}

TEST_F(Capture, HistogramsAndStatisticsFollowThePixels)
{
    StartCamera(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_HISTOGRAM, 1));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_BIT_DEPTH, 8));
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    uint32_t* hist = nullptr;
    // The header holds the address of the histogram, not the counts themselves, so the pointer is
    // copied out first.
    std::memcpy(&hist, buf_.data() + HLCAM_HDR_HISTOGRAM_PTR, sizeof hist);
    uint64_t total = 0;
    // The table has 65536 entries for 8-bit frames too. Each pixel is counted once, so the sum is
    // 256 * 256.
    for (int i = 0; i < 65536; ++i)
        total += hist[i];
    EXPECT_EQ(uint64_t(f.nWidth) * f.nHeight, total);
    const cv::Mat px = Pixels(f);
    // Spot check of one bin: the comparison gives a mask whose non-zero elements are the pixels
    // with value 17.
    EXPECT_EQ(uint32_t(cv::countNonZero(px == 17)), hist[17]);
    int32_t means[4];
    std::memcpy(means, buf_.data() + HLCAM_HDR_CHANNEL_MEANS, sizeof means);
    // The header stores whole numbers, so the fraction of the true mean may be lost.
    EXPECT_NEAR(cv::mean(px)[0], means[0], 1.0);
}

TEST_F(Capture, BackgroundSubtractionAndMathApplyToProcessedFramesOnly)
{
    StartCamera(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_TEST_IMAGE, 2)); // flat bars, no noise
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    const cv::Mat plain = Pixels(f).clone();
    // Background: a constant 1000.
    cv::Mat bg(f.nHeight, f.nWidth, CV_16U, cv::Scalar(1000));
    // The record describes the image by width, height, one channel and 2 bytes per element, then
    // its length in bytes, 256 * 256 * 2, and its data.
    HLCAM_IMG_BACKGROUND rec{1, f.nWidth, f.nHeight, 1, 2, 0, uint32_t(bg.total() * 2), bg.data};
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetBackGround(&cam_, &rec));
    bg.setTo(cv::Scalar(0)); // the SDK keeps its own copy
    HLCAM_IMG_MATH math{1, 0, 7}; // add 7
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetMath(&cam_, &math));
    HLCAM_Cap_ClearBuffer(&cam_);
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    cv::Mat expected;
    // Subtraction comes first and stops at 0 for unsigned pixels, then 7 is added. A pixel of 5000
    // becomes 4007, and one of 600 becomes 0 and then 7. Joining both into one subtraction of 993
    // would leave the second at 0.
    cv::subtract(plain, cv::Scalar(1000), expected);
    cv::add(expected, cv::Scalar(7), expected);
    EXPECT_EQ(0, cv::norm(expected, Pixels(f), cv::NORM_INF));
    HLCAM_FRAME raw{};
    raw.nFormat = HLCAM_FORMAT_RAW;
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_CopyFrame(&cam_, &raw));
    // The raw copy of the same frame must equal the image taken before either setting, so the
    // processing did not touch the raw data.
    EXPECT_EQ(0, cv::norm(plain, Pixels(raw), cv::NORM_INF));
    // Records of the wrong size or mode are refused.
    rec.nWidth = 3;
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Cap_SetBackGround(&cam_, &rec));
    math.nMode = 4;
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Cap_SetMath(&cam_, &math));
}

namespace {
// Counts written by the callback while the test thread polls them, hence atomic. The camera record
// is borrowed, and the probe has to outlive the last callback.
struct CallbackProbe {
    HLCAM* cam = nullptr;
    std::atomic<int> calls{0};
    std::atomic<int> goodHeaders{0};
};
void OnFrame(void* context)
{
    auto* probe = static_cast<CallbackProbe*>(context);
    HLCAM_RAWIMG_HEADER h{};
    // Fetches the raw frame from inside the callback and accepts it only if the length matches 256
    // x 256 pixels of 2 bytes and the pixel format is the expected one.
    if (HLCAM_Buf_GetData(probe->cam, &h) == HLCAM_OK && h.pData && h.nWidth == 256 &&
        h.nDataLength == 256u * 256u * 2u && h.nPixelFormat == 0x01100007u)
        ++probe->goodHeaders;
    ++probe->calls;
}
} // namespace

TEST_F(Capture, DataCallbackRunsPerFrameAndSeesTheRawFrame)
{
    StartCamera(kMono);
    CallbackProbe probe;
    probe.cam = &cam_;
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_DataCallBack(&cam_, OnFrame, &probe));
    Begin();
    const auto until = Clock::now() + std::chrono::milliseconds(kExpectedWaitMs);
    while (probe.calls < 3 && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The capture is stopped before the counters are compared; a callback running between the two
    // reads could make them differ. It also ends the use of the probe, which lives on this stack.
    HLCAM_Cap_Stop(&cam_);
    EXPECT_GE(probe.calls.load(), 3);
    EXPECT_EQ(probe.calls.load(), probe.goodHeaders.load());
}

TEST_F(Capture, SettingsMayChangeWhileAnotherThreadWaitsForFrames)
{
    StartCamera(kMono);
    Begin();
    std::atomic<bool> done{false};
    // Changes settings without pause until told to stop. Results are ignored, since the test is
    // about both threads getting along and not about the values.
    std::thread changer([this, &done] {
        int i = 0;
        while (!done) {
            // Cycles through exposures of 1, 2, 3, 4 and 5 ms.
            HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 1.0 + (i % 5), 0);
            HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_HORIZONTAL_MIRROR, i % 2);
            HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_HISTOGRAM, i % 2);
            ++i;
        }
    });
    // Frames are taken while the settings change for 400 ms at least, and
    // until four frames came.
    int frames = 0;
    const auto start = Clock::now();
    const auto until = start + std::chrono::milliseconds(400);
    const auto limit = start + std::chrono::milliseconds(kExpectedWaitMs);
    // Runs until both conditions are met, 400 ms passed and more than three frames taken, but
    // gives up at the limit so that a stuck camera fails the test instead of hanging it.
    while ((Clock::now() < until || frames <= 3) && Clock::now() < limit) {
        HLCAM_FRAME f;
        // Alternates between processed and raw frames. The format changes only after a success,
        // because a failed grab does not count.
        if (Grab(cam_, f, (frames & 1) ? HLCAM_FORMAT_RAW : HLCAM_FORMAT_PROCESSED, 500) == HLCAM_OK)
            ++frames;
    }
    // Has to come before the join, which would otherwise wait for ever.
    done = true;
    changer.join();
    EXPECT_GT(frames, 3);
}

namespace {
// Shared between the callback and the test. The flag done lets one callback do the closing, and
// closed tells the test that the result is ready.
struct Closer {
    HLCAM cam{0, nullptr};
    std::atomic<int> result{0};
    std::atomic<bool> done{false};
    std::atomic<bool> closed{false};
};
void CloseFromCallback(void* context)
{
    auto* c = static_cast<Closer*>(context);
    // The exchange returns the old value, so the first callback goes on and later ones return,
    // even if two arrived together.
    if (c->done.exchange(true))
        return;
    // Closing works on a copy, so the record in Closer keeps the old handle, which the test uses
    // afterwards to show that it is refused.
    HLCAM copy = c->cam;
    c->result = HLCAM_Dev_Close(&copy);
    // Set last, so that a test thread seeing it true also sees the stored result.
    c->closed = true;
}
} // namespace

TEST_F(Capture, ClosingTheCameraFromItsOwnCallbackIsSafe)
{
    Closer closer;
    // The camera is kept outside cam_, which stays null, so TearDown does not try to close it
    // again.
    closer.cam = Open(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_DataCallBack(&closer.cam, CloseFromCallback, &closer));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&closer.cam, 0));
    const auto until = Clock::now() + std::chrono::milliseconds(kExpectedWaitMs);
    while (!closer.closed && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(closer.closed);
    EXPECT_EQ(HLCAM_OK, closer.result.load());
    int v = 0;
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(&closer.cam, HLCAM_CAPA_BINNING, &v));
}

TEST_F(Capture, FrameIntervalFollowsExposureAndTheFrameRateLimit)
{
    StartCamera(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 60.0, 0));
    Begin();
    HLCAM_FRAME f;
    double interval = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
        std::memcpy(&interval, buf_.data() + HLCAM_HDR_INTERVAL_MS, sizeof interval);
    }
    EXPECT_GE(interval, 59.0);
    double fps = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Vendor_Prop_GetValue(&cam_, HLCAM_VPROP_MAX_FRAME_RATE, &fps, 0));
    // The period is the 60 ms exposure plus 0.2 ms, which gives 1000 / 60.2 = 16.6 frames per
    // second.
    EXPECT_NEAR(1000.0 / 60.2, fps, 0.5);
    // A frame-rate limit below what the exposure allows slows the camera down.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 1.0, 0));
    // Ten frames per second means an interval of 100 ms, far above the 1 ms exposure, so the limit
    // sets the pace.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_FRAME_RATE, 10.0, 0));
    HLCAM_Cap_ClearBuffer(&cam_);
    for (int i = 0; i < 4; ++i) // frames already under way keep the old pace
        ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    std::memcpy(&interval, buf_.data() + HLCAM_HDR_INTERVAL_MS, sizeof interval);
    EXPECT_GE(interval, 99.0);
}

TEST_F(SimSdk, DefaultCamerasDeliverFullSizeFrames)
{
    // The SDK is shut down and started again so that it finds its cameras with the variable
    // removed.
    HLCAM_Api_Uninit();
    ::unsetenv("HLCAM_SIM_CAMERAS");
    HLCAM_INIT init{0, folderText_.c_str()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    ASSERT_EQ(2, init.nCameraCount);
    struct Expect { int w, h, channels; };
    const Expect expect[2] = {{2048, 2048, 1}, {2048, 1536, 3}};
    for (int i = 0; i < 2; ++i) {
        HLCAM cam = Open(i);
        HLCAM_FRAME a{};
        a.nFormat = HLCAM_FORMAT_PROCESSED;
        // The SDK allocates the block: a 2048 x 2048 frame of 2 bytes takes 8388608 bytes, far
        // more than the fixture's default buffer.
        ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Alloc(&cam, &a));
        EXPECT_EQ(expect[i].w, a.nWidth);
        EXPECT_EQ(expect[i].h, a.nHeight);
        EXPECT_EQ(expect[i].channels, a.nChannels);
        ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_HISTOGRAM, 1));
        ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
        HLCAM_FRAME f;
        ASSERT_EQ(HLCAM_OK, Grab(cam, f));
        EXPECT_EQ(a.nImageSize, f.nImageSize);
        EXPECT_GT(Mean(f), 1.0);
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam));
        EXPECT_EQ(HLCAM_OK, HLCAM_Buf_Release(&cam));
        // The handle is local to the loop, so each round stops, releases and closes its own
        // camera.
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
    }
}

TEST_F(Capture, CuttingALongExposureTakesEffectAtOnce)
{
    StartCamera(kMono);
    // The value is in milliseconds, so this is 100 s, and no frame can be due within the test.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 100000.0, 0));
    Begin();
    HLCAM_FRAME f;
    // Even the first frame of the free run waits its exposure.
    ASSERT_EQ(HLCAM_ERR_TIMEOUT, Grab(cam_, f, HLCAM_FORMAT_PROCESSED, 150));
    // The cut frame comes long before the 100 s exposure would end.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 2.0, 0));
    EXPECT_EQ(HLCAM_OK, Grab(cam_, f));
}

TEST_F(Capture, FirstFreeRunFrameArrivesNoSoonerThanItsExposure)
{
    StartCamera(kMono);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam_, HLCAM_PROP_EXPOSURE_TIME, 120.0, 0));
    // Taken before the start, so the measured time includes the whole exposure and cannot come out
    // too short.
    const auto started = std::chrono::steady_clock::now();
    Begin();
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    const double waitedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(waitedMs, 119.0);
    double stampMs = -1;
    std::memcpy(&stampMs, buf_.data() + HLCAM_HDR_TIMESTAMP_MS, sizeof stampMs);
    EXPECT_GE(stampMs, 119.0); // read out one exposure after the start
}

TEST_F(Capture, BufferProcessReportsTheRecordsBufferAndTheFramesWaitingInIt)
{
    StartCamera(kMono);
    // Reads one information item, hands the value back through the reference and returns the
    // result code, so one call can serve both checks.
    auto info = [this](int id, int& value) {
        HLCAM_DEV_INFO item{};
        item.nID = id;
        const int result = HLCAM_Dev_GetInfo(&cam_, &item);
        value = item.nValue;
        return result;
    };
    HLCAM_TRIGGER_ATTR t{};
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_GetTrigger(&cam_, &t));
    t.nTgrMode = 4;
    t.nFrames = 1;
    t.nBufferFrames = 5;
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetTrigger(&cam_, &t));
    int total = 0;
    int current = -1;
    ASSERT_EQ(HLCAM_OK, info(HLCAM_INFO_BUFFER_PROCESS_TOTAL, total));
    EXPECT_EQ(5, total);
    ASSERT_EQ(HLCAM_OK, info(HLCAM_INFO_BUFFER_PROCESS_CURRENT, current));
    EXPECT_EQ(0, current);

    // Three triggered frames wait until they are taken.
    Begin(4);
    // Triggered frames arrive some time after the trigger call, so the count is polled until it
    // has the expected value or time runs out. The last value read is returned, and a failed query
    // ends the loop at once.
    auto waitingSoon = [&](int expected) {
        const auto end = Clock::now() + std::chrono::milliseconds(kExpectedWaitMs);
        while (info(HLCAM_INFO_BUFFER_PROCESS_CURRENT, current) == HLCAM_OK && current != expected &&
               Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return current;
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(HLCAM_OK, HLCAM_Cap_DoSoftwareTrigger(&cam_, 0));
    EXPECT_EQ(3, waitingSoon(3));
    HLCAM_FRAME f;
    ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    // Taking one of the three waiting frames leaves two.
    EXPECT_EQ(2, waitingSoon(2));

    // The size follows the record.
    t.nBufferFrames = 2;
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetTrigger(&cam_, &t));
    ASSERT_EQ(HLCAM_OK, info(HLCAM_INFO_BUFFER_PROCESS_TOTAL, total));
    EXPECT_EQ(2, total);

    // Models without the report refuse both items.
    HLCAM colour = Open(kColour);
    HLCAM_DEV_INFO item{};
    item.nID = HLCAM_INFO_BUFFER_PROCESS_TOTAL;
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Dev_GetInfo(&colour, &item));
    item.nID = HLCAM_INFO_BUFFER_PROCESS_CURRENT;
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Dev_GetInfo(&colour, &item));
    HLCAM_Dev_Close(&colour);
}

TEST_F(Capture, FlatFieldStepsEndAfterAFewFramesUnlessStalled)
{
    StartCamera(kMono);
    // Uses EXPECT because it returns a value; after a failed query it returns whatever was read,
    // -1 at first.
    auto flat = [this] {
        int v = -1;
        EXPECT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam_, HLCAM_CAPA_FLAT_FIELD, &v));
        return v;
    };
    auto grabFrames = [this](int n) {
        HLCAM_FRAME f;
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(HLCAM_OK, Grab(cam_, f));
    };
    // Without frames a step does not end.
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_FLAT_FIELD, 1));
    EXPECT_EQ(1, flat());
    Begin();
    // One frame more than a step needs, so that the step has certainly ended when the value is
    // read.
    grabFrames(HLCAM_SIM_FLAT_FIELD_STEP_FRAMES + 1);
    EXPECT_EQ(0, flat()) << "the first step ends off";
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_FLAT_FIELD, 2));
    EXPECT_EQ(2, flat());
    grabFrames(HLCAM_SIM_FLAT_FIELD_STEP_FRAMES + 1);
    EXPECT_EQ(3, flat()) << "the second step ends with the correction on";
    grabFrames(HLCAM_SIM_FLAT_FIELD_STEP_FRAMES + 1);
    EXPECT_EQ(3, flat()) << "3 stays";

    // A stalled step keeps running until the switch is cleared.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetFlatFieldStalled(&cam_, 1));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam_, HLCAM_CAPA_FLAT_FIELD, 2));
    // Enough frames for two steps, so a step still running can only be due to the stall.
    grabFrames(2 * HLCAM_SIM_FLAT_FIELD_STEP_FRAMES + 1);
    EXPECT_EQ(2, flat());
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetFlatFieldStalled(&cam_, 0));
    grabFrames(HLCAM_SIM_FLAT_FIELD_STEP_FRAMES + 1);
    EXPECT_EQ(3, flat());

    // A record with a null handle, standing for a camera that was not opened.
    HLCAM closed{kMono, nullptr};
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Sim_SetFlatFieldStalled(&closed, 1));
}
