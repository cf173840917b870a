// The per-pixel arithmetic of the GPU stack merge and the host reference
// that runs the GPU kernel sequence on the CPU.
#include "FocusMergeHost.h"

#include "focus_stack_fixture.h"
#include "gpu/gpu_geometry.h"
#include "gpu/gpu_merge_sequence.h"
#include "gpu/host_reference.h"
#include "kernels/edf_pixel_ops.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

using u8 = unsigned char;

// Runs the 5-tap pass over a whole gray image.
cv::Mat gauss5(const cv::Mat& src, int s, bool vertical)
{
    cv::Mat dst(src.size(), CV_8UC1, cv::Scalar(0));
    for (int y = 0; y < src.rows; ++y)
        for (int x = 0; x < src.cols; ++x)
            edfGauss5Pixel(src.ptr<u8>(), src.rows, src.cols, 1, s, vertical ? 1 : 0, dst.ptr<u8>(), x, y);
    return dst;
}

TEST(GpuPixelArithmetic, FiveTapPassesRoundHalfUpAndScaleByTheirShiftCappedAt255)
{
    struct Case {
        std::vector<int> column;  // rows 0..4 of column 2 of a 5 x 5 image
        int s;
        int expected;             // result at (2, 2)
    };
    // s = 1: (v + 8) >> 4; s = 2: (v + 4) >> 3, capped at 255.
    for (const Case& c : {Case{{0, 0, 1, 0, 0}, 1, 0}, Case{{0, 1, 1, 1, 0}, 1, 1}, Case{{10, 20, 30, 40, 50}, 1, 30},
                         Case{{0, 0, 255, 0, 0}, 2, 191}, Case{{255, 255, 255, 255, 255}, 2, 255},
                         Case{{200, 200, 200, 200, 200}, 2, 255}, Case{{0, 0, 100, 0, 0}, 2, 75}}) {
        cv::Mat img(5, 5, CV_8UC1, cv::Scalar(0));
        for (int y = 0; y < 5; ++y)
            img.at<u8>(y, 2) = static_cast<u8>(c.column[y]);
        const cv::Mat vertical = gauss5(img, c.s, true);
        EXPECT_EQ(vertical.at<u8>(2, 2), c.expected) << "s " << c.s << " column[2] " << c.column[2];
        // The horizontal pass is the same along the row.
        const cv::Mat horizontal = gauss5(img.t(), c.s, false);
        EXPECT_EQ(horizontal.at<u8>(2, 2), c.expected);
    }
}

TEST(GpuPixelArithmetic, FiveTapPassesCopyTheTwoPixelFrame)
{
    cv::Mat img(9, 11, CV_8UC1);
    cv::randu(img, 0, 256);
    for (bool vertical : {true, false}) {
        const cv::Mat out = gauss5(img, 2, vertical);
        for (int y = 0; y < img.rows; ++y)
            for (int x = 0; x < img.cols; ++x) {
                const bool frame = y < 2 || y >= img.rows - 2 || x < 2 || x >= img.cols - 2;
                if (frame) {
                    EXPECT_EQ(out.at<u8>(y, x), img.at<u8>(y, x)) << x << "," << y;
                }
            }
    }
}

TEST(GpuPixelArithmetic, ContrastDecisionIsOneOnTheFrameAndOnEqualContrast)
{
    cv::Mat flat(6, 7, CV_8UC1, cv::Scalar(90));
    cv::Mat textured(6, 7, CV_8UC1);
    cv::randu(textured, 0, 256);
    textured.at<u8>(2, 3) = 0;  // a zero minimum in the window ending at (3, 2)
    textured.at<u8>(2, 2) = 200;
    auto decide = [](const cv::Mat& a, const cv::Mat& b) {
        cv::Mat out(a.size(), CV_8UC1, cv::Scalar(7));
        for (int y = 0; y < a.rows; ++y)
            for (int x = 0; x < a.cols; ++x)
                edfMaxContrastPixel(a.ptr<u8>(), b.ptr<u8>(), a.rows, a.cols, out.ptr<u8>(), x, y);
        return out;
    };
    const cv::Mat equal = decide(textured, textured.clone());
    EXPECT_EQ(cv::countNonZero(equal == 1), equal.total());
    const cv::Mat flatFirst = decide(flat, textured);
    for (int y = 0; y < flat.rows; ++y)
        for (int x = 0; x < flat.cols; ++x) {
            const bool frame = x < 1 || x >= flat.cols - 1 || y < 1 || y >= flat.rows - 1;
            if (frame) {
                EXPECT_EQ(flatFirst.at<u8>(y, x), 1);
            }
        }
    // Inside, the flat image (ratio 1, contrast 254) loses to a window with
    // a zero minimum (ratio ~0, contrast ~255).
    EXPECT_EQ(flatFirst.at<u8>(2, 3), 0);
    EXPECT_EQ(decide(textured, flat).at<u8>(2, 3), 1);
}

