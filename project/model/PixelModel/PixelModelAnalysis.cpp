// Read-outs of the image for the panes, and painting.
#include "PixelModel.h"

#include "PixelModelLog.h"

#include "FormatBridge.h"
#include "ShapeMath.h"
#include "SignalHub.h"

#include <QBrush>
#include <QStringList>

#include <cmath>
#include <memory>

namespace {

// A sample as a decimal number: whole values with every digit (a 32-bit sum
// of millions reads in full, not as 1.23457e+07), others as before.
QString SampleText(double v)
{
    // The bound also keeps the cast to qint64 in range, and the finite test keeps infinity and NaN
    // away from it. So 12345678.0 becomes "12345678", while 0.5 takes the general conversion.
    constexpr double kWholeBelow = 9007199254740992.0; // 2^53: every whole double below is exact
    if (std::isfinite(v) && std::abs(v) < kWholeBelow && v == std::trunc(v))
        return QString::number(qint64(v));
    return QString::number(v);
}

} // namespace

// Coordinates are cut to whole pixels, so 12.9 reads column 12. One sample gives a bare number,
// several give a list such as "(10, 20, 30)", and no sample gives an empty string.
QString PixelModel::GetPixelString(const QPointF& point) const
{
    const QVector<double> values = FormatBridge::GetPixel(curMat, int(point.x()), int(point.y()));
    if (values.isEmpty())
        return QString();
    if (values.size() == 1)
        return SampleText(values.front());
    QStringList parts;
    for (double v : values)
        parts << SampleText(v);
    return QStringLiteral("(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Mono profiles read the backup, so adjustments that write only curMat do not show in them until
// MatCurCloneToBak commits them; colour profiles follow the current picture.
const cv::Mat& PixelModel::ProfileMat() const
{
    return curMat.channels() > 1 ? curMat : bakMat;
}

// Reads the backup for colour images too, unlike GetLineProfileLineHistogramData, which picks its
// matrix through ProfileMat.
double* PixelModel::GetLineHistogramData(int& count, QPointF p1, QPointF p2)
{
    qCDebug(lcPixelModel, "PixelModel::GetLineHistogramData");
    QVector<QPoint> points;
    ShapeMath::CalculateCoordinateListOnLine(p1, p2, points);
    // The caller has no other way to learn the array's length, so count is taken from the same
    // point list that is sampled.
    count = points.size();
    return FormatBridge::CalculateGrayListOnLine(bakMat, points);
}

double* PixelModel::GetLineProfileLineHistogramData(int& count, QPointF p1, QPointF p2)
{
    QVector<QPoint> points;
    ShapeMath::CalculateCoordinateListOnLine(p1, p2, points);
    count = points.size();
    return FormatBridge::CalculateGrayListOnLine(ProfileMat(), points);
}

double* PixelModel::GetLineProfileRectangleHistogramData(int& count, QPointF p1, QPointF p2)
{
    // The corners may come in either order. Both end columns are included: x values 10.7 and 4.2
    // become 4 to 10, so count is 7.
    const int x0 = int(qMin(p1.x(), p2.x()));
    const int x1 = int(qMax(p1.x(), p2.x()));
    const int y0 = int(qMin(p1.y(), p2.y()));
    const int y1 = int(qMax(p1.y(), p2.y()));
    count = x1 - x0 + 1;
    return FormatBridge::CalculateGrayListOnRect(ProfileMat(), x0, x1, y0, y1);
}

// Works on the backup and the selected channel, with the rectangle rounded to whole pixels;
// GetRoiInfo below reads curMat and gets the rectangle unrounded.
double* PixelModel::GetRoiHistogramData(const QRectF& rect, int min, int max, int& count)
{
    return FormatBridge::CalculateROIHistogramData(bakMat, rect.toRect(), min, max, selectedChannel, count);
}

bool PixelModel::GetRoiInfo(const QRectF& rect, int& min, int& max, double& mean, double& stdDev, int& count)
{
    return FormatBridge::CalculateRoiInfo(curMat, rect, min, max, mean, stdDev, count, selectedChannel);
}

// --- Painting ---------------------------------------------------------------------------

void PixelModel::EmitPicture(QImage* picture)
{
    // Owns the picture from the first line on, so it is freed on the early return as well as after
    // painting.
    std::unique_ptr<QImage> owned(picture);
    if (!owned || owned->isNull())
        return;
    PaintQImage(*owned);
}

void PixelModel::PaintImage(cv::Mat& image)
{
    EmitPicture(FormatBridge::ConvertCvToQImage(image, CV_8UC3, QBrush(Qt::white, Qt::SolidPattern)));
}

void PixelModel::PaintCurrentImage()
{
    PaintImage(curMat);
}

void PixelModel::PaintInverseImage(const cv::Mat& image)
{
    EmitPicture(FormatBridge::InverseMonoImage(image));
}

// All painting ends here. The signal goes out before the notification, so a directly connected
// manager already has the new picture when observers hear of the repaint.
void PixelModel::PaintQImage(const QImage& image)
{
    if (image.isNull())
        return;
    emit signalPaintQImage(image);
    GlobalNotifyObserver(NotifyId::ImageRepainted, nullptr);
}
