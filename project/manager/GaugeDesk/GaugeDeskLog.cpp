/*
 * Defines the one category object that GAUGE_LOG and GAUGE_WARNING write to.
 */
#include "GaugeDeskLog.h"

Q_LOGGING_CATEGORY(lcGaugeDesk, "vistrand.gaugedesk")
