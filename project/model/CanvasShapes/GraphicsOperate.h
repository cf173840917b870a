#pragma once
// The drawing-state record that one measurement manager owns and shares with
// all of its graphics and their value labels (each holds a pointer to it).
#include <QPointF>

struct CURRENT_GRAPHICS_OPERATE
{
    // Index of the control point being changed: the point just added while
    // drawing, the hit point after hit testing, 0 on a miss.
    int ctrlPointIndex = 0;
    // Scene position of the last press; also the reference of the next move
    // delta while a graphic or label is dragged.
    QPointF pressPoint;
    // Mouse position while drawing (written by the manager only).
    QPointF currentPoint;
    // What a drag in select or delete mode does: 1 moves the whole graphic,
    // 2 moves the control point at ctrlPointIndex.
    int operate = 1;
    // 1: no graphic is being drawn; 2: control points are being added.
    int drawState = 1;
};
