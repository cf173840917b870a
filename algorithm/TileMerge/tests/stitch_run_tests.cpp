/*
 * Runs the stitching engine end to end on frames cut from a larger image at chosen origins, so the
 * right offset, position and content box follow from simple subtraction. The engine's calls take
 * no handle: a run begins with initJoint, holds its panorama and reference frame between calls,
 * and ends with uinitJoint. A new panorama starts from a reference and a current frame, while
 * later calls pass a null reference and rely on the last placed frame. The tests go through one
 * wrapper that gathers a call's outputs, then check the return code, the flags and the pixels
 * separately, because a call can return 0 and still reject its frame.
 */
#include "TileMerge.h"

#include "log_capture.h"
#include "stitch_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Outputs of one engine call. The tests expect rc 0 when a translation was found, -1 when the call
// failed or was refused, and 1 when the size limit was reached. Whether the frame was accepted is
// told by flags.stitch_flags, not by rc.
struct CallResult {
    int rc = 0;
    StitchFlags flags{};
    // Corners of the content box, each packed in one word with x in the low 32 bits and y in the
    // high 32 bits.
    uint64_t topLeft = 0, bottomRight = 0;
    cv::Mat panorama;
};

CallResult stitch(const std::vector<uint8_t>* reference, const std::vector<uint8_t>& current, bool continuing,
                  int hintX = 0, int hintY = 0, bool overlapOnly = false)
{
    CallResult r;
    // Filled with a pattern rather than zero, so a field the engine leaves unwritten cannot pass
    // for a valid 0 or 1.
    std::memset(&r.flags, 0xAB, sizeof(r.flags));
    // The fixed 1 after the continuing flag is the scale, the one value these tests expect the
    // engine to accept. Exceptions and failures are not handled here; the return code goes to the
    // test as it is.
    r.rc = stichingImagedJoint(reference ? reference->data() : nullptr, current.data(), continuing ? 1 : 0, 1, hintX,
                               hintY, overlapOnly ? 1 : 0, &r.topLeft, &r.bottomRight, &r.panorama, &r.flags);
    return r;
}

// The casts to int32_t keep the sign of a coordinate. For example, the word 0x0000000500000003
// unpacks to x = 3 here and y = 5 in highY.
int32_t lowX(uint64_t word) { return static_cast<int32_t>(word & 0xFFFFFFFFu); }
int32_t highY(uint64_t word) { return static_cast<int32_t>(word >> 32); }

class StitchRun : public ::testing::Test {
protected:
    // With this size a first frame centred in the 6000 x 6000 panorama has its origin at x = 3000
    // - 240 = 2760 and y = 3000 - 180 = 2820.
    static constexpr int kRows = 360, kCols = 480;
    // Releases the run even when a failed ASSERT leaves a test early. It also runs after tests
    // that have already released theirs, so uinitJoint has to accept a call with no run active.
    void TearDown() override { uinitJoint(); }
};

