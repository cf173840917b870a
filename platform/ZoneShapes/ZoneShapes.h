#pragma once
// A draggable, resizable rectangle over the live image that marks the region
// on which the camera computes an automatic function (white balance,
// exposure, focus, black-balance offset).
//
// The item adds itself to the scene it is given. Its owner assigns
// `regionRect` (scene coordinates) and calls Update(true) to show it or
// Update(false) to hide it. After the user has moved or resized the region
// with the mouse, signalRegionChanged carries the new rectangle in scene
// coordinates. GUI thread only.

#include "zoneshapes_export.h"

#include <QGraphicsObject>
#include <QRectF>

class QGraphicsScene;

class ZONESHAPES_EXPORT ZoneShapes : public QGraphicsObject
{
    Q_OBJECT

public:
    // Adds the item to `scene` (when not null); `type` is the camera's
    // region type, shown as the item's caption.
    ZoneShapes(QGraphicsScene* scene, int type);

    // Region in scene coordinates; assigned by the owner before Update().
    QRectF regionRect;
    // True while the mouse is over the item.
    bool mouseHover = false;
    // Whether the region is the selected one among several; drawn thicker.
    bool checked = false;

    int GetType() const { return type; }

    // Shows (true) or hides (false) the item with the current regionRect.
    void Update(bool visible);
    // Moves the item's origin to `pos` (scene coordinates).
    void SetPos(const QPointF& pos);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void signalRegionChanged(QRectF rect);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    enum class Drag
    {
        None,
        Move,
        Resize
    };

    int type = 0;
    Drag drag = Drag::None;
    QPointF dragStart;
    QRectF rectAtStart;
};
