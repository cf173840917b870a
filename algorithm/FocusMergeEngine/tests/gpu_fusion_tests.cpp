// The GPU pyramid fusion run on the CPU: its per-element arithmetic, its
// geometry and its launch order through the host reference of the device.
#include "cpu_fusion.h"
#include "cuda/EDFCudaV3.h"
#include "cuda/fuse_pixel_ops.h"
#include "focus_stack_fixture.h"
#include "image_compare.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fuse::i16;

// Runs one complete fusion on the host device with a context made for a's geometry. Fuse gets bare
// data pointers without a row stride, so both images must be continuous and b must match a in size
// and type.
cv::Mat hostFuse(const cv::Mat& a, const cv::Mat& b, int levels)
{
    EDFCudaV3 context(a.rows, a.cols, a.channels(), levels, fuse::MakeHostFuseDevice());
    // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function that
    // returns a value. After a failure the caller therefore still gets an image to compare.
    EXPECT_TRUE(context.ok());
    // The fill of 7 makes output pixels that the fusion did not write show up in the callers'
    // comparisons.
    cv::Mat out(a.size(), a.type(), cv::Scalar::all(7));
    EXPECT_EQ(context.Fuse(a.data, b.data, a.rows, a.cols, a.channels(), out.data), 0);
    return out;
}

using testimages::maxAbsDiff;

TEST(GpuFusionGeometry, PadsBufferTotalAndAllocationLine)
{
    // Six levels need sides that are multiples of 2^6 = 64. 1920 is 30 * 64 already, while 1080
    // grows to 17 * 64 = 1088, and its 8 extra rows split evenly.
    const fuse::FusePlan hd = fuse::MakeFusePlan(1080, 1920, 3, 6);
    EXPECT_EQ(hd.padRows, 8);
    EXPECT_EQ(hd.top, 4);
    EXPECT_EQ(hd.bottom, 4);
    EXPECT_EQ(hd.padCols, 0);
    EXPECT_EQ(hd.paddedRows, 1088);
    // The text is compared as a whole, so the two spaces before the number and the three decimals
    // are part of what must stay.
    EXPECT_EQ(fuse::AllocationMessage(hd), "EDF allocating  219.049 Mbytes of gpu memory");

    // 1088 - 1079 = 9 cannot be halved, and the spare row goes to the bottom: 4 above, 5 below.
    const fuse::FusePlan odd = fuse::MakeFusePlan(1079, 1920, 1, 6);
    EXPECT_EQ(odd.padRows, 9);
    EXPECT_EQ(odd.top, 4);
    EXPECT_EQ(odd.bottom, 5);

    const fuse::FusePlan exact = fuse::MakeFusePlan(256, 128, 1, 5);
    EXPECT_EQ(exact.padRows + exact.padCols, 0);
}

