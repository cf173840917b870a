#pragma once
// The logging category of the foundation utilities ("vistrand.commonkit").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCommonKit)
