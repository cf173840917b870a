/*
 * Defines the one logging category that NODE_DEBUG lines go through.
 */
#include "NodeBrowserLog.h"

Q_LOGGING_CATEGORY(lcNodeBrowser, "vistrand.nodebrowser")
