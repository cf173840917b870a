/*
 * Defines the logging category that the live view's messages go under.
 */
#include "LiveViewLog.h"

Q_LOGGING_CATEGORY(lcLiveView, "vistrand.liveview")
