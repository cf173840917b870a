// The per-pixel arithmetic of the stitching path's device kernels, run on
// the host.
#include "kernels/stitch_pixel_ops.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

using u8 = unsigned char;

TEST(StitchPixelOps, KernelTable)
{
    // One pixel of three channels. Zeros are raised byte by byte, so a pixel that is not black
    // changes as well.
    u8 px[3] = {0, 5, 0};
    stitchRaiseZeros(px, 1, 3, 0, 0);
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2]}), (std::vector<int>{1, 5, 1}));

    struct GrayCase { u8 b, g, r; int gray; };
    // The weighted sum is rounded with + 500: red 1 gives 799 / 1000 = 0, and green 1 with red 1
    // gives 1386 / 1000 = 1.
    for (const GrayCase c : {GrayCase{255, 255, 255, 255}, GrayCase{0, 0, 1, 0}, GrayCase{0, 1, 1, 1}}) {
        const u8 p[3] = {c.b, c.g, c.r};
        EXPECT_EQ(stitchGrayOf(p), c.gray);
    }

    // The weight is 255 a / (a + b), truncated: 7 and 7 give 127.5, hence 127. Two zero distances
    // must give 0 and not a division by zero.
    EXPECT_EQ(stitchWeight(0.0f, 0.0f), 0);
    EXPECT_EQ(stitchWeight(7.0f, 7.0f), 127);
    EXPECT_EQ(stitchWeight(1.0f, 0.0f), 255);
    EXPECT_EQ(stitchWeight(0.0f, 3.0f), 0);

    EXPECT_EQ(stitchFuse(10, 200, 255), 10);   // w = 255: the old byte
    EXPECT_EQ(stitchFuse(10, 200, 0), 200);    // w = 0: the new byte
    EXPECT_EQ(stitchFuse(255, 255, 0), 255);   // divided by 255, not 256
    // The two shares, 128 and 127, add up to 255, so equal bytes come back unchanged.
    EXPECT_EQ(stitchFuse(255, 255, 128), 255);

    // A gray value of 0 gives a mask of 0, anything else 255.
    const u8 colour[6] = {0, 0, 1, 0, 0, 0};
    // Starting from -1, a value that neither case produces, shows that both entries were really
    // written.
    float mask[2] = {-1, -1};
    stitchMaskPixel(colour, 2, 3, mask, 0, 0);
    stitchMaskPixel(colour, 2, 3, mask, 1, 0);
    EXPECT_EQ(mask[0], 0.0f);  // gray (299 + 500) / 1000 = 0
    EXPECT_EQ(mask[1], 0.0f);
    const u8 mono[2] = {0, 1};
    stitchMaskPixel(mono, 2, 1, mask, 1, 0);
    EXPECT_EQ(mask[1], 255.0f);
}

TEST(StitchPixelOps, ReflectBordersEqualOpenCvs)
{
    struct Case { int h, w, b; };
    // The first case has two columns and a border of two. Column -2 reflects to 2, which is past
    // the last column, and reflects again to 0.
    for (const Case c : {Case{3, 2, 2}, Case{5, 7, 2}, Case{4, 3, 1}, Case{9, 11, 1}}) {
        cv::Mat src(c.h, c.w, CV_32F);
        cv::randu(src, 0, 100);
        const int pw = c.w + 2 * c.b, ph = c.h + 2 * c.b;
        // The source values are not negative, so a cell that neither pass fills stays at -1 and
        // shows up in the comparison.
        cv::Mat padded(ph, pw, CV_32F, cv::Scalar(-1));
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < c.w; ++x)
                padded.at<float>(y, x + c.b) = src.ptr<float>()[stitchBorderRowSource(c.h, c.w, c.b, x, y)];
        // The columns are copied within the padded image after the rows are complete, which is how
        // the corners get their values. Swapping the two passes would spread the -1 filling.
        for (int y = 0; y < ph; ++y)
            for (int k = 0; k < c.b; ++k) {
                int left, leftSrc, right, rightSrc;
                stitchBorderColumns(c.w, c.b, k, &left, &leftSrc, &right, &rightSrc);
                padded.at<float>(y, left) = padded.at<float>(y, leftSrc);
                padded.at<float>(y, right) = padded.at<float>(y, rightSrc);
            }
        cv::Mat expected;
        cv::copyMakeBorder(src, expected, c.b, c.b, c.b, c.b, cv::BORDER_REFLECT_101);
        EXPECT_EQ(cv::countNonZero(padded != expected), 0) << c.h << "x" << c.w << " b " << c.b;
    }
}

