#pragma once
// Plane geometry helpers of the measurement graphics: keeping points inside a
// region, snapping a segment to the axes, widening a bounding box and placing
// the two points of an arrow head. All functions are pure and thread-safe.
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include "shapemath_export.h"

class SHAPEMATH_EXPORT ShapeMath
{
public:
    // Limits offset in place so that every point moved by it stays inside
    // region. On an axis where the points do not fit into the region at all
    // the offset of that axis becomes 0. No points: offset is left as it is.
    static void CalculateActualOffsetInRegion(QPointF& offset, const QRectF& region,
                                              const QVector<QPointF>& points);

    // The point clamped into region (edges included).
    static QPointF CorrectPointToRegion(QPointF point, const QRectF& region);

    // Snaps point so that the segment reference-point is horizontal (when its
    // horizontal extent is at least its vertical one) or vertical.
    static void ChangePointToHorizontalOrVertical(const QPointF& reference, QPointF& point);

    // Widens the corners leftTop/rightBottom so that they include point.
    static void GetRectLTRB(QPointF& leftTop, QPointF& rightBottom, QPointF point);

    // Arrow head at `to` of the segment from -> to: the base of the head lies
    // `length` back along the segment, the two points `halfWidth` to either
    // side of it. A segment of zero length gives both points at `to`.
    static void CalcLineSymmetryPoint(const QPointF& from, const QPointF& to, int length,
                                      int halfWidth, QPointF& left, QPointF& right);

    // Replaces list by the integer points of the segment p1-p2 (both ends
    // truncated toward zero, then walked by Bresenham's rule from p1 to p2,
    // both included; one point when they coincide).
    static void CalculateCoordinateListOnLine(const QPointF& p1, const QPointF& p2, QVector<QPoint>& list);
};
