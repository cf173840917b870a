#pragma once
// Looks of a measured shape and of its value label, handed out by value by
// the drawing-property managers.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>

struct GRAPHICS_DRAW_PROPERTY
{
    QPen graphicsPen;        // the shape's outline; width 6 draws 10 px, 7 draws 15 px
    QPen ctrlPointPen;       // outline of the control points
    QBrush graphicsBrush;    // the shape's fill
    QBrush ctrlPointBrush;   // fill of the control points
    QColor linkLineColor;    // dotted line from the shape to its value label
};

struct GRAPHICS_DATA_DRAW_PROPERTY
{
    QPen pen;                // frame outline and text colour
    QBrush brush;            // frame fill
    QFont font;              // text font
    bool noBackground = true; // only the text, no frame
};
