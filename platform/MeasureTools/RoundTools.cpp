// Circles, arcs, angles, ellipse and roundness.
#include <QPainter>

#include "MeasureTools.h"
#include "ToolGeometry.h"
#include "ToolShape.h"

using namespace tool_geometry;

namespace {

// A radius of 0 means that there is no circle, either because points are still missing or because
// they lie on one line.
struct Circle
{
    QPointF centre;
    double radius = 0;
};

// Derives everything from the radius: 10 gives diameter 20, perimeter 62.83 and area 314.16. A
// radius of 0 still gives four values, all 0.
void AddCircleValues(QList<QPair<GRAPHICS_DATA_TYPE, double>>& values, double r)
{
    values.append({DATA_TYPE_RADIUS, r});
    values.append({DATA_TYPE_DIAMETER, 2 * r});
    values.append({DATA_TYPE_PERIMETER, 2 * kPi * r});
    values.append({DATA_TYPE_AREA, kPi * r * r});
}

void AddCirclePath(QPainterPath& path, const Circle& c)
{
    // A circle that could not be fitted adds nothing, so callers can pass the result of a fit
    // without checking it.
    if (c.radius > 0)
        path.addEllipse(c.centre, c.radius, c.radius);
}

// Radius circle (centre, rim), diameter circle (two rim points opposite) and
// three-point circle (three rim points).
class CircleTool : public ToolShape
{
public:
    CircleTool(int type, int count, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(type, count, true, shown) {}
    // The type decides how the points are read. (0,0) and (6,8) give centre (0,0) and radius 10
    // for a radius circle, but centre (3,4) and radius 5 for a diameter circle. With too few
    // points the result is a zero circle at the origin.
    Circle Fit(const QVector<QPointF>& pts) const
    {
        Circle c;
        if (GetGraphicsType() == CanvasShapes::RADIUS_CIRCLE && pts.size() >= 2) {
            c.centre = pts[0];
            c.radius = Distance(pts[0], pts[1]);
        } else if (GetGraphicsType() == CanvasShapes::DIAMETER_CIRCLE && pts.size() >= 2) {
            c.centre = (pts[0] + pts[1]) / 2;
            c.radius = Distance(pts[0], pts[1]) / 2;
        } else if (pts.size() >= 3) {
            Circumcircle(pts[0], pts[1], pts[2], c.centre, c.radius);
        }
        return c;
    }
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        // Only the three-point circle can have two points and still be incomplete, so this line is
        // its preview. The two-point circles show their circle as soon as the mouse position
        // supplies the second point.
        if (pts.size() < m_count) {
            if (pts.size() >= 2) {
                path.moveTo(pts[0]);
                path.lineTo(pts[1]);
            }
            return path;
        }
        AddCirclePath(path, Fit(pts));
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        AddCircleValues(m.values, Fit(pts).radius);
        return {m};
    }
    QRectF GetRect() override
    {
        // Takes the placed points only, without the mouse position that DrawPoints adds.
        const Circle c = Fit(m_ctrlPoints);
        return getCircleBoundingRect(c.centre, c.radius, 0);
    }

protected:
    void PaintExtras(QPainter* painter, const QVector<QPointF>& pts) override
    {
        // Before the count is reached Fit leaves the centre at the origin, and the cross would
        // appear there.
        if (pts.size() >= m_count)
            PaintCross(painter, Fit(pts).centre, 6);
    }
};

// Centre, then a point on each of two circles around it.
class ConcentricCirclesTool : public ToolShape
{
public:
    explicit ConcentricCirclesTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(CanvasShapes::CONCENTRIC_CIRCLES, 3, true, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        // With two points only the first circle is drawn, and the second follows when a third
        // point exists. For an empty list the loop does not run, so pts[0] is not read.
        for (int i = 1; i < std::min(3, int(pts.size())); ++i)
            AddCirclePath(path, {pts[0], Distance(pts[0], pts[i])});
        return path;
    }
    // Needs all three points, which ToolShape checks with HasEnough before it calls. The circles
    // are numbered 1 and 2 and the gap between them 3.
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        QList<Measure> list;
        for (int i = 1; i <= 2; ++i) {
            Measure m;
            m.number = i;
            AddCircleValues(m.values, Distance(pts[0], pts[i]));
            list.append(m);
        }
        Measure gap;
        gap.number = 3;
        // The absolute value lets either circle be the inner one: radii 30 and 50 give 20 in both
        // orders.
        gap.values.append({DATA_TYPE_DISTANCE, std::abs(Distance(pts[0], pts[2]) - Distance(pts[0], pts[1]))});
        list.append(gap);
        return list;
    }
};

