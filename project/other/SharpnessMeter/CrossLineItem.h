#pragma once
// The red focus crosshair over the whole image: one screen pixel wide at any
// zoom, draggable along an 80-pixel band around each line. The crossing point
// is shared by all crosshairs of the process and returns to the image centre
// when it lies at (0,0) or outside the scene. GUI thread only.

#include "sharpnessmeter_export.h"

#include <QGraphicsItem>
#include <QObject>

class SHARPNESSMETER_EXPORT CrossLineItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // Adds itself to `scene`.
    explicit CrossLineItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static QPointF CrossPoint() { return crossPoint; }
    static void SetCrossPoint(const QPointF& point) { crossPoint = point; }

public slots:
    void SlotCrossLineVisiable(bool value);
    void SlotCrossLineEnable(bool value);
    void SlotImageSizeChanged();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsScene* sceneRef;
    QRectF sceneRectCopy;
    bool pressed = false;
    QPointF lastPos;
    static QPointF crossPoint;
};
