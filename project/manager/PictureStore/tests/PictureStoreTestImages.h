#pragma once
// Image helpers of the picture store's tests.
#include "MediaCodecs.h"

#include <QFile>
#include <QString>

#include <opencv2/core.hpp>

// The image file at `path` as stored (depth and channels unchanged).
inline cv::Mat Read(const QString& path)
{
    return mediacodecs::ReadImage(QFile::encodeName(path).toStdString(), cv::IMREAD_UNCHANGED);
}

// Same size, type and samples.
inline bool Same(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}
