#pragma once
// Logging categories of the measurement graphics: "vistrand.canvasshapes",
// and "vistrand.canvasshapes.mouse" for the lines of every mouse move, which
// is off by default (QT_LOGGING_RULES="vistrand.canvasshapes.mouse=true").
// Lines begin with the program's "[file:line function] " prefix.
#include <LogLine.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCanvasShapes)
Q_DECLARE_LOGGING_CATEGORY(lcCanvasShapesMouse)

#define CANVAS_LOG(format, ...) VISTRAND_CDEBUG(lcCanvasShapes, format, ##__VA_ARGS__)
#define CANVAS_MOUSE_LOG(format, ...) VISTRAND_CDEBUG(lcCanvasShapesMouse, format, ##__VA_ARGS__)
