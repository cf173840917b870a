#pragma once
// The logging category of the selection overlay ("vistrand.trimoverlay").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTrimOverlay)