TEST(GpuPixelArithmetic, DetailChoiceTakesTheMoreActiveInsideAndTheLargerSignedDetailInTheFrame)
{
    const int H = 8, W = 8;
    std::vector<short> dA(H * W, -5), dB(H * W, 0), out(H * W, 99);
    std::vector<unsigned int> actA(H * W, 10), actB(H * W, 10);
    actA[4 * W + 4] = 3;   // B more active at (4, 4)
    actB[4 * W + 3] = 3;   // A more active at (3, 4)
    actA[0] = 0;           // the frame ignores activity
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            edfChooseDetailPixel(dA.data(), dB.data(), actA.data(), actB.data(), H, W, 1, out.data(), x, y);
    EXPECT_EQ(out[0], 0);                // frame: max(-5, 0)
    EXPECT_EQ(out[2 * W + 2], 0);        // still the 3-pixel frame
    EXPECT_EQ(out[3 * W + 3], -5);       // inside, equal activity: A
    EXPECT_EQ(out[4 * W + 4], 0);        // inside, B more active
    EXPECT_EQ(out[4 * W + 3], -5);
}

TEST(GpuPixelArithmetic, GrayConversionWeighsTheFirstChannelLikeBlueInTheCpuPath)
{
    struct Case { u8 c0, c1, c2; int expected; };
    for (const Case c : {Case{255, 255, 255, 255}, Case{0, 0, 1, 0}, Case{0, 0, 255, 76}, Case{255, 0, 0, 29},
                         Case{0, 255, 0, 150}}) {
        const u8 px[3] = {c.c0, c.c1, c.c2};
        u8 gray = 0;
        edfGrayPixel(px, 1, &gray, 0, 0);
        EXPECT_EQ(gray, c.expected) << int(c.c0) << "," << int(c.c1) << "," << int(c.c2);
    }
    // Over many colours the result stays within one level of OpenCV's
    // blue-green-red conversion, which the CPU path uses.
    cv::Mat colour(64, 64, CV_8UC3);
    cv::randu(colour, 0, 256);
    cv::Mat ours(colour.size(), CV_8UC1), theirs;
    for (int y = 0; y < colour.rows; ++y)
        for (int x = 0; x < colour.cols; ++x)
            edfGrayPixel(colour.ptr<u8>(), colour.cols, ours.ptr<u8>(), x, y);
    cv::cvtColor(colour, theirs, cv::COLOR_BGR2GRAY);
    cv::Mat diff;
    cv::absdiff(ours, theirs, diff);
    double worst = 0;
    cv::minMaxLoc(diff, nullptr, &worst);
    EXPECT_LE(worst, 1.0);
}

TEST(GpuPixelArithmetic, BaseBlendTakesAWhereBothWeightsAreZero)
{
    const u8 A[3] = {10, 20, 30}, B[3] = {200, 210, 220};
    struct Case { float wA, wB; u8 expected0; };
    for (const Case c : {Case{0, 0, 10}, Case{1, 0, 10}, Case{0, 1, 200}, Case{-1, 1, 105}, Case{0.25f, 0.75f, 153}}) {
        u8 out[3] = {};
        edfComposeBasePixel(A, B, &c.wA, &c.wB, 1, 3, out, 0, 0);
        EXPECT_EQ(out[0], c.expected0) << c.wA << " " << c.wB;
    }
}

TEST(GpuPixelArithmetic, GuidedFilterUnderAConstantGuideAveragesTheInputTwice)
{
    // I = 1 everywhere: the covariance and the variance vanish, so a = 0,
    // b = mean(p), and the output is mean(mean(p)) over 3 x 3.
    const int H = 20, W = 24;
    cv::Mat guide(H, W, CV_8UC1, cv::Scalar(255));
    cv::Mat map(H, W, CV_8UC1);
    cv::randu(map, 0, 2);
    for (bool inverted : {false, true}) {
        cv::Mat q(H, W, CV_32F, cv::Scalar(-1));
        edf::guidedFilterOnHostReference(guide.ptr<u8>(), map.ptr<u8>(), H, W, inverted, q.ptr<float>());
        cv::Mat p;
        (inverted ? cv::Mat(1 - map) : map).convertTo(p, CV_32F);
        cv::Mat once, twice;
        cv::blur(p, once, cv::Size(3, 3));
        cv::blur(once, twice, cv::Size(3, 3));
        const cv::Rect inner(2, 2, W - 4, H - 4);
        cv::Mat diff;
        cv::absdiff(q(inner), twice(inner), diff);
        double worst = 0;
        cv::minMaxLoc(diff, nullptr, &worst);
        EXPECT_LT(worst, 1e-5) << "inverted " << inverted;
    }
}

