// Tools made of straight segments: calibration line, line, arrow, H-shaped
// line, parallel, perpendicular and three-point line.
#include <QPainter>

#include "MeasureTools.h"
#include "SignalHub.h"
#include "ToolGeometry.h"
#include "ToolShape.h"

using namespace tool_geometry;

namespace {

// Draws and measures tools made of two or three points. The two-point tools share TwoPointTool,
// which supplies the segment and its length, and override only what differs. The three-point tools
// take a base line from the first two points and use Foot for the drawing and for the distance, so
// that both describe the same perpendicular. Measurements read their points unchecked and need the
// full number, while outlines also accept a shape still being drawn. The calibration line also
// sends its length out as a notification.
QPainterPath Segments(const QVector<QPointF>& pts, int count)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts.first());
    // `count` keeps later points out of the path: with three points and a count of 2 only the
    // first line is drawn. Fewer points than `count` are accepted.
    for (int i = 1; i < std::min<int>(count, pts.size()); ++i)
        path.lineTo(pts.at(i));
    return path;
}

class TwoPointTool : public ToolShape
{
public:
    TwoPointTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown) : ToolShape(type, 2, true, shown)
    {
        m_straightLineSnapping = true;
    }
    QPainterPath Outline(const QVector<QPointF>& pts) const override { return Segments(pts, 2); }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        m.values.append({DATA_TYPE_LENGTH, Distance(pts[0], pts[1])});
        return {m};
    }
};

// Reports its length in pixels (notification 9) to the calibration form when
// it is finished and again whenever one of its ends is moved afterwards.
class CalibrationTool : public TwoPointTool
{
public:
    explicit CalibrationTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : TwoPointTool(CanvasShapes::CALIBRATION, shown) {}

    void FinishCtrlPoint(const QPointF& point) override
    {
        // The base class handles the point first, because ReportLength reads m_finished and
        // m_ctrlPoints and must see their new state. ChangeCtrlPoint keeps the same order.
        TwoPointTool::FinishCtrlPoint(point);
        ReportLength();
    }
    void ChangeCtrlPoint(const QPointF& point) override
    {
        TwoPointTool::ChangeCtrlPoint(point);
        ReportLength();
    }

protected:
    // Silent while the line is still being drawn. Ends at (0,0) and (30,40) report 50.
    void ReportLength()
    {
        if (!m_finished || m_ctrlPoints.size() < 2)
            return;
        double pixels = Distance(m_ctrlPoints.at(0), m_ctrlPoints.at(1));
        // Passes the address of a local variable, so an observer must copy the number during the
        // call and not keep the pointer.
        GlobalNotifyObserver(NotifyId::CalibrationLengthMeasured, &pixels);
    }
    void PaintExtras(QPainter* painter, const QVector<QPointF>& pts) override
    {
        // Marks the first end as soon as it is set. The cast gives std::min two arguments of one
        // type, as the size type differs between Qt versions.
        for (int i = 0; i < std::min(2, int(pts.size())); ++i)
            PaintCross(painter, pts.at(i), 8);
    }
};

class LineTool : public TwoPointTool
{
public:
    explicit LineTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown) : TwoPointTool(CanvasShapes::LINE, shown) {}
    // Replaces the list of the base class, so the length is given again here before the angle and
    // the slope.
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        m.values.append({DATA_TYPE_LENGTH, Distance(pts[0], pts[1])});
        m.values.append({DATA_TYPE_ANGLE, DirectionDegrees(pts[0], pts[1])});
        m.values.append({DATA_TYPE_SLOPE, Slope(pts[0], pts[1])});
        return {m};
    }
};

class ArrowTool : public TwoPointTool
{
public:
    explicit ArrowTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown) : TwoPointTool(CanvasShapes::ARROW, shown) {}

