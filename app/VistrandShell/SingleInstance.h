#pragma once
// One running program per user: a lock file named after the key in the
// user's runtime folder. The first start takes it and holds it until the
// process ends; a lock left by a process that no longer runs (a crash, kill
// -9) is taken over without a question. When another instance holds it, the
// user is asked whether to end that process: Yes ends exactly the holder
// that the lock names, after checking that it is this user's process of
// this same executable (SIGTERM, a bounded wait, then SIGKILL), and takes the
// lock; No stops this start.
//
// GUI thread, once at start-up.

#include "vistrandshell_export.h"

#include <QString>

namespace SingleInstance {

// The lock file of a key: <runtime folder>/<key>.lock.
VISTRANDSHELL_EXPORT QString LockPath(const char* key);

// Whether `pid` runs as this user the same executable as this process.
VISTRANDSHELL_EXPORT bool IsOwnProgram(qint64 pid);

// Ends `pid` (SIGTERM, up to `termWaitMs`, then SIGKILL, up to `killWaitMs`);
// true when it is gone.
VISTRANDSHELL_EXPORT bool EndProcess(qint64 pid, int termWaitMs, int killWaitMs);

} // namespace SingleInstance

// True when this process must stop at once (another instance runs and the
// user keeps it), false when start-up may go on.
VISTRANDSHELL_EXPORT bool CheckSingleInstance(const char* key);