TEST_F(StitchRun, FramesCutAtKnownOffsetsAreStitchedBackIntoTheSource)
{
    for (int type : {CV_8UC3, CV_8UC1}) {
        SCOPED_TRACE(type == CV_8UC3 ? "colour" : "gray");
        const int channels = CV_MAT_CN(type);
        const cv::Mat source = fixture::specimen(1100, 1400, type);
        ASSERT_TRUE(initJoint(kRows, kCols, channels, 8, 20000, 20000, 0, 0));

        // Path of frame origins in the source: right, down-right, down, left.
        const std::vector<cv::Point> path = {{300, 200}, {441, 200}, {530, 291}, {533, 420}, {360, 471}};
        const auto first = fixture::cutFrame(source, path[0].x, path[0].y, kRows, kCols);
        CallResult r;
        for (size_t i = 1; i < path.size(); ++i) {
            const auto frame = fixture::cutFrame(source, path[i].x, path[i].y, kRows, kCols);
            // The first call supplies both frames. Later ones pass no reference, so each frame is
            // matched against the one placed before it.
            r = stitch(i == 1 ? &first : nullptr, frame, i > 1);
            ASSERT_EQ(r.rc, 0) << "frame " << i;
            // Offsets are relative to the previous frame, not the first. For i = 2 the step is
            // (530 - 441, 291 - 200) = (89, 91).
            const cv::Point step = path[i] - path[i - 1];
            EXPECT_NEAR(r.flags.offset.x, step.x, 1) << "frame " << i;
            EXPECT_NEAR(r.flags.offset.y, step.y, 1) << "frame " << i;
            EXPECT_EQ(r.flags.stitch_flags, 1);
            EXPECT_GT(r.flags.match_num, 10);
        }

        // The first frame sits in the middle of the 6000 x 6000 panorama.
        const cv::Point origin(3000 - kCols / 2, 3000 - kRows / 2);
        // The path ends (60, 271) from its start, so the last frame is expected at (2820, 3091).
        // Errors of a pixel in single steps can add up along the path, hence the wider tolerance
        // of 3.
        const cv::Point last = origin + (path.back() - path[0]);
        EXPECT_NEAR(r.flags.position.x, last.x, 3);
        EXPECT_NEAR(r.flags.position.y, last.y, 3);

        // The content box covers every frame, and the panorama there shows
        // the source.
        const cv::Rect box(lowX(r.topLeft), highY(r.topLeft), lowX(r.bottomRight) - lowX(r.topLeft),
                           highY(r.bottomRight) - highY(r.topLeft));
        EXPECT_NEAR(box.x, origin.x, 3);
        // The extremes come from different frames: the fourth reaches furthest right and the fifth
        // furthest down. The box is therefore 533 + 480 - 300 = 713 wide and 471 + 360 - 200 = 631
        // high.
        EXPECT_NEAR(box.width, 533 + kCols - 300, 3);
        EXPECT_NEAR(box.height, 471 + kRows - 200, 3);
        ASSERT_EQ(r.panorama.size(), cv::Size(6000, 6000));
        const cv::Rect firstInPano(origin.x, origin.y, kCols, kRows);
        // Uses the reported position rather than the computed one: a pixel or two of permitted
        // drift would otherwise misalign the comparison and raise the difference.
        const cv::Rect lastInPano(r.flags.position.x, r.flags.position.y, kCols, kRows);
        for (const auto& [pano, src] : {std::pair{firstInPano, cv::Rect(path[0], cv::Size(kCols, kRows))},
                                        std::pair{lastInPano, cv::Rect(path.back(), cv::Size(kCols, kRows))}}) {
            cv::Mat diff;
            cv::absdiff(r.panorama(pano), source(src), diff);
            // Compares the mean of the first channel only. A small difference is allowed because
            // overlapping frames are blended.
            EXPECT_LT(cv::mean(diff)[0], 2.0);
        }
        uinitJoint();
    }
}

// The engine's lines (the blend's "kkk..." line, the workers' ends) go to
// its log category, silent until it is switched on: a stitch of a program
// that leaves the logging rules alone prints nothing on its console.
TEST_F(StitchRun, AStitchPrintsNothingOnTheConsoleAndLogsItsLinesWhenAsked)
{
    const cv::Mat source = fixture::specimen(700, 900, CV_8UC1);
    const auto first = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto next = fixture::cutFrame(source, 241, 100, kRows, kCols);
    // ASSERT_TRUE needs a function returning void, which this lambda is. A failed set-up leaves
    // only the lambda, and the test body goes on.
    const auto run = [&] {
        ASSERT_TRUE(initJoint(kRows, kCols, 1, 8, 20000, 20000, 0, 0));
        const CallResult r = stitch(&first, next, false);
        EXPECT_EQ(r.rc, 0);
        EXPECT_EQ(r.flags.stitch_flags, 1);
        // Released inside the captured span, so lines written while the workers end are covered
        // too.
        uinitJoint();
    };
    testing::internal::CaptureStdout();
    run();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    fixture::CaptureOutput();
    run();
    const std::string logged = fixture::GetCapturedOutput();
    EXPECT_NE(logged.find("kkkkkkkkkkkkkkkkkkkkkkk14"), std::string::npos) << logged;
    EXPECT_NE(logged.find("pthread_join model_pid success\n"), std::string::npos) << logged;
}

