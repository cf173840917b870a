#pragma once
// Logging category of the image model ("vistrand.pixelmodel").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPixelModel)