TEST(GpuFusionArithmetic, FiveTapFoldsMirroredWeightsAtBothEnds)
{
    const std::vector<i16> s = {3, 17, 40, 9, 25, 60, 11, 5};
    const int n = static_cast<int>(s.size());
    // The stride of 1 reads s as one contiguous row. The same sums serve below as the reference
    // for the vertical pass.
    auto sum = [&](int x) { return fuse::gaussianSum(s.data(), 1, x, n); };
    // The weights are 1 4 6 4 1. At x = 0 both left taps are missing and their weights move to the
    // right: 4 + 4 on s[1], 1 + 1 on s[2].
    EXPECT_EQ(sum(0), 6 * s[0] + 8 * s[1] + 2 * s[2]);
    // A missing tap is replaced by the one opposite it about x, not by a reflection at the edge.
    // For x = 1 the tap at -1 becomes the one at 3, which gives 2 * s[3] and a sum of 292;
    // reflecting at the edge would give 7 * s[1] and 300.
    EXPECT_EQ(sum(1), 4 * s[0] + 6 * s[1] + 4 * s[2] + 2 * s[3]);
    EXPECT_EQ(sum(3), s[1] + 4 * s[2] + 6 * s[3] + 4 * s[4] + s[5]);
    // The same fold at the far end: the tap at n is missing, so its opposite s[n - 4] counts
    // twice. The weights still add up to 16.
    EXPECT_EQ(sum(n - 2), 2 * s[n - 4] + 4 * s[n - 3] + 6 * s[n - 2] + 4 * s[n - 1]);
    EXPECT_EQ(sum(n - 1), 2 * s[n - 3] + 8 * s[n - 2] + 6 * s[n - 1]);

    // Gain x 0.0625, rounded half away from zero, clamped to 0 .. 255.
    struct Case { int sum, gain, expected; };
    // 8 / 16 = 0.5 must become 1, which rounding half to even would turn into 0. With gain 2 a sum
    // of 4 reaches the same 0.5. The sum 16 * 255 doubles to 510 and is cut to 255, and -0.5 ends
    // at 0.
    const Case cases[] = {{8, 1, 1}, {7, 1, 0}, {24, 1, 2}, {8, 2, 1}, {4, 2, 1}, {16 * 255, 2, 255}, {-8, 1, 0},
                          {16 * 300, 1, 255}};
    for (const Case& c : cases)
        EXPECT_EQ(fuse::gaussianValue(c.sum, c.gain), c.expected) << c.sum << " x " << c.gain;

    // The vertical pass of a column equals the horizontal pass of a row.
    const int rows = n, cols = 3;
    // Only the middle one of the three columns is filled. A vertical pass that strode wrongly
    // through the row-major data would pick up zeros and miss the expected sums.
    std::vector<i16> image(static_cast<size_t>(rows * cols)), down(image.size());
    for (int y = 0; y < rows; ++y)
        image[static_cast<size_t>(y * cols + 1)] = s[static_cast<size_t>(y)];
    for (int y = 0; y < rows; ++y) {
        fuse::gaussianColElement(image.data(), rows, cols, 1, 1, down.data(), 1, y);
        EXPECT_EQ(down[static_cast<size_t>(y * cols + 1)], fuse::gaussianValue(sum(y), 1)) << y;
    }
}

TEST(GpuFusionArithmetic, MeasureChoicesAndClampedSums)
{
    // The measure window grows with the level and is clamped at the edges.
    const int rows = 12, cols = 12;
    // The -1 in measure marks elements that have not been written, since a measure made from
    // absolute values is not negative.
    std::vector<i16> detail(static_cast<size_t>(rows * cols * 3), 0), measure(detail.size(), -1);
    // The negative value checks that the magnitude is measured: a signed mean would come out below
    // zero.
    detail[static_cast<size_t>((0 * cols + 0) * 3 + 1)] = -90;  // green of the corner pixel
    detail[static_cast<size_t>((0 * cols + 0) * 3 + 0)] = 500;  // blue is not looked at
    for (int l = 0; l < 4; ++l) {
        // Levels 0 to 3 give windows of 3, 5, 7 and 9.
        const int k = std::min(2 * l + 3, 9);
        fuse::measureElement(detail.data(), rows, cols, 3, k, measure.data(), 0, 0);
        // The corner is counted (k/2 + 1)^2 times in the clamped window.
        const int copies = (k / 2 + 1) * (k / 2 + 1);
        // The sum is still divided by the full k * k, with the clamped repeats counted. For k = 3
        // that is 90 * 4 / 9 = 40, for k = 5 it is 90 * 9 / 25 = 32.4, so 32, and for k = 9 it is
        // 90 * 25 / 81 = 27.8, so 28.
        EXPECT_EQ(measure[1], static_cast<i16>(std::lround(90.0 * copies / (k * k)))) << k;
        EXPECT_EQ(measure[0], -1) << "only the green channel is written";
    }

    // Ties keep A; one channel compares absolute values.
    const i16 dA[3] = {1, 2, 3}, dB[3] = {4, 5, 6};
    // With three channels the green entry in the middle is the measure: 9 against 9 is a tie, and
    // 8 against 10 picks B.
    const i16 tie[3] = {0, 9, 0}, less[3] = {0, 8, 0}, more[3] = {50, 10, -70};
    i16 out[3] = {};
    fuse::detailMergeElement(dA, dB, tie, tie, 1, 3, out, 0, 0);
    EXPECT_EQ(out[0], 1);
    fuse::detailMergeElement(dA, dB, less, more, 1, 3, out, 0, 0);
    // The last channel comes from B as well, so one decision moves the pixel's channels together
    // and colours of A and B are not mixed.
    EXPECT_EQ(out[2], 6);
    // |-9| = 9 beats 8, so A wins. A signed comparison would take B and leave 4 in out[0].
    const i16 negative[1] = {-9}, positive[1] = {8};
    fuse::detailMergeElement(dA, dB, negative, positive, 1, 1, out, 0, 0);
    EXPECT_EQ(out[0], 1);

    i16 base[1] = {0};
    const i16 baseA[1] = {11}, baseB[1] = {22};
    // The measures hold four elements for the single base element. They are equal in A and B, so
    // the tie rule applies to the base too and 11 is kept rather than 22.
    const i16 mA[4] = {5, 0, 0, 0}, mB[4] = {5, 0, 0, 0};
    fuse::baseMergeElement(baseA, baseB, mA, mB, 2, 1, base, 0, 0);
    EXPECT_EQ(base[0], 11);

    // The sums are 260, -10 and 105, so the first two reach the upper and the lower clamp and the
    // third passes unchanged.
    const i16 up[3] = {250, 10, 100}, add[3] = {10, -20, 5};
    fuse::resultMergeElement(up, add, 1, 3, out, 0, 0);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 105);
}

