#pragma once
// The logging category of the shell's dialogs ("vistrand.shell").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcShell)
