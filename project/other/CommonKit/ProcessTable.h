#pragma once
// The process list of /proc, by executable name. A process's name is the file
// name of its executable, or of its first argument when the executable link
// cannot be read (processes of other users).

#include "commonkit_export.h"

#include <QString>

#include <vector>

namespace commonkit {

// Ids of all processes with that name, in increasing order.
COMMONKIT_EXPORT std::vector<int> FindProcessesNamed(const QString& name);
// Ends (SIGKILL) every process of that name that belongs to the current user,
// except `sparePid` (-1 spares none). The own process, when it is among them,
// is ended last. Returns when the others have ended (at most about 3 s).
// No shell and no command line are involved.
COMMONKIT_EXPORT void EndProcessesNamed(const QString& name, int sparePid);

} // namespace commonkit
