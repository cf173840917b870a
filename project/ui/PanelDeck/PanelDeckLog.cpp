/*
 * Defines the logging category that the panes' debug and warning output goes through.
 */
#include "PanelDeckLog.h"

Q_LOGGING_CATEGORY(lcPanelDeck, "vistrand.paneldeck")
