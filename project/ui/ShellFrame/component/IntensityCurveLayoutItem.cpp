/*
 * Turns an array of samples into a polyline along a horizontal or vertical strip and draws an
 * anchor line over it. updateCurve copies the samples and has the derived class rebuild the
 * segments, which painting then only replays. Levels and item size are read during that rebuild,
 * so they should be set before the curve is passed in.
 */
#include "IntensityCurveLayoutItem.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

IntensityCurveLayoutItem::IntensityCurveLayoutItem(QWidget* parent) : ComponentWithBordersItem(parent) {}

void IntensityCurveLayoutItem::SetLineColor(QColor color)
{
    curveColor = color;
    update();
}

void IntensityCurveLayoutItem::SetPenStyle(int style)
{
    penStyle = style;
    update();
}

void IntensityCurveLayoutItem::updateCurve(int* data, int size, int offset, int counts)
{
    // Rejects a range outside the array and keeps the old curve. The sum is taken in 64 bits
    // because offset plus counts could overflow an int.
    if (!data || size <= 0 || offset < 0 || offset > size || counts < 0 || qint64(offset) + counts > size)
        return;
    ResizeData(counts);
    if (counts > 0)
        std::memcpy(samples.get(), data + offset, size_t(counts) * sizeof(int));
    BuildPolyline();
    update();
}

void IntensityCurveLayoutItem::setLeftAndRightLevel(int left, int right)
{
    // Does not rebuild the polyline: new levels show only with the next accepted updateCurve.
    leftLevel = left;
    rightLevel = right;
}

void IntensityCurveLayoutItem::ResizeData(int count)
{
    // A count of 0 keeps the previous samples, and an unchanged count reuses the buffer.
    if (count > 0 && count != sampleCount) {
        samples.reset(new int[size_t(count)]());
        sampleCount = count;
    }
}

int IntensityCurveLayoutItem::Sample(long long index) const
{
    // An index outside the data reads the nearest end sample. There must be at least one sample,
    // which both BuildPolyline versions check first.
    return samples[size_t(std::clamp<long long>(index, 0, sampleCount - 1))];
}

void IntensityCurveLayoutItem::JoinPoints(const QVector<QPointF>& points)
{
    for (int i = 1; i < points.size(); ++i)
        segments.append(QLineF(points[i - 1], points[i]));
}

void IntensityCurveLayoutItem::SizeChanged(QSize size)
{
    // Keeps the position and makes the widget one border width larger than the item: 400 x 50
    // becomes 401 x 51.
    setGeometry(QRect(pos(), QSize(size.width() + borderWidth, size.height() + borderWidth)));
}

void IntensityCurveLayoutItem::DrawContent(QPainter* painter)
{
    painter->setPen(QPen(QBrush(curveColor), penWidth, Qt::PenStyle(penStyle)));
    painter->drawLines(segments);
    // Drawn last, so the anchor line lies on top of the curve.
    DrawAnchorLine(painter);
}

IntensityCurveHorizontal::IntensityCurveHorizontal(QWidget* parent) : IntensityCurveLayoutItem(parent)
{
    SetItemSize(400, 50);
    setGeometry(0, 0, 400 + borderWidth, 50 + borderWidth);
    anchorX = itemSize.width() / 2;
}

void IntensityCurveHorizontal::changedAnchorPosition(QPointF anchor)
{
    anchorX = anchor.toPoint().x();
    update();
}

void IntensityCurveHorizontal::BuildPolyline()
{
    segments.clear();
    const int b = borderWidth, w = itemSize.width(), h = itemSize.height();
    // Equal levels give no scale: nothing is drawn.
    if (w - b <= 0 || sampleCount <= 0 || rightLevel == leftLevel)
        return;
    // Samples per pixel: 2048 samples over a width of 400 give 5.12, so x = 100 reads sample 512.
    const float f = float(sampleCount) / float(w);
    const double base = h - 2 * b;
    const double k = double(h - 4 * b) / double(rightLevel - leftLevel);
    // With height 50, border 1 and levels 0 to 255, the value 0 lies at y = 48 and 255 at y = 2.
    // Values below the left level stay on the base line; those above the right level run on
    // upwards without a limit.
    auto y = [&](int v) { return std::min(base, base - (double(v) - leftLevel) * k); };
    QVector<QPointF> points;
    points.append(QPointF(b, y(Sample(0))));
    points.append(QPointF(b + 1, y(Sample((long long)f))));
    for (int x = b + 2; x <= w - b; ++x)
        points.append(QPointF(x, y(Sample((long long)(float(x) * f)))));
    JoinPoints(points);
}

void IntensityCurveHorizontal::DrawAnchorLine(QPainter* painter)
{
    const int b = borderWidth;
    // An anchor beyond the right border is not drawn.
    if (anchorX > itemSize.width() - b)
        return;
    painter->setPen(QPen(borderColor, b));
    painter->drawLine(QLineF(anchorX, b, anchorX, itemSize.height() + b));
}

IntensityCurveVertical::IntensityCurveVertical(QWidget* parent) : IntensityCurveLayoutItem(parent)
{
    SetItemSize(50, 400);
    setGeometry(0, 0, 50 + borderWidth, 400 + borderWidth);
    anchorY = itemSize.height() / 2;
}

void IntensityCurveVertical::changedAnchorPosition(QPointF anchor)
{
    anchorY = anchor.toPoint().y();
    update();
}

void IntensityCurveVertical::BuildPolyline()
{
    segments.clear();
    const int b = borderWidth, w = itemSize.width(), h = itemSize.height();
    if (h - 2 * b <= 0 || sampleCount <= 0 || rightLevel == leftLevel)
        return;
    const float f = float(sampleCount) / float(std::max(h - 1, 1));
    const double e = w - 2 * b;
    const double k = double(w - 4 * b) / double(rightLevel - leftLevel);
    // Larger values lie further right: with width 50, border 1 and levels 0 to 255, the value 0
    // gives x = 1 and 255 gives x = 47. The limit at 48 holds back only values above the right
    // level.
    auto x = [&](int v) { return std::min(e, b + (double(v) - leftLevel) * k); };
    QVector<QPointF> points;
    points.append(QPointF(x(Sample(0)), b));
    points.append(QPointF(x(Sample((long long)f)), b + 1));
    // With height 400 and border 1 the last row is y = 398.
    for (int y = b + 2; y - 1 < h - 2 * b; ++y)
        points.append(QPointF(x(Sample((long long)(float(y) * f))), y));
    JoinPoints(points);
}

void IntensityCurveVertical::DrawAnchorLine(QPainter* painter)
{
    const int b = borderWidth;
    painter->setPen(QPen(borderColor, b));
    painter->drawLine(QLineF(b, anchorY, itemSize.width() + b, anchorY));
}
