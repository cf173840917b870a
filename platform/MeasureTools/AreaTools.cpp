// Tools of several points and areas: polyline, multi-point line, polygon,
// freehand pen, rectangle, dot and text.
#include <QFontMetricsF>
#include <QPainter>

#include "MeasureTools.h"
#include "ToolGeometry.h"
#include "ToolShape.h"

using namespace tool_geometry;

namespace {

// Turns control points into a drawn outline and a list of measured values, one class for each kind
// of shape. Outline and Measurements work on the points passed in, while GetRect, the text and the
// pen's mouse handling use the shape's own m_ctrlPoints. Outlines cope with too few points; the
// measurements of the rectangle and the dot index their points directly and need them complete.
// PaintExtras adds what a path cannot express, such as numbers or text. The classes are local to
// this unit, so CreateAreaTool is the way to obtain one.
QPainterPath Path(const QVector<QPointF>& pts, bool closed)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts.first());
    for (int i = 1; i < pts.size(); ++i)
        path.lineTo(pts.at(i));
    // With two points the closing line would only retrace the single segment.
    if (closed && pts.size() > 2)
        path.closeSubpath();
    return path;
}

// Serves three graphic types, told apart by GetGraphicsType: the polyline and the pen report one
// total length, the multi-point line one length for each segment.
class PolylineTool : public ToolShape
{
public:
    PolylineTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown) : ToolShape(type, 2, false, shown)
    {
        // The pen is left out because its points are the raw mouse positions.
        m_straightLineSnapping = type != CanvasShapes::PEN;
    }
    QPainterPath Outline(const QVector<QPointF>& pts) const override { return Path(pts, false); }
    // For (0,0), (3,4), (3,10) a polyline gives one length of 11, a multi-point line gives 5 as
    // number 1 and 6 as number 2. With fewer than two points the multi-point line gives an empty
    // list.
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        if (GetGraphicsType() != CanvasShapes::MULTI_POINT_LINE) {
            Measure m;
            m.values.append({DATA_TYPE_LENGTH, PathLength(pts, false)});
            return {m};
        }
        QList<Measure> list;
        for (int i = 1; i < pts.size(); ++i) {
            Measure m;
            // Counts from 1, in step with the numbers PaintExtras draws on the segments.
            m.number = i;
            m.values.append({DATA_TYPE_LENGTH, Distance(pts[i - 1], pts[i])});
            list.append(m);
        }
        return list;
    }
    // The first point must already be there, and a move that stays on the last point adds nothing,
    // so the stroke gets no segments of zero length.
    void AddMouseMovePoint() override
    {
        // The pen follows the mouse: every move while drawn adds a point.
        if (GetGraphicsType() == CanvasShapes::PEN && IsBeingDrawn() && m_operate
            && !m_ctrlPoints.isEmpty() && m_ctrlPoints.last() != m_operate->currentPoint) {
            // Qt has to be told before the points change, while the old bounds still hold;
            // otherwise the scene keeps a stale area.
            prepareGeometryChange();
            m_ctrlPoints.append(m_operate->currentPoint);
        }
    }

protected:
    void PaintExtras(QPainter* painter, const QVector<QPointF>& pts) override
    {
        if (GetGraphicsType() != CanvasShapes::MULTI_POINT_LINE)
            return;
        // The number sits at the middle of its segment.
        for (int i = 1; i < pts.size(); ++i)
            PaintPointNumber(painter, (pts[i - 1] + pts[i]) / 2, i);
    }
};

class PolygonTool : public ToolShape
{
public:
    explicit PolygonTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(CanvasShapes::POLYGON, 3, false, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override { return Path(pts, true); }
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        // The perimeter includes the edge from the last point back to the first, as the outline
        // does: a square of side 10 gives 40, not 30.
        m.values.append({DATA_TYPE_PERIMETER, PathLength(pts, true)});
        m.values.append({DATA_TYPE_AREA, PolygonArea(pts)});
        return {m};
    }
};

class RectangleTool : public ToolShape
{
public:
    explicit RectangleTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown)
        : ToolShape(CanvasShapes::RECTANGLE, 2, true, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        if (pts.size() >= 2)
            path.addRect(QRectF(pts[0], pts[1]).normalized());
        return path;
    }
    // Reads two points without checking, so it must not be called with fewer. Corners (10,8) and
    // (2,3) give width 8, height 5, perimeter 26 and area 40.
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        const double w = std::abs(pts[1].x() - pts[0].x());
        const double h = std::abs(pts[1].y() - pts[0].y());
        Measure m;
        m.values.append({DATA_TYPE_WIDTH, w});
        m.values.append({DATA_TYPE_HEIGHT, h});
        m.values.append({DATA_TYPE_PERIMETER, 2 * (w + h)});
        m.values.append({DATA_TYPE_AREA, w * h});
        return {m};
    }
    QRectF GetRect() override
    {
        // Empty until the second corner exists.
        return m_ctrlPoints.size() >= 2 ? QRectF(m_ctrlPoints[0], m_ctrlPoints[1]).normalized() : QRectF();
    }
};