TEST_F(StitchRun, OverlapOnlySearchFindsTheSameOffset)
{
    const cv::Mat source = fixture::specimen(800, 1000, CV_8UC1, 5);
    ASSERT_TRUE(initJoint(kRows, kCols, 1, 8, 20000, 20000, 0, 0));
    const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto b = fixture::cutFrame(source, 260, 140, kRows, kCols);
    // The hint (150, 30) is near the true offset (160, 40) but 10 pixels off on both axes, so a
    // result that merely echoes it fails the tolerance of 1.
    const CallResult r = stitch(&a, b, false, 150, 30, true);
    ASSERT_EQ(r.rc, 0);
    EXPECT_NEAR(r.flags.offset.x, 160, 1);
    EXPECT_NEAR(r.flags.offset.y, 40, 1);
}

TEST_F(StitchRun, CameraNoiseInEveryFrameDoesNotMoveTheOffset)
{
    const cv::Mat source = fixture::specimen(900, 1300, CV_8UC3, 14);
    ASSERT_TRUE(initJoint(kRows, kCols, 3, 8, 20000, 20000, 0, 1));
    cv::RNG rng(99);
    // Successive calls draw from the same generator, so two frames carry different noise even
    // where they show the same part of the source.
    auto noisyFrame = [&](int x, int y) {
        cv::Mat frame = source(cv::Rect(x, y, kCols, kRows)).clone();
        // Signed 16-bit, because half of the noise is negative. The add below saturates the sum
        // back to 8 bits.
        cv::Mat noise(frame.size(), CV_16SC3);
        rng.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(4));
        cv::Mat noisy;
        cv::add(frame, noise, noisy, cv::noArray(), CV_8UC3);
        return std::vector<uint8_t>(noisy.data, noisy.data + noisy.total() * noisy.elemSize());
    };
    const auto a = noisyFrame(200, 200);
    const auto b = noisyFrame(383, 147);
    const CallResult r = stitch(&a, b, false);
    ASSERT_EQ(r.rc, 0);
    EXPECT_NEAR(r.flags.offset.x, 183, 1);
    EXPECT_NEAR(r.flags.offset.y, -53, 1);
    EXPECT_EQ(r.flags.stitch_flags, 1);  // strict overlap thresholds hold too
    const auto c = noisyFrame(520, 230);
    const CallResult r2 = stitch(nullptr, c, true);
    ASSERT_EQ(r2.rc, 0);
    // Measured from b: (520 - 383, 230 - 147) = (137, 83). Measured from a it would be (320, 30).
    EXPECT_NEAR(r2.flags.offset.x, 137, 1);
    EXPECT_NEAR(r2.flags.offset.y, 83, 1);
}

TEST_F(StitchRun, FramesWithTooLittleOverlapAreRefused)
{
    const cv::Mat source = fixture::specimen(800, 1400, CV_8UC3, 9);
    ASSERT_TRUE(initJoint(kRows, kCols, 3, 8, 20000, 20000, 0, 0));
    const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
    // 455 of 480 columns away: a 25-column overlap holds no corner the
    // detector may use (it keeps 40 pixels from every border).
    const auto far = fixture::cutFrame(source, 555, 100, kRows, kCols);
    const CallResult r = stitch(&a, far, false);
    EXPECT_EQ(r.rc, -1);
    // The outputs still describe the new panorama with the first frame.
    EXPECT_EQ(r.panorama.size(), cv::Size(6000, 6000));
    // Exact, unlike the positions found by matching: the first frame is placed by arithmetic
    // alone.
    EXPECT_EQ(lowX(r.topLeft), 3000 - kCols / 2);
    EXPECT_EQ(lowX(r.bottomRight) - lowX(r.topLeft), kCols);
}