// Two circles: by two diameter points each (four points) or by three rim
// points each (six points); also the distance of their centres.
class DoubleCircleTool : public ToolShape
{
public:
    DoubleCircleTool(int type, int count, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(type, count, true, shown) {}
    // first is the index of the circle's first point. With six points each circle takes three, so
    // the second one starts at index 3 and uses points 3 to 5.
    Circle FitOne(const QVector<QPointF>& pts, int first) const
    {
        Circle c;
        const int per = m_count / 2;
        // While the points of this circle are incomplete, the zero circle keeps Outline from
        // drawing it.
        if (pts.size() < first + per)
            return c;
        if (per == 2) {
            c.centre = (pts[first] + pts[first + 1]) / 2;
            c.radius = Distance(pts[first], pts[first + 1]) / 2;
        } else {
            Circumcircle(pts[first], pts[first + 1], pts[first + 2], c.centre, c.radius);
        }
        return c;
    }
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        const int per = m_count / 2;
        AddCirclePath(path, FitOne(pts, 0));
        AddCirclePath(path, FitOne(pts, per));
        // The line between the centres waits for all points, because an unfinished circle has its
        // centre at the origin.
        if (pts.size() >= m_count) {
            path.moveTo(FitOne(pts, 0).centre);
            path.lineTo(FitOne(pts, per).centre);
        }
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        // The points are split in half: the first half defines circle a, the second half circle b.
        const Circle a = FitOne(pts, 0), b = FitOne(pts, m_count / 2);
        QList<Measure> list;
        int number = 1;
        for (const Circle& c : {a, b}) {
            Measure m;
            m.number = number++;
            m.values.append({DATA_TYPE_RADIUS, c.radius});
            m.values.append({DATA_TYPE_DIAMETER, 2 * c.radius});
            list.append(m);
        }
        Measure d;
        d.number = 3;
        d.values.append({DATA_TYPE_DISTANCE, Distance(a.centre, b.centre)});
        list.append(d);
        return list;
    }
};

// Start, a point on the arc, end.
class ArcTool : public ToolShape
{
public:
    explicit ArcTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown) : ToolShape(CanvasShapes::ARC, 3, true, shown) {}
    // Sweep in degrees (Qt's counter-clockwise screen angles) from start to end through the middle.
    static bool Geometry(const QVector<QPointF>& pts, Circle& c, double& startDeg, double& sweepDeg)
    {
        // Needs three points. When they are collinear the angles are left untouched, so callers
        // must check the result before they use them.
        if (!Circumcircle(pts[0], pts[1], pts[2], c.centre, c.radius))
            return false;
        const double s = DirectionDegrees(c.centre, pts[0]);
        const double m = DirectionDegrees(c.centre, pts[1]);
        const double e = DirectionDegrees(c.centre, pts[2]);
        // Counter-clockwise turn between two directions, in [0, 360): from 350 to 10 is -340, plus
        // 360 makes 20.
        auto ccw = [](double from, double to) { double d = to - from; return d < 0 ? d + 360 : d; };
        startDeg = s;
        // If the middle point comes before the end on the counter-clockwise way, the arc runs that
        // way; otherwise it runs clockwise with a negative sweep. Start 0, middle 90, end 180
        // gives 180. Start 0, middle 270, end 90 gives -(360 - 90) = -270.
        sweepDeg = ccw(s, m) <= ccw(s, e) ? ccw(s, e) : -(360 - ccw(s, e));
        return true;
    }
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        if (pts.size() < 3) {
            if (pts.size() == 2) {
                path.moveTo(pts[0]);
                path.lineTo(pts[1]);
            }
            return path;
        }
        Circle c;
        double start = 0, sweep = 0;
        // Collinear points have no circle, so the arc becomes the straight line from start to end.
        // Measurements gives the length of that same line.
        if (!Geometry(pts, c, start, sweep)) {
            path.moveTo(pts[0]);
            path.lineTo(pts[2]);
            return path;
        }
        const QRectF box(c.centre.x() - c.radius, c.centre.y() - c.radius, 2 * c.radius, 2 * c.radius);
        // Moves to the start of the arc first; arcTo alone would join the path's current position
        // to the arc with a straight line.
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Circle c;
        double start = 0, sweep = 0;
        Measure m;
        // The straight case reports radius and angle as 0 but still has a real length.
        if (!Geometry(pts, c, start, sweep)) {
            m.values.append({DATA_TYPE_RADIUS, 0});
            m.values.append({DATA_TYPE_ANGLE, 0});
            m.values.append({DATA_TYPE_LENGTH, Distance(pts[0], pts[2])});
            return {m};
        }
        // The sign only tells the direction of travel. Radius 10 and a sweep of -90 give angle 90
        // and length 10 * 90 * pi / 180 = 15.71.
        const double angle = std::abs(sweep);
        m.values.append({DATA_TYPE_RADIUS, c.radius});
        m.values.append({DATA_TYPE_ANGLE, angle});
        m.values.append({DATA_TYPE_LENGTH, c.radius * angle * kPi / 180.0});
        return {m};
    }
};