TEST(StitchPixelOps, FiveTapSmoothingAndBlurMatchOpenCvFilters)
{
    cv::Mat src(23, 31, CV_32F);
    cv::randu(src, 0, 1000);
    cv::Mat padded;
    cv::copyMakeBorder(src, padded, 2, 2, 2, 2, cv::BORDER_REFLECT_101);
    cv::Mat vertical = padded.clone(), both = padded.clone();
    // This pass covers the padded columns too, because the row pass reads two smoothed values
    // beyond each side of the image.
    for (int y = 0; y < src.rows; ++y)
        for (int x = 0; x < padded.cols; ++x)
            vertical.at<float>(y + 2, x) =
                stitchWin5Float(padded.at<float>(y, x), padded.at<float>(y + 1, x), padded.at<float>(y + 2, x),
                                padded.at<float>(y + 3, x), padded.at<float>(y + 4, x));
    for (int y = 0; y < padded.rows; ++y)
        for (int x = 0; x < src.cols; ++x)
            both.at<float>(y, x + 2) =
                stitchWin5Float(vertical.at<float>(y, x), vertical.at<float>(y, x + 1), vertical.at<float>(y, x + 2),
                                vertical.at<float>(y, x + 3), vertical.at<float>(y, x + 4));
    const cv::Mat kernel = (cv::Mat_<float>(5, 1) << 0.187627f, 0.206068f, 0.212609f, 0.206068f, 0.187627f);
    cv::Mat reference;
    cv::sepFilter2D(src, reference, CV_32F, kernel, kernel, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
    cv::Mat diff;
    // Only the inner rectangle is compared; the outer rows never went through the column pass.
    cv::absdiff(both(cv::Rect(2, 2, src.cols, src.rows)), reference, diff);
    double worst = 0;
    cv::minMaxLoc(diff, nullptr, &worst);
    EXPECT_LT(worst, 1e-3);

    // The 3 x 3 byte blur equals OpenCV's integer 1-2-1 smoothing with the
    // sum shifted right by 4 (truncated).
    cv::Mat bytes(12, 17, CV_8U);
    cv::randu(bytes, 0, 256);
    cv::Mat bp;
    cv::copyMakeBorder(bytes, bp, 1, 1, 1, 1, cv::BORDER_REFLECT_101);
    cv::Mat sum;
    const cv::Mat k121 = (cv::Mat_<float>(3, 1) << 1, 2, 1);
    // The weights add up to 16, so a sum is at most 4080 and exact in single precision. The shift
    // below therefore works on the true integer.
    cv::sepFilter2D(bytes, sum, CV_32F, k121, k121, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
    // x and y are image coordinates, yet they address the padded buffer: there they name the
    // top-left cell of the 3 x 3 window, whose centre is the image pixel.
    for (int y = 0; y < bytes.rows; ++y)
        for (int x = 0; x < bytes.cols; ++x)
            ASSERT_EQ(stitchBlur3(bp.ptr<u8>(), bp.cols, x, y), static_cast<int>(sum.at<float>(y, x)) >> 4) << x << "," << y;
}

TEST(StitchPixelOps, GradientProductsUseQuarterSobelMagnitudes)
{
    // A vertical edge: Sobel x = 4 * 40 = 160 -> a = 40, Sobel y = 0.
    cv::Mat g(3, 3, CV_8U, cv::Scalar(0));
    g.col(2).setTo(40);
    float Ixx[9] = {}, Iyy[9] = {}, Ixy[9] = {};
    // Position 0, 0 names the window's corner; the products land at its centre, index 4 of the 3 x
    // 3 arrays.
    stitchGradientProducts(g.ptr<u8>(), 3, Ixx, Iyy, Ixy, 0, 0);
    EXPECT_EQ(Ixx[4], 1600.0f);
    EXPECT_EQ(Iyy[4], 0.0f);
    EXPECT_EQ(Ixy[4], 0.0f);
    // |Sobel| / 4 is an integer division: Sobel x = 41 - 20 = 21 gives 5,
    // Sobel y = 7 - 80 = -73 gives 18.
    g.col(2).setTo(7);
    // The row is set after the column, so the top-right corner holds 20 and not 7.
    g.row(0).setTo(20);
    stitchGradientProducts(g.ptr<u8>(), 3, Ixx, Iyy, Ixy, 0, 0);
    EXPECT_EQ(Ixx[4], 25.0f);
    EXPECT_EQ(Iyy[4], 324.0f);
    // 5 * 18 = 90 is positive although the two gradients have opposite signs: the product is
    // formed from magnitudes.
    EXPECT_EQ(Ixy[4], 90.0f);
}

}  // namespace
