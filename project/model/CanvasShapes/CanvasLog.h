/*
 * Wraps qDebug in a printf-style macro that puts the call site in front of each message, with the
 * source path cut down to the file name.
 */
#pragma once
// Debug lines of the measurement graphics: "[file:line function] text".
#include <QDebug>
#include <QString>
#include <cstring>

namespace canvas_log {
inline const char* BaseName(const char* path)
{
    // A path without a slash comes back whole.
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
} // namespace canvas_log

#define CANVAS_LOG(...)                                                                   \
    qDebug().noquote() << (QString::asprintf("[%s:%d %s] ", canvas_log::BaseName(__FILE__), \
                                             __LINE__, Q_FUNC_INFO) +                      \
                           QString::asprintf(__VA_ARGS__))
