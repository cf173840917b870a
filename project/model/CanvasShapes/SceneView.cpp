/*
 * Finds the view that owns a scene and reads its rectangle and scale, with fallbacks for items
 * that have no scene or view yet.
 */
#include "SceneView.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <cmath>

QGraphicsView* SceneView::ViewOf(const QGraphicsScene* scene)
{
    // The cast also gives null when the parent is some other kind of object.
    return scene ? qobject_cast<QGraphicsView*>(scene->parent()) : nullptr;
}

QGraphicsView* SceneView::ViewOf(const QGraphicsItem* item)
{
    return item ? ViewOf(item->scene()) : nullptr;
}

QRectF SceneView::SceneRect(const QGraphicsScene* scene)
{
    if (!scene)
        return QRectF();
    if (QGraphicsView* view = ViewOf(scene))
        return view->sceneRect();
    return scene->sceneRect();
}

QRectF SceneView::SceneRect(const QGraphicsItem* item)
{
    return item ? SceneRect(item->scene()) : QRectF();
}

double SceneView::HorizontalScale(const QGraphicsItem* item)
{
    QGraphicsView* view = ViewOf(item);
    if (!view)
        return 1.0;
    const double m = view->transform().m11();
    // The sign is kept, so a mirrored view gives a negative scale; a quarter turn has m11 near 0
    // and gives 1.
    return (std::isfinite(m) && std::abs(m) > 1e-12) ? m : 1.0;
}

void SceneView::UpdateViewport(const QGraphicsItem* item)
{
    if (QGraphicsView* view = ViewOf(item))
        view->viewport()->update();
}
