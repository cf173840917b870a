// The CPU merge splits its work into bands of rows on several threads. Its
// output must be the bytes of the whole-image reference merge, whatever the
// thread count, channel count, size or depth.
#include "edf_cpu.h"
#include "focus_stack_fixture.h"
#include "gpu/gpu_geometry.h"
#include "pyramid_rows.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

int differingValues(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat d;
    cv::absdiff(a, b, d);
    return cv::countNonZero(d.reshape(1));
}

// Restores OpenCV's thread count after each case.
class ParallelMerge : public ::testing::Test
{
protected:
    void TearDown() override
    {
        cv::setNumThreads(threads_);
        edf::releaseCpuWorkspace();
    }

    static edf::CpuGeometry geometry(int rows, int cols, int channels, int levels)
    {
        const edf::GpuGeometry p = edf::planGpuGeometry(rows, cols, channels, levels);
        edf::CpuGeometry g;
        g.levels = levels;
        g.top = p.top;
        g.bottom = p.padRows - p.top;
        g.left = p.left;
        g.right = p.padCols - p.left;
        return g;
    }

    // Merges the stack pair by pair, the running result first.
    static cv::Mat mergeStack(const std::vector<cv::Mat>& stack, int levels, bool reference)
    {
        const edf::CpuGeometry g = geometry(stack[0].rows, stack[0].cols, stack[0].channels(), levels);
        cv::Mat running = stack[0].clone();
        for (size_t i = 1; i < stack.size(); ++i) {
            cv::Mat out(running.size(), running.type(), cv::Scalar::all(7));
            if (reference)
                edf::edfCalcCpuReference(running, stack[i], out.data, g);
            else if (running.channels() == 3)
                edf::edfCalcCpuRgb(running, stack[i], out.data, g);
            else
                edf::edfCalcCpuGray(running, stack[i], out.data, g);
            running = out;
        }
        return running;
    }

private:
    int threads_ = cv::getNumThreads();
};

TEST_F(ParallelMerge, StackGivesTheReferenceBytesAtEveryThreadCount)
{
    struct Case
    {
        int rows, cols, type, levels;
    };
    // Odd sizes need margins; 2 x 2 is the smallest level a pyramid reaches.
    const Case cases[] = {
        {257, 311, CV_8UC3, 5}, {257, 311, CV_8UC1, 5}, {200, 160, CV_8UC3, 3},
        {131, 97, CV_8UC1, 4},  {64, 64, CV_8UC3, 5},   {33, 47, CV_8UC1, 0},
    };
    const int all = cv::getNumThreads();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << "x" << c.cols << " channels " << CV_MAT_CN(c.type)
                                          << " levels " << c.levels);
        const cv::Mat scene = fixture::texturedScene(c.rows, c.cols, c.type, 5);
        const auto stack = fixture::focusStack(scene, 3);
        const cv::Mat expected = mergeStack(stack, c.levels, true);
        for (int threads : {1, 2, all}) {
            cv::setNumThreads(threads);
            EXPECT_EQ(differingValues(mergeStack(stack, c.levels, false), expected), 0)
                << threads << " threads";
        }
    }
}

TEST_F(ParallelMerge, ASecondShapeAfterTheFirstStillGivesTheReferenceBytes)
{
    // The working images are kept between calls: a new shape must re-plan them.
    for (int type : {CV_8UC3, CV_8UC1, CV_8UC3}) {
        const cv::Mat scene = fixture::texturedScene(type == CV_8UC3 ? 120 : 90, 100, type, 9);
        const auto stack = fixture::focusStack(scene, 2);
        EXPECT_EQ(differingValues(mergeStack(stack, 4, false), mergeStack(stack, 4, true)), 0);
    }
}

TEST_F(ParallelMerge, AWorkspaceSetUpAheadGivesTheReferenceBytes)
{
    // The set-up plans and touches the working images before the first
    // merge; a merge of another shape after it plans them anew.
    for (int type : {CV_8UC3, CV_8UC1}) {
        const cv::Mat scene = fixture::texturedScene(131, 97, type, 4);
        const auto stack = fixture::focusStack(scene, 3);
        edf::prepareCpuWorkspace(scene.rows, scene.cols, scene.channels(),
                                 geometry(scene.rows, scene.cols, scene.channels(), 4));
        EXPECT_EQ(differingValues(mergeStack(stack, 4, false), mergeStack(stack, 4, true)), 0);
    }
    edf::prepareCpuWorkspace(64, 64, 3, geometry(64, 64, 3, 5));
    const cv::Mat scene = fixture::texturedScene(90, 100, CV_8UC3, 2);
    const auto stack = fixture::focusStack(scene, 2);
    EXPECT_EQ(differingValues(mergeStack(stack, 3, false), mergeStack(stack, 3, true)), 0);
}

TEST_F(ParallelMerge, SaturatedInputsGiveTheReferenceBytes)
{
    // Hard black-white edges drive the detail and the collapse to their limits.
    cv::Mat a(96, 130, CV_8UC3), b(96, 130, CV_8UC3);
    cv::RNG rng(3);
    rng.fill(a, cv::RNG::UNIFORM, 0, 2);
    rng.fill(b, cv::RNG::UNIFORM, 0, 2);
    a *= 255;
    b *= 255;
    cv::setNumThreads(3);
    const std::vector<cv::Mat> stack{a, b, a};
    EXPECT_EQ(differingValues(mergeStack(stack, 5, false), mergeStack(stack, 5, true)), 0);
}

