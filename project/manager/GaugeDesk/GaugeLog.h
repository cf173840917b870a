/*
 * Provides a printf-style debug macro that puts file name, line and function before the text.
 */
#pragma once
// Debug lines of the measurement manager: "[file:line function] text".
#include <QDebug>
#include <QString>
#include <cstring>

namespace gauge_log {
inline const char* BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
} // namespace gauge_log

// The prefix is formatted separately, so a percent sign in a function name cannot consume the
// caller's arguments.
#define GAUGE_LOG(...)                                                                    \
    qDebug().noquote() << (QString::asprintf("[%s:%d %s] ", gauge_log::BaseName(__FILE__), \
                                             __LINE__, Q_FUNC_INFO) +                     \
                           QString::asprintf(__VA_ARGS__))
