#pragma once
// Logging of the ROI rectangles: category "vistrand.boxshapes"; debug lines
// begin with "[file:line function] ".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBoxShapes)

#define BOXSHAPES_DEBUG(function, format, ...)                                             \
    qCDebug(lcBoxShapes, "[%s:%d %s] " format, BoxShapesSourceName(__FILE__), __LINE__, function, \
            ##__VA_ARGS__)

// The base name of a source file path (for the log prefix).
const char* BoxShapesSourceName(const char* path);
