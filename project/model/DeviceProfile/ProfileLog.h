#pragma once
// Logging category of the camera setting managers ("vistrand.deviceprofile").
// Every line starts with the "[file:line function] " prefix of the program.
#include <QByteArray>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDeviceProfile)

// The base name of a source path: after the last backslash, else after the
// last slash, else the whole path.
const char* ProfileSourceBaseName(const char* path);

// The qualified function name ("Class::Function") out of a compiler's
// function signature text.
QByteArray ProfileFunctionName(const char* signature);

// A debug line with the program's "[file:line function] " prefix.
#define PROFILE_DEBUG(format, ...)                                                                           \
    qCDebug(lcDeviceProfile, "[%s:%d %s] " format, ProfileSourceBaseName(__FILE__), __LINE__,                \
            ProfileFunctionName(Q_FUNC_INFO).constData(), ##__VA_ARGS__)
