#pragma once
// One numbered ROI rectangle on an image view. The user moves it by dragging
// its inside and resizes it by dragging one of its four corners; it always
// stays inside the view's scene rectangle. The item is never positioned, so
// item and scene coordinates coincide. GUI thread only.

#include "boxshapes_export.h"

#include <QColor>
#include <QDateTime>
#include <QGraphicsItem>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

class QGraphicsScene;

class BOXSHAPES_EXPORT RectangleItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // What a left drag does.
    enum Grip { GripNone = 0, GripTopLeft = 1, GripTopRight = 2, GripBottomLeft = 3, GripBottomRight = 4, GripMove = 5 };

    // Adds itself to `scene` (not owned; may be null). `number` is the
    // 1-based number drawn in the rectangle.
    RectangleItem(QGraphicsItem* parent, int number, QGraphicsScene* scene);
    ~RectangleItem() override;

    int GetNumber() const { return m_number; }
    void SetNumber(int number);
    // The region of interest in scene coordinates.
    QRectF GetRect() const { return m_rect; }
    // Sets the rectangle, clamped to the view's scene rectangle when the item
    // is in a scene; the handles follow its corners.
    void SetRect(const QRectF& rect);
    QVector<QPointF> GetHandles() const { return m_handles; }
    int GetGrip() const { return m_grip; }
    QColor GetColor() const { return m_color; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    // The item reports its rectangle (after a finished drag, or a click at
    // most once every 2 seconds).
    void changeRect(RectangleItem* item, QRectF rect);
    // The pointer entered (true) or left (false) the item.
    void itemPress(bool isPressed);

public slots:
    void changedParentBoundingRect(QRectF bounding);

protected slots:
    virtual void PaintHandles(QPainter* painter);
    virtual void PaintNumber(QPainter* painter);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    // Chooses the grip under the pointer position p (item coordinates) and
    // sets the matching cursor.
    void DetectGrip(const QPointF& p);
    // One step of a left drag to p.
    void DragStep(const QPointF& p);
    void SetCursorForGrip();

    int m_number = 0;
    int m_penWidth = 2;
    int m_grip = GripNone;
    int m_margin = 0;
    QColor m_color = QColor(255, 190, 0, 255);
    QRectF m_rect;
    QSizeF m_handleSize = QSizeF(20, 20);
    QVector<QPointF> m_handles;
    bool m_moved = false;
    QPointF m_lastMousePos;
    QRectF m_region;
    QGraphicsScene* m_scene = nullptr; // not owned
    // When a click last reported the rectangle (construction time at first).
    QDateTime m_lastChangeTime;
};
