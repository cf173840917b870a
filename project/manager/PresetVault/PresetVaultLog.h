#pragma once
// Logging category of the presets ("vistrand.presetvault"). Every line starts
// with the "[file:line function] " prefix of the program.
#include <LogLine.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPresetVault)

#define PRESET_DEBUG(format, ...) VISTRAND_CDEBUG(lcPresetVault, format, ##__VA_ARGS__)
#define PRESET_WARNING(format, ...) VISTRAND_CWARNING(lcPresetVault, format, ##__VA_ARGS__)
