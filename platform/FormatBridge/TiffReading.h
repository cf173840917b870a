#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace cv {
class Mat;
}

namespace formatbridge {

// One page (0-based) of a TIFF file as a display picture; null on any failure.
QImage ReadTiffPage(const QString& path, int page);
// Size of the first page without decoding pixels; false when not a TIFF.
bool ReadTiffSize(const QString& path, QSize& size);
// Bytes per pixel of the first page (samples x bytes per sample).
bool ReadTiffSampleBytes(const QString& path, int& bytesPerPixel);
// One page (0-based) as a matrix of its own sample depth (grey, or blue,
// green, red); empty when the page is missing, damaged or cut off.
cv::Mat ReadTiffPageMatrix(const QString& path, int page);
// Appends every page as a matrix of its own sample depth (grey, or blue,
// green, red). False, appending nothing, when a page is damaged or all pages
// together need more than byteBudget bytes.
bool ReadTiffPages(const QString& path, std::vector<cv::Mat>& pages, qint64 byteBudget);

} // namespace formatbridge
