#pragma once
// Logging categories of the file browser: "vistrand.iconrender", and
// "vistrand.iconrender.poll" for the folder poll's lines (every second),
// which is off by default. Lines begin with the program's
// "[file:line function] " prefix.
#include <LogLine.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcIconRender)
Q_DECLARE_LOGGING_CATEGORY(lcIconRenderPoll)

#define ICONRENDER_LOG(format, ...) VISTRAND_CDEBUG(lcIconRender, format, ##__VA_ARGS__)
#define ICONRENDER_POLL_LOG(format, ...) VISTRAND_CDEBUG(lcIconRenderPoll, format, ##__VA_ARGS__)