TEST(GpuFusionArithmetic, MirrorPaddingDoesNotRepeatTheEdge)
{
    // The remaining pads are 11 - 6 - 2 = 3 rows at the bottom and 12 - 5 - 3 = 4 columns on the
    // right. Four is the widest mirror that 5 columns allow without repeating the edge.
    const int rows = 6, cols = 5, top = 2, left = 3, paddedRows = 11, paddedCols = 12;
    cv::Mat image(rows, cols, CV_8UC1);
    // Each value 10 * y + x names its own position, so a wrong source row or column cannot pass by
    // chance.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            image.at<uchar>(y, x) = static_cast<uchar>(10 * y + x);
    auto device = fuse::MakeHostFuseDevice();
    // Pixels are 0 or more, so an element still at -1 after both passes was missed.
    std::vector<i16> padded(static_cast<size_t>(paddedRows * paddedCols), -1);
    // The rows must come first: mirrorCols works in place on the padded buffer and takes the
    // corners from rows that mirrorRows has already filled.
    ASSERT_TRUE(device->mirrorRows(image.data, rows, cols, 1, top, left, paddedRows, paddedCols, padded.data()));
    ASSERT_TRUE(device->mirrorCols(padded.data(), cols, 1, left, paddedRows, paddedCols));
    auto at = [&](int py, int px) { return padded[static_cast<size_t>(py * paddedCols + px)]; };
    auto pixel = [&](int y, int x) { return static_cast<i16>(image.at<uchar>(y, x)); };
    EXPECT_EQ(at(top - 1, left), pixel(1, 0));
    EXPECT_EQ(at(top + rows, left), pixel(rows - 2, 0));
    EXPECT_EQ(at(top + rows + 2, left + 2), pixel(rows - 4, 2));  // the odd bottom pad
    EXPECT_EQ(at(top + 1, left - 1), pixel(1, 1));
    EXPECT_EQ(at(top + 1, left - 3), pixel(1, 3));
    EXPECT_EQ(at(top + 1, left + cols), pixel(1, cols - 2));
    // Padded element (0, 11) lies 2 rows above and 4 columns past the last column. It mirrors to
    // row 2, column 0, which holds 20.
    EXPECT_EQ(at(top - 2, left + cols + 3), pixel(2, cols - 5));  // both pads: a corner
    for (i16 v : padded)
        ASSERT_GE(v, 0) << "every padded element is written";
}

