/*
 * Builds the drawing, hit shape, label and data rows from a tool's Outline and Measurements.
 * Painting and label include the mouse position while the tool is drawn; hit shape and data rows
 * use placed points only. Measurements is called only after HasEnough, because tools index the
 * points directly.
 */
#include "ToolShape.h"

#include <QPainter>
#include <QPainterPathStroker>

#include "DataGraphics.h"
#include "SceneView.h"

ToolShape::ToolShape(int type, int count, bool certain, QMap<GRAPHICS_DATA_TYPE, bool>* shown)
    : CanvasShapes(type), m_shown(shown), m_count(count), m_certain(certain)
{
}

bool ToolShape::IsBeingDrawn() const
{
    // A loaded shape never sets m_started, so it gets no mouse point.
    return m_started && !m_finished && IsGraphicsDrawing();
}

QVector<QPointF> ToolShape::DrawPoints() const
{
    QVector<QPointF> pts = m_ctrlPoints;
    if (IsBeingDrawn() && m_operate && !pts.isEmpty())
        pts.append(m_operate->currentPoint);
    return pts;
}

QRectF ToolShape::boundingRect() const
{
    if (IsBeingDrawn())
        return SceneView::SceneRect(this); // the rubber band may go anywhere in view
    QRectF r = shape().boundingRect();
    return r.adjusted(-12, -12, 12, 12);
}

QPainterPath ToolShape::shape() const
{
    QPainterPathStroker stroker;
    // Reaches 10 units to each side, so that a thin line can be hit.
    stroker.setWidth(20);
    QPainterPath path = stroker.createStroke(Outline(m_ctrlPoints));
    for (const QPointF& p : m_ctrlPoints)
        path.addRect(QRectF(p.x() - 5, p.y() - 5, 10, 10));
    return path;
}

void ToolShape::AddControlPoint()
{
    // The size is compared because only a point really added may start the drawing state.
    const int before = m_ctrlPoints.size();
    CanvasShapes::AddControlPoint();
    if (m_ctrlPoints.size() != before)
        m_started = true;
}

QStringList ToolShape::LabelLines()
{
    QStringList lines{m_name};
    const QVector<QPointF> pts = DrawPoints();
    if (!HasEnough(pts) || !m_shown)
        return lines;
    for (const Measure& m : Measurements(pts)) {
        for (const auto& v : m.values)
            AddDataInfoString(lines, *m_shown, v.first, v.second, m.number);
    }
    return lines;
}

void ToolShape::SetGraphicsDataList()
{
    m_label->SetDataList(LabelLines());
}

QList<QStringList> ToolShape::GetGraphicsDataList()
{
    if (!HasEnough(m_ctrlPoints))
        return CanvasShapes::GetGraphicsDataList();
    QMap<GRAPHICS_DATA_TYPE, bool> none;
    QMap<GRAPHICS_DATA_TYPE, bool>& shown = m_shown ? *m_shown : none;
    QList<QStringList> rows;
    for (Measure m : Measurements(m_ctrlPoints))
        AddDataInfoStringList(rows, shown, m_name, m.values, m.number);
    return rows;
}

void ToolShape::PaintGraphics(QPainter* painter)
{
    // Rebuilt on each paint, so the label follows the moving mouse and changed visibility flags.
    SetGraphicsDataList();
    const QVector<QPointF> pts = DrawPoints();
    if (pts.isEmpty())
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(Outline(pts));
    painter->restore();
    PaintExtras(painter, pts);
}