TEST_F(StitchRun, FailedAndRejectedFramesLeaveTheReferenceForTheNextFrame)
{
    const cv::Mat source = fixture::specimen(900, 1500, CV_8UC3, 10);
    ASSERT_TRUE(initJoint(kRows, kCols, 3, 8, 20000, 20000, 0, 1));
    const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto b = fixture::cutFrame(source, 250, 130, kRows, kCols);
    const CallResult first = stitch(&a, b, false);
    ASSERT_EQ(first.rc, 0);
    ASSERT_EQ(first.flags.stitch_flags, 1);
    // Too far from the reference (b): no translation.
    const auto far = fixture::cutFrame(source, 700, 130, kRows, kCols);
    // far starts 450 columns right of b, which leaves an overlap of only 30 columns.
    EXPECT_EQ(stitch(nullptr, far, true).rc, -1);
    // A much brighter frame is matched but rejected by the strict check.
    cv::Mat brighter = source + cv::Scalar::all(80);
    const auto bright = fixture::cutFrame(brighter, 350, 130, kRows, kCols);
    const CallResult rejected = stitch(nullptr, bright, true);
    ASSERT_EQ(rejected.rc, 0);
    // A return code of 0 with stitch_flags 0 means that a translation was found but the frame was
    // not accepted.
    EXPECT_EQ(rejected.flags.stitch_flags, 0);
    // The next frame is still matched against b as the panorama holds it.
    const auto c = fixture::cutFrame(source, 400, 90, kRows, kCols);
    const CallResult r = stitch(nullptr, c, true);
    ASSERT_EQ(r.rc, 0);
    // This number shows which frame was the reference: 400 - 250 = 150 from b, but 50 from the
    // bright frame and -300 from far.
    EXPECT_NEAR(r.flags.offset.x, 150, 1);
    EXPECT_NEAR(r.flags.offset.y, -40, 1);
    EXPECT_EQ(r.flags.stitch_flags, 1);
    EXPECT_NEAR(r.flags.position.x, first.flags.position.x + 150, 2);
    EXPECT_NEAR(r.flags.position.y, first.flags.position.y - 40, 2);
}

// Refuses every default allocation above a size: the memory for a growing
// panorama runs out while smaller buffers are still found.
class RefusingLargeAllocator : public cv::MatAllocator {
public:
    // The limit is in bytes, and a request of exactly that size still passes.
    explicit RefusingLargeAllocator(size_t limit) : limit_(limit) {}
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, size_t* step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usage) const override
    {
        size_t total = CV_ELEM_SIZE(type);
        for (int i = 0; i < dims; ++i)
            total *= static_cast<size_t>(sizes[i]);
        // Only requests for new memory are refused; a matrix wrapped around existing data
        // allocates no pixels. CV_Error throws, so the engine meets the same kind of exception as
        // when memory really runs out.
        if (data == nullptr && total > limit_)
            CV_Error(cv::Error::StsNoMem, "refused for the test");
        // The standard allocator makes the block and records itself as its owner, so a matrix
        // created here may outlive this object.
        return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data, step, flags, usage);
    }
    bool allocate(cv::UMatData* u, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        return cv::Mat::getStdAllocator()->allocate(u, flags, usage);
    }
    void deallocate(cv::UMatData* u) const override { cv::Mat::getStdAllocator()->deallocate(u); }

private:
    size_t limit_;
};

