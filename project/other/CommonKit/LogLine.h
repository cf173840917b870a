#pragma once
// The "[file:line function] " prefix of the program's debug lines. Every
// library logs through its own QLoggingCategory (levels chosen with
// QT_LOGGING_RULES) and prefixes its lines with these macros, so that the
// log file names the place of each line. The text after the prefix is
// formatted only when the category's level is on.
#include "commonkit_export.h"

#include <QByteArray>
#include <QLoggingCategory>

namespace LogLine {
// The base name of a source path: after the last backslash, else after the
// last slash, else the whole path.
COMMONKIT_EXPORT const char* SourceName(const char* path);
// The qualified function name ("Class::Function") out of a compiler's
// function signature text.
COMMONKIT_EXPORT QByteArray FunctionName(const char* signature);
} // namespace LogLine

#define VISTRAND_LOG_PLACE                                                                                   \
    LogLine::SourceName(__FILE__), __LINE__, LogLine::FunctionName(Q_FUNC_INFO).constData()

// printf-style lines with the prefix, in `category`.
#define VISTRAND_CDEBUG(category, format, ...)                                                               \
    qCDebug(category, "[%s:%d %s] " format, VISTRAND_LOG_PLACE, ##__VA_ARGS__)
#define VISTRAND_CWARNING(category, format, ...)                                                             \
    qCWarning(category, "[%s:%d %s] " format, VISTRAND_LOG_PLACE, ##__VA_ARGS__)