TEST(GpuFusionHostReference, EqualAndConstantInputsComeBack)
{
    struct Case { int rows, cols, type, levels; };
    // A size that is a multiple of 2^L (copied without mirroring), odd pads,
    // gray and colour.
    const Case cases[] = {{128, 256, CV_8UC3, 3}, {131, 197, CV_8UC1, 3}, {67, 90, CV_8UC3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols << " x " << CV_MAT_CN(c.type));
        const cv::Mat scene = fixture::texturedScene(c.rows, c.cols, c.type);
        // The result must be exact: whatever rounding the smoothing introduces has to cancel when
        // the details are added back.
        EXPECT_EQ(maxAbsDiff(hostFuse(scene, scene, c.levels), scene), 0.0);
        // Every detail of a constant is 0, the measures tie and A's base is kept.
        const cv::Mat a(c.rows, c.cols, c.type, cv::Scalar::all(100));
        // A base taken from B on a tie would return 40 here instead of 100.
        const cv::Mat b(c.rows, c.cols, c.type, cv::Scalar::all(40));
        EXPECT_EQ(maxAbsDiff(hostFuse(a, b, c.levels), a), 0.0);
    }
}

// Peak signal-to-noise ratio in decibels against the sharp scene; higher means closer.
double psnr(const cv::Mat& x, const cv::Mat& scene)
{
    return cv::PSNR(x, scene);
}

TEST(GpuFusionHostReference, MergesAFocusPairAsSharplyAsTheCpuPath)
{
    for (int type : {CV_8UC3, CV_8UC1}) {
        SCOPED_TRACE(type == CV_8UC3 ? "colour" : "gray");
        const cv::Mat scene = fixture::texturedScene(300, 410, type, 5);
        const auto stack = fixture::focusStack(scene, 2);
        // Both paths get the same level count, so the comparison is between the implementations
        // and not between pyramid depths.
        const int levels = edfengine::levelsFor(scene.rows, scene.cols);
        cv::Mat cpu;
        edfengine::CpuPyramidFuse(stack[0], stack[1], cpu, levels);
        const cv::Mat gpu = hostFuse(stack[0], stack[1], levels);
        // The two paths need not agree pixel by pixel; the host reference may fall at most 1 dB
        // behind.
        EXPECT_GE(psnr(gpu, scene), psnr(cpu, scene) - 1.0);
        // A gain of 3 dB means about half the mean squared error of the first slice.
        EXPECT_GT(psnr(gpu, scene), psnr(stack[0], scene) + 3.0) << "the merge is sharper than either input";
    }
}

TEST(GpuFusionHostReference, RefusesWhatItWasNotMadeForAndFailedAllocations)
{
    const cv::Mat a(64, 64, CV_8UC1, cv::Scalar(3));
    EDFCudaV3 context(64, 64, 1, 2, fuse::MakeHostFuseDevice());
    ASSERT_TRUE(context.ok());
    cv::Mat out(64, 64, CV_8UC1, cv::Scalar(9));
    // The size and channels of each call must equal those given to the constructor; even a frame
    // one column narrower is refused. All three refusals must happen before out is touched, which
    // the 9 checks.
    EXPECT_EQ(context.Fuse(a.data, a.data, 64, 63, 1, out.data), -1);
    EXPECT_EQ(context.Fuse(a.data, a.data, 64, 64, 3, out.data), -1);
    EXPECT_EQ(context.Fuse(a.data, nullptr, 64, 64, 1, out.data), -1);
    EXPECT_EQ(out.at<uchar>(0, 0), 9);

    // A device with too little memory for the last buffer.
    const fuse::FusePlan plan = fuse::MakeFusePlan(64, 64, 1, 2);
    // This is the exact limit: one byte less must make construction fail, and exactly this amount
    // must be enough. A new buffer has to be counted in the plan or the second half breaks.
    const size_t needed = plan.deviceBytes() + 2 * plan.inputBytes();  // with the staging buffers
    EDFCudaV3 small(64, 64, 1, 2, fuse::MakeHostFuseDevice(needed - 1));
    EXPECT_FALSE(small.ok());
    // A context whose allocation failed must still be safe to call and report -1.
    EXPECT_EQ(small.Fuse(a.data, a.data, 64, 64, 1, out.data), -1);
    EXPECT_EQ(out.at<uchar>(0, 0), 9);
    EDFCudaV3 enough(64, 64, 1, 2, fuse::MakeHostFuseDevice(needed));
    EXPECT_TRUE(enough.ok());

    // The same frame was accepted with 1 channel and 2 levels, so the channel count alone, and
    // then the level count alone, causes the refusal.
    EXPECT_FALSE(EDFCudaV3(64, 64, 2, 2, fuse::MakeHostFuseDevice()).ok());
    EXPECT_FALSE(EDFCudaV3(64, 64, 1, 11, fuse::MakeHostFuseDevice()).ok());
}

