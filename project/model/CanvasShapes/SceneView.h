#pragma once
// How measurement items reach the view that shows them: every scene of an
// image view has that QGraphicsView as its QObject parent.
#include <QRectF>

#include "canvasshapes_export.h"

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

class CANVASSHAPES_EXPORT SceneView
{
public:
    // The view that is the scene's parent object, or null.
    static QGraphicsView* ViewOf(const QGraphicsScene* scene);
    static QGraphicsView* ViewOf(const QGraphicsItem* item);
    // The view's scene rectangle (the region points stay in); without a view
    // the scene's own rectangle; without a scene the empty rectangle.
    static QRectF SceneRect(const QGraphicsScene* scene);
    static QRectF SceneRect(const QGraphicsItem* item);
    // Horizontal scale of the view (m11 of its transform); 1 without a view
    // or for a degenerate transform, so that pen widths stay finite.
    static double HorizontalScale(const QGraphicsItem* item);
    // Repaints the view's viewport, when there is one.
    static void UpdateViewport(const QGraphicsItem* item);
};
