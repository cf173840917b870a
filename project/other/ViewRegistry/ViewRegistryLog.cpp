/*
 * Defines the logging category that the header declares, once for all users.
 */
#include "ViewRegistryLog.h"

Q_LOGGING_CATEGORY(lcViewRegistry, "vistrand.viewregistry")
