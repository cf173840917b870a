#include "FormatBridge.h"

#include "DisplayConversion.h"

#include <QFile>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

QImage* FormatBridge::GetVideoFrame(const QString& path)
{
    if (!QFile::exists(path))
        return nullptr;
    cv::VideoCapture capture(QFile::encodeName(path).toStdString(), cv::CAP_FFMPEG);
    if (!capture.isOpened())
        return nullptr;
    cv::Mat frame;
    if (!capture.read(frame) || frame.empty() ||
        qint64(frame.cols) * qint64(frame.rows) > formatbridge::kMaxPixels)
        return nullptr;
    return formatbridge::ToHeapImage(formatbridge::MatToDisplayImage(frame));
}
