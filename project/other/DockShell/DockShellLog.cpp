/*
 * Provides the one definition behind the category the header declares.
 */
#include "DockShellLog.h"

Q_LOGGING_CATEGORY(lcDockShell, "vistrand.dockshell")