class DotTool : public ToolShape
{
public:
    explicit DotTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown) : ToolShape(CanvasShapes::DOT, 1, true, shown) {}
    QPainterPath Outline(const QVector<QPointF>& pts) const override
    {
        QPainterPath path;
        if (!pts.isEmpty())
            path.addEllipse(pts.first(), 4, 4);
        return path;
    }
    // Needs one point; it is read without a check.
    QList<Measure> Measurements(const QVector<QPointF>& pts) const override
    {
        Measure m;
        m.values.append({DATA_TYPE_X_COORDINATE, pts[0].x()});
        m.values.append({DATA_TYPE_Y_COORDINATE, pts[0].y()});
        return {m};
    }

protected:
    void PaintExtras(QPainter* painter, const QVector<QPointF>& pts) override
    {
        if (!pts.isEmpty())
            PaintCross(painter, pts.first(), 8);
    }
};

// A text placed at its point, drawn in the label's style; the label itself
// stays empty (unless graphic names are shown).
class TextTool : public ToolShape
{
public:
    explicit TextTool(QMap<GRAPHICS_DATA_TYPE, bool>* shown) : ToolShape(CanvasShapes::TEXT, 1, true, shown) {}
    QString GetText() override { return m_text; }
    void SetText(const QString& text) override
    {
        // The rectangle of the text depends on the text itself, so the change is announced before
        // the assignment. The update afterwards is needed even if the new text takes the same
        // space.
        prepareGeometryChange();
        m_text = text;
        update();
    }
    QRectF GetRect() override { return TextRect(); }
    // There is no line to draw, which is why shape() returns the text's rectangle: a click
    // anywhere in it hits the text, not just one on a letter.
    QPainterPath Outline(const QVector<QPointF>&) const override { return QPainterPath(); }
    QPainterPath shape() const override
    {
        QPainterPath path;
        path.addRect(TextRect());
        return path;
    }
    // One entry without values, not an empty list.
    QList<Measure> Measurements(const QVector<QPointF>&) const override { return {Measure()}; }

protected:
    void PaintExtras(QPainter* painter, const QVector<QPointF>&) override
    {
        if (m_ctrlPoints.isEmpty())
            return;
        const GRAPHICS_DATA_DRAW_PROPERTY p = GetDataDrawProperty();
        // Font and pen are put back afterwards, so they do not carry over into whatever is painted
        // next.
        painter->save();
        painter->setFont(p.font);
        // Only the colour is taken over; width and dash pattern stay out of the text.
        painter->setPen(QPen(p.pen.color()));
        painter->drawText(TextRect(), Qt::AlignLeft | Qt::AlignTop, m_text);
        painter->restore();
    }

private:
    // The point is the top left corner of the text. Painting, hit testing and GetRect all use this
    // rectangle, so they agree.
    QRectF TextRect() const
    {
        if (m_ctrlPoints.isEmpty())
            return QRectF();
        const QFontMetricsF fm(GetDataDrawProperty().font);
        // Measured in a huge rectangle so that nothing wraps; only the size of the result is used.
        const QRectF r = fm.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, m_text);
        // The minimum of 10 by one line height keeps an empty text large enough to be clicked.
        return QRectF(m_ctrlPoints.first(), QSizeF(std::max(10.0, r.width()), std::max(fm.height(), r.height())));
    }

    QString m_text = QStringLiteral("Text");
};

} // namespace

namespace measure_tools {

// The caller receives a new object to own, or null for a type that is not one of these tools.
CanvasShapes* CreateAreaTool(int type, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
{
    switch (type) {
    case CanvasShapes::POLYLINE:
    case CanvasShapes::MULTI_POINT_LINE:
    case CanvasShapes::PEN: return new PolylineTool(type, shown);
    case CanvasShapes::POLYGON: return new PolygonTool(shown);
    case CanvasShapes::RECTANGLE: return new RectangleTool(shown);
    case CanvasShapes::DOT: return new DotTool(shown);
    case CanvasShapes::TEXT: return new TextTool(shown);
    default: return nullptr;
    }
}

} // namespace measure_tools
