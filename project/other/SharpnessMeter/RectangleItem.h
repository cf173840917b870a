#pragma once
// The frame of one detected spectral line (a white rectangle, dashed until
// picked). A release over it reports the frame and toggles its pick. GUI
// thread only.

#include "sharpnessmeter_export.h"

#include <QGraphicsItem>
#include <QObject>

// Not exported: the ROI rectangles (BoxShapes) export a class of the same
// name, and a program loads both libraries; kept out of the dynamic symbol
// table, each library binds its own.
class RectangleItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit RectangleItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetRect(const QRectF& rect);
    QRectF Rect() const { return region; }
    void SetPicked(bool value) { picked = value; }
    bool IsPicked() const { return picked; }

signals:
    void SignalRectangleItemPresse(RectangleItem* item);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF region;
    bool picked = false;
    QGraphicsScene* sceneRef;
};
