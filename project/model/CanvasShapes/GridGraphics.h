#pragma once
// Grid overlay over the whole view: rows and columns, or lines at a
// calibrated interval. Its look is read from the settings at every paint.
#include <QGraphicsItem>

#include "canvasshapes_export.h"

class CANVASSHAPES_EXPORT GridGraphics : public QGraphicsItem
{
public:
    explicit GridGraphics(QGraphicsScene* scene);
    ~GridGraphics() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    // The lines the grid draws on a view of width x height (scene units):
    // exposed so that the layout can be checked without pixels.
    static QVector<QLineF> GridLines(double width, double height);

private:
    QGraphicsScene* m_scene = nullptr; // not owned
};
