#pragma once
// Logging category of the camera setting managers ("vistrand.deviceprofile").
// Every line starts with the "[file:line function] " prefix of the program.
#include <LogLine.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDeviceProfile)

// A debug line with the program's "[file:line function] " prefix.
#define PROFILE_DEBUG(format, ...) VISTRAND_CDEBUG(lcDeviceProfile, format, ##__VA_ARGS__)
