#pragma once
// Logging category of the film strip ("vistrand.filmstrip"); lines begin
// with the program's "[file:line function] " prefix.
#include <LogLine.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFilmStrip)

#define FILMSTRIP_LOG(format, ...) VISTRAND_CDEBUG(lcFilmStrip, format, ##__VA_ARGS__)
