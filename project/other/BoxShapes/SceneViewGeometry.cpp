/*
 * Finds the view through the scene's QObject parent and reads from it the region and the zoom that
 * the ROI items use for clamping and drawing.
 */
#include "SceneViewGeometry.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <cmath>

namespace SceneViewGeometry {

static const QGraphicsView* ViewOf(const QGraphicsScene* scene)
{
    // The cast gives null for a parent that is no view, and also for no parent at all.
    return scene ? qobject_cast<const QGraphicsView*>(scene->parent()) : nullptr;
}

QRectF ViewSceneRect(const QGraphicsScene* scene)
{
    if (const QGraphicsView* view = ViewOf(scene))
        return view->sceneRect();
    return scene ? scene->sceneRect() : QRectF();
}

qreal ViewScale(const QGraphicsScene* scene)
{
    const QGraphicsView* view = ViewOf(scene);
    if (!view)
        return 1.0;
    const qreal m11 = view->transform().m11();
    // A view turned by 90 degrees has an m11 of 0 and so reports 1. A mirrored view has a negative
    // m11, and its absolute value is returned because callers use it to compute sizes.
    if (!std::isfinite(m11) || std::abs(m11) < 1e-9)
        return 1.0;
    return std::abs(m11);
}

} // namespace SceneViewGeometry