protected:
    void PaintExtras(QPainter* painter, const QVector<QPointF>& pts) override
    {
        // The direction comes from the order of the points, so nothing is painted until both
        // exist.
        if (pts.size() >= 2)
            PaintArrow(painter, pts.at(0), pts.at(1), 15, 6);
    }
};

class HShapedLineTool : public TwoPointTool
{
public:
    explicit HShapedLineTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : TwoPointTool(CanvasShapes::H_SHAPED_LINE, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path = Segments(pts, 2);
        if (pts.size() < 2)
            return path;
        const QPointF d = pts[1] - pts[0];
        const double len = std::hypot(d.x(), d.y());
        // Coinciding ends have no direction, and the division below would be by zero.
        if (len < 1e-9)
            return path;
        // The line's direction turned by 90 degrees and scaled to length 10. For (0,0) to (30,40)
        // the length is 50 and n is (-8,6), so each end bar reaches 10 to both sides, 20 in all.
        const QPointF n = QPointF(-d.y(), d.x()) * (10.0 / len);
        for (int i = 0; i < 2; ++i) {
            path.moveTo(pts[i] - n);
            path.lineTo(pts[i] + n);
        }
        return path;
    }
};

// Line p0-p1 and a point p2: the parallel through p2.
class ParallelTool : public ToolShape
{
public:
    explicit ParallelTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(CanvasShapes::PARALLEL, 3, true, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path = Segments(pts, 2);
        if (pts.size() >= 3) {
            // The offset from the base line to p2, at right angles to it. With the line (0,0) to
            // (10,0) and p2 at (4,3) the foot is (4,0) and the shift (0,3), so the parallel runs
            // from (0,3) to (10,3), as long as the base line.
            const QPointF shift = pts[2] - Foot(pts[0], pts[1], pts[2]);
            path.moveTo(pts[0] + shift);
            path.lineTo(pts[1] + shift);
        }
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        m.values.append({DATA_TYPE_LENGTH, Distance(pts[0], pts[1])});
        // The length of the shift used in Outline, so the distance is the gap between the two
        // drawn lines.
        m.values.append({DATA_TYPE_DISTANCE, Distance(pts[2], Foot(pts[0], pts[1], pts[2]))});
        return {m};
    }
};

// Line p0-p1 and a point p2: the perpendicular from p2 onto the line.
class PerpendicularTool : public ToolShape
{
public:
    // Takes the type as an argument because two graphic types share this class; they draw alike
    // and differ only in what they report.
    PerpendicularTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown) : ToolShape(type, 3, true, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path = Segments(pts, 2);
        if (pts.size() >= 3) {
            const QPointF foot = Foot(pts[0], pts[1], pts[2]);
            // Starts a separate piece of the path; without it the perpendicular would be joined to
            // the end of the base line.
            path.moveTo(pts[2]);
            path.lineTo(foot);
        }
        return path;
    }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        // The three-point line reports the distance alone.
        if (GetGraphicsType() == CanvasShapes::PERPENDICULAR)
            m.values.append({DATA_TYPE_LENGTH, Distance(pts[0], pts[1])});
        m.values.append({DATA_TYPE_DISTANCE, Distance(pts[2], Foot(pts[0], pts[1], pts[2]))});
        return {m};
    }
};

} // namespace

namespace measure_tools {

// The caller receives a new object to own, or null for a type that is not one of these tools.
CanvasShapes* CreateLineTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
{
    switch (type) {
    case CanvasShapes::CALIBRATION: return new CalibrationTool(shown);
    case CanvasShapes::LINE: return new LineTool(shown);
    case CanvasShapes::ARROW: return new ArrowTool(shown);
    case CanvasShapes::H_SHAPED_LINE: return new HShapedLineTool(shown);
    case CanvasShapes::PARALLEL: return new ParallelTool(shown);
    case CanvasShapes::PERPENDICULAR:
    case CanvasShapes::THREE_POINT_LINE: return new PerpendicularTool(type, shown);
    default: return nullptr;
    }
}

} // namespace measure_tools
