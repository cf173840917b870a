// Matrix type conversion, display pictures and levels for the image model
// and counting.
#include "FormatBridge.h"

#include "DisplayConversion.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace formatbridge {
namespace {

// Turns matrices into 8-bit matrices or heap pictures, and remaps the levels of one channel or of
// a whole image. Conversions and pictures go through EightBitView, which checks the shape, has the
// samples brought to 8 bits and then settles the channel count; PictureOf adds the background.
// Levels work at the image's own depth: BrightnessAndContrastAuto takes two limits from a
// histogram and hands them to AdjustLevelsPhotoshopStyle channel by channel. No state is kept
// between calls, and a returned picture is a new QImage that the caller must delete.
double DepthMaximum(int depth)
{
    switch (depth) {
    case CV_8U:
        return 255.0;
    case CV_16U:
        return 65535.0;
    case CV_16S:
        return 32767.0;
    default:
        return 65535.0; // 32-bit and float samples: the 16-bit display range
    }
}

QImage* PictureOf(const cv::Mat& eightBit, const QBrush& brush)
{
    QImage picture = MatToDisplayImage(eightBit);
    if (picture.isNull())
        return nullptr;
    if (brush.style() == Qt::NoBrush)
        return new QImage(std::move(picture));
    // An opaque picture covers the whole background: painting it over the
    // brush gives the picture itself.
    if (!picture.hasAlphaChannel())
        return new QImage(picture.format() == QImage::Format_RGB888
                              ? std::move(picture)
                              : picture.convertToFormat(QImage::Format_RGB888));
    auto* out = new QImage(picture.size(), QImage::Format_RGB888);
    QPainter painter(out);
    painter.fillRect(out->rect(), brush);
    painter.drawImage(0, 0, picture);
    return out;
}

// `src` as 8-bit samples with `channels` channels (1 or 3), sharing its
// pixels where it already is one: for pictures, which only read it.
bool EightBitView(const cv::Mat& src, int channels, cv::Mat& out)
{
    if (src.empty() || src.dims != 2 || (channels != 1 && channels != 3))
        return false;
    // Two-channel matrices are refused, because the conversions below start from grey, BGR or BGRA
    // only.
    if (src.channels() != 1 && src.channels() != 3 && src.channels() != 4)
        return false;
    const cv::Mat eight = StretchTo8Bit(src);
    if (eight.channels() == channels)
        out = eight;
    else if (channels == 3)
        cv::cvtColor(eight, out, eight.channels() == 1 ? cv::COLOR_GRAY2BGR : cv::COLOR_BGRA2BGR);
    else
        cv::cvtColor(eight, out, eight.channels() == 3 ? cv::COLOR_BGR2GRAY : cv::COLOR_BGRA2GRAY);
    return true;
}

} // namespace
} // namespace formatbridge

using namespace formatbridge;

bool FormatBridge::ConvertColorMode(const cv::Mat& src, cv::Mat& dst, int mode)
{
    if (CV_MAT_DEPTH(mode) != CV_8U)
        return false;
    cv::Mat out;
    if (!EightBitView(src, CV_MAT_CN(mode), out))
        return false;
    // EightBitView may hand back the source's own pixels. The clone keeps a later write to dst
    // from changing src.
    dst = out.data == src.data ? out.clone() : out;
    return true;
}

QImage* FormatBridge::ConvertCvToQImage(const cv::Mat& image, int mode, const QBrush& brush)
{
    cv::Mat converted;
    if (CV_MAT_DEPTH(mode) != CV_8U || !EightBitView(image, CV_MAT_CN(mode), converted))
        return nullptr;
    return PictureOf(converted, brush);
}

QImage* FormatBridge::InverseMonoImage(const cv::Mat& image)
{
    cv::Mat grey;
    if (!EightBitView(image, 1, grey))
        return nullptr;
    // Inverted straight into the picture's rows.
    auto* picture = new QImage(grey.cols, grey.rows, QImage::Format_Grayscale8);
    // A QImage whose pixels cannot be allocated is null, and its bits must not be wrapped in a
    // matrix.
    if (picture->isNull()) {
        delete picture;
        return nullptr;
    }
    // The matrix borrows the picture's memory, with the picture's own stride because QImage pads
    // its rows to 4 bytes: 5 grey pixels take 8 bytes. Size and type match `grey`, so bitwise_not
    // writes in place and does not reallocate.
    cv::Mat rows(grey.rows, grey.cols, CV_8UC1, picture->bits(), size_t(picture->bytesPerLine()));
    cv::bitwise_not(grey, rows);
    return picture;
}

cv::Mat FormatBridge::AdjustLevelsPhotoshopStyle(const cv::Mat& image, int channel, double left, double right)
{
    // A channel number outside the image gives an unchanged copy, not an error.
    if (image.empty() || channel < 0 || channel >= image.channels())
        return image.clone();
    const double top = DepthMaximum(image.depth());
    left = std::clamp(left, 0.0, top);
    right = std::clamp(right, 0.0, top);
    std::vector<cv::Mat> planes;
    cv::split(image, planes);
    cv::Mat& plane = planes[size_t(channel)];
    if (right > left) {
        const double alpha = top / (right - left);
        // Maps left to 0 and right to top. For 8-bit samples with left 50 and right 200, alpha is
        // 255 / 150 = 1.7 and the offset is -85, so 50 gives 0, 100 gives 85 and 200 gives 255.
        plane.convertTo(plane, plane.type(), alpha, -left * alpha); // saturating
    } else {
        // A collapsed range is a hard step at `left`.
        cv::threshold(plane, plane, left, top, cv::THRESH_BINARY);
    }
    cv::Mat out;
    cv::merge(planes, out);
    return out;
}

bool FormatBridge::BrightnessAndContrastAuto(const cv::Mat& src, cv::Mat& dst, double clipPercent, int& left,
                                             int& right)
{
    if (src.empty() || (src.depth() != CV_8U && src.depth() != CV_16U))
        return false;
    const int levels = src.depth() == CV_8U ? 256 : 65536;
    std::vector<int> histogram(size_t(levels), 0);
    int lo = 0;
    int hi = 0;
    // Channel 0 reads colour images as grey, so one pair of limits serves all channels and the
    // colour balance is not stretched apart.
    if (!CalculateHistogram(src, histogram.data(), lo, hi, 0))
        return false;
    const qint64 total = qint64(src.rows) * src.cols;
    // The percentage is shared by both ends: 1000 pixels at 1 percent let each end drop at most 5.
    // The loops below stop at the first level that would exceed this, and that level becomes the
    // limit.
    const qint64 clip = qint64(double(total) * std::clamp(clipPercent, 0.0, 50.0) / 100.0 / 2.0);
    qint64 sum = 0;
    int low = 0;
    while (low < levels - 1 && sum + histogram[size_t(low)] <= clip)
        sum += histogram[size_t(low++)];
    sum = 0;
    int high = levels - 1;
    while (high > 0 && sum + histogram[size_t(high)] <= clip)
        sum += histogram[size_t(high--)];
    if (high < low)
        high = low;
    left = low;
    right = high;
    cv::Mat out = src.clone();
    for (int c = 0; c < src.channels(); ++c)
        out = AdjustLevelsPhotoshopStyle(out, c, low, high);
    dst = out;
    return true;
}
