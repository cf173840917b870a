#pragma once
// The graphics view that owns a scene (the scene's QObject parent) and its
// horizontal scale; the overlay items read both through their scene.

#include <QGraphicsScene>
#include <QGraphicsView>

namespace SceneView {

inline QGraphicsView* Of(const QGraphicsScene* scene)
{
    return scene ? qobject_cast<QGraphicsView*>(scene->parent()) : nullptr;
}

// View pixels per scene pixel; 1 without a view or with a zero scale.
inline double Scale(const QGraphicsScene* scene)
{
    const QGraphicsView* view = Of(scene);
    const double scale = view ? double(float(view->transform().m11())) : 1.0;
    return scale == 0.0 ? 1.0 : scale;
}

// The scene rectangle, for items that cover the whole scene. A scene
// without a rectangle of its own measures its items to find one, and such
// an item would then ask the scene again without end: while the scene
// measures, the item is empty.
inline QRectF Covered(const QGraphicsScene* scene)
{
    thread_local bool measuring = false;
    if (!scene || measuring)
        return QRectF();
    measuring = true;
    const QRectF rect = scene->sceneRect();
    measuring = false;
    return rect;
}

// The view's scene rectangle, else the scene's own.
inline QRectF Rect(const QGraphicsScene* scene)
{
    if (const QGraphicsView* view = Of(scene))
        return view->sceneRect();
    return scene ? scene->sceneRect() : QRectF();
}

} // namespace SceneView
