// Console events on Linux: a closed terminal (SIGHUP) and a system shut-down
// or log-off (SIGTERM). When the host process leaves these signals at their
// default action, the library catches them, lets a watcher thread run the
// handler (the emergency clean-up), then restores the default action and
// raises the signal again, so the process still ends as it would have.
#pragma once

#include <cstdint>

namespace ecl {

// Event numbers handed to the handler: 2 close (SIGHUP), 6 shut-down (SIGTERM).
using ConsoleEventHandler = bool (*)(uint32_t event_type);

enum class ConsoleHandlerState
{
    Installed,
    AlreadyInstalled,
    Refused
};

// Installs the signal handlers and starts the watcher thread; Refused, with
// nothing installed, when the host already handles or ignores both signals.
// The watcher is stopped and joined at process exit. A forked child gets the
// default actions back and may install again.
ConsoleHandlerState install_console_event_handler(ConsoleEventHandler handler);

} // namespace ecl