struct PaddingCase { int rows, cols, levels, padRows, top, padCols, left; };

TEST(GpuGeometryPlan, PaddingToAMultipleOfTheLevelStep)
{
    for (const PaddingCase c : {PaddingCase{1080, 1920, 5, 8, 4, 0, 0}, PaddingCase{1079, 1920, 6, 9, 4, 0, 0},
                                PaddingCase{1001, 1537, 3, 7, 3, 7, 3}, PaddingCase{1000, 64, 3, 0, 0, 0, 0}}) {
        const edf::GpuGeometry g = edf::planGpuGeometry(c.rows, c.cols, 3, c.levels);
        EXPECT_EQ(g.padRows, c.padRows) << c.rows;
        EXPECT_EQ(g.top, c.top) << c.rows;
        EXPECT_EQ(g.padCols, c.padCols) << c.cols;
        EXPECT_EQ(g.left, c.left) << c.cols;
        EXPECT_EQ(g.paddedRows % (1 << c.levels), 0);
    }
    const edf::GpuGeometry hd = edf::planGpuGeometry(1080, 1920, 3, 5);
    EXPECT_EQ(hd.baseRows(), 34);
    EXPECT_EQ(hd.baseCols(), 60);
    const auto plan = edf::gpuBufferPlan(hd);
    EXPECT_EQ(plan[edf::LevelA].bytes, 3u * 1088 * 1920);
    EXPECT_EQ(plan[edf::Fused4].bytes, 2u * 3 * 68 * 120);
    EXPECT_EQ(plan[edf::DecisionMap].bytes, 34u * 60);
    EXPECT_TRUE(plan[edf::StagingA].host);
    EXPECT_FALSE(plan[edf::Result].host);
    // Unused levels take no memory.
    EXPECT_EQ(edf::gpuBufferPlan(edf::planGpuGeometry(64, 64, 1, 2))[edf::Fused2].bytes, 0u);
}

TEST(GpuGeometryPlan, MirrorPaddingMatchesReflectWithoutRepeatingTheEdge)
{
    // The two padding passes against OpenCV's reflect-101 border.
    struct Case { int rows, cols, top, bottom, left, right; };
    for (const Case c : {Case{5, 4, 2, 1, 1, 2}, Case{6, 7, 3, 4, 0, 1}, Case{9, 9, 1, 1, 3, 3}}) {
        for (int C : {1, 3}) {
            cv::Mat src(c.rows, c.cols, CV_8UC(C));
            cv::randu(src, 0, 256);
            const int Hp = c.rows + c.top + c.bottom, Wp = c.cols + c.left + c.right;
            cv::Mat dst(Hp, Wp, CV_8UC(C), cv::Scalar::all(0));
            for (int y = 0; y < Hp; ++y)
                for (int x = 0; x < c.cols; ++x)
                    edfMirrorRowPixel(src.ptr<u8>(), c.rows, c.cols, C, c.top, c.left, dst.ptr<u8>(), Wp, x, y);
            for (int y = 0; y < Hp; ++y)
                for (int x = 0; x < Wp - c.cols; ++x)
                    edfMirrorColPixel(dst.ptr<u8>(), c.cols, C, c.left, Wp, x, y);
            cv::Mat expected;
            cv::copyMakeBorder(src, expected, c.top, c.bottom, c.left, c.right, cv::BORDER_REFLECT_101);
            EXPECT_EQ(cv::countNonZero(cv::Mat((dst != expected)).reshape(1)), 0)
                << c.rows << "x" << c.cols << " C " << C;
        }
    }
}

TEST(GpuHostReference, DecisionMapCleaningFlipsSmallRegionsZerosFirst)
{
    struct Case { int rows, cols; u8 value; u8 expected; };
    // A map of one value: on a base of at most 1000 pixels it ends as 0 (a
    // map of 0 first becomes 1, then that small region of 1 becomes 0); a
    // larger base keeps it.
    for (const Case c : {Case{20, 50, 1, 0}, Case{20, 50, 0, 0}, Case{11, 91, 1, 1}, Case{11, 91, 0, 0}}) {
        std::vector<u8> map(static_cast<size_t>(c.rows) * c.cols, c.value);
        edf::cleanDecisionMap(map.data(), c.rows, c.cols);
        EXPECT_EQ(map.front(), c.expected) << c.rows * c.cols << " pixels of " << int(c.value);
        EXPECT_EQ(map.back(), c.expected);
    }
    // A small hole in a large region of 1 is filled.
    std::vector<u8> map(40 * 40, 1);
    map[20 * 40 + 20] = 0;
    edf::cleanDecisionMap(map.data(), 40, 40);
    EXPECT_EQ(map[20 * 40 + 20], 1);
}

