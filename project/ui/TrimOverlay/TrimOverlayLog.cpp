/*
 * Defines the logging category that receives the overlay's debug messages.
 */
#include "TrimOverlayLog.h"

Q_LOGGING_CATEGORY(lcTrimOverlay, "vistrand.trimoverlay")
