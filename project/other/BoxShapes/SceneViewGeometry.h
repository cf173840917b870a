#pragma once
// How a ROI rectangle sees its view: the view is the QObject parent of the
// scene. Without such a view the scene's own rectangle and a scale of 1 stand in.

#include <QRectF>

class QGraphicsScene;

namespace SceneViewGeometry {
// The view's scene rectangle (the region the rectangles stay in).
QRectF ViewSceneRect(const QGraphicsScene* scene);
// The view's horizontal scale (m11 of its transform); 1 without a view or
// for a degenerate scale, so that divisions by it stay finite.
qreal ViewScale(const QGraphicsScene* scene);
} // namespace SceneViewGeometry
