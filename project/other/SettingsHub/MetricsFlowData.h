#pragma once
// One row of a metrics-flow list: an expected measurement with its tolerance.
// Every measurement graphic embeds one; template files hold a list of them.
#include <QString>

class CanvasShapes;

struct METRICS_FLOW_DATA
{
    CanvasShapes* item = nullptr; // the graphic the row belongs to (not owned); null when read from a template
    QString type;                 // the graphic's name prefix
    int typeNo = 0;               // its graphics type
    int dataType = 2;             // the measured quantity it checks (2: Length)
    QString standard;             // the expected value as text
    double tolerance = 0.1;       // allowed deviation from the standard
};
