/*
 * Colours grey pictures, either with a single dye colour or through a palette. Both ways start
 * from GreyFraction, which brings 8- and 16-bit sources to one 0..1 scale, so the colouring does
 * not depend on the sample depth. Dye then returns to the source's depth, while Pseudo ends in 8
 * bits.
 */
#include "ImageDye.h"

#include "FormatBridge.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace {

// Grey level of the source normalised to 0..1 in single precision.
bool GreyFraction(const cv::Mat& src, cv::Mat& grey)
{
    if (src.empty() || (src.depth() != CV_8U && src.depth() != CV_16U))
        return false;
    cv::Mat single;
    if (src.channels() == 3)
        cv::cvtColor(src, single, cv::COLOR_BGR2GRAY);
    else if (src.channels() == 1)
        single = src;
    else
        return false;
    single.convertTo(grey, CV_32F, src.depth() == CV_8U ? 1.0 / 255.0 : 1.0 / 65535.0);
    return true;
}

} // namespace

bool ImageDye::Dye(const cv::Mat& src, cv::Mat& dst, int red, int green, int blue, bool apply, bool invert)
{
    if (src.empty())
        return false;
    if (!apply) {
        dst = src.clone();
        return true;
    }
    cv::Mat grey;
    if (!GreyFraction(src, grey))
        return false;
    if (invert)
        grey = 1.0 - grey;
    const double top = src.depth() == CV_8U ? 255.0 : 65535.0;
    // Stretches the 0..255 colour to the sample range: 128 becomes 32896 at full grey in 16 bits.
    const double scale = top / 255.0;
    std::vector<cv::Mat> planes(3);
    const int colour[3] = {blue, green, red};
    for (int c = 0; c < 3; ++c)
        grey.convertTo(planes[size_t(c)], src.depth(), std::clamp(colour[c], 0, 255) * scale);
    cv::merge(planes, dst);
    return true;
}

bool ImageDye::Pseudo(const cv::Mat& src, cv::Mat& dst, const QVector<QColor>& colours)
{
    cv::Mat grey;
    if (colours.isEmpty() || !GreyFraction(src, grey))
        return false;
    cv::Mat table(1, 256, CV_8UC3);
    const int last = colours.size() - 1;
    for (int i = 0; i < 256; ++i) {
        // With three colours, entry 64 lies at 0.502, about halfway from the first to the second.
        // Entry 255 lands on the last colour, where `b` is held at `a`.
        const double at = last * i / 255.0;
        const int a = std::min(int(at), last);
        const int b = std::min(a + 1, last);
        const double t = at - a;
        const QColor& p = colours[a];
        const QColor& q = colours[b];
        table.at<cv::Vec3b>(i) = cv::Vec3b(cv::saturate_cast<uchar>(p.blue() + (q.blue() - p.blue()) * t),
                                           cv::saturate_cast<uchar>(p.green() + (q.green() - p.green()) * t),
                                           cv::saturate_cast<uchar>(p.red() + (q.red() - p.red()) * t));
    }
    cv::Mat eight;
    grey.convertTo(eight, CV_8U, 255.0);
    cv::Mat three;
    // The table has three channels and cv::LUT then wants as many in its source, so the grey is
    // repeated; each copy looks up its own colour channel.
    cv::cvtColor(eight, three, cv::COLOR_GRAY2BGR);
    cv::LUT(three, table, dst);
    return true;
}
