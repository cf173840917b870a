#pragma once
// Common frame of the stand-in measuring tools: a tool gives its outline and
// its measured values from its points; this class does the label, the data
// rows, hit shapes and the rubber band while the tool is drawn.
#include <QMap>
#include <QPainterPath>

#include "CanvasShapes.h"

class ToolShape : public CanvasShapes
{
public:
    // One measured object: its number (0 for a single object) and values.
    struct Measure
    {
        int number = 0;
        QList<QPair<GRAPHICS_DATA_TYPE, double>> values;
    };

    // shown: the plug-in's data-type map (not owned; lives with the plug-in).
    ToolShape(int type, int count, bool certain, QMap<GRAPHICS_DATA_TYPE, bool>* shown);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void AddControlPoint() override;
    QList<QStringList> GetGraphicsDataList() override;

    // The tool's measurements for complete points (raw scene values).
    virtual QList<Measure> Measurements(const QVector<QPointF>& pts) const = 0;
    // The tool's drawing for the points (may be fewer than the count while drawn).
    virtual QPainterPath Outline(const QVector<QPointF>& pts) const = 0;
    // The label lines that the tool shows (the name first), for the present points.
    QStringList LabelLines();
    // Points to draw: the control points, plus the mouse position while drawn.
    QVector<QPointF> DrawPoints() const;
    bool IsBeingDrawn() const;

protected:
    void PaintGraphics(QPainter* painter) override;
    void SetGraphicsDataList() override;
    int getCtrlPointsCount() override { return m_count; }
    bool isCtrlPointsNumCertain() override { return m_certain; }
    // Extra drawing beyond the outline (arrow heads, numbers, text).
    virtual void PaintExtras(QPainter*, const QVector<QPointF>&) {}
    bool HasEnough(const QVector<QPointF>& pts) const { return pts.size() >= m_count; }

    QMap<GRAPHICS_DATA_TYPE, bool>* m_shown; // not owned
    int m_count;
    bool m_certain;
    bool m_started = false; // points were added by drawing (not by loading)
};
