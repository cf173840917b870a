#pragma once
// The full-vertical-binning band (LineItem: a red dashed top line and a
// yellow dash-dot-dot bottom line, draggable when the band is set by hand)
// and the multi-track shade (MultiTrackItem: grey everywhere outside the
// tracks). GUI thread only.

#include "sharpnessmeter_export.h"

#include <QGraphicsItem>
#include <QList>
#include <QObject>

class SHARPNESSMETER_EXPORT LineItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // Adds itself to `scene`; `manual`: the lines can be dragged.
    LineItem(QGraphicsScene* scene, bool manual);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QPointF Top() const { return top; }
    QPointF Bottom() const { return bottom; }
    bool IsManual() const { return manual; }
    bool IsSpeeding() const { return speeding; }

signals:
    void SignalTopBottomChanged(int top, int bottom);

public slots:
    void SetFVBArea(QPointF top, QPointF bottom);
    void SlotFVBManualFlagChanged(bool value);
    void SlotFVBSpeedingFlagChanged(bool value);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool IsHitLine(const QPointF& position, const QPointF& linePoint);
    double SceneWidth() const;

    QPointF top;
    QPointF bottom;
    bool pressed = false;
    QPointF lastPos;
    bool moveTop = false;
    bool moveBottom = false;
    bool manual;
    bool speeding = false;
};

class SHARPNESSMETER_EXPORT MultiTrackItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // Adds itself to `scene`.
    explicit MultiTrackItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetTrackList(const QList<QRectF>& list) { tracks = list; update(); }
    const QList<QRectF>& TrackList() const { return tracks; }
    // The shaded rectangles: above, between and below the tracks.
    QList<QRectF> ShadeRects() const;

private:
    QGraphicsScene* sceneRef;
    QList<QRectF> tracks;
};
