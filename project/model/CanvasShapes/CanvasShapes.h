#pragma once
// The base item of every measurement graphic a user draws on an image view.
// The tools (in the measuring-tool plug-ins) derive from it; the measurement
// manager of the view creates them through the plug-ins, feeds them the mouse
// events of draw mode and keeps them in layers. A graphic is never positioned:
// its control points are scene and item coordinates at once. GUI thread only.
#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
#include <QVector>

#include "GraphicsDataType.h"
#include "GraphicsOperate.h"
#include "SettingsHubTypes.h"
#include "canvasshapes_export.h"

class DataGraphics;
class QSettings;

class CANVASSHAPES_EXPORT CanvasShapes : public QGraphicsItem
{
public:
    // The measuring tool a graphic belongs to; stored with every graphic.
    enum GRAPHICS_TYPE {
        CALIBRATION = 0,
        DOT = 1,
        LINE = 2,
        PARALLEL = 3,
        PERPENDICULAR = 4,
        POLYLINE = 5,
        RECTANGLE = 6,
        POLYGON = 7,
        RADIUS_CIRCLE = 8,
        THREE_POINT_CIRCLE = 9,
        DIAMETER_CIRCLE = 10,
        CONCENTRIC_CIRCLES = 11,
        ARC = 12,
        THREE_POINT_ANGLE = 13,
        FOUR_POINT_ANGLE = 14,
        FOUR_POINT_DOUBLE_CIRCLE = 15,
        SIX_POINT_DOUBLE_CIRCLE = 16,
        ELLIPSE = 17,
        ARROW = 18,
        TEXT = 19,
        H_SHAPED_LINE = 20,
        THREE_POINT_LINE = 21,
        MULTI_POINT_LINE = 22,
        PEN = 23,
        ROUNDNESS = 24,
    };
    static constexpr int GRAPHICS_TYPE_COUNT = 25;

    explicit CanvasShapes(int type = 0, QGraphicsItem* parent = nullptr);
    ~CanvasShapes() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    // Drawing protocol (the manager writes the press point first).
    virtual void AddControlPoint();
    virtual void AddMouseMovePoint();
    virtual void FinishCtrlPoint(const QPointF& point);
    virtual void ChangeCtrlPoint(const QPointF& point);
    // Measured values: one data row per measured object.
    virtual QList<QStringList> GetGraphicsDataList();
    virtual void SetGraphicsName(const QString& text, int number);
    // Filled at every call; valid as long as the graphic lives.
    virtual METRICS_FLOW_DATA* GetMetricsFlowData();
    virtual QString GetText();
    virtual void SetText(const QString& text);
    virtual QRectF GetRect();

    // Wiring by the manager.
    void SetCurrentGraphicsOperate(CURRENT_GRAPHICS_OPERATE* operate);
    void SetDrawProperty(GRAPHICS_DRAW_PROPERTY graphics, GRAPHICS_DATA_DRAW_PROPERTY data);
    GRAPHICS_DRAW_PROPERTY GetGraphicsDrawProperty() const;
    GRAPHICS_DATA_DRAW_PROPERTY GetDataDrawProperty() const;

    QString GetGraphicsName() const { return m_name; }
    int GetGraphicsType() const { return m_graphicsType; }
    QString GetGraphicsTypeNoString() const { return QString::number(m_graphicsType); }
    int GetLayerIndex() const { return m_layerIndex; }
    void SetLayerIndex(int index) { m_layerIndex = index; }
    void SetControlPointsChecked(bool shown);
    bool IsControlPointsChecked() const { return m_ctrlPointsShown; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }
    float GetScaleFactor() const { return m_scaleFactor; }
    void SetGraphicsTolerance(double tolerance) { m_metricsFlow.tolerance = tolerance; }
    int GetOperateState() const;
    void SetOperateState(int state);
    CURRENT_GRAPHICS_OPERATE* GetCurrentGraphicsOperate() const { return m_operate; }
    DataGraphics* GetDataGraphics() const { return m_label; }
    QVector<QPointF> GetControlPoints() const { return m_ctrlPoints; }
    bool IsFinished() const { return m_finished; }

