/*
 * Defines the category that qCDebug(lcLevelsChart) tests before it writes.
 */
#include "LevelsChartLog.h"

Q_LOGGING_CATEGORY(lcLevelsChart, "vistrand.levelschart")
