/*
 * Defines the category that the header declares; exactly one definition may exist.
 */
#include "ShellLog.h"

Q_LOGGING_CATEGORY(lcShell, "vistrand.shell")
