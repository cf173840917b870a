/*
 * Defines the logging category that the band's mouse handlers write to.
 */
#include "SharpnessMeterLog.h"

Q_LOGGING_CATEGORY(lcSharpnessMeter, "vistrand.sharpnessmeter")