// Three points: end, vertex, end; or two lines of two points each.
class AngleTool : public ToolShape
{
public:
    AngleTool(int type, int count, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(type, count, true, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        if (pts.isEmpty())
            return path;
        // Three points form one connected path through the vertex. Four points form two separate
        // lines, and the second appears only when its own second point exists.
        if (m_count == 3) {
            path.moveTo(pts[0]);
            for (int i = 1; i < std::min(3, int(pts.size())); ++i)
                path.lineTo(pts[i]);
        } else {
            for (int i = 0; i + 1 < std::min(4, int(pts.size())); i += 2) {
                path.moveTo(pts[i]);
                path.lineTo(pts[i + 1]);
            }
        }
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        if (m_count == 3) {
            // The vertex is the second point, not the first.
            m.values.append({DATA_TYPE_ANGLE, AngleAt(pts[1], pts[0], pts[2])});
        } else {
            const QPointF origin(0, 0);
            // The two lines need not meet: only their directions are compared, both moved to the
            // origin. The order of the points matters, since reversing one line turns 30 degrees
            // into 150.
            m.values.append({DATA_TYPE_ANGLE, AngleAt(origin, pts[1] - pts[0], pts[3] - pts[2])});
        }
        return {m};
    }

protected:
    void PaintExtras(QPainter* painter, const QVector<QPointF>& pts) override
    {
        // The four-point angle has no common vertex to put an arc at.
        if (m_count != 3 || pts.size() < 3)
            return;
        // The arc shrinks to the shorter ray so that it does not reach past its end. If an end
        // lies on the vertex, r is 0 and no arc is drawn.
        const double r = std::min({20.0, Distance(pts[1], pts[0]), Distance(pts[1], pts[2])});
        if (r <= 0)
            return;
        const double a0 = DirectionDegrees(pts[1], pts[0]);
        const double a2 = DirectionDegrees(pts[1], pts[2]);
        // Brought into [-180, 180] so that the arc takes the short way round, as AngleAt does for
        // the value. Directions 350 and 10 give -340, which becomes 20.
        double sweep = a2 - a0;
        if (sweep > 180)
            sweep -= 360;
        else if (sweep < -180)
            sweep += 360;
        QPainterPath arc;
        const QRectF box(pts[1].x() - r, pts[1].y() - r, 2 * r, 2 * r);
        arc.arcMoveTo(box, a0);
        arc.arcTo(box, a0, sweep);
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(arc);
        painter->restore();
    }
};

// Axis-parallel ellipse inside the rectangle of two corners.
class EllipseTool : public ToolShape
{
public:
    explicit EllipseTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(CanvasShapes::ELLIPSE, 2, true, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        if (pts.size() >= 2)
            path.addEllipse(QRectF(pts[0], pts[1]).normalized());
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        const double a = std::abs(pts[1].x() - pts[0].x()) / 2;
        const double b = std::abs(pts[1].y() - pts[0].y()) / 2;
        // The long axis may be horizontal or vertical. A box 60 wide and 100 high gives axes 100
        // and 60 and eccentricity sqrt(1 - 900 / 2500) = 0.8.
        const double major = std::max(a, b), minor = std::min(a, b);
        Measure m;
        m.values.append({DATA_TYPE_LONG_AXIS, 2 * major});
        m.values.append({DATA_TYPE_SHORT_AXIS, 2 * minor});
        // The test avoids a division by zero when both corners coincide.
        m.values.append({DATA_TYPE_ECCENTRICITY,
                         major > 0 ? std::sqrt(1 - (minor * minor) / (major * major)) : 0.0});
        m.values.append({DATA_TYPE_PERIMETER, EllipsePerimeter(a, b)});
        m.values.append({DATA_TYPE_AREA, kPi * a * b});
        return {m};
    }
};

// Points along a round edge: the best-fit circle and the spread of the
// points' distances from its centre (peak to valley).
class RoundnessTool : public ToolShape
{
public:
    // The false marks the number of points as open: 3 is the least, and more may follow.
    explicit RoundnessTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(CanvasShapes::ROUNDNESS, 3, false, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        Circle c;
        // Without a fit, the points are joined in the order they were set, so something stays
        // visible.
        if (pts.size() >= 3 && FitCircle(pts, c.centre, c.radius))
            AddCirclePath(path, c);
        else if (pts.size() >= 2) {
            path.moveTo(pts[0]);
            for (int i = 1; i < pts.size(); ++i)
                path.lineTo(pts[i]);
        }
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Circle c;
        Measure m;
        // A failed fit still gives all three values, each 0.
        if (!FitCircle(pts, c.centre, c.radius)) {
            m.values.append({DATA_TYPE_RADIUS, 0});
            m.values.append({DATA_TYPE_DIAMETER, 0});
            m.values.append({DATA_TYPE_ROUNDNESS, 0});
            return {m};
        }
        // The spread depends on the fitted centre but not on the fitted radius: distances 49, 50
        // and 52 give 3. Three points lie on their fitted circle, so the roundness is about 0
        // until a fourth is added.
        double lo = Distance(c.centre, pts[0]), hi = lo;
        for (const QPointF& p : pts) {
            lo = std::min(lo, Distance(c.centre, p));
            hi = std::max(hi, Distance(c.centre, p));
        }
        m.values.append({DATA_TYPE_RADIUS, c.radius});
        m.values.append({DATA_TYPE_DIAMETER, 2 * c.radius});
        m.values.append({DATA_TYPE_ROUNDNESS, hi - lo});
        return {m};
    }
};

} // namespace

