// Live focus merging of frames cut from one focus stack: the accumulation is
// at least as sharp as the sharpest slice in every band (Laplacian energy,
// the measure of the focus-merging engine's tests), for 16-bit grey and
// 8-bit colour frames; frames that do not fit are refused.
#include "BatchPixels.h"

#include "../../../algorithm/common/tests/focus_stack_fixture.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <vector>

namespace {

// A frame record over a matrix (buffer at the pixels).
HVCAM_FRAME RecordOf(cv::Mat& m)
{
    HVCAM_FRAME f{};
    f.headerSize = 1024;
    f.width = uint16_t(m.cols);
    f.height = uint16_t(m.rows);
    f.channels = uint8_t(m.channels());
    f.elementBytes = uint8_t(m.elemSize1());
    f.depth = uint8_t(8 * m.elemSize1());
    f.widthStep = uint32_t(m.step);
    f.imageSize = f.widthStep * f.height;
    f.buffer = m.data;
    return f;
}

} // namespace

TEST(BatchPixels, LiveMergeIsAsSharpAsTheSharpestSliceInEveryBand)
{
    for (int type : {CV_8UC1, CV_8UC3}) {
        for (bool deep : {false, true}) {
            if (deep && type == CV_8UC3)
                continue;
            SCOPED_TRACE(deep ? "16-bit grey" : (type == CV_8UC3 ? "8-bit colour" : "8-bit grey"));
            const int slices = 4;
            const cv::Mat scene = fixture::texturedScene(240, 320, type);
            const std::vector<cv::Mat> stack = fixture::focusStack(scene, slices);
            std::vector<cv::Mat> frames;
            for (const cv::Mat& s : stack) {
                cv::Mat f;
                s.convertTo(f, deep ? CV_16U : s.depth(), deep ? 256.0 : 1.0);
                frames.push_back(f);
            }
            ASSERT_TRUE(BatchPixels::InitEDF(scene.rows, scene.cols, scene.channels(), 4));
            cv::Mat acc = frames[0].clone();
            HVCAM_FRAME accRecord = RecordOf(acc);
            for (int i = 1; i < slices; ++i) {
                HVCAM_FRAME in = RecordOf(frames[i]);
                ASSERT_TRUE(BatchPixels::EDF(&in, &accRecord)) << i;
            }
            BatchPixels::UninitEDF();
            cv::Mat merged;
            acc.convertTo(merged, CV_8U, deep ? 1.0 / 256.0 : 1.0);
            for (int k = 0; k < slices; ++k) {
                const cv::Rect r = fixture::band(k, slices, scene.rows, scene.cols);
                EXPECT_GE(fixture::laplacianEnergy(merged, r), 0.95 * fixture::sharpestSliceEnergy(stack, r))
                    << "band " << k;
            }
        }
    }
}

TEST(BatchPixels, FramesThatDoNotFitAreRefusedAndTheAccumulationStays)
{
    cv::Mat acc(64, 64, CV_16UC1, cv::Scalar(1000));
    HVCAM_FRAME accRecord = RecordOf(acc);
    cv::Mat frame(64, 64, CV_16UC1, cv::Scalar(5));
    HVCAM_FRAME in = RecordOf(frame);
    EXPECT_FALSE(BatchPixels::EDF(&in, &accRecord)) << "before set-up";
    ASSERT_TRUE(BatchPixels::InitEDF(64, 64, 1, 3));
    cv::Mat small(32, 64, CV_16UC1, cv::Scalar(5));
    HVCAM_FRAME wrong = RecordOf(small);
    EXPECT_FALSE(BatchPixels::EDF(&wrong, &accRecord));
    cv::Mat colour(64, 64, CV_16UC3, cv::Scalar::all(5));
    HVCAM_FRAME wrongChannels = RecordOf(colour);
    EXPECT_FALSE(BatchPixels::EDF(&wrongChannels, &accRecord));
    EXPECT_FALSE(BatchPixels::InitEDF(0, 64, 1, 3));
    BatchPixels::UninitEDF();
    EXPECT_EQ(cv::countNonZero(acc != 1000), 0);

    // A side below 2^layers is refused by the merge library: the set-up says
    // so, and the frames of that size are refused rather than merged as
    // nothing.
    cv::Mat thin(64, 16, CV_16UC1, cv::Scalar(1000));
    HVCAM_FRAME thinAcc = RecordOf(thin);
    cv::Mat thinFrame(64, 16, CV_16UC1, cv::Scalar(5));
    HVCAM_FRAME thinIn = RecordOf(thinFrame);
    EXPECT_FALSE(BatchPixels::InitEDF(64, 16, 1, 5));
    EXPECT_FALSE(BatchPixels::EDF(&thinIn, &thinAcc));
    EXPECT_TRUE(BatchPixels::InitEDF(64, 16, 1, 4));
    BatchPixels::UninitEDF();
}
