/*
 * Does its geometry in double arithmetic and writes results back through reference parameters,
 * except for the clamped point, which is returned. Both region functions normalize the rectangle
 * first, and the offset one hands each axis to LimitAxis separately, so a limit on x never changes
 * y.
 */
#include "ShapeMath.h"

#include <algorithm>
#include <cmath>

namespace {

// The allowed shift of [lo, hi] so that it stays inside [min, max].
double LimitAxis(double wanted, double lo, double hi, double min, double max)
{
    const double lowest = min - lo;
    const double highest = max - hi;
    // Must come before the clamp, which is undefined when its lower bound exceeds the upper.
    // Points from -10 to 80 in a region 0 to 50 give lowest 10 and highest -30.
    if (lowest > highest)
        return 0.0;
    return std::clamp(wanted, lowest, highest);
}

} // namespace

void ShapeMath::CalculateActualOffsetInRegion(QPointF& offset, const QRectF& region,
                                              const QVector<QPointF>& points)
{
    if (points.isEmpty())
        return;
    double minX = points.first().x(), maxX = minX;
    double minY = points.first().y(), maxY = minY;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // A rectangle with negative width or height would have left beyond right or top beyond bottom,
    // and LimitAxis would then wrongly see no room.
    const QRectF r = region.normalized();
    offset.setX(LimitAxis(offset.x(), minX, maxX, r.left(), r.right()));
    offset.setY(LimitAxis(offset.y(), minY, maxY, r.top(), r.bottom()));
}

QPointF ShapeMath::CorrectPointToRegion(QPointF point, const QRectF& region)
{
    const QRectF r = region.normalized();
    return QPointF(std::clamp(point.x(), r.left(), r.right()),
                   std::clamp(point.y(), r.top(), r.bottom()));
}

void ShapeMath::ChangePointToHorizontalOrVertical(const QPointF& reference, QPointF& point)
{
    if (std::abs(point.x() - reference.x()) >= std::abs(point.y() - reference.y()))
        point.setY(reference.y());
    else
        point.setX(reference.x());
}

void ShapeMath::GetRectLTRB(QPointF& leftTop, QPointF& rightBottom, QPointF point)
{
    leftTop.setX(std::min(leftTop.x(), point.x()));
    leftTop.setY(std::min(leftTop.y(), point.y()));
    rightBottom.setX(std::max(rightBottom.x(), point.x()));
    rightBottom.setY(std::max(rightBottom.y(), point.y()));
}

void ShapeMath::CalcLineSymmetryPoint(const QPointF& from, const QPointF& to, int length,
                                      int halfWidth, QPointF& left, QPointF& right)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Keeps the division by len below away from zero.
    if (len < 1e-9) {
        left = right = to;
        return;
    }
    const QPointF u = d / len;          // along the shaft
    const QPointF n(-u.y(), u.x());     // perpendicular
    // From (0,0) to (100,0) with length 10 and halfWidth 5, base is (90,0), left (90,5) and right
    // (90,-5).
    const QPointF base = to - u * length;
    left = base + n * halfWidth;
    right = base - n * halfWidth;
}
