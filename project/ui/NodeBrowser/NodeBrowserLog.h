#pragma once
// Logging category of the GenICam feature tree ("vistrand.nodebrowser").
#include <LogLine.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNodeBrowser)

#define NODE_DEBUG(format, ...) VISTRAND_CDEBUG(lcNodeBrowser, format, ##__VA_ARGS__)