namespace measure_tools {

CanvasShapes* CreateRoundTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
{
    // The counts are more than a limit: DoubleCircleTool halves its count to split the points, and
    // AngleTool tells its two forms apart by it.
    switch (type) {
    case CanvasShapes::RADIUS_CIRCLE:
    case CanvasShapes::DIAMETER_CIRCLE: return new CircleTool(type, 2, shown);
    case CanvasShapes::THREE_POINT_CIRCLE: return new CircleTool(type, 3, shown);
    case CanvasShapes::CONCENTRIC_CIRCLES: return new ConcentricCirclesTool(shown);
    case CanvasShapes::FOUR_POINT_DOUBLE_CIRCLE: return new DoubleCircleTool(type, 4, shown);
    case CanvasShapes::SIX_POINT_DOUBLE_CIRCLE: return new DoubleCircleTool(type, 6, shown);
    case CanvasShapes::ARC: return new ArcTool(shown);
    case CanvasShapes::THREE_POINT_ANGLE: return new AngleTool(type, 3, shown);
    case CanvasShapes::FOUR_POINT_ANGLE: return new AngleTool(type, 4, shown);
    case CanvasShapes::ELLIPSE: return new EllipseTool(shown);
    case CanvasShapes::ROUNDNESS: return new RoundnessTool(shown);
    default: return nullptr;
    }
}

} // namespace measure_tools
