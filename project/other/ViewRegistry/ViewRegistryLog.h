#pragma once
// The logging category of the pane host ("vistrand.viewregistry").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcViewRegistry)