// A frame whose placement needs the panorama to grow, when the memory for
// that runs out: the call fails with the panorama's box as it stands, and
// the next frame is matched against the last placed one, not a stale one.
TEST_F(StitchRun, AFailureWhileThePanoramaGrowsKeepsTheReferenceAndReportsTheBox)
{
    // Wide enough for frame 14, which ends at column 10 + 14 * 200 + 480 = 3290.
    const cv::Mat source = fixture::specimen(kRows + 40, 3500, CV_8UC1, 5);
    ASSERT_TRUE(initJoint(kRows, kCols, 1, 8, 20000, 20000, 0, 0));
    const int step = 200;
    const auto frameAt = [&](int k) { return fixture::cutFrame(source, 10 + k * step, 20, kRows, kCols); };
    const auto first = frameAt(0);
    // Placed at x = 2760 + 200k: frame 14 passes the 6000 columns.
    CallResult last;
    // Frame 13 ends at column 2760 + 2600 + 480 = 5840 and still fits. Frame 14 would end at 6040,
    // so it is the first to need a wider panorama.
    for (int k = 1; k <= 13; ++k) {
        last = stitch(k == 1 ? &first : nullptr, frameAt(k), k > 1);
        ASSERT_EQ(last.rc, 0) << k;
        ASSERT_EQ(last.flags.stitch_flags, 1) << k;
    }
    ASSERT_EQ(last.panorama.cols, 6000);

    // 20 MiB lies between the two sizes that matter: a gray frame takes 172,800 bytes, while the
    // panorama already takes 36,000,000 and a larger one needs more.
    RefusingLargeAllocator refusing(size_t(20) << 20);
    cv::MatAllocator* const previous = cv::Mat::getDefaultAllocator();
    cv::Mat::setDefaultAllocator(&refusing);
    const CallResult failed = stitch(nullptr, frameAt(14), true);
    // The default allocator is shared by the whole process, so it is put back right after the one
    // call, before any check and before refusing goes out of scope.
    cv::Mat::setDefaultAllocator(previous);
    EXPECT_EQ(failed.rc, -1);
    // The flags must be written on failure too; otherwise the wrapper's fill pattern would show
    // here.
    EXPECT_EQ(failed.flags.stitch_flags, 0);
    EXPECT_EQ(failed.topLeft, last.topLeft) << "the box as it stands, not zero";
    EXPECT_EQ(failed.bottomRight, last.bottomRight);
    EXPECT_EQ(failed.panorama.cols, 6000);

    // Memory is back: the same frame is matched against frame 13 and placed.
    const CallResult r = stitch(nullptr, frameAt(14), true);
    ASSERT_EQ(r.rc, 0);
    // One full step shows that frame 13 is still the reference. Had the failed call stored frame
    // 14, the offset would be 0.
    EXPECT_NEAR(r.flags.offset.x, step, 1);
    EXPECT_NEAR(r.flags.offset.y, 0, 1);
    EXPECT_EQ(r.flags.stitch_flags, 1);
    EXPECT_GT(r.panorama.cols, 6000) << "the panorama grew";
}

TEST_F(StitchRun, ANewPanoramaIsEmptyOutsideItsContentAndOutlivesTheRun)
{
    for (int type : {CV_8UC3, CV_8UC1}) {
        const cv::Mat source = fixture::specimen(800, 1000, type, 3);
        ASSERT_TRUE(initJoint(kRows, kCols, CV_MAT_CN(type), 8, 20000, 20000, 0, 0));
        const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
        const auto b = fixture::cutFrame(source, 250, 130, kRows, kCols);
        CallResult r = stitch(&a, b, false);
        ASSERT_EQ(r.rc, 0);
        // A second panorama reuses nothing of the first.
        r = stitch(&b, a, false);
        // The frames have swapped roles: b is now at the centre and a lies up and to the left. The
        // first panorama reached 150 columns further right, so anything left over from it would
        // lie outside the new box and be counted below.
        ASSERT_EQ(r.rc, 0);
        const cv::Rect box(lowX(r.topLeft), highY(r.topLeft), lowX(r.bottomRight) - lowX(r.topLeft),
                           highY(r.bottomRight) - highY(r.topLeft));
        // A deep copy, so blanking the box leaves the panorama's own pixels for the next check.
        cv::Mat outside = r.panorama.clone();
        outside(box).setTo(cv::Scalar::all(0));
        // countNonZero takes a single channel, so reshape(1) lays colour pixels out as separate
        // values.
        EXPECT_EQ(cv::countNonZero(outside.reshape(1)), 0);
        EXPECT_GT(cv::countNonZero(r.panorama(box).clone().reshape(1)), 0);
        // The caller's matrix keeps its pixels after the run is released.
        const cv::Mat kept = r.panorama;
        const cv::Scalar before = cv::sum(kept(box));
        uinitJoint();
        // Drops the other handle to the pixels, so in this test kept alone refers to them when
        // they are summed again.
        r = CallResult{};
        EXPECT_EQ(cv::sum(kept(box)), before);
    }
}

