#pragma once
// The notification hub: numbered notifications delivered to every attached
// HVObserver. All three functions are thread-safe; delivery is synchronous on
// the calling thread. An observer may attach or detach observers (itself
// included) while a delivery runs: one detached during a delivery is not
// called any more, one attached during a delivery gets the next notification.

#include "HVObserver.h"
#include "NotifyIds.h"
#include "signalhub_export.h"

// Registers the observer (a second attach of the same observer is ignored).
SIGNALHUB_EXPORT void GlobalAttachObserver(HVObserver* observer);
// Unregisters the observer; it receives nothing afterwards.
SIGNALHUB_EXPORT void GlobalDetachObserver(HVObserver* observer);
// Calls UpdateObserver(id, param) on every attached observer and returns when
// all have run.
SIGNALHUB_EXPORT void GlobalNotifyObserver(int id, void* param);
