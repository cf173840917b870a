#pragma once
// The look of a scale bar, held by value in every calibration and passed by
// value to the scale-bar item and the scale panes.
#include <QColor>
#include <QFont>
#include <QString>

struct SCALE_DRAW_PROPERTY
{
    int Type = 0;          // 0: length chosen from the view size; else Length units
    int TextAlign = 1;     // 0 start, 1 centre, other: end of the bar
    int Orientation = 0;   // 0 horizontal, 1 vertical
    QString Name;          // label printed before the value
    QFont TextFont;
    QColor TextColor;
    double Length = 100.0; // fixed bar length in calibrated units
    int ScaleWidth = 5;    // up to 5: pixels; 6 means 10 px, 7 means 15 px
    QColor ScaleColor;
    int BorderWidth = 1;
    QColor BorderColor;
    bool NoBackground = true;
    QColor BackgroundColor;
};
