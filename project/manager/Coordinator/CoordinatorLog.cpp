/*
 * Defines the logging category shared by the sources that include CoordinatorLog.h.
 */
#include "CoordinatorLog.h"

Q_LOGGING_CATEGORY(lcCoordinator, "vistrand.coordinator")
