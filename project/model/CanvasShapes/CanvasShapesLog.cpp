/*
 * Defines both logging categories; the mouse category starts at info level.
 */
#include "CanvasShapesLog.h"

Q_LOGGING_CATEGORY(lcCanvasShapes, "vistrand.canvasshapes")
Q_LOGGING_CATEGORY(lcCanvasShapesMouse, "vistrand.canvasshapes.mouse", QtInfoMsg)
