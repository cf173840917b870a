#pragma once
// The observer interface of the notification hub.

#include "signalhub_export.h"

// Implemented by every object that wants the numbered notifications posted
// through GlobalNotifyObserver(). An observer attaches itself when it is built
// and detaches itself in its destructor; ids it does not handle are ignored.
class SIGNALHUB_EXPORT HVObserver
{
public:
    virtual ~HVObserver();
    // Called on the poster's thread. `param` points at the poster's data and
    // is valid only during this call: copy what must be kept.
    virtual void UpdateObserver(int message, void* param) = 0;
};
