/*
 * Defines the logging category and cuts source paths to base names.
 */
#include "BoxShapesLog.h"

#include <cstring>

Q_LOGGING_CATEGORY(lcBoxShapes, "vistrand.boxshapes")

const char* BoxShapesSourceName(const char* path)
{
    // Without a slash the path itself is returned; the result points into the argument.
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
