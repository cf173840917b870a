#pragma once
// Posting of the notifications that the settings library sends through the
// notification hub. Internal to the settings library.
#include <SignalHub.h>

inline void PostNotification(int id)
{
    GlobalNotifyObserver(id, nullptr);
}
