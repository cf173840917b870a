// What the spectral image view asks of the image manager: the row and
// column curves through a point, the display levels, repainting.
#include "PictureStore.h"

#include "FormatBridge.h"
#include "PixelModel.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The samples of `mat` at `points`, rounded to whole numbers.
QVector<int> Samples(const cv::Mat& mat, const QVector<QPoint>& points)
{
    std::unique_ptr<double[]> values(FormatBridge::CalculateGrayListOnLine(mat, points));
    QVector<int> out(points.size(), 0);
    if (!values)
        return out;
    for (int i = 0; i < points.size(); ++i) {
        const double v = values[size_t(i)];
        out[i] = std::isfinite(v) ? int(std::lround(std::clamp(v, -2147483648.0, 2147483647.0))) : 0;
    }
    return out;
}

// The visible part [first, last) of an axis of `length` samples.
void VisiblePart(double first, double last, int length, int& offset, int& count)
{
    first = std::clamp(first, 0.0, 1.0);
    last = std::clamp(last, first, 1.0);
    offset = std::clamp(int(first * length), 0, length);
    count = std::clamp(int((last - first) * length), 0, length - offset);
}

} // namespace

void PictureStore::GetIntensityCurveHistogramData(QPointF point, QRectF region, int)
{
    if (IsNonImage())
        return;
    // A grey image's own values (the levels are set on them), a colour
    // image's grey value.
    const cv::Mat& mat = current->GetChannels() > 1 || current->GetBakMat()->empty() ? *current->GetCurMat()
                                                                                        : *current->GetBakMat();
    const int w = mat.cols, h = mat.rows;
    if (!(point.x() >= 0 && point.y() >= 0 && point.x() < w && point.y() < h))
        return;
    const int x = int(point.x()), y = int(point.y());
    QVector<QPoint> row(w), column(h);
    for (int i = 0; i < w; ++i)
        row[i] = QPoint(i, y);
    for (int j = 0; j < h; ++j)
        column[j] = QPoint(x, j);
    rowCurve = Samples(mat, row);
    columnCurve = Samples(mat, column);

    emit signalUpdateLevel(current->GetLeftLevel(), current->GetRightLevel());
    int offset = 0, count = 0;
    VisiblePart(region.x(), region.width(), w, offset, count);
    emit sglUpdateHorizontalCurve(rowCurve.data(), w, offset, count);
    VisiblePart(region.y(), region.height(), h, offset, count);
    emit sglUpdateVerticalCurve(columnCurve.data(), h, offset, count);
}

QString PictureStore::GetExpansionArea() const
{
    return current->GetExpansionArea();
}

void PictureStore::DrawImage()
{
    if (IsNonImage())
        return;
    current->PaintCurrentImage();
}

bool PictureStore::SetPseudo(const QVector<QColor>& colours)
{
    if (IsNonImage())
        return false;
    current->SetPseudo(colours);
    emit signalUpdatePseudoColor(colours);
    return true;
}

void PictureStore::AnnounceOpened(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("spe"), Qt::CaseInsensitive) == 0)
        emit signalOpenPrismDoc();
}
