#pragma once
// The logging category of the histogram widget ("vistrand.levelschart").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLevelsChart)