// The host device with every kernel launch written down by name.
class RecordingDevice final : public fuse::FuseDevice {
public:
    // Names in launch order, including a launch that is made to fail. Allocation, transfers and
    // waits are forwarded without an entry.
    std::vector<std::string> launches;
    std::unique_ptr<fuse::FuseDevice> inner = fuse::MakeHostFuseDevice();

    fuse::Handle allocate(size_t bytes) override { return inner->allocate(bytes); }
    void release(fuse::Handle buffer) override { inner->release(buffer); }
    void* allocateStaging(size_t bytes) override { return inner->allocateStaging(bytes); }
    void releaseStaging(void* buffer) override { inner->releaseStaging(buffer); }
    bool upload(fuse::Handle dst, const void* src, size_t bytes) override { return inner->upload(dst, src, bytes); }
    bool download(void* dst, fuse::Handle src, size_t bytes) override { return inner->download(dst, src, bytes); }
    // The name is noted first, and && skips the inner call when note returns false, so a failing
    // launch does no work. The kernels below follow the same pattern.
    bool zero(fuse::Handle buffer, size_t bytes) override { return note("zero") && inner->zero(buffer, bytes); }
    std::string wait() override { return inner->wait(); }
    bool copyData(fuse::Handle s, int r, int c, int C, fuse::Handle d) override
    {
        return note("copy") && inner->copyData(s, r, c, C, d);
    }
    bool mirrorRows(fuse::Handle s, int r, int c, int C, int t, int l, int pr, int pc, fuse::Handle d) override
    {
        return note("mirrorRows") && inner->mirrorRows(s, r, c, C, t, l, pr, pc, d);
    }
    bool mirrorCols(fuse::Handle b, int c, int C, int l, int pr, int pc) override
    {
        return note("mirrorCols") && inner->mirrorCols(b, c, C, l, pr, pc);
    }
    bool gaussianRows(fuse::Handle s, int r, int c, int C, int g, fuse::Handle d) override
    {
        // The gain is part of the name, so the log tells the plain smoothing (row1, col1) from the
        // pass with gain 2 (row2, col2).
        return note("row" + std::to_string(g)) && inner->gaussianRows(s, r, c, C, g, d);
    }
    bool gaussianCols(fuse::Handle s, int r, int c, int C, int g, fuse::Handle d) override
    {
        return note("col" + std::to_string(g)) && inner->gaussianCols(s, r, c, C, g, d);
    }
    bool push0(fuse::Handle s, int r, int c, int C, fuse::Handle d) override
    {
        return note("push0") && inner->push0(s, r, c, C, d);
    }
    bool diff(fuse::Handle a, fuse::Handle b, int r, int c, int C, fuse::Handle d) override
    {
        return note("diff") && inner->diff(a, b, r, c, C, d);
    }
    bool measure(fuse::Handle s, int r, int c, int C, int k, fuse::Handle d) override
    {
        // The window size is part of the name, which lets a test check or fail the measure of one
        // particular level.
        return note("measure" + std::to_string(k)) && inner->measure(s, r, c, C, k, d);
    }
    bool detailMerge(fuse::Handle a, fuse::Handle b, fuse::Handle ma, fuse::Handle mb, int r, int c, int C,
                     fuse::Handle d) override
    {
        return note("detailMerge") && inner->detailMerge(a, b, ma, mb, r, c, C, d);
    }
    bool downsample(fuse::Handle s, int r, int c, int C, fuse::Handle d) override
    {
        return note("downsample") && inner->downsample(s, r, c, C, d);
    }
    bool baseMerge(fuse::Handle a, fuse::Handle b, fuse::Handle ma, fuse::Handle mb, int r, int c, int C,
                   fuse::Handle d) override
    {
        return note("baseMerge") && inner->baseMerge(a, b, ma, mb, r, c, C, d);
    }
    bool upsample(fuse::Handle s, int r, int c, int C, fuse::Handle d) override
    {
        return note("upsample") && inner->upsample(s, r, c, C, d);
    }
    bool resultMerge(fuse::Handle u, fuse::Handle dt, int r, int c, int C, fuse::Handle d) override
    {
        return note("resultMerge") && inner->resultMerge(u, dt, r, c, C, d);
    }
    bool takeOut(fuse::Handle s, int r, int c, int C, int t, int l, int pc, fuse::Handle d) override
    {
        return note("takeOut") && inner->takeOut(s, r, c, C, t, l, pc, d);
    }
    // Fails the launch of this name (once the name has been reached).
    std::string failing;

private:
    bool note(const std::string& name)
    {
        launches.push_back(name);
        return name != failing;
    }
};