cv::Mat referenceMerge(const cv::Mat& a, const cv::Mat& b, int levels)
{
    cv::Mat out(a.size(), a.type(), cv::Scalar::all(0));
    EXPECT_TRUE(edf::mergeOnHostReference(a.ptr<u8>(), b.ptr<u8>(), out.ptr<u8>(), a.rows, a.cols, a.channels(), levels));
    return out;
}

TEST(GpuHostReference, EqualInputsReturnTheFirstExactly)
{
    for (int type : {CV_8UC1, CV_8UC3})
        for (int levels : {1, 3, 5}) {
            const cv::Mat a = fixture::texturedScene(157, 203, type, 3);
            const cv::Mat out = referenceMerge(a, a.clone(), levels);
            EXPECT_EQ(cv::countNonZero(cv::Mat(out != a).reshape(1)), 0) << "channels " << a.channels() << " L " << levels;
        }
}

// The 5-tap passes copy their 2-pixel frame and the detail choice takes the
// larger signed detail in its 3-pixel frame: there the result follows raw
// samples of A and B. This band, 3 pixels per level at level 0 scale, is left
// out where the merge is compared with the scene or a blend.
cv::Rect insideLevelFrames(const cv::Mat& image, int levels)
{
    const int m = 3 << levels;
    return {m, m, image.cols - 2 * m, image.rows - 2 * m};
}

TEST(GpuHostReference, FlatInputsTakeAOnALargeBaseAndBOnASmallOne)
{
    struct Case { int size, levels; int expected; };
    // Both inputs flat: the decision map is 1 everywhere. On a base of at
    // most 1000 pixels the cleaning turns it to 0 and B's value wins.
    for (const Case c : {Case{64, 2, 50}, Case{256, 2, 200}, Case{129, 3, 50}, Case{300, 3, 200}}) {
        for (int type : {CV_8UC1, CV_8UC3}) {
            const cv::Mat a(c.size, c.size, type, cv::Scalar::all(200));
            const cv::Mat b(c.size, c.size, type, cv::Scalar::all(50));
            const cv::Mat out = referenceMerge(a, b, c.levels);
            const cv::Mat inside = out(insideLevelFrames(out, c.levels));
            EXPECT_EQ(cv::countNonZero(cv::Mat(inside != c.expected).reshape(1)), 0) << c.size << " L " << c.levels;
            // A flat image merged with itself stays flat, frame included.
            const cv::Mat same = referenceMerge(b, b.clone(), c.levels);
            EXPECT_EQ(cv::countNonZero(cv::Mat(same != 50).reshape(1)), 0);
        }
    }
}

double psnrAfterStack(const std::vector<cv::Mat>& stack, const cv::Mat& scene, bool reference, int levels)
{
    cv::Mat running = stack[0].clone();
    if (!reference) {
        EXPECT_TRUE(initEdf(running.rows, running.cols, running.channels(), levels));
    }
    for (size_t i = 1; i < stack.size(); ++i) {
        cv::Mat out(running.size(), running.type(), cv::Scalar::all(0));
        if (reference) {
            out = referenceMerge(running, stack[i], levels);
        } else {
            EXPECT_TRUE(edfCalc(running, stack[i], &out));
        }
        running = out;
    }
    if (!reference)
        uinitEdf();
    const cv::Rect inside = insideLevelFrames(scene, levels);
    return cv::PSNR(running(inside), scene(inside));
}

TEST(GpuHostReference, FocusStackIsAsFaithfulAsTheCpuPathInsideTheLevelFrames)
{
    ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
    struct Case { int rows, cols, type, levels; };
    for (const Case c : {Case{241, 319, CV_8UC3, 4}, Case{241, 319, CV_8UC1, 4}, Case{401, 333, CV_8UC1, 5}}) {
        const cv::Mat scene = fixture::texturedScene(c.rows, c.cols, c.type);
        const auto stack = fixture::focusStack(scene, 4);
        const double cpu = psnrAfterStack(stack, scene, false, c.levels);
        const double gpu = psnrAfterStack(stack, scene, true, c.levels);
        EXPECT_GT(gpu, cpu - 1.0) << c.rows << "x" << c.cols << " channels " << CV_MAT_CN(c.type) << " cpu " << cpu;
        // Both well above any single slice.
        const cv::Rect inside = insideLevelFrames(scene, c.levels);
        EXPECT_GT(gpu, cv::PSNR(stack[0](inside), scene(inside)) + 3.0);
    }
    ::unsetenv("VISTRAND_CUDA_SURVEY");
}

}  // namespace
