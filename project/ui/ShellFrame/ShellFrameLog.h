#pragma once
// The logging category of the main window and its views ("vistrand.shellframe").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShellFrame)
