/*
 * Smooths an input along the edges of a guide by fitting a local linear model of the guide and
 * averaging its coefficients.
 */
#include "guided_filter.h"

#include <opencv2/imgproc.hpp>

namespace edf {

namespace {
cv::Mat mean2x2(const cv::Mat& x)
{
    cv::Mat out;
    cv::boxFilter(x, out, CV_32F, cv::Size(2, 2));
    return out;
}
}  // namespace

cv::Mat guidedFilter(const cv::Mat& guide, const cv::Mat& input, double eps)
{
    cv::Mat I, p;
    guide.convertTo(I, CV_32F);
    input.convertTo(p, CV_32F);

    const cv::Mat meanI = mean2x2(I);
    const cv::Mat meanP = mean2x2(p);
    const cv::Mat meanIp = mean2x2(I.mul(p));
    const cv::Mat cov = meanIp - meanI.mul(meanP);
    const cv::Mat meanII = mean2x2(I.mul(I));
    const cv::Mat var = meanII - meanI.mul(meanI);

    // The guide is unscaled, so eps is in squared guide units: 65.025 on 0..255 data acts like
    // 0.001 on 0..1.
    cv::Mat a = cov / (var + eps);
    cv::Mat b = meanP - a.mul(meanI);
    const cv::Mat meanA = mean2x2(a);
    const cv::Mat meanB = mean2x2(b);
    return meanA.mul(I) + meanB;
}

}  // namespace edf