TEST_F(StitchRun, SmallShiftsAreAcceptedButNotBlended)
{
    const cv::Mat source = fixture::specimen(800, 1000, CV_8UC1, 4);
    ASSERT_TRUE(initJoint(kRows, kCols, 1, 8, 20000, 20000, 0, 0));
    const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto b = fixture::cutFrame(source, 130, 100, kRows, kCols);  // 30 < 10 % of 480
    const CallResult r = stitch(&a, b, false);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.flags.stitch_flags, 1);
    EXPECT_NEAR(r.flags.offset.x, 30, 1);
    // The flag is 1 as for a placed frame, so the position and the box width are what show that
    // nothing was added: x stays 2760 instead of moving to 2790.
    EXPECT_EQ(r.flags.position.x, 3000 - kCols / 2);
    EXPECT_EQ(lowX(r.bottomRight) - lowX(r.topLeft), kCols);
    // The next frame is matched against the unchanged reference.
    const auto c = fixture::cutFrame(source, 250, 100, kRows, kCols);
    const CallResult r2 = stitch(nullptr, c, true);
    ASSERT_EQ(r2.rc, 0);
    // 250 - 100 = 150 is measured from a. If b had become the reference, the offset would be 120.
    EXPECT_NEAR(r2.flags.offset.x, 150, 1);
}

TEST_F(StitchRun, AContinuingCallBeforeAnyAcceptedFrameIsRefusedAndTheCallerBuffersStayUntouched)
{
    const cv::Mat source = fixture::specimen(800, 1000, CV_8UC1, 6);
    ASSERT_TRUE(initJoint(kRows, kCols, 1, 8, 20000, 20000, 0, 0));
    auto frame = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto before = frame;
    // The run is set up but holds no frame yet, so a continuing call has nothing to match against.
    EXPECT_EQ(stitch(nullptr, frame, true).rc, -1);
    EXPECT_EQ(frame, before);
}

TEST_F(StitchRun, TheFirstFrameIsNotModifiedInTheCallersBuffer)
{
    cv::Mat source = fixture::specimen(800, 1000, CV_8UC1, 8);
    // The square ends at column 210, left of where the second frame starts at 250. Its pixels in
    // the panorama therefore come from the first frame alone, and blending cannot hide a zero.
    source(cv::Rect(150, 150, 60, 60)).setTo(0);  // empty-looking pixels
    ASSERT_TRUE(initJoint(kRows, kCols, 1, 8, 20000, 20000, 0, 0));
    auto first = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto before = first;
    const auto second = fixture::cutFrame(source, 250, 100, kRows, kCols);
    const CallResult r = stitch(&first, second, false);
    EXPECT_EQ(first, before);
    // In the panorama the first frame has no empty pixel.
    const cv::Rect placed(3000 - kCols / 2, 3000 - kRows / 2, kCols, kRows);
    double minValue = 0;
    cv::minMaxLoc(r.panorama(placed), &minValue);
    // Zero stands for an empty panorama pixel, so black pixels of a frame have to be raised to at
    // least 1, and in the engine's copy rather than the caller's buffer.
    EXPECT_GE(minValue, 1.0);
}

