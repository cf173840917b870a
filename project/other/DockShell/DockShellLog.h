#pragma once
// The logging category of the pane base ("vistrand.dockshell").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDockShell)
