#pragma once
// Comparisons of merged images shared by the engine's tests.
#include <opencv2/core.hpp>

namespace testimages {

// Largest absolute difference between two images over every channel.
inline double maxAbsDiff(const cv::Mat& x, const cv::Mat& y)
{
    cv::Mat d;
    cv::absdiff(x, y, d);
    double m = 0;
    cv::minMaxLoc(d.reshape(1), nullptr, &m);
    return m;
}

}  // namespace testimages
