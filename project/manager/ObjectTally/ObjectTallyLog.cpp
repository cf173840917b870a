/*
 * Holds the single definition of the category that the header declares.
 */
#include "ObjectTallyLog.h"

Q_LOGGING_CATEGORY(lcObjectTally, "vistrand.objecttally")
