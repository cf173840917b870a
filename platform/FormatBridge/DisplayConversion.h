#pragma once

#include <QImage>

namespace cv {
class Mat;
}

namespace formatbridge {

// Largest picture the readers decode, in pixels; bigger headers are taken as
// damaged or hostile files.
constexpr qint64 kMaxPixels = qint64(1) << 29;

// Turns a matrix of 8-, 16-, 32-bit integer or float samples with 1, 3 (BGR) or
// 4 (BGRA) channels into an 8-bit picture the caller owns. Samples deeper than
// 8 bits are stretched from their minimum to their maximum. Returns a null
// image for an empty matrix or an unsupported layout.
QImage MatToDisplayImage(const cv::Mat& mat);

// Samples of any depth as 8 bits: 8-bit matrices unchanged, deeper ones
// stretched from their minimum to their maximum over all channels (a flat
// matrix becomes 0, or 255 when its value is positive).
cv::Mat StretchTo8Bit(const cv::Mat& mat);

// A picture as an 8-bit matrix: grey pictures one channel, all others blue,
// green, red. Empty for a null picture.
cv::Mat PictureToMat(const QImage& picture);

// Deep copy of a picture into a new heap image; null for a null picture.
QImage* ToHeapImage(const QImage& image);

} // namespace formatbridge