TEST_F(StitchRun, ReachingTheSizeLimitReturnsOne)
{
    const cv::Mat source = fixture::specimen(800, 1000, CV_8UC3, 2);
    const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto b = fixture::cutFrame(source, 250, 120, kRows, kCols);
    // The limits equal the size a new panorama starts with, so the very first stitch already
    // reports 1.
    ASSERT_TRUE(initJoint(kRows, kCols, 3, 8, 6000, 6000, 0, 0));
    EXPECT_EQ(stitch(&a, b, false).rc, 1);
    // Limits follow each run's own arguments.
    ASSERT_TRUE(uinitJoint());
    ASSERT_TRUE(initJoint(kRows, kCols, 3, 8, 20000, 20000, 0, 0));
    EXPECT_EQ(stitch(&a, b, false).rc, 0);
}

TEST_F(StitchRun, StrictFrameDifferenceCheckRejectsABrighterFrame)
{
    const cv::Mat source = fixture::specimen(800, 1000, CV_8UC1, 12);
    ASSERT_TRUE(initJoint(kRows, kCols, 1, 8, 20000, 20000, 1, 1));
    const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
    cv::Mat brighter = source + cv::Scalar::all(40);
    const auto b = fixture::cutFrame(brighter, 250, 100, kRows, kCols);
    const CallResult r = stitch(&a, b, false);
    ASSERT_EQ(r.rc, 0);
    // The shift of 150 columns is matched, hence the 0 above, but the brightness difference keeps
    // the frame out and the position stays that of the first frame.
    EXPECT_EQ(r.flags.stitch_flags, 0);
    EXPECT_EQ(r.flags.position.x, 3000 - kCols / 2);
}

TEST_F(StitchRun, BadSetUpsAndCallsOutsideARunAreRefused)
{
    // Two channels are refused here and zero rows below. Neither attempt may leave a run active,
    // which the stitch after them checks.
    EXPECT_FALSE(initJoint(100, 100, 2, 8, 1, 1, 0, 0));
    EXPECT_FALSE(initJoint(0, 100, 1, 8, 1, 1, 0, 0));
    // Holds exactly one 100 x 100 gray frame, the size set up below, so the engine never reads
    // past its end.
    std::vector<uint8_t> frame(100 * 100, 7);
    EXPECT_EQ(stitch(&frame, frame, false).rc, -1);
    // Size limits of 1 are accepted at set-up although a panorama is larger; they show only in the
    // result of a stitch.
    ASSERT_TRUE(initJoint(100, 100, 1, 8, 1, 1, 0, 0));
    // A scale other than 1 is refused instead of matching a garbled frame.
    StitchFlags flags{};
    cv::Mat pano;
    uint64_t tl = 0, br = 0;
    // Called directly because the wrapper fixes the scale at 1 and cannot pass a null current
    // frame.
    EXPECT_EQ(stichingImagedJoint(frame.data(), frame.data(), 0, 2, 0, 0, 0, &tl, &br, &pano, &flags), -1);
    // A missing current frame fails without touching anything else.
    EXPECT_EQ(stichingImagedJoint(frame.data(), nullptr, 0, 1, 0, 0, 0, &tl, &br, &pano, &flags), -1);
}

TEST_F(StitchRun, ASecondSetUpReplacesTheRunningOne)
{
    ASSERT_TRUE(initJoint(200, 200, 1, 8, 1, 1, 0, 0));
    // No uinitJoint in between: the second set-up has to drop the first run itself. The frames
    // below are 360 x 480 in colour, so they fit only the second one's sizes.
    ASSERT_TRUE(initJoint(kRows, kCols, 3, 8, 20000, 20000, 0, 0));
    const cv::Mat source = fixture::specimen(800, 1000, CV_8UC3, 2);
    const auto a = fixture::cutFrame(source, 100, 100, kRows, kCols);
    const auto b = fixture::cutFrame(source, 250, 120, kRows, kCols);
    EXPECT_EQ(stitch(&a, b, false).rc, 0);
}

}  // namespace