// The row pieces against the whole-image OpenCV calls they stand for, split
// into bands at odd rows.
TEST(PyramidRows, BandsGiveTheBytesOfOpenCvsPyramidCalls)
{
    cv::RNG rng(5);
    for (int channels : {1, 3})
        for (int depth : {CV_8U, CV_16S})
            for (const cv::Size size :
                 {cv::Size(2, 2), cv::Size(4, 6), cv::Size(22, 10), cv::Size(258, 130)}) {
                SCOPED_TRACE(::testing::Message() << size << " channels " << channels << " depth " << depth);
                const int H = size.height, W = size.width;
                const int type16 = CV_MAKETYPE(CV_16S, channels);
                cv::Mat src(size, CV_MAKETYPE(depth, channels));
                if (depth == CV_8U)
                    rng.fill(src, cv::RNG::UNIFORM, 0, 256);
                else
                    rng.fill(src, cv::RNG::UNIFORM, -3000, 3000);
                cv::Mat src16;
                src.convertTo(src16, type16);

                cv::Mat down, up, detail;
                cv::pyrDown(src16, down);
                cv::pyrUp(down, up, size);
                cv::subtract(src16, up, detail);

                cv::Mat down2(H / 2, W / 2, type16), detail2(size, type16);
                const int split = H / 4 | 1;
                edf::reduceRows(src, down2, 0, std::min(split, H / 2));
                edf::reduceRows(src, down2, std::min(split, H / 2), H / 2);
                edf::detailRows(src, down2, detail2, 0, split);
                edf::detailRows(src, down2, detail2, split, H);
                EXPECT_EQ(differingValues(down, down2), 0);
                EXPECT_EQ(differingValues(detail, detail2), 0);

                // Activity of the second channel (of the only one in grey), in
                // bands of one, two and more rows.
                for (int k : {3, 7}) {
                    cv::Mat green, blurred, activity;
                    cv::extractChannel(detail, green, channels == 3 ? 1 : 0);
                    cv::GaussianBlur(cv::abs(green), blurred, cv::Size(k, k), 1.0, 1.0);
                    cv::boxFilter(blurred, activity, -1, cv::Size(k, k));
                    cv::Mat activity2(size, CV_16SC1);
                    for (const auto& band : {cv::Range(0, 1), cv::Range(1, 3), cv::Range(3, H)}) {
                        if (band.start >= H)
                            continue;
                        cv::Mat rows = activity2.rowRange(band.start, std::min(band.end, H));
                        cv::Mat part(rows.size(), CV_16SC1);
                        edf::activityRows(detail, 1, k, band.start, std::min(band.end, H), part);
                        part.copyTo(rows);
                    }
                    EXPECT_EQ(differingValues(activity, activity2), 0) << "k " << k;
                }

                // Collapse over the full 16-bit range, so that both casts
                // saturate, with the detail chosen from A and B at random.
                cv::Mat fusedA(size, type16), fusedB(size, type16), takeA(size, CV_8UC1);
                rng.fill(fusedA, cv::RNG::UNIFORM, -32768, 32768);
                rng.fill(fusedB, cv::RNG::UNIFORM, -32768, 32768);
                rng.fill(takeA, cv::RNG::UNIFORM, 0, 2);
                takeA *= 255;
                cv::Mat fused = fusedB.clone();
                fusedA.copyTo(fused, takeA);
                cv::Mat expanded, raised, recon, recon8;
                cv::pyrUp(down, expanded, size);
                fused.convertTo(raised, type16, 1.01);
                cv::add(expanded, raised, recon);
                recon.convertTo(recon8, CV_MAKETYPE(CV_8U, channels));
                const edf::Choice choice{&fusedA, &fusedB, &takeA};
                const cv::Rect inner = H > 2 && W > 2 ? cv::Rect(1, 1, W - 2, H - 2) : cv::Rect(0, 0, W, H);
                cv::Mat cut(inner.size(), recon8.type());
                edf::collapseRowsTo8(down, choice, inner, cut.data, 0, 1);
                edf::collapseRowsTo8(down, choice, inner, cut.data, 1, inner.height);
                EXPECT_EQ(differingValues(recon8(inner), cut), 0);
                // Written over B's detail, as the merge does.
                edf::collapseRows(down, choice, fusedB, 0, split);
                edf::collapseRows(down, choice, fusedB, split, H);
                EXPECT_EQ(differingValues(recon, fusedB), 0);
            }
}

TEST(PyramidRows, ChoiceTakesAWhereItsActivityIsAtLeastBs)
{
    const cv::Mat actA = (cv::Mat_<short>(1, 3) << 5, 4, 4);
    const cv::Mat actB = (cv::Mat_<short>(1, 3) << 4, 4, 5);
    cv::Mat takeA(2, 3, CV_8UC1, cv::Scalar(7));
    edf::chooseRows(actA, actB, takeA, 1, 2);
    EXPECT_EQ(takeA.at<uchar>(1, 0), 255);
    EXPECT_EQ(takeA.at<uchar>(1, 1), 255);
    EXPECT_EQ(takeA.at<uchar>(1, 2), 0);
    EXPECT_EQ(takeA.at<uchar>(0, 0), 7) << "rows outside the band stay";
}

} // namespace
