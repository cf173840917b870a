// The merged base follows the image that the decision map picks: pairs
// whose low-frequency images differ, one side of each textured where the
// other is flat. With no pyramid level the merge is the base blend alone,
// so inside each half the result must be the picked image itself.
#include "FocusMergeHost.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

namespace {

constexpr int kRows = 64, kCols = 128;

// A checkerboard of lo / hi on the columns [from, to), `flat` elsewhere.
cv::Mat halfTextured(int from, int to, const cv::Scalar& lo, const cv::Scalar& hi, const cv::Scalar& flat,
                     int type)
{
    cv::Mat image(kRows, kCols, type, flat);
    for (int y = 0; y < kRows; ++y)
        for (int x = from; x < to; ++x)
            image(cv::Rect(x, y, 1, 1)).setTo(((x + y) & 1) ? hi : lo);
    return image;
}

// Largest difference between the merge and `expected` inside `area`.
double worstDifference(const cv::Mat& merged, const cv::Mat& expected, const cv::Rect& area)
{
    cv::Mat diff;
    cv::absdiff(merged(area), expected(area), diff);
    double worst = 0;
    cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
    return worst;
}

void checkBasesFollowTheDecision(int type)
{
    // A: texture (local contrast) on the left half, flat on the right; B the
    // other way round. The means differ on both halves, so the base of the
    // merge shows which image was taken where.
    const bool colour = CV_MAT_CN(type) == 3;
    const cv::Scalar aFlat = colour ? cv::Scalar(30, 100, 200) : cv::Scalar(100);
    const cv::Scalar bFlat = colour ? cv::Scalar(200, 50, 90) : cv::Scalar(180);
    const cv::Mat a = halfTextured(0, kCols / 2, cv::Scalar::all(60), cv::Scalar::all(140), aFlat, type);
    const cv::Mat b = halfTextured(kCols / 2, kCols, cv::Scalar::all(140), cv::Scalar::all(220), bFlat, type);
    ASSERT_TRUE(initEdf(kRows, kCols, CV_MAT_CN(type), 0));
    cv::Mat merged(a.size(), a.type(), cv::Scalar::all(0));
    ASSERT_TRUE(edfCalc(a, b, &merged));
    uinitEdf();
    // Away from the image edges and the seam, where the decision is smoothed.
    const cv::Rect left(12, 12, kCols / 2 - 24, kRows - 24);
    const cv::Rect right(kCols / 2 + 12, 12, kCols / 2 - 24, kRows - 24);
    EXPECT_LE(worstDifference(merged, a, left), 1.0) << "the left half must be A's";
    EXPECT_LE(worstDifference(merged, b, right), 1.0) << "the right half must be B's";
}

TEST(BaseChoice, GrayBaseFollowsThePickedImage) { checkBasesFollowTheDecision(CV_8UC1); }

TEST(BaseChoice, ColourBaseFollowsThePickedImage) { checkBasesFollowTheDecision(CV_8UC3); }

}  // namespace
