#include "SpeReading.h"

#include "DisplayConversion.h"
#include "FormatBridge.h"

#include "PrismDoc.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <opencv2/core.hpp>

#include <algorithm>
#include <exception>
#include <memory>

namespace formatbridge {

namespace {

constexpr qint64 kSpeHeaderSize = 4100;
constexpr int kCurveRowsBelow = 8; // fewer rows than this is a spectrum, drawn as a curve
constexpr int kCurveWidth = 4096;   // the widest curve picture of a tile
constexpr int kCurveHeight = 300;

// Loads an SPE file and checks that its first frame lies wholly inside the
// file. The document throws on a missing file or a damaged footer; that is
// turned into a false result here.
bool LoadSpe(const QString& path, PrismDoc& doc, PrismDoc::METADATA& meta)
{
    const qint64 fileSize = QFileInfo(path).size();
    if (fileSize < kSpeHeaderSize)
        return false;
    try {
        if (!doc.LoadPrismDoc(path))
            return false;
    } catch (const std::exception&) {
        return false; // no exception leaves this library
    }
    meta = *static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
    return true;
}

bool FirstFrameFits(const QString& path, const PrismDoc::METADATA& meta)
{
    const qint64 pixels = qint64(meta.width) * qint64(meta.height);
    return meta.width > 0 && meta.height > 0 && meta.frameCount > 0 && pixels <= kMaxPixels &&
           kSpeHeaderSize + pixels * meta.bytesPerValue <= QFileInfo(path).size();
}

// A picture of the spectrum as a curve for the file's tile: one column per
// value up to kCurveWidth values (every common detector), beyond that
// kCurveWidth columns, each drawn from the smallest to the largest value it
// covers, so that a single-value peak or dip stays in sight. The tile shows
// the picture scaled down; a picture as wide as a spectrum of 65535 values
// would cost some 80 MB and a polyline of as many points.
QImage DrawCurve(const cv::Mat& row)
{
    double lo = 0.0;
    double hi = 0.0;
    cv::minMaxLoc(row, &lo, &hi);
    const double span = hi > lo ? hi - lo : 1.0;
    const int n = row.cols;
    const int width = std::clamp(n, 1, kCurveWidth);
    QImage image(width, kCurveHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto y = [&](int v) { return (kCurveHeight - 1) - (v - lo) / span * (kCurveHeight - 1); };
    QPolygonF curve;
    if (n <= width) {
        for (int i = 0; i < n; ++i)
            curve << QPointF(n > 1 ? double(i) : width / 2.0, y(row.at<int>(0, i)));
    } else {
        // Column c covers the values [c n / width, (c + 1) n / width).
        for (int c = 0; c < width; ++c) {
            const int first = int(qint64(c) * n / width);
            const int end = int(qint64(c + 1) * n / width);
            int low = row.at<int>(0, first);
            int high = low;
            for (int i = first + 1; i < end; ++i) {
                low = std::min(low, row.at<int>(0, i));
                high = std::max(high, row.at<int>(0, i));
            }
            // The column's first value first: the curve enters a column
            // where it left the one before.
            const bool rising = row.at<int>(0, first) == low;
            curve << QPointF(c, y(rising ? low : high)) << QPointF(c, y(rising ? high : low));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 90, 200), 2));
    painter.drawPolyline(curve);
    return image;
}

} // namespace

bool ReadSpeSize(const QString& path, QSize& size)
{
    PrismDoc doc;
    PrismDoc::METADATA meta{};
    if (!LoadSpe(path, doc, meta) || !FirstFrameFits(path, meta))
        return false;
    size = QSize(meta.width, meta.height);
    return true;
}

} // namespace formatbridge

using namespace formatbridge;

namespace formatbridge {

QImage* ReadSpePicture(const QString& path, bool curveOfSpectra)
{
    PrismDoc doc;
    PrismDoc::METADATA meta{};
    if (!LoadSpe(path, doc, meta) || !FirstFrameFits(path, meta))
        return nullptr;
    std::unique_ptr<int[]> values;
    try {
        values.reset(doc.GetFrameByIndex(0));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!values)
        return nullptr;
    const cv::Mat frame(meta.height, meta.width, CV_32S, values.get());
    if (curveOfSpectra && meta.height < kCurveRowsBelow)
        return ToHeapImage(DrawCurve(frame.row(0)));
    return ToHeapImage(MatToDisplayImage(frame));
}

} // namespace formatbridge

QImage* FormatBridge::GetSpeImage(const QString& path, int /*mode*/)
{
    return ReadSpePicture(path, true);
}

bool FormatBridge::GetPrismDocHeader(const QString& path, void* record)
{
    if (!record)
        return false;
    PrismDoc doc;
    PrismDoc::METADATA meta{};
    if (!LoadSpe(path, doc, meta))
        return false;
    *static_cast<PrismDoc::METADATA*>(record) = meta;
    return true;
}
