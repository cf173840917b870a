/*
 * Moves pictures between OpenCV matrices and Qt images, which differ in channel order and row
 * padding. For display, a matrix is checked for a supported layout, reduced to 8 bits by
 * StretchTo8Bit and written straight into a new picture, with blue and red exchanged for colour.
 * The way back yields a matrix that owns its samples, so the picture may be destroyed first.
 */
#include "DisplayConversion.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace formatbridge {

cv::Mat StretchTo8Bit(const cv::Mat& mat)
{
    // The result shares its samples with the argument here, so writing to it would change the
    // source.
    if (mat.depth() == CV_8U)
        return mat;
    double lo = 0.0;
    double hi = 0.0;
    // minMaxLoc with locations or colour needs one channel, so the channels are laid side by side;
    // one common range keeps the colour balance.
    cv::minMaxLoc(mat.reshape(1), &lo, &hi);
    cv::Mat out;
    if (!(hi > lo)) { // flat picture, or NaN samples
        out = cv::Mat(mat.size(), CV_MAKETYPE(CV_8U, mat.channels()), cv::Scalar::all(hi > 0 ? 255 : 0));
        return out;
    }
    // With lo 100 and hi 1100 alpha is 0.255: 100 gives 0, 300 gives 51 and 1100 gives 255.
    const double alpha = 255.0 / (hi - lo);
    mat.convertTo(out, CV_MAKETYPE(CV_8U, mat.channels()), alpha, -lo * alpha);
    return out;
}

QImage MatToDisplayImage(const cv::Mat& mat)
{
    if (mat.empty() || mat.dims != 2)
        return QImage();
    const int depth = mat.depth();
    if (depth != CV_8U && depth != CV_16U && depth != CV_16S && depth != CV_32S && depth != CV_32F &&
        depth != CV_64F)
        return QImage();
    QImage::Format format;
    switch (mat.channels()) {
    case 1:
        format = QImage::Format_Grayscale8;
        break;
    case 3:
        format = QImage::Format_RGB888;
        break;
    case 4:
        format = QImage::Format_RGBA8888;
        break;
    default:
        return QImage();
    }
    const cv::Mat eight = StretchTo8Bit(mat);
    // The samples go straight into the picture's own rows: a large picture is
    // written once, not converted into a matrix and then copied.
    QImage picture(eight.cols, eight.rows, format);
    if (picture.isNull())
        return QImage();
    // Size and type must match what the calls below produce, or OpenCV would allocate a new buffer
    // and leave the picture unfilled.
    cv::Mat rows(eight.rows, eight.cols, CV_MAKETYPE(CV_8U, eight.channels()), picture.bits(),
                 size_t(picture.bytesPerLine()));
    switch (eight.channels()) {
    case 1:
        eight.copyTo(rows);
        break;
    case 3:
        cv::cvtColor(eight, rows, cv::COLOR_BGR2RGB);
        break;
    default:
        cv::cvtColor(eight, rows, cv::COLOR_BGRA2RGBA);
        break;
    }
    return picture;
}

QImage* ToHeapImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    return new QImage(image);
}

cv::Mat PictureToMat(const QImage& picture)
{
    if (picture.isNull())
        return cv::Mat();
    if (picture.format() == QImage::Format_Grayscale8)
        return cv::Mat(picture.height(), picture.width(), CV_8UC1, const_cast<uchar*>(picture.constBits()),
                       size_t(picture.bytesPerLine()))
            .clone();
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

} // namespace formatbridge