    void AddAllCtrlPoint(const QVector<QPointF>& points);
    void KeyFinishCtrlPoint();
    // The point count has reached the tool's count (not the finished flag).
    bool IsGrahicsDrawFinished();
    // Draw mode and points are being added.
    bool IsGraphicsDrawing() const;
    // Scale factor from the calibration's resolution and the view's size.
    void UpdateScaleFactor();
    // The calibration's resolution factor for a scene size; 1 for an empty
    // size or an unusable factor.
    static float ResolutionScaleFactor(const QSize& sceneSize);

    void SetGraphicsDataType(const QString& dataTypeName);

    // Persistence in an annotation file: every key of graphic `index` lies
    // under "layer<L>/", L being the graphic's present layer index. Saving
    // changes nothing in the graphic; loading replaces type, name, pen, text
    // and label look and position, and appends the stored points (the caller
    // sets the layer index, operate record and scene first).
    void SaveGraphics(QSettings& settings, int index);
    void LoadGraphics(const QSettings& settings, int index);
    void SaveDrawProperty(QSettings& settings, int index);
    void LoadDrawProperty(const QSettings& settings, int index);

protected:
    virtual void PaintGraphics(QPainter* painter);
    virtual void PaintControlPoints(QPainter* painter);
    virtual void ChangePointWhenCtrlPressed(const QPointF& reference, QPointF& point);
    virtual int getCtrlPointsCount();
    virtual bool isCtrlPointsNumCertain();
    virtual QRectF getPointRect(QPointF point, int margin);
    virtual QPolygonF getLinePolygon(QPointF p1, QPointF p2, int width);
    virtual QRectF getBoundingRect(const QVector<QPointF>& points, int minimum, int margin);
    virtual QRectF getCircleBoundingRect(QPointF centre, double radius, int margin);
    virtual void addCircleShape(QPainterPath& path, QPointF centre, double radius, int margin);
    virtual void SetGraphicsDataList();

    // Value texts (converted with the calibration and the scale factor).
    QString GetDataInfoString(GRAPHICS_DATA_TYPE type, double value, int number);
    void AddDataInfoString(QStringList& lines, QMap<GRAPHICS_DATA_TYPE, bool>& shown,
                           GRAPHICS_DATA_TYPE type, double value, int number);
    void AddDataInfoStringList(QList<QStringList>& rows, QMap<GRAPHICS_DATA_TYPE, bool>& shown,
                               const QString& name,
                               QList<QPair<GRAPHICS_DATA_TYPE, double>>& values, int number);

    // Painting helpers with the painter's current pen and brush.
    void PaintCross(QPainter* painter, QPointF centre, int half);
    void PaintCircle(QPainter* painter, QPointF centre, int radius, int cross);
    void PaintArrow(QPainter* painter, const QPointF& from, const QPointF& to, int a, int b);
    void PaintPointNumber(QPainter* painter, const QPointF& point, int number);

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    // The value text of one quantity, without prefix or unit.
    QString getDataActualValueString(GRAPHICS_DATA_TYPE type, double value);
    void MarkFinished();

    QString m_name = QStringLiteral("Graphics");
    QVector<QPointF> m_ctrlPoints;                 // scene coordinates, placing order
    DataGraphics* m_label = nullptr;               // owned, a child item
    QPen m_graphicsPen;
    QPen m_ctrlPointPen;
    QBrush m_graphicsBrush;
    QBrush m_ctrlPointBrush;
    QColor m_linkLineColor;
    bool m_finished = false;
    bool m_ctrlPointsShown = true;
    int m_layerIndex = 0;
    CURRENT_GRAPHICS_OPERATE* m_operate = nullptr; // not owned
    METRICS_FLOW_DATA m_metricsFlow;
    bool m_straightLineSnapping = false;
    int m_graphicsType = 0;
    float m_scaleFactor = 1.0f;

private:
    QString GetLayerPrefix() const;
    bool HitTestPoint(const QPointF& p);
    virtual void ChangeGraphicsPosition(const QPointF& point);
};
