#pragma once
// The value label of a measurement graphic: a box with the graphic's name and
// measured values next to it. A child item of its graphic, it sizes itself to
// its text when its lines, look or place change (and, for changes it is not
// told of, right after a paint that finds it out of fit), stays inside the
// view and can be dragged on its own in select mode. GUI thread only.
#include <QBrush>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPen>
#include <QStringList>

#include <memory>

#include "GraphicsOperate.h"
#include "SettingsHubTypes.h"
#include "canvasshapes_export.h"

class QSettings;

class CANVASSHAPES_EXPORT DataGraphics : public QGraphicsItem
{
public:
    // The graphic passes itself as parent; operate may still be null.
    explicit DataGraphics(CURRENT_GRAPHICS_OPERATE* operate, QGraphicsItem* parent = nullptr);
    ~DataGraphics() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    // Moves the box by (point - press point), limited so that it stays in view.
    virtual void ChangeGraphicsInfoPosition(const QPointF& point);

    // Stores the record and puts the box just right of and below its press point.
    void SetCurrentGraphicsOperate(CURRENT_GRAPHICS_OPERATE* operate);
    void SetDataDrawProperty(GRAPHICS_DATA_DRAW_PROPERTY property);
    GRAPHICS_DATA_DRAW_PROPERTY GetDataDrawProperty() const;
    void SetDataList(const QStringList& lines);
    QStringList GetDataList() const { return m_dataList; }
    void SetDisplayRect(const QRectF& rect);
    QRectF GetDisplayRect() const { return m_displayRect; }
    // Sets the top-left corner and fits the size to the lines.
    void Move(const QPointF& point);
    // The look and top-left corner of the box under
    // prefix + "dataDrawProperty" + index + "/".
    void SaveGraphics(QSettings& settings, int index, const QString& prefix) const;
    void LoadGraphics(const QSettings& settings, int index, const QString& prefix);

protected:
    virtual void PaintGraphicsData(QPainter* painter);

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The box fitted to the lines, font and view, at the current top-left.
    QRectF FittedRect() const;
    // Takes the fitted box, announcing the change to the scene.
    void UpdateGeometry();

    QRectF m_displayRect{0, 0, 0, 0};
    QStringList m_dataList;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    bool m_noBackground = true;
    CURRENT_GRAPHICS_OPERATE* m_operate = nullptr; // not owned
    // Context of the refit queued by a paint: gone with the item, which
    // cancels a refit still queued.
    std::unique_ptr<QObject> m_lifetime;
    bool m_refitQueued = false;
};
