#pragma once
// Logging category of automatic counting ("vistrand.objecttally").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcObjectTally)
