/*
 * Defines the logging category that the model's messages go through.
 */
#include "PixelModelLog.h"

Q_LOGGING_CATEGORY(lcPixelModel, "vistrand.pixelmodel")
