#pragma once
// Logging category of the measurement manager ("vistrand.gaugedesk"); lines
// begin with the program's "[file:line function] " prefix.
#include <LogLine.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGaugeDesk)

#define GAUGE_LOG(format, ...) VISTRAND_CDEBUG(lcGaugeDesk, format, ##__VA_ARGS__)
#define GAUGE_WARNING(format, ...) VISTRAND_CWARNING(lcGaugeDesk, format, ##__VA_ARGS__)
