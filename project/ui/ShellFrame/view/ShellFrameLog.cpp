/*
 * Defines the logging category used by the page bar wrapper's debug output.
 */
#include "ShellFrameLog.h"

Q_LOGGING_CATEGORY(lcShellFrame, "vistrand.shellframe")
