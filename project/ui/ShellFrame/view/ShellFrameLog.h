#pragma once
// The logging category of the main window library.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShellFrame)
