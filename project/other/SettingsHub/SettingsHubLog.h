#pragma once
// Logging category of the settings library ("vistrand.settings"); levels are
// chosen with QT_LOGGING_RULES.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)
