#pragma once
// Movable cross of two calibrated rulers with ticks, an optional background
// band and a unit caption. The origin starts at the view's centre and goes
// back there whenever the view size changes. GUI thread only.
#include <QGraphicsItem>
#include <QLineF>
#include <QVector>

#include "canvasshapes_export.h"

class CANVASSHAPES_EXPORT RulerGraphics : public QGraphicsItem
{
public:
    explicit RulerGraphics(QGraphicsScene* scene);
    ~RulerGraphics() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    void setScaleFactor(float factor) { m_scaleFactor = factor; }
    // The next paint centres the origin again.
    void ResetRulerPos();
    // True while any ruler of the process is being dragged.
    static bool GetMoveState() { return moveState; }

    QPointF GetOrigin() const { return QPointF(m_originX, m_originY); }
    // Tick lines for the present origin on a W x H view (axes not included).
    QVector<QLineF> TickLines(int W, int H) const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Centres the origin when the view size differs from the last one.
    void FollowViewSize(int W, int H);

    double m_originX = -1;
    double m_originY = -1;
    float m_scaleFactor = 1.0f;
    QPointF m_lastMousePos;
    int m_lastViewWidth = 0;
    int m_lastViewHeight = 0;
    static bool moveState;
};
