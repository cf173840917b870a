/*
 * Decodes the first frame of a video through OpenCV's FFmpeg backend into a heap-allocated display
 * picture.
 */
#include "FormatBridge.h"

#include "DisplayConversion.h"

#include <QFile>

#include <opencv2/core.hpp>
#include "MediaCodecs.h"

QImage* FormatBridge::GetVideoFrame(const QString& path)
{
    if (!QFile::exists(path))
        return nullptr;
    mediacodecs::VideoSource capture;
    if (!capture.Open(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG))
        return nullptr;
    cv::Mat frame;
    // The size is known only after decoding, so the limit guards just the conversion; widening
    // first keeps the product from overflowing int.
    if (!capture.Read(frame) ||
        qint64(frame.cols) * qint64(frame.rows) > formatbridge::kMaxPixels)
        return nullptr;
    return formatbridge::ToHeapImage(formatbridge::MatToDisplayImage(frame));
}
