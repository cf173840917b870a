#pragma once
// Log lines of the frame pipeline: "[file:line function] text" in the
// category "vistrand.shotpipeline"; per-frame lines go to
// "vistrand.shotpipeline.frames", which is off by default.
#include <QLoggingCategory>
#include <QString>

#include <cstring>

Q_DECLARE_LOGGING_CATEGORY(lcShotPipeline)
Q_DECLARE_LOGGING_CATEGORY(lcShotPipelineFrames)

namespace shot_log {
inline const char* BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
} // namespace shot_log

#define SHOT_LOG_PREFIX QString::asprintf("[%s:%d %s] ", shot_log::BaseName(__FILE__), __LINE__, Q_FUNC_INFO)
#define SHOT_LOG(...) qCInfo(lcShotPipeline).noquote() << (SHOT_LOG_PREFIX + QString::asprintf(__VA_ARGS__))
#define SHOT_WARN(...) qCWarning(lcShotPipeline).noquote() << (SHOT_LOG_PREFIX + QString::asprintf(__VA_ARGS__))
#define SHOT_FRAME_LOG(...) \
    qCDebug(lcShotPipelineFrames).noquote() << (SHOT_LOG_PREFIX + QString::asprintf(__VA_ARGS__))
