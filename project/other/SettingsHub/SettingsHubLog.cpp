/*
 * Defines the logging category that the header declares, once for the library.
 */
#include "SettingsHubLog.h"

Q_LOGGING_CATEGORY(lcSettings, "vistrand.settings")
