#pragma once
// The two marks the spectral image view draws over the image: the cross at
// the selected point and the rubber band of a zoom drag. Both are drawn one
// screen pixel wide and keep their screen size at any zoom.
#include "shellframe_export.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPointF>

class SHELLFRAME_EXPORT CrossItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    // Half the cross's width in screen pixels.
    static constexpr double kHalfLength = 16.0;

    explicit CrossItem(QGraphicsItem* parent = nullptr);

    void SetPoint(QPointF p);
    QPointF GetPoint() const { return point; }
    // The middle of the image pixel that holds the point.
    QPointF Centre() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The scale of the first view showing the item (1 outside a view).
    double ViewScale() const;

    int armLength = 20;
    int penWidth = 1;
    QColor color = Qt::white;
    QPointF point;
};

class SHELLFRAME_EXPORT DrawAreaItem : public QGraphicsItem
{
public:
    explicit DrawAreaItem(QGraphicsItem* parent = nullptr);

    void AddPoint(QPointF p);
    void SetCurrentPoint(QPointF p) { currentPoint = p; }
    const QList<QPointF>& GetPoints() const { return points; }
    QPointF GetCurrentPoint() const { return currentPoint; }
    // The rectangle drawn, null while nothing is drawn.
    QRectF DrawnRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QList<QPointF> points;
    QPointF currentPoint;
};