// Puts one space between names and none at the ends, so that a whole launch order can be compared
// as one string.
std::string joined(const std::vector<std::string>& names)
{
    std::string all;
    for (const auto& n : names)
        all += (all.empty() ? "" : " ") + n;
    return all;
}

TEST(GpuFusionHostReference, LaunchesTheKernelsInTheFusionsOrder)
{
    // One level needs even sides: 63 rows become 64 and 61 columns become 62. Each fill lists the
    // launches for both inputs.
    struct Case { int rows, cols, levels; const char* fill; };
    // No pad: widened copies; a row pad only: no column mirroring; both pads.
    const Case cases[] = {{64, 64, 1, "copy copy"}, {63, 64, 1, "mirrorRows mirrorRows"},
                          {63, 61, 1, "mirrorRows mirrorCols mirrorRows mirrorCols"}};
    // The leading space joins this to the fill. Most steps run once per image, while detailMerge
    // combines the two and runs once.
    const std::string level0 = " row1 col1 row1 col1 push0 push0 row2 col2 row2 col2 diff diff measure3 measure3"
                               " detailMerge downsample downsample";
    const std::string tail = " baseMerge zero upsample row2 col2 resultMerge takeOut";
    for (const Case& c : cases) {
        auto device = std::make_unique<RecordingDevice>();
        // The pointer is taken before the move. The context owns the device from then on, so it is
        // valid only while the context lives.
        RecordingDevice* recording = device.get();
        EDFCudaV3 context(c.rows, c.cols, 1, c.levels, std::move(device));
        ASSERT_TRUE(context.ok());
        const cv::Mat a = fixture::texturedScene(c.rows, c.cols, CV_8UC1);
        cv::Mat out(a.size(), a.type());
        ASSERT_EQ(context.Fuse(a.data, a.data, c.rows, c.cols, 1, out.data), 0);
        // The whole log is compared, so an extra launch, even one made by the constructor, would
        // fail the test.
        EXPECT_EQ(joined(recording->launches), c.fill + level0 + tail);
    }

    // Two levels: the measure window grows and the reconstruction runs twice.
    auto device = std::make_unique<RecordingDevice>();
    RecordingDevice* recording = device.get();
    EDFCudaV3 context(64, 64, 1, 2, std::move(device));
    const cv::Mat a = fixture::texturedScene(64, 64, CV_8UC1);
    cv::Mat out(a.size(), a.type(), cv::Scalar(9));
    ASSERT_EQ(context.Fuse(a.data, a.data, 64, 64, 1, out.data), 0);
    const std::string all = joined(recording->launches);
    EXPECT_NE(all.find("measure3 measure3"), std::string::npos);
    EXPECT_NE(all.find("measure5 measure5"), std::string::npos);
    EXPECT_EQ(std::count(recording->launches.begin(), recording->launches.end(), "resultMerge"), 2);

    // A failed launch fails the fusion and leaves out alone.
    recording->failing = "measure5";
    // The successful run above has overwritten out, so the marker must be set again.
    out.setTo(cv::Scalar(9));
    EXPECT_EQ(context.Fuse(a.data, a.data, 64, 64, 1, out.data), -1);
    EXPECT_EQ(out.at<uchar>(0, 0), 9);
}

}  // namespace
