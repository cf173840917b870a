// The joined picture of the two compare views.
#include "FormatBridge.h"

#include <QImage>

#include <opencv2/core.hpp>

#include <algorithm>

namespace {

// The picture as 8-bit blue, green, red (a copy).
cv::Mat ToBgr(const QImage& picture)
{
    // Leaves three bytes per pixel in red, green, blue order. QImage pads its rows to four bytes,
    // so each row is fetched by scanConstLine's own address rather than by a running offset.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    cv::Mat bgr(rgb.height(), rgb.width(), CV_8UC3);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* in = rgb.constScanLine(y);
        uchar* out = bgr.ptr<uchar>(y);
        for (int x = 0; x < rgb.width(); ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return bgr;
}

} // namespace

void FormatBridge::ConnectTwoImage(const QImage& left, const QImage& right, cv::Mat& joined)
{
    const int leftWidth = left.isNull() ? 0 : left.width();
    const int rightWidth = right.isNull() ? 0 : right.width();
    const int height = std::max(left.isNull() ? 0 : left.height(), right.isNull() ? 0 : right.height());
    if (leftWidth + rightWidth == 0 || height == 0) {
        joined = cv::Mat();
        return;
    }
    // The zeros stay as black below the shorter picture: 100 x 50 beside 80 x 70 gives 180 x 70,
    // with 20 black rows under the left one.
    joined = cv::Mat::zeros(height, leftWidth + rightWidth, CV_8UC3);
    // The region has the copy's size and type, so copyTo writes into `joined` instead of
    // allocating anew.
    if (leftWidth > 0)
        ToBgr(left).copyTo(joined(cv::Rect(0, 0, leftWidth, left.height())));
    if (rightWidth > 0)
        ToBgr(right).copyTo(joined(cv::Rect(leftWidth, 0, rightWidth, right.height())));
}
